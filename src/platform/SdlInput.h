#pragma once

#include <SDL.h>

class Runtime;

// Turns SDL events into the runtime's input: mouse and the primary touch
// become pointer events in stage pixels, keys become "keyDown" with the
// runtime's key codes, focus and background changes become "deactivate" /
// "activate", and a new drawable size becomes "resize". Kept apart from the
// window so tests can feed it events without a display.
class SdlInput {
public:
    // The runtime's code for the device back key; Escape on a desktop too.
    static constexpr unsigned BACK_KEY = 16777238;

    // Redraw: the window's contents were lost and must be shown again.
    enum class Result { None, Quit, WindowSizeChanged, Redraw };

    explicit SdlInput(Runtime& runtime) : mRuntime(runtime) {}

    // Window size in points and drawable size in pixels: pointer positions
    // come in points and the stage is in pixels (high-DPI screens differ).
    void setGeometry(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);

    Result handle(const SDL_Event& event);

    // A new drawable size: the stage's size and its full-screen size (the
    // window is the program's screen); a zero width or height (a minimised
    // window) is ignored. Returns true when the stage was resized.
    bool drawableSizeChanged(int width, int height);

    // The runtime's key code for an SDL key, 0 when it has none.
    static unsigned keyCode(SDL_Keycode key);
    // The character a key types (lower-case letters, digits, ...), 0 if none.
    static unsigned charCode(SDL_Keycode key);

    bool active() const { return mActive; }

private:
    void setActive(bool active);
    double toStageX(double windowX) const;
    double toStageY(double windowY) const;

    Runtime& mRuntime;
    int mWindowWidth = 1, mWindowHeight = 1;
    int mDrawableWidth = 1, mDrawableHeight = 1;
    bool mActive = true;
    // The finger that acts as the mouse while it is down; others are ignored.
    bool mFingerDown = false;
    SDL_FingerID mPrimaryFinger = 0;
};
