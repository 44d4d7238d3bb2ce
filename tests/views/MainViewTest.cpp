#include "views/MainView.h"

#include "media/AssetFactory.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/KeyboardEvent.h"
#include "platform/MouseEvent.h"
#include "platform/SimpleButton.h"
#include "views/StartGameButton.h"

#include "LevelScreenFixture.h"
#include "platform/TapByName.h"
#include "platform/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using Calls = std::vector<std::string>;

class MainViewTest : public LevelScreenFixture {
public:
    std::shared_ptr<DisplayObject> find(const std::string& name) const { return findByName(runtime.stagePtr(), name); }
    bool tap(const std::string& name) { return tapByName(runtime, name); }
    // Whether the screen still listens to anything a child could tap or press.
    bool listensToAnything() const
    {
        for (unsigned level = 0; level < MainView::LEVELS; ++level)
            if (auto button = find(MainView::levelButtonName(level)); button && button->hasEventListener("click"))
                return true;
        for (const char* name : {MainView::BACK_BUTTON_NAME, MainView::INFO_BUTTON_NAME, "rangeButton1"})
            if (auto button = find(name); button && button->hasEventListener("click"))
                return true;
        return listensToKeys();
    }
};

struct Cell {
    double x, y;
};
// Maps a grid cell to its top-left corner on a 5 by 3 design grid, filled row by row. For example,
// `cell(7)` is column 2, row 1, which is (572, 212).
Cell cell(unsigned c)
{
    const double xs[] = {140, 356, 572, 788, 1004};
    const double ys[] = {20, 212, 404};
    return {xs[c % 5], ys[c / 5]};
}

} // namespace

// In topic mode cell 0 holds the back button, so level n sits in cell n+1. Index 13 is left out,
// and the star level 14 takes cell 14.
TEST_F(MainViewTest, TopicModeGridHasTheBackButtonThirteenLevelsAndTheStarLevel)
{
    for (unsigned level = 0; level <= 12; ++level) {
        auto widget = find(MainView::levelWidgetName(level));
        ASSERT_NE(widget, nullptr) << level;
        EXPECT_DOUBLE_EQ(widget->x(), cell(level + 1).x) << level;
        EXPECT_DOUBLE_EQ(widget->y(), cell(level + 1).y) << level;
    }
    EXPECT_EQ(find(MainView::levelWidgetName(13)), nullptr);
    EXPECT_EQ(find(MainView::levelButtonName(13)), nullptr);
    auto star = find(MainView::levelWidgetName(14));
    ASSERT_NE(star, nullptr);
    EXPECT_DOUBLE_EQ(star->x(), cell(14).x);
    EXPECT_DOUBLE_EQ(star->y(), cell(14).y);

    // The back button is centred in cell 0 against a 192 x 148 level button.
    auto back = find(MainView::BACK_BUTTON_NAME);
    ASSERT_NE(back, nullptr);
    // Centre of cell 0 is 140 + 96 = 236 across and 20 + 74 = 94 down.
    EXPECT_DOUBLE_EQ(back->x() + back->width() * 0.5, 140 + 192 * 0.5);
    EXPECT_DOUBLE_EQ(back->y() + back->height() * 0.5, 20 + 148 * 0.5);
    auto infoButton = find(MainView::INFO_BUTTON_NAME);
    EXPECT_DOUBLE_EQ(infoButton->x(), 1046);
    EXPECT_DOUBLE_EQ(infoButton->y(), 693);

    // Stacking: back button at the bottom, the range buttons, the info
    // button, the level widgets, the star level on top.
    EXPECT_EQ(view->getChildIndex(back.get()), 0);
    // `taskTypeButton4` stands for the range buttons here.
    EXPECT_LT(view->getChildIndex(find("taskTypeButton4").get()), view->getChildIndex(infoButton.get()));
    EXPECT_EQ(view->getChildIndex(star.get()), view->numChildren() - 1);
}

TEST_F(MainViewTest, OutsideTopicModeFourteenLevelsAndNoBackButtonOrBackKey)
{
    // Topic mode is read when the view is built, so the view is rebuilt before the topic is
    // opened.
    AppSettings::BUNDLE_MODE = false;
    makeView();
    openTopic();
    for (unsigned level = 0; level <= 14; ++level) {
        auto widget = find(MainView::levelWidgetName(level));
        ASSERT_NE(widget, nullptr) << level;
        EXPECT_DOUBLE_EQ(widget->x(), cell(level).x) << level;
        EXPECT_DOUBLE_EQ(widget->y(), cell(level).y) << level;
    }
    EXPECT_EQ(find(MainView::BACK_BUTTON_NAME), nullptr);
    EXPECT_FALSE(listensToKeys());
    // `keyDown` returns true only when a handler prevented the default action.
    EXPECT_FALSE(runtime.keyDown(Keyboard::BACK)) << "the back key does nothing here";
    EXPECT_TRUE(log.calls.empty());
    EXPECT_TRUE(view->visible());

    // Level index 13 is a level of its own here, launched by button 14.
    win(12);
    ASSERT_TRUE(tap(MainView::levelButtonName(13)));
    EXPECT_EQ(log.calls, (Calls{"step2Start 215 0", "game 13"}));
}

TEST_F(MainViewTest, AnUnlockedLevelStartsTheGeneratorThenTheGameView)
{
    openTopic(3); // "1 + ? = 3": task mode 216
    const auto before = clicks();
    // One tap must both start the generator and activate the game view, in that order.
    ASSERT_TRUE(tap(MainView::levelButtonName(0)));
    EXPECT_EQ(log.calls, (Calls{"step2Start 216 0", "game 0"}));
    EXPECT_EQ(clicks() - before, 1u) << "leaving plays one click";
    EXPECT_FALSE(view->visible());
    // Leaving must remove every click listener and the key listener, or a hidden screen could
    // still react.
    EXPECT_FALSE(listensToAnything()) << "an inactive level screen leaves no listener behind";

    // Back on the level screen: a locked level is not reached by a tap.
    view->activate();
    log.calls.clear();
    // Taps on locked widgets land on the stage (`tap` returns true) but must launch nothing.
    ASSERT_TRUE(tap(MainView::levelWidgetName(1)));
    ASSERT_TRUE(tap(MainView::levelWidgetName(14)));
    EXPECT_TRUE(log.calls.empty());
    EXPECT_TRUE(view->visible());
}

TEST_F(MainViewTest, TheStarButtonLaunchesLevelFourteenOnceUnlocked)
{
    openTopic();
    for (unsigned level = 0; level <= 12; ++level)
        win(level, 3); // 39 stars, level 12 starred
    ASSERT_TRUE(tap(MainView::levelButtonName(MainView::STAR_LEVEL)));
    EXPECT_EQ(log.calls, (Calls{"step2Start 215 0", "game 14"}));
}

TEST_F(MainViewTest, ALevelThatCannotStartKeepsTheLevelScreen)
{
    // Each row breaks one precondition of a launch. The tap must then log the named reason and
    // start nothing. It must also play no click and leave the screen shown and listening.
    const struct {
        const char* what;
        void (*breakIt)(MainViewTest&);
        const char* logged;
    } rows[] = {
        {"no task generator", [](MainViewTest& t) { t.app->mGameView->mTaskManager = nullptr; }, "no task generator"},
        {"no game view", [](MainViewTest& t) { t.app->mViewPorts.game = nullptr; }, "no game view"},
        {"drag-and-drop mode", [](MainViewTest&) { AppSettings::enableDragAndDrop(); }, "drag-and-drop"},
    };
    for (const auto& row : rows) {
        // `openTopic` re-enables trainer mode and reinstalls the recording generator, so each row
        // starts from a working setup.
        openTopic();
        row.breakIt(*this);
        log.calls.clear();
        const auto before = clicks();
        LogCapture logged;
        ASSERT_TRUE(tap(MainView::levelButtonName(0))) << row.what;
        EXPECT_TRUE(log.calls.empty()) << row.what;
        EXPECT_TRUE(logged.contains(row.logged)) << row.what;
        EXPECT_TRUE(view->visible()) << row.what;
        EXPECT_TRUE(listensToAnything()) << row.what;
        EXPECT_EQ(clicks(), before) << row.what;
        // The second row clears the game view, and `openTopic` does not restore it, so it is put
        // back here.
        app->mViewPorts.game = &game;
    }
}

TEST_F(MainViewTest, BackButtonAndBackKeyLeadToTheSelectionScreen)
{
    openTopic();
    auto before = clicks();
    ASSERT_TRUE(tap(MainView::BACK_BUTTON_NAME));
    EXPECT_EQ(log.calls, (Calls{"selection"}));
    EXPECT_EQ(clicks() - before, 1u);
    EXPECT_FALSE(view->visible());
    EXPECT_FALSE(listensToAnything());

    view->activate();
    log.calls.clear();
    // Only `Keyboard::BACK` is handled. Escape is left to the platform.
    EXPECT_FALSE(runtime.keyDown(Keyboard::ESCAPE)) << "another key is ignored";
    EXPECT_TRUE(log.calls.empty());
    before = clicks();
    EXPECT_TRUE(runtime.keyDown(Keyboard::BACK)) << "the platform's default action is prevented";
    EXPECT_EQ(log.calls, (Calls{"selection"}));
    EXPECT_EQ(clicks() - before, 1u);
    // The key listener goes away with the screen, like the click listeners.
    EXPECT_FALSE(listensToKeys());

    // Without a selection screen the level screen stays, and says why.
    view->activate();
    log.calls.clear();
    // With no selection screen the back key is still consumed, but the level screen stays.
    app->mViewPorts.selection = nullptr;
    LogCapture logged;
    EXPECT_TRUE(runtime.keyDown(Keyboard::BACK));
    EXPECT_TRUE(view->visible());
    EXPECT_TRUE(logged.contains("selection screen"));
}

TEST_F(MainViewTest, InfoButtonShowsOnceTheFirstLevelIsWonAndOpensTheInfoScreen)
{
    openTopic();
    // The info button's visibility is decided again on each `activate`. It shows once there is
    // progress or when the decimal-notation flag is set.
    EXPECT_FALSE(find(MainView::INFO_BUTTON_NAME)->visible()) << "no progress, no notation switch";
    AppSettings::SHOW_DECIMAL_LOCALIZATION_ON_INFO_VIEW = true;
    view->activate();
    EXPECT_TRUE(find(MainView::INFO_BUTTON_NAME)->visible());
    AppSettings::SHOW_DECIMAL_LOCALIZATION_ON_INFO_VIEW = false;
    view->activate();
    EXPECT_FALSE(find(MainView::INFO_BUTTON_NAME)->visible());

    win(0);
    view->activate();
    ASSERT_TRUE(find(MainView::INFO_BUTTON_NAME)->visible());
    const auto before = clicks();
    ASSERT_TRUE(tap(MainView::INFO_BUTTON_NAME));
    EXPECT_EQ(log.calls, (Calls{"info"}));
    EXPECT_EQ(clicks() - before, 1u);
    EXPECT_FALSE(view->visible());

    view->activate();
    // With no info screen the tap keeps the level screen and logs the reason.
    app->mViewPorts.info = nullptr;
    LogCapture logged;
    ASSERT_TRUE(tap(MainView::INFO_BUTTON_NAME));
    EXPECT_TRUE(view->visible());
    EXPECT_TRUE(logged.contains("info screen"));
}

TEST_F(MainViewTest, AddStatsChoosesTheCompressionMethod)
{
    // `addStats` overwrites a global setting, so it is saved and restored for the other tests.
    const std::string saved = AppSettings::COMPRESS_METHOD;
    view->addStats();
    EXPECT_EQ(AppSettings::COMPRESS_METHOD, "lzma");
    AppSettings::COMPRESS_METHOD = saved;
}

TEST_F(MainViewTest, TheColourChangeOfLevelImagesIsTheConfiguration)
{
    const auto loaded = AssetFactory::ImgBtn_1.make()->bitmapData();
    // x is the centre, y is a quarter of the height: inside the button but above its number.
    const int x = loaded->width() / 2, y = loaded->height() / 4; // inside the button, off the number
    for (bool transform : {true, false}) {
        AppSettings::DESIGN_ENABLE_COLOR_TRANSFORM_OF_MAIN_VIEW_BUTTONS = transform;
        // The setting is read when the view is built, so the view is rebuilt for each value.
        makeView();
        auto button = std::dynamic_pointer_cast<SimpleButton>(find(MainView::levelButtonName(0)));
        auto shown = std::dynamic_pointer_cast<Bitmap>(button->upState())->bitmapData();
        // With the transform on, the shown pixel must differ from the loaded image; with it off,
        // it must match.
        EXPECT_EQ(shown->getPixel32(x, y) == loaded->getPixel32(x, y), !transform) << transform;
    }
}
