#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/SdlInput.h"

class Runtime;

// The desktop and tablet backend: a resizable, high-DPI aware SDL2 window
// whose drawable size is the stage's size. Each frame the stage is drawn
// with Cairo into a window-sized image and presented through an SDL
// texture. The game's time is the runtime's clock: frames and timers fire at
// the stage's rate (60 per second) whatever the screen's refresh rate, and
// the window only shows the latest frame.
class SdlWindow {
public:
    // The runtime must run on a real clock and outlive the window.
    SdlWindow(Runtime& runtime, std::string title, int width = 1280, int height = 800);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Opens the window (and the audio device); false, logged, on failure.
    bool open();

    // Runs until the window is closed; returns the process exit code.
    int run();

    // Ends run() after the current round.
    void quit() { mQuit = true; }

    // The drawable size in pixels.
    int drawableWidth() const { return mDrawableWidth; }
    int drawableHeight() const { return mDrawableHeight; }

private:
    void updateGeometry();
    bool ensureTexture();
    void present();

    Runtime& mRuntime;
    std::string mTitle;
    int mWidth;
    int mHeight;
    SdlInput mInput;
    SDL_Window* mWindow = nullptr;
    SDL_Renderer* mRenderer = nullptr;
    SDL_Texture* mTexture = nullptr;
    int mTextureWidth = 0;
    int mTextureHeight = 0;
    int mDrawableWidth = 0;
    int mDrawableHeight = 0;
    // The picture being drawn and the one on screen.
    std::vector<std::uint32_t> mFrame;
    std::vector<std::uint32_t> mShown;
    bool mMustPresent = true;
    bool mQuit = false;
    bool mVideoStarted = false;
};
