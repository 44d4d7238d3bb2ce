// The game screen as built and laid out: what shows, where the edge-anchored
// controls sit on any screen, and which listeners a level adds and leaving
// takes away.
#include "ScriptedLevelFixture.h"

#include "platform/KeyboardEvent.h"
#include "platform/NativeApplication.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

const std::vector<std::string>& controlNames()
{
    static const std::vector<std::string> names = {
        "btnResetBoard",    "btnShowNotepad",     "btnHideNotepad",    "btnResetNotepad",   "btnClock",
        "btnRecreateLevel", "btnSplitBird",       "btnSplitBirdN",     "btnSplitBirdNW",    "btnFracInputLeft",
        "btnFracInputTop",  "btnFracInputBottom", "btnCloseFracBoard", "btnResetFracBoard", "hint",
        "answerBoard",      "youWonPanel",        "youLostPanel"};
    return names;
}

// What stays behind on the runtime when a screen is closed (measured once
// the click sound of leaving has ended: sounds time their end too).
struct Leftovers {
    bool stageUp, stageOut, keyDown;
    std::size_t timers, frameListeners;
    bool operator==(const Leftovers&) const = default;
};

Leftovers leftovers(HeadlessRuntime& runtime)
{
    runtime.advance(500);
    return {runtime.stage().hasEventListener(MouseEvent::MOUSE_UP),
            runtime.stage().hasEventListener(MouseEvent::MOUSE_OUT),
            runtime.application().hasEventListener(KeyboardEvent::KEY_DOWN), runtime.runningTimerCount(),
            runtime.enterFrameListenerCount()};
}

} // namespace

using GameViewScreenTest = ScriptedLevelFixture;

TEST_F(GameViewScreenTest, BuiltHiddenWithEveryControlHiddenAndNoListener)
{
    EXPECT_FALSE(gameView->visible());
    for (const auto& name : controlNames()) {
        const auto control = findByName(*gameView, name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_FALSE(control->visible()) << name;
    }
    EXPECT_TRUE(findByName(*gameView, "btnBack")->visible());
    EXPECT_FALSE(runtime.application().hasEventListener(KeyboardEvent::KEY_DOWN));
    EXPECT_EQ(runtime.runningTimerCount(), 0u);
}

// The design is fitted into the screen; the back button keeps 5 units from
// the visible top-left corner, the right-hand column 5 from the right edge,
// the progress bar 15 from the top, whatever the spare space.
TEST_F(GameViewScreenTest, EdgeAnchoredControlsFollowTheVisibleEdges)
{
    const struct {
        int width, height;
        double scale;
    } screens[] = {{1280, 800, 1}, {1480, 800, 1}, {1280, 1000, 1}, {2960, 1600, 2}, {640, 600, 0.5}};
    const auto back = findByName(*gameView, "btnBack");
    const auto reset = findByName(*gameView, "btnResetBoard");
    const auto show = findByName(*gameView, "btnShowNotepad");
    const auto clock = findByName(*gameView, "btnClock");
    for (const auto& s : screens) {
        SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height));
        fitScreen(s.width, s.height);
        const Rectangle backOnScreen = back->getBounds(&runtime.stage());
        EXPECT_NEAR(backOnScreen.x, 5 * s.scale, 1e-6);
        EXPECT_NEAR(backOnScreen.y, 5 * s.scale, 1e-6);
        const Rectangle resetOnScreen = reset->getBounds(&runtime.stage());
        EXPECT_NEAR(resetOnScreen.x + resetOnScreen.width, s.width - 5 * s.scale, 1e-6);
        EXPECT_NEAR(gameView->mProgressBar->getBounds(&runtime.stage()).y, 15 * s.scale, 1e-6);
        for (const char* name : {"btnHideNotepad", "btnCloseFracBoard", "btnRecreateLevel"}) {
            const auto sharer = findByName(*gameView, name);
            EXPECT_EQ(sharer->x(), show->x()) << name;
            EXPECT_EQ(sharer->y(), show->y()) << name;
        }
        EXPECT_EQ(show->x(), reset->x());
        EXPECT_EQ(clock->x(), show->x() - show->width() - 5);
        EXPECT_EQ(findByName(*gameView, "btnResetNotepad")->x(), reset->x());
    }
}

TEST_F(GameViewScreenTest, TrainerListensOnlyToItsOwnControls)
{
    startLevel(0);
    EXPECT_TRUE(findByName(*gameView, "btnBack")->hasEventListener(MouseEvent::CLICK));
    EXPECT_TRUE(findByName(*gameView, "btnResetBoard")->hasEventListener(MouseEvent::MOUSE_DOWN));
    EXPECT_TRUE(runtime.application().hasEventListener(KeyboardEvent::KEY_DOWN));
    for (const char* name : {"btnClock", "btnSplitBird", "btnSplitBirdN", "btnSplitBirdSW"})
        EXPECT_FALSE(findByName(*gameView, name)->hasEventListener(MouseEvent::MOUSE_DOWN)) << name;
    EXPECT_FALSE(findByName(*gameView, "btnRecreateLevel")->hasEventListener(MouseEvent::CLICK));
    EXPECT_TRUE(gameView->mProgressBar->visible());
    EXPECT_TRUE(shown("answerBoard"));
    EXPECT_FALSE(shown("btnClock"));
}

// Whether by the back button, the back key or the application losing the
// focus in the sling game, leaving ends on the level screen with nothing
// of the game view left running or listening.
TEST_F(GameViewScreenTest, LeavingLeavesNoListenerTimerOrFrameHandlerBehind)
{
    const Leftovers before = leftovers(runtime);
    const struct {
        const char* how;
        std::function<void()> leave;
    } ways[] = {
        {"back button", [&] { EXPECT_TRUE(tapByName(runtime, "btnBack")); }},
        {"back key", [&] { EXPECT_TRUE(runtime.keyDown(Keyboard::BACK)) << "the back key's default is prevented"; }},
        {"focus lost", [&] { gameView->goBackToMainMenu(); }},
    };
    int activations = 0;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        startLevel(0);
        writeStroke(); // the board listens on the stage and runs its keep-alive
        answerRight(); // the pause before the next task runs
        ASSERT_NE(leftovers(runtime), before);
        way.leave();
        EXPECT_EQ(leftovers(runtime), before);
        EXPECT_FALSE(gameView->visible());
        EXPECT_FALSE(gameView->levelRunning());
        EXPECT_EQ(levelScreen.activations, ++activations);
        runtime.advance(GameView::PANEL_DELAY * 2);
        EXPECT_FALSE(renderer.shown) << "no task shows after leaving";
    }
}

TEST_F(GameViewScreenTest, OtherKeysDoNothing)
{
    startLevel(0);
    EXPECT_FALSE(runtime.keyDown(Keyboard::ESCAPE));
    EXPECT_FALSE(runtime.keyDown(Keyboard::MENU));
    EXPECT_TRUE(gameView->levelRunning());
    EXPECT_EQ(levelScreen.activations, 0);
}
