#include "platform/SdlWindow.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/AudioOutput.h"
#include "platform/Logger.h"
#include "platform/Runtime.h"
#include "platform/Stage.h"

SdlWindow::SdlWindow(Runtime& runtime, std::string title, int width, int height)
    : mRuntime(runtime), mTitle(std::move(title)), mWidth(width), mHeight(height), mInput(runtime)
{
}

SdlWindow::~SdlWindow()
{
    AudioOutput::close();
    if (mTexture)
        SDL_DestroyTexture(mTexture);
    if (mRenderer)
        SDL_DestroyRenderer(mRenderer);
    if (mWindow)
        SDL_DestroyWindow(mWindow);
    if (mVideoStarted)
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlWindow::open()
{
    // Touches come as finger events only; the primary finger acts as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The back key reaches the program (Android).
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Logger::error(std::string("cannot start the display: ") + SDL_GetError());
        return false;
    }
    mVideoStarted = true;
    // Without a display SDL falls back to a window nobody can see; say so
    // instead of running invisibly (unless that driver was asked for).
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    bool invisible = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    if (invisible && !(asked && std::strcmp(asked, driver) == 0)) {
        Logger::error("no display found; start the game on a desktop, or use --demo DIR to render it headless");
        return false;
    }
    mWindow = SDL_CreateWindow(mTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, mWidth, mHeight,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!mWindow) {
        Logger::error(std::string("cannot open the window: ") + SDL_GetError());
        return false;
    }
    mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_ACCELERATED);
    if (!mRenderer)
        mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_SOFTWARE);
    if (!mRenderer) {
        Logger::error(std::string("cannot draw into the window: ") + SDL_GetError());
        return false;
    }
    updateGeometry();
    AudioOutput::open();
    return true;
}

void SdlWindow::updateGeometry()
{
    int windowWidth = 0, windowHeight = 0, drawableWidth = 0, drawableHeight = 0;
    SDL_GetWindowSize(mWindow, &windowWidth, &windowHeight);
    if (SDL_GetRendererOutputSize(mRenderer, &drawableWidth, &drawableHeight) != 0)
        SDL_GetWindowSize(mWindow, &drawableWidth, &drawableHeight);
    mInput.setGeometry(windowWidth, windowHeight, drawableWidth, drawableHeight);
    if (mInput.drawableSizeChanged(drawableWidth, drawableHeight)) {
        mDrawableWidth = drawableWidth;
        mDrawableHeight = drawableHeight;
    }
}

bool SdlWindow::ensureTexture()
{
    if (mDrawableWidth <= 0 || mDrawableHeight <= 0)
        return false;
    if (mTexture && mTextureWidth == mDrawableWidth && mTextureHeight == mDrawableHeight)
        return true;
    if (mTexture)
        SDL_DestroyTexture(mTexture);
    // ARGB8888 has the memory layout of Cairo's native-endian ARGB32.
    mTexture = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, mDrawableWidth,
                                 mDrawableHeight);
    if (!mTexture) {
        Logger::error(std::string("cannot make the frame texture: ") + SDL_GetError());
        return false;
    }
    mTextureWidth = mDrawableWidth;
    mTextureHeight = mDrawableHeight;
    return true;
}

void SdlWindow::present()
{
    if (!ensureTexture())
        return;
    std::size_t pixels = std::size_t(mTextureWidth) * std::size_t(mTextureHeight);
    mFrame.resize(pixels);
    mRuntime.renderToBuffer(mFrame.data(), mTextureWidth, mTextureHeight, mTextureWidth * 4);
    // An unchanged picture is not sent again: uploading a window-sized image
    // costs far more than comparing it.
    if (!mMustPresent && mShown.size() == pixels && std::memcmp(mShown.data(), mFrame.data(), pixels * 4) == 0)
        return;
    SDL_UpdateTexture(mTexture, nullptr, mFrame.data(), mTextureWidth * 4);
    SDL_RenderClear(mRenderer);
    SDL_RenderCopy(mRenderer, mTexture, nullptr, nullptr);
    SDL_RenderPresent(mRenderer);
    mShown.swap(mFrame);
    mMustPresent = false;
}

int SdlWindow::run()
{
    if (!mWindow && !open())
        return 1;
    std::uint64_t shownFrame = ~std::uint64_t(0);
    while (!mQuit) {
        // Wait for input or the next timer or frame, whichever comes first.
        double waitMs = std::clamp(mRuntime.nextEventTimeMs() - mRuntime.nowMs(), 0.0, 100.0);
        SDL_Event event;
        bool got = SDL_WaitEventTimeout(&event, int(std::ceil(waitMs))) == 1;
        while (got) {
            switch (mInput.handle(event)) {
                case SdlInput::Result::Quit:
                    mQuit = true;
                    break;
                case SdlInput::Result::WindowSizeChanged:
                    updateGeometry();
                    mMustPresent = true;
                    break;
                case SdlInput::Result::Redraw:
                    mMustPresent = true;
                    break;
                case SdlInput::Result::None:
                    break;
            }
            got = SDL_PollEvent(&event) == 1;
        }
        // Frames and timers on the runtime's clock: one logic frame per
        // 1/60 s however often the loop turns.
        mRuntime.runDue();
        if (mRuntime.frameCount() != shownFrame) {
            shownFrame = mRuntime.frameCount();
            present();
        }
    }
    return 0;
}
