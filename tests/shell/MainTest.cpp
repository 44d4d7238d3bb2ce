/*
 * Tests Main, the application object. fitToScreen scales and offsets the design to the screen and
 * then calls updateOffset on each view. appDeactivate may send the game view back or stop the
 * selection bar's scrolling timers. A stage resize repeats the fit. The fakes share one Calls log,
 * so the tests can check the order of calls across different views.
 */
#include "shell/Main.h"

#include "platform/Event.h"
#include "platform/HeadlessRuntime.h"
#include "platform/Stage.h"
#include "platform/Timer.h"
#include "shell/AppSettings.h"
#include "shell/IDragAndDropScreen.h"
#include "shell/IInfoScreen.h"
#include "shell/ILevelView.h"
#include "shell/ISelectionScreen.h"

#include "SettingsGuard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Small stand-ins that record what the application object asks of the views.
struct Calls {
    // Names in the order calls arrived, from every fake.
    std::vector<std::string> log;
};

// Logs only its given name on updateOffset, so two fakes of this class would stay apart in the
// log.
class FakeView : public IDragAndDropScreen {
public:
    FakeView(Calls& calls, std::string name) : mCalls(calls), mName(std::move(name)) {}
    void updateOffset() override { mCalls.log.push_back(mName); }
    void activate(unsigned) override {}

private:
    Calls& mCalls;
    std::string mName;
};

class FakeInfo : public IInfoScreen {
public:
    explicit FakeInfo(Calls& calls) : mCalls(calls) {}
    void updateOffset() override { mCalls.log.push_back("info"); }
    void activate() override {}

private:
    Calls& mCalls;
};

// Also logs goBackToMainMenu and activate, which the deactivation test uses to see whether the
// game was left.
class FakeGameView : public ILevelView {
public:
    explicit FakeGameView(Calls& calls) : mCalls(calls) {}
    void updateOffset() override { mCalls.log.push_back("game"); }
    void goBackToMainMenu() override { mCalls.log.push_back("goBackToMainMenu"); }
    void activate(unsigned) override { mCalls.log.push_back("activate"); }

private:
    Calls& mCalls;
};

class FakeSelection : public ISelectionScreen {
public:
    explicit FakeSelection(Calls& calls) : mCalls(calls) {}
    void updateOffset() override { mCalls.log.push_back("selection"); }
    void activate() override {}
    // Returns real timers that the tests start, so they can read running() after a deactivation.
    Timer* scrollUpTimer() override { return up.get(); }
    Timer* scrollDownTimer() override { return down.get(); }

    std::shared_ptr<Timer> up = std::make_shared<Timer>(100, 0);
    std::shared_ptr<Timer> down = std::make_shared<Timer>(100, 0);

private:
    Calls& mCalls;
};

class MainTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app = std::make_shared<Main>();
        // Entries follow the member order of mViewPorts, and the first one is left null. Main
        // holds the addresses of the fixture's fakes.
        app->mViewPorts = {nullptr, &selection, &info, &game, &dragAndDrop};
    }
    void TearDown() override
    {
        // Some tests switch these flags on, so they are put back to false so that later tests
        // start with them off.
        AppSettings::ENABLE_DRAG_N_DROP_MODE = false;
        AppSettings::ENABLE_MULTI_APP_BUNDLE_SCROLLING = false;
    }

    SettingsGuard guard;
    HeadlessRuntime runtime;
    Calls calls;
    FakeSelection selection{calls};
    FakeInfo info{calls};
    FakeGameView game{calls};
    FakeView dragAndDrop{calls, "dragAndDrop"};
    // Declared after the fakes and the runtime so that it is destroyed first, while the views its
    // mViewPorts points to still exist.
    std::shared_ptr<Main> app;
};

} // namespace

// The rows imply a 1280 by 800 design scaled by the smaller of the two ratios and centred on the
// other axis. For 2048 by 1536, the width gives 1.6 and the height 1.92, so the scale is 1.6 and y
// is (1536 - 1280) / 2 = 128. For 2436 by 1125, the height gives 1.40625, the design width 1800
// leaves x = 318. For 800 by 800, 0.625 leaves y = (800 - 500) / 2 = 150.
TEST_F(MainTest, FitsTheDesignToTheScreen)
{
    const struct {
        double w, h, scale, x, y;
    } rows[] = {
        {1280, 800, 1, 0, 0},          {2048, 1536, 1.6, 0, 128},
        {2436, 1125, 1.40625, 318, 0}, {2560, 1600, 2, 0, 0}, // both ratios equal: the width path
        {800, 800, 0.625, 0, 150},
    };
    for (const auto& r : rows) {
        app->fitToScreen(r.w, r.h);
        EXPECT_DOUBLE_EQ(app->mScale, r.scale) << r.w << " x " << r.h;
        EXPECT_DOUBLE_EQ(app->mXOffset, r.x) << r.w << " x " << r.h;
        EXPECT_DOUBLE_EQ(app->mYOffset, r.y) << r.w << " x " << r.h;
        // The fit is also applied to Main's own display transform, so x, y and scale must equal
        // the stored fields.
        EXPECT_DOUBLE_EQ(app->x(), r.x);
        EXPECT_DOUBLE_EQ(app->y(), r.y);
        EXPECT_DOUBLE_EQ(app->scaleX(), r.scale);
        EXPECT_DOUBLE_EQ(app->scaleY(), r.scale);
    }
}

TEST_F(MainTest, AScreenWithoutAreaKeepsThePreviousFit)
{
    app->fitToScreen(2048, 1536);
    calls.log.clear();
    // A zero or negative width or height leaves the 1.6 fit from above untouched. No view is told
    // to update.
    for (auto [w, h] : {std::pair{0.0, 0.0}, {0.0, 800.0}, {1280.0, 0.0}, {-5.0, 800.0}}) {
        app->fitToScreen(w, h);
        EXPECT_DOUBLE_EQ(app->mScale, 1.6);
        EXPECT_DOUBLE_EQ(app->mYOffset, 128);
    }
    EXPECT_TRUE(calls.log.empty());
}

TEST_F(MainTest, ReplacesTheViewsInOrderAfterEveryFit)
{
    app->fitToScreen(1280, 800);
    // The drag-and-drop view takes part only while ENABLE_DRAG_N_DROP_MODE is on, so it is missing
    // from this first fit.
    EXPECT_EQ(calls.log, (std::vector<std::string>{"selection", "info", "game"}));

    calls.log.clear();
    AppSettings::ENABLE_DRAG_N_DROP_MODE = true;
    app->fitToScreen(2048, 1536);
    EXPECT_EQ(calls.log, (std::vector<std::string>{"selection", "info", "game", "dragAndDrop"}));

    // Without a selection screen (no topic mode) the others still follow.
    calls.log.clear();
    app->mViewPorts.selection = nullptr;
    app->fitToScreen(1280, 800);
    EXPECT_EQ(calls.log, (std::vector<std::string>{"info", "game", "dragAndDrop"}));
}

// Only the game view, with the play mode that enableFendrix sets, expects goBackToMainMenu. Other
// play modes, and the game mode in other views, expect no call.
TEST_F(MainTest, OnlyTheSlingGameIsLeftOnDeactivation)
{
    Event deactivate(Event::DEACTIVATE);
    const struct {
        int view;
        void (*playMode)();
        bool leaves;
    } rows[] = {
        {Main::VIEW_GAME, AppSettings::enableFendrix, true},
        {Main::VIEW_GAME, AppSettings::enableTrainer, false},
        {Main::VIEW_GAME, AppSettings::enableMathAttack, false},
        {Main::VIEW_MAIN, AppSettings::enableFendrix, false},
        {Main::VIEW_INFO, AppSettings::enableFendrix, false},
        {Main::VIEW_SELECTION, AppSettings::enableFendrix, false},
    };
    for (const auto& r : rows) {
        calls.log.clear();
        app->mCurrentView = r.view;
        // Each row's play-mode setter runs before the deactivation, so the mode left by the
        // previous row never leaks into the next one.
        r.playMode();
        app->appDeactivate(deactivate);
        EXPECT_EQ(calls.log, r.leaves ? std::vector<std::string>{"goBackToMainMenu"} : std::vector<std::string>{})
            << "view " << r.view;
    }
}

TEST_F(MainTest, DeactivationStopsAScrollingSelectionBar)
{
    Event deactivate(Event::DEACTIVATE);
    app->mCurrentView = Main::VIEW_SELECTION;
    selection.up->start();
    selection.down->start();

    // Both timers stay running while ENABLE_MULTI_APP_BUNDLE_SCROLLING is off. The second call
    // stops both once it is on.
    app->appDeactivate(deactivate); // scrolling not enabled: nothing changes
    EXPECT_TRUE(selection.up->running());

    AppSettings::ENABLE_MULTI_APP_BUNDLE_SCROLLING = true;
    app->appDeactivate(deactivate);
    EXPECT_FALSE(selection.up->running());
    EXPECT_FALSE(selection.down->running());
}

TEST_F(MainTest, AResizeOfTheStageRepeatsTheFit)
{
    Stage& stage = runtime.stage();
    stage.addChild(app);
    // The listener makes runtime.resize reach Main through a RESIZE event, so the fit comes from
    // the stage and not from a direct call.
    stage.addEventListener(Event::RESIZE, app.get(), &Main::onStageResize);
    runtime.resize(2048, 1536);
    EXPECT_DOUBLE_EQ(app->mScale, 1.6);
    EXPECT_DOUBLE_EQ(app->mYOffset, 128);
    EXPECT_EQ(calls.log, (std::vector<std::string>{"selection", "info", "game"}));
    // The runtime and its stage are destroyed after app, so the handler is removed here to leave
    // no listener pointing at a dead app.
    stage.removeEventListener(Event::RESIZE, app.get(), &Main::onStageResize);
}
