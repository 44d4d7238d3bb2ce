#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/FrameDamage.h"
#include "platform/SdlInput.h"

class Runtime;

// The desktop and tablet backend: a resizable, high-DPI aware SDL2 window
// whose drawable size is the stage's size. The game's time is the runtime's
// clock: frames and timers fire at the stage's rate (60 per second) whatever
// the screen's refresh rate, and the window only shows the latest frame.
//
// A frame is drawn only when something visible changed (ChangeCounter), and
// then only where it changed (FrameDamage): a screen waiting for a finger
// costs next to nothing, a game redraws what moves. The picture goes to the
// window's own framebuffer where the system has one (only the changed parts
// are sent), else to a streaming texture of an SDL renderer.
//
// No frame is larger than MAX_FRAME_SIDE (nor the renderer's largest
// texture) per side: the stage of a larger drawable is scaled down to fit
// and stretched over the window; a window larger than MAX_FRAME_SIDE pixels
// is asked back into that size and shows nothing new meanwhile (said once).
class SdlWindow {
public:
    static constexpr int MAX_FRAME_SIDE = 8192;
    // The longest sleep of the loop while nothing is due.
    static constexpr double MAX_SLEEP_MS = 500;
    // The trace line of the first picture presented.
    static constexpr const char* FIRST_PICTURE_LOG = "the window presented its first picture";

    // The runtime must run on a real clock and outlive the window.
    SdlWindow(Runtime& runtime, std::string title, int width = 1280, int height = 800);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Opens the window, and starts opening the audio device on a thread of
    // its own (AudioOutput); false, logged, when the window cannot be opened.
    bool open();

    // Runs until the window is closed; returns the process exit code.
    int run();

    // Ends run() after the current round.
    void quit() { mQuit = true; }

    // The frame's size in pixels (the stage's size).
    int drawableWidth() const { return mFrameWidth; }
    int drawableHeight() const { return mFrameHeight; }

    // Pictures presented since the window opened, and the pixels drawn for
    // them (the changed parts only).
    std::uint64_t presentedFrames() const { return mPresented; }
    std::uint64_t drawnPixels() const { return mDrawnPixels; }
    // When the last picture was presented, on the runtime's clock (-1
    // before the first). The first one is also logged (trace), so that a
    // launcher can time what a child waits for from outside the process.
    double lastPresentedMs() const { return mLastPresentedMs; }
    // The colour (0xRRGGBB) of frame pixel (x, y) as last presented; 0
    // outside the frame or before the first picture.
    std::uint32_t shownPixel(int x, int y) const;
    // The SDL window (null before open()), for resizing it as a user does.
    SDL_Window* sdlWindow() const { return mWindow; }

    // The largest size of width x height's proportions within maxWidth x
    // maxHeight (at least 1 x 1); the size itself when it fits.
    static void fitFrame(int& width, int& height, int maxWidth, int maxHeight);

private:
    enum class Output { None, Surface, Texture };
    // Where the next frame is drawn.
    struct Target {
        std::uint32_t* pixels = nullptr;
        int strideBytes = 0;
    };

    bool openRenderer();
    double wakeTimeMs() const;
    void updateGeometry();
    bool ensureTexture();
    bool target(Target& out);
    void drawFrame();
    void present(const std::vector<SDL_Rect>& rects);

    Runtime& mRuntime;
    std::string mTitle;
    int mWidth;
    int mHeight;
    SdlInput mInput;
    SDL_Window* mWindow = nullptr;
    Output mOutput = Output::None;
    SDL_Renderer* mRenderer = nullptr;
    SDL_Texture* mTexture = nullptr;
    SDL_Surface* mSurface = nullptr; // the window's framebuffer as last seen
    bool mDrawIntoSurface = false;   // its pixels have Cairo's layout
    int mTextureWidth = 0;
    int mTextureHeight = 0;
    int mMaxFrameWidth = MAX_FRAME_SIDE;
    int mMaxFrameHeight = MAX_FRAME_SIDE;
    int mFrameWidth = 0;
    int mFrameHeight = 0;
    bool mTooLarge = false;     // the window exceeds MAX_FRAME_SIDE pixels
    bool mOutputFailed = false; // said once until the size changes
    // The picture, where it is not drawn straight into the framebuffer.
    std::vector<std::uint32_t> mFrame;
    FrameDamage mDamage;
    std::uint64_t mSeenChanges = 0;
    std::uint64_t mPresented = 0;
    std::uint64_t mDrawnPixels = 0;
    double mLastPresentedMs = -1;
    bool mMustDraw = true;
    bool mQuit = false;
    bool mVideoStarted = false;
};
