/*
 * Tests how SdlInput turns SDL events into runtime events. The helpers build SDL_Events with only
 * the fields a test needs. A Recorder listens on the HeadlessRuntime's stage (mouse, resize) and
 * on its application object (keys, activation), writing each event it hears as a string. Each test
 * feeds events to handle(), calls drainPosted() and then compares the log with the expected
 * strings.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Event.h"
#include "platform/HeadlessRuntime.h"
#include "platform/KeyboardEvent.h"
#include "platform/MouseEvent.h"
#include "platform/NativeApplication.h"
#include "platform/SdlInput.h"
#include "platform/Stage.h"

namespace {

// Touch coordinates are fractions of the drawable. With a 1000x500 drawable, 0.1,0.2 becomes stage
// point 100,100.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y)
{
    // Zero-initialised, so every field the helper does not set reads as zero.
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0)
{
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    // A which of 0 stands for a real mouse. SDL_TOUCH_MOUSEID marks SDL's own mouse copy of a
    // touch.
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event key(SDL_Keycode sym, bool repeat = false)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    // SDL marks auto-repeat with a nonzero repeat field.
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event window(Uint8 what)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// Records what reaches the stage and the application object.
struct Recorder {
    explicit Recorder(HeadlessRuntime& runtime)
    {
        auto& stage = runtime.stage();
        // One listener serves all three mouse types. Stage coordinates are cut to int so the
        // strings compare exactly.
        for (const auto* type : {&MouseEvent::MOUSE_DOWN, &MouseEvent::MOUSE_MOVE, &MouseEvent::MOUSE_UP})
            stage.addEventListener(*type, [this](Event& e) {
                auto& m = static_cast<MouseEvent&>(e);
                seen.push_back(e.type() + " " + std::to_string(int(m.stageX())) + "," +
                               std::to_string(int(m.stageY())));
            });
        // The size is read when the event is dispatched, so the log shows the size after the
        // resize.
        stage.addEventListener(Event::RESIZE, [this, &runtime](Event&) {
            seen.push_back("resize " + std::to_string(runtime.stage().stageWidth()) + "x" +
                           std::to_string(runtime.stage().stageHeight()));
        });
        auto& app = runtime.application();
        app.addEventListener(KeyboardEvent::KEY_DOWN, [this](Event& e) {
            seen.push_back("keyDown " + std::to_string(static_cast<KeyboardEvent&>(e).keyCode()));
        });
        app.addEventListener(Event::DEACTIVATE, [this](Event&) { seen.push_back("deactivate"); });
        app.addEventListener(Event::ACTIVATE, [this](Event&) { seen.push_back("activate"); });
    }
    std::vector<std::string> seen;
};

} // namespace

TEST(SdlInput, OnlyThePrimaryTouchActsAsTheMouse)
{
    HeadlessRuntime runtime(1000, 500);
    Recorder record(runtime);
    SdlInput input(runtime);
    input.setGeometry(1000, 500, 1000, 500);
    input.handle(finger(SDL_FINGERDOWN, 1, 0.1f, 0.2f));
    // Finger 2 goes down while finger 1 is still down, so none of finger 2's events reach the
    // stage.
    input.handle(finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f));
    input.handle(finger(SDL_FINGERMOTION, 2, 0.8f, 0.8f));
    // Finger 1 moves to 0.2,0.2, which gives 200,100. Its up at 0.3,0.4 gives 300,200.
    input.handle(finger(SDL_FINGERMOTION, 1, 0.2f, 0.2f));
    input.handle(finger(SDL_FINGERUP, 2, 0.8f, 0.8f));
    input.handle(finger(SDL_FINGERUP, 1, 0.3f, 0.4f));
    // SDL's mouse copy of a touch is not a second pointer.
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID));
    // Once the first finger is up, the next touch is the primary one.
    input.handle(finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f));
    input.handle(finger(SDL_FINGERUP, 2, 0.5f, 0.5f));
    // Dispatches what handle() posted. The log is only complete after this call.
    runtime.drainPosted();
    EXPECT_EQ(record.seen, (std::vector<std::string>{"mouseDown 100,100", "mouseMove 200,100", "mouseUp 300,200",
                                                     "mouseDown 500,250", "mouseUp 500,250"}));
}

TEST(SdlInput, MousePositionsAreScaledToDrawablePixels)
{
    HeadlessRuntime runtime(2560, 1600);
    Recorder record(runtime);
    SdlInput input(runtime);
    // The window is 1280x800 and the drawable 2560x1600, so every mouse coordinate is doubled:
    // 101,51 becomes 202,102.
    input.setGeometry(1280, 800, 2560, 1600);
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 50));
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, 101, 51));
    runtime.drainPosted();
    EXPECT_EQ(record.seen, (std::vector<std::string>{"mouseDown 200,100", "mouseUp 202,102"}));
}

TEST(SdlInput, KeysCarryTheRuntimesCodesAndAnUnhandledBackKeyQuits)
{
    // Escape and the back key map to the same code. Letters take their upper-case codes, so s
    // gives 83.
    const std::pair<SDL_Keycode, unsigned> codes[] = {
        {SDLK_ESCAPE, 16777238}, {SDLK_AC_BACK, 16777238}, {SDLK_s, 83},   {SDLK_a, 65}, {SDLK_0, 48},
        {SDLK_RETURN, 13},       {SDLK_LEFT, 37},          {SDLK_F1, 112},
    };
    for (const auto& [sym, code] : codes)
        EXPECT_EQ(SdlInput::keyCode(sym), code) << sym;

    HeadlessRuntime runtime;
    Recorder record(runtime);
    SdlInput input(runtime);
    EXPECT_EQ(input.handle(key(SDLK_s)), SdlInput::Result::None);
    // The repeat is not logged either; the expected log holds only one keyDown 83.
    EXPECT_EQ(input.handle(key(SDLK_s, true)), SdlInput::Result::None) << "auto-repeat is not a new press";
    EXPECT_EQ(input.handle(key(SDLK_ESCAPE)), SdlInput::Result::Quit);
    // A listener that calls preventDefault marks the back key as handled, so handle() no longer
    // asks to quit.
    auto id = runtime.application().addEventListener(KeyboardEvent::KEY_DOWN, [](Event& e) { e.preventDefault(); });
    EXPECT_EQ(input.handle(key(SDLK_ESCAPE)), SdlInput::Result::None) << "a screen handled the back key";
    runtime.application().removeEventListener(KeyboardEvent::KEY_DOWN, id);
    runtime.drainPosted();
    EXPECT_EQ(record.seen, (std::vector<std::string>{"keyDown 83", "keyDown 16777238", "keyDown 16777238"}));
}

TEST(SdlInput, FocusLossAndBackgroundDeactivateOnceAndZeroSizeIsNoResize)
{
    HeadlessRuntime runtime;
    Recorder record(runtime);
    SdlInput input(runtime);
    input.handle(window(SDL_WINDOWEVENT_FOCUS_LOST));
    // Minimising after focus loss adds no second deactivate; the expected log holds one.
    input.handle(window(SDL_WINDOWEVENT_MINIMIZED));
    // A zero width or height is refused and dispatches no resize.
    EXPECT_FALSE(input.drawableSizeChanged(0, 0));
    EXPECT_FALSE(input.drawableSizeChanged(640, 0));
    input.handle(window(SDL_WINDOWEVENT_RESTORED));
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    // Entering the background after the restore deactivates again.
    input.handle(background);
    EXPECT_EQ(input.handle(window(SDL_WINDOWEVENT_SIZE_CHANGED)), SdlInput::Result::WindowSizeChanged);
    EXPECT_TRUE(input.drawableSizeChanged(1024, 768));
    runtime.drainPosted();
    EXPECT_EQ(runtime.stage().stageWidth(), 1024);
    EXPECT_EQ(runtime.stage().fullScreenHeight(), 768);
    EXPECT_EQ(record.seen, (std::vector<std::string>{"deactivate", "activate", "deactivate", "resize 1024x768"}));
}
