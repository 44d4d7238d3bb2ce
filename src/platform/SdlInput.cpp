/*
 * Turns SDL events into calls on the runtime's input methods and tells the caller, through the
 * returned Result, when to quit, redraw or re-read the window size. Mouse positions arrive in
 * window points and are scaled by the drawable-to-window ratio that setGeometry records. Finger
 * positions arrive normalised to 0..1 and are scaled by the drawable size. One primary finger
 * stands in for the mouse, and mouse motion is ignored while it is down. Activation is forwarded
 * only when it changes.
 */
#include "platform/SdlInput.h"

#include "platform/Runtime.h"
#include "platform/Stage.h"

// A non-positive size leaves the previous one in place, so toStageX and toStageY never divide by
// zero (the fields start at 1).
void SdlInput::setGeometry(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight)
{
    if (windowWidth > 0 && windowHeight > 0) {
        mWindowWidth = windowWidth;
        mWindowHeight = windowHeight;
    }
    if (drawableWidth > 0 && drawableHeight > 0) {
        mDrawableWidth = drawableWidth;
        mDrawableHeight = drawableHeight;
    }
}

// Example: a window 640 points wide with a 1280-pixel drawable maps windowX 100 to stage x 200.
double SdlInput::toStageX(double windowX) const
{
    return windowX * mDrawableWidth / mWindowWidth;
}

double SdlInput::toStageY(double windowY) const
{
    return windowY * mDrawableHeight / mWindowHeight;
}

// Returns false for a zero width or height without touching the stage. The full-screen size is set
// before resize so that, when "resize" is dispatched, the stage already reports the new
// full-screen size.
bool SdlInput::drawableSizeChanged(int width, int height)
{
    if (width <= 0 || height <= 0)
        return false;
    mDrawableWidth = width;
    mDrawableHeight = height;
    // The window is the program's screen: the design is fitted to what the
    // window shows, not to the monitor behind it.
    mRuntime.stage().setFullScreenSize(width, height);
    mRuntime.resize(width, height);
    return true;
}

// Repeats are dropped, so losing focus and then being minimised sends only one deactivate.
void SdlInput::setActive(bool active)
{
    if (active == mActive)
        return;
    mActive = active;
    if (active)
        mRuntime.activate();
    else
        mRuntime.deactivate();
}

SdlInput::Result SdlInput::handle(const SDL_Event& event)
{
    switch (event.type) {
        case SDL_QUIT:
            return Result::Quit;

        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events; SDL's mouse copies of them are skipped.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return Result::None;
            if (event.type == SDL_MOUSEBUTTONDOWN)
                mRuntime.pointerDown(toStageX(event.button.x), toStageY(event.button.y));
            else
                mRuntime.pointerUp(toStageX(event.button.x), toStageY(event.button.y));
            return Result::None;

        case SDL_MOUSEMOTION:
            // While a finger is down, it alone moves the pointer; stray mouse motion would make
            // the pointer jump.
            if (event.motion.which == SDL_TOUCH_MOUSEID || mFingerDown)
                return Result::None;
            mRuntime.pointerMove(toStageX(event.motion.x), toStageY(event.motion.y));
            return Result::None;

        case SDL_FINGERDOWN:
            // A second finger touching while the primary one is down is ignored until the primary
            // one lifts.
            if (mFingerDown)
                return Result::None;
            mFingerDown = true;
            mPrimaryFinger = event.tfinger.fingerId;
            // Example: a finger at x 0.25 on a 1280-pixel drawable presses at stage x 320.
            mRuntime.pointerDown(event.tfinger.x * mDrawableWidth, event.tfinger.y * mDrawableHeight);
            return Result::None;

        case SDL_FINGERMOTION:
            if (!mFingerDown || event.tfinger.fingerId != mPrimaryFinger)
                return Result::None;
            mRuntime.pointerMove(event.tfinger.x * mDrawableWidth, event.tfinger.y * mDrawableHeight);
            return Result::None;

        case SDL_FINGERUP:
            if (!mFingerDown || event.tfinger.fingerId != mPrimaryFinger)
                return Result::None;
            // The finger is released before pointerUp, so mouse motion is followed again after the
            // lift.
            mFingerDown = false;
            mRuntime.pointerUp(event.tfinger.x * mDrawableWidth, event.tfinger.y * mDrawableHeight);
            return Result::None;

        case SDL_KEYDOWN: {
            // Holding a key down does not repeat its action (a held back key
            // would leave screen after screen).
            if (event.key.repeat)
                return Result::None;
            unsigned code = keyCode(event.key.keysym.sym);
            if (code == 0)
                return Result::None;
            // The runtime returns true when a handler called preventDefault(), which cancels the
            // quit below.
            bool prevented = mRuntime.keyDown(code, charCode(event.key.keysym.sym));
            // The back key's default action, as on a device: leave the program
            // unless a screen handled it.
            if (code == BACK_KEY && !prevented)
                return Result::Quit;
            return Result::None;
        }

        // Key up is always forwarded for a mapped key and never quits the program, even for the
        // back key.
        case SDL_KEYUP: {
            unsigned code = keyCode(event.key.keysym.sym);
            if (code != 0)
                mRuntime.keyUp(code, charCode(event.key.keysym.sym));
            return Result::None;
        }

        case SDL_APP_WILLENTERBACKGROUND:
            setActive(false);
            return Result::None;
        case SDL_APP_DIDENTERFOREGROUND:
            setActive(true);
            return Result::None;

        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    setActive(false);
                    return Result::None;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    setActive(true);
                    return Result::None;
                case SDL_WINDOWEVENT_LEAVE:
                    // A finger drag that leaves the window keeps its press and hover targets until
                    // the finger lifts.
                    if (!mFingerDown)
                        mRuntime.pointerLeave();
                    return Result::None;
                case SDL_WINDOWEVENT_EXPOSED:
                    return Result::Redraw;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    // The new size is not read here; the caller fetches it and passes it to
                    // drawableSizeChanged.
                    return Result::WindowSizeChanged;
                default:
                    return Result::None;
            }

        default:
            return Result::None;
    }
}

// Letters map to upper-case ASCII (c gives 67), F1..F12 map to 112..123, and keypad 1..9 map to
// 97..105, with keypad 0 at 96 in the switch. Keys with no mapping give 0, and handle drops them.
unsigned SdlInput::keyCode(SDL_Keycode key)
{
    if (key >= SDLK_a && key <= SDLK_z)
        return unsigned('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return unsigned('0' + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return 112u + unsigned(key - SDLK_F1);
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return 97u + unsigned(key - SDLK_KP_1);
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return BACK_KEY;
        case SDLK_BACKSPACE:
            return 8;
        case SDLK_TAB:
            return 9;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return 13;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return 16;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return 17;
        case SDLK_LALT:
        case SDLK_RALT:
            return 18;
        case SDLK_SPACE:
            return 32;
        case SDLK_PAGEUP:
            return 33;
        case SDLK_PAGEDOWN:
            return 34;
        case SDLK_END:
            return 35;
        case SDLK_HOME:
            return 36;
        case SDLK_LEFT:
            return 37;
        case SDLK_UP:
            return 38;
        case SDLK_RIGHT:
            return 39;
        case SDLK_DOWN:
            return 40;
        case SDLK_DELETE:
            return 46;
        case SDLK_KP_0:
            return 96;
        case SDLK_MENU:
            return 16777234;
        case SDLK_MINUS:
            return 189;
        case SDLK_EQUALS:
            return 187;
        case SDLK_COMMA:
            return 188;
        case SDLK_PERIOD:
            return 190;
        default:
            return 0;
    }
}

// Letters come out lower case because SDL's letter keycodes are the lower-case characters. Keypad
// keys fall outside 32..126 and give 0, while Return gives 13.
unsigned SdlInput::charCode(SDL_Keycode key)
{
    // SDL's key codes of printable keys are their characters.
    if (key >= 32 && key < 127)
        return unsigned(key);
    if (key == SDLK_RETURN)
        return 13;
    return 0;
}
