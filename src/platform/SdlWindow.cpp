#include "platform/SdlWindow.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/AudioOutput.h"
#include "platform/ChangeCounter.h"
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

void SdlWindow::fitFrame(int& width, int& height, int maxWidth, int maxHeight)
{
    width = std::max(1, width);
    height = std::max(1, height);
    maxWidth = std::max(1, maxWidth);
    maxHeight = std::max(1, maxHeight);
    if (width <= maxWidth && height <= maxHeight)
        return;
    const double scale = std::min(double(maxWidth) / width, double(maxHeight) / height);
    width = std::clamp(int(std::floor(width * scale)), 1, maxWidth);
    height = std::clamp(int(std::floor(height * scale)), 1, maxHeight);
}

bool SdlWindow::open()
{
    // Touches come as finger events only; the primary finger acts as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The back key reaches the program (Android).
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // The picture is drawn by the processor: the window's own framebuffer,
    // where the system has one, takes it without a 3D driver (whose memory
    // and full-window copies a software one such as llvmpipe makes dear).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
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
    if (SDL_GetWindowSurface(mWindow)) {
        mOutput = Output::Surface;
    } else if (openRenderer()) {
        mOutput = Output::Texture;
    } else {
        Logger::error(std::string("cannot draw into the window: ") + SDL_GetError());
        return false;
    }
    // A window manager keeps the window within the largest frame.
    int windowWidth = 0, windowHeight = 0, pixelWidth = 0, pixelHeight = 0;
    SDL_GetWindowSize(mWindow, &windowWidth, &windowHeight);
    SDL_GetWindowSizeInPixels(mWindow, &pixelWidth, &pixelHeight);
    if (pixelWidth > 0 && pixelHeight > 0)
        SDL_SetWindowMaximumSize(mWindow, std::max(1, MAX_FRAME_SIDE * windowWidth / pixelWidth),
                                 std::max(1, MAX_FRAME_SIDE * windowHeight / pixelHeight));
    updateGeometry();
    // The device is opened beside the start, never in its way; sounds are
    // silent (and still complete on time) until it is ready.
    AudioOutput::openInBackground(
        [&runtime = mRuntime](std::function<void()> ready) { runtime.postFromAnyThread(std::move(ready)); });
    return true;
}

bool SdlWindow::openRenderer()
{
    mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_ACCELERATED);
    if (!mRenderer)
        mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_SOFTWARE);
    if (!mRenderer)
        return false;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(mRenderer, &info) == 0) {
        if (info.max_texture_width > 0)
            mMaxFrameWidth = std::min(mMaxFrameWidth, info.max_texture_width);
        if (info.max_texture_height > 0)
            mMaxFrameHeight = std::min(mMaxFrameHeight, info.max_texture_height);
    }
    return true;
}

void SdlWindow::updateGeometry()
{
    int windowWidth = 0, windowHeight = 0, pixelWidth = 0, pixelHeight = 0;
    SDL_GetWindowSize(mWindow, &windowWidth, &windowHeight);
    if (!mRenderer || SDL_GetRendererOutputSize(mRenderer, &pixelWidth, &pixelHeight) != 0)
        SDL_GetWindowSizeInPixels(mWindow, &pixelWidth, &pixelHeight);
    if (pixelWidth <= 0 || pixelHeight <= 0)
        return;
    const bool tooLarge = pixelWidth > MAX_FRAME_SIDE || pixelHeight > MAX_FRAME_SIDE;
    if (tooLarge && !mTooLarge) {
        Logger::warning("the window (" + std::to_string(pixelWidth) + " x " + std::to_string(pixelHeight) +
                        " pixels) is larger than the largest frame (" + std::to_string(MAX_FRAME_SIDE) +
                        " per side): nothing new is shown until it is smaller again");
        int w = windowWidth, h = windowHeight;
        fitFrame(w, h, MAX_FRAME_SIDE * windowWidth / pixelWidth, MAX_FRAME_SIDE * windowHeight / pixelHeight);
        SDL_SetWindowSize(mWindow, w, h);
    }
    mTooLarge = tooLarge;
    int frameWidth = pixelWidth, frameHeight = pixelHeight;
    fitFrame(frameWidth, frameHeight, mMaxFrameWidth, mMaxFrameHeight);
    if ((frameWidth != pixelWidth || frameHeight != pixelHeight) && !tooLarge)
        Logger::warning("the window (" + std::to_string(pixelWidth) + " x " + std::to_string(pixelHeight) +
                        " pixels) is larger than the largest texture: the game is drawn at " +
                        std::to_string(frameWidth) + " x " + std::to_string(frameHeight) + " and stretched");
    mInput.setGeometry(windowWidth, windowHeight, frameWidth, frameHeight);
    if (mInput.drawableSizeChanged(frameWidth, frameHeight)) {
        mFrameWidth = frameWidth;
        mFrameHeight = frameHeight;
    }
    mOutputFailed = false;
    mMustDraw = true;
}

bool SdlWindow::ensureTexture()
{
    if (mTexture && mTextureWidth == mFrameWidth && mTextureHeight == mFrameHeight)
        return true;
    if (mTexture)
        SDL_DestroyTexture(mTexture);
    // ARGB8888 has the memory layout of Cairo's native-endian ARGB32.
    mTexture =
        SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, mFrameWidth, mFrameHeight);
    if (!mTexture) {
        Logger::error(std::string("cannot make the frame texture: ") + SDL_GetError());
        return false;
    }
    mTextureWidth = mFrameWidth;
    mTextureHeight = mFrameHeight;
    return true;
}

bool SdlWindow::target(Target& out)
{
    if (mOutput == Output::Surface) {
        SDL_Surface* surface = SDL_GetWindowSurface(mWindow);
        if (surface && (surface->w != mFrameWidth || surface->h != mFrameHeight)) {
            // Resized before its event came: take the new size first.
            updateGeometry();
            surface = mTooLarge ? nullptr : SDL_GetWindowSurface(mWindow);
        }
        if (!surface || surface->w != mFrameWidth || surface->h != mFrameHeight) {
            if (!mTooLarge)
                Logger::error(std::string("cannot draw into the window: ") +
                              (surface ? "its size is not the frame's" : SDL_GetError()));
            mSurface = nullptr;
            return false;
        }
        if (surface != mSurface)
            mDamage.invalidateAll();
        mSurface = surface;
        // Cairo's ARGB32 is a 32-bit word per pixel, alpha in the top byte
        // (the framebuffer ignores it where it has none).
        const Uint32 format = surface->format->format;
        mDrawIntoSurface = (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888) &&
                           !SDL_MUSTLOCK(surface) && surface->pitch % 4 == 0;
        if (mDrawIntoSurface) {
            out.pixels = static_cast<std::uint32_t*>(surface->pixels);
            out.strideBytes = surface->pitch;
            mFrame.clear();
            mFrame.shrink_to_fit();
            return true;
        }
    } else if (mOutput == Output::Texture) {
        if (!ensureTexture())
            return false;
    } else {
        return false;
    }
    const std::size_t pixels = std::size_t(mFrameWidth) * std::size_t(mFrameHeight);
    if (mFrame.size() != pixels) {
        mFrame.assign(pixels, 0);
        mDamage.invalidateAll();
    }
    out.pixels = mFrame.data();
    out.strideBytes = mFrameWidth * 4;
    return true;
}

void SdlWindow::drawFrame()
{
    // After a failure, tried again once the size changes or the window is
    // uncovered, not every frame.
    if (mTooLarge || mOutputFailed || mFrameWidth <= 0 || mFrameHeight <= 0)
        return;
    const std::uint64_t changes = ChangeCounter::current();
    if (changes == mSeenChanges && !mMustDraw && mDamage.approximate().empty())
        return;
    Target t;
    if (!target(t)) {
        mOutputFailed = true;
        return;
    }
    // Changes made from here on (drawing itself may make some) are seen next time.
    mSeenChanges = changes;
    if (mMustDraw)
        mDamage.invalidateAll();
    mMustDraw = false;
    const std::vector<Rectangle> damage = mDamage.update(mRuntime.stage(), mFrameWidth, mFrameHeight);
    if (damage.empty())
        return;
    mRuntime.renderRegion(t.pixels, mFrameWidth, mFrameHeight, t.strideBytes, damage, 1.0, &mDamage.approximate());
    std::vector<SDL_Rect> rects;
    rects.reserve(damage.size());
    for (const Rectangle& r : damage) {
        rects.push_back({int(r.x), int(r.y), int(r.width), int(r.height)});
        mDrawnPixels += std::uint64_t(r.width) * std::uint64_t(r.height);
    }
    present(rects);
}

void SdlWindow::present(const std::vector<SDL_Rect>& rects)
{
    if (mOutput == Output::Surface) {
        if (!mDrawIntoSurface) {
            for (const SDL_Rect& r : rects) {
                const std::uint32_t* from = mFrame.data() + std::size_t(r.y) * mFrameWidth + r.x;
                auto* to = static_cast<Uint8*>(mSurface->pixels) + std::size_t(r.y) * mSurface->pitch +
                           std::size_t(r.x) * mSurface->format->BytesPerPixel;
                SDL_ConvertPixels(r.w, r.h, SDL_PIXELFORMAT_ARGB8888, from, mFrameWidth * 4, mSurface->format->format,
                                  to, mSurface->pitch);
            }
        }
        if (SDL_UpdateWindowSurfaceRects(mWindow, rects.data(), int(rects.size())) != 0) {
            mMustDraw = true;
            return;
        }
    } else {
        for (const SDL_Rect& r : rects)
            SDL_UpdateTexture(mTexture, &r, mFrame.data() + std::size_t(r.y) * mFrameWidth + r.x, mFrameWidth * 4);
        SDL_RenderClear(mRenderer);
        SDL_RenderCopy(mRenderer, mTexture, nullptr, nullptr);
        SDL_RenderPresent(mRenderer);
    }
    ++mPresented;
    mLastPresentedMs = mRuntime.nowMs();
    if (mPresented == 1)
        Logger::trace(FIRST_PICTURE_LOG);
}

std::uint32_t SdlWindow::shownPixel(int x, int y) const
{
    if (mPresented == 0 || x < 0 || y < 0 || x >= mFrameWidth || y >= mFrameHeight)
        return 0;
    if (mOutput == Output::Surface && mDrawIntoSurface && mSurface)
        return static_cast<const std::uint32_t*>(
                   mSurface->pixels)[std::size_t(y) * (mSurface->pitch / 4) + std::size_t(x)] &
               0xFFFFFF;
    if (mFrame.size() != std::size_t(mFrameWidth) * std::size_t(mFrameHeight))
        return 0;
    return mFrame[std::size_t(y) * mFrameWidth + x] & 0xFFFFFF;
}

double SdlWindow::wakeTimeMs() const
{
    // Frames matter to those who listen for them, and to a picture that
    // still has to be drawn; otherwise the loop sleeps until input, a
    // timer or posted work wakes it.
    double wake = mRuntime.nextTimerTimeMs();
    const bool drawPending = mMustDraw || ChangeCounter::current() != mSeenChanges || !mDamage.approximate().empty();
    if (mRuntime.enterFrameListenerCount() > 0 || (drawPending && !mTooLarge && !mOutputFailed))
        wake = std::min(wake, mRuntime.nextFrameTimeMs());
    return wake;
}

int SdlWindow::run()
{
    if (!mWindow && !open())
        return 1;
    // Work posted from other threads (recognizer replies) ends the sleep.
    const Uint32 wakeEvent = SDL_RegisterEvents(1);
    if (wakeEvent != Uint32(-1))
        mRuntime.setWakeUp([wakeEvent] {
            SDL_Event wake{};
            wake.type = wakeEvent;
            SDL_PushEvent(&wake);
        });
    std::uint64_t shownFrame = ~std::uint64_t(0);
    while (!mQuit) {
        // Wait for input or the next timer or frame, whichever comes first.
        double waitMs = std::clamp(wakeTimeMs() - mRuntime.nowMs(), 0.0, wakeEvent != Uint32(-1) ? MAX_SLEEP_MS : 16.0);
        SDL_Event event;
        bool got = SDL_WaitEventTimeout(&event, int(std::ceil(waitMs))) == 1;
        while (got) {
            switch (mInput.handle(event)) {
                case SdlInput::Result::Quit:
                    mQuit = true;
                    break;
                case SdlInput::Result::WindowSizeChanged:
                    updateGeometry();
                    break;
                case SdlInput::Result::Redraw:
                    mMustDraw = true;
                    mOutputFailed = false;
                    break;
                case SdlInput::Result::None:
                    break;
            }
            got = SDL_PollEvent(&event) == 1;
        }
        // Frames and timers on the runtime's clock: one logic frame per
        // 1/60 s however often the loop turns; a picture only when
        // something visible changed.
        mRuntime.runDue();
        if (mRuntime.frameCount() != shownFrame) {
            shownFrame = mRuntime.frameCount();
            drawFrame();
        }
        AudioOutput::releaseWhenSilent(mRuntime.nowMs());
    }
    mRuntime.setWakeUp({});
    // Wake-ups still queued are dropped with the window.
    if (wakeEvent != Uint32(-1))
        SDL_FlushEvent(wakeEvent);
    return 0;
}
