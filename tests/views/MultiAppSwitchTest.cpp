// A bundle of sub-applications on the selection screen: the application
// buttons of the side bar, their looks and places, and switching between
// sub-applications with their own topics and progress.
#include "views/SelectionView.h"

#include "platform/BitmapData.h"
#include "platform/LogCapture.h"
#include "views/BitmapButton.h"

#include "BundleFixture.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

// Topic titles of sub-applications 1, 2 and 3, in the order of the topic buttons: six, three and
// two topics.
const std::vector<std::string> kProductTopics{"1 + 2 = ?", "3 - 2 = ?", "1 + ? = 3",
                                              "3 - ? = 1", "? + 2 = 3", "? - 2 = 1"};
const std::vector<std::string> kTimesTopics{"2 x 3 = ?", "6 : 3 = ?", "2 x ? = 6"};
const std::vector<std::string> kHalvesTopics{"1/2 + 1/2", "1/4"};

class MultiAppSwitchTest : public BundleFixture {
protected:
    // Text of the star counter of a topic; topics are numbered from 1 here, as in starsOn(1).
    std::string starsOn(int topic) const { return selection->mStarStats[static_cast<std::size_t>(topic)]->text(); }
    // Counts every sound effect played, so one tap that switches should add exactly one.
    std::size_t clicks() const { return app->mSoundManager->effectsPlayed(); }

    // A store file as the last flush left it.
    nlohmann::json storedFile(const std::string& name) const
    {
        // Store files carry the suffix _076; a missing or unreadable file gives a discarded json
        // value instead of an exception, because the third argument turns exceptions off.
        std::ifstream in(dataDir.path() / (name + "_076.json"));
        return nlohmann::json::parse(in, nullptr, false);
    }
    // Sums the integers two levels down under key: [[2, 0], [0]] gives 2. at throws when the key
    // is absent.
    static int storedStars(const nlohmann::json& store, const std::string& key)
    {
        int sum = 0;
        for (const auto& types : store.at(key))
            for (const auto& total : types)
                sum += total.get<int>();
        return sum;
    }
};

} // namespace

TEST_F(MultiAppSwitchTest, EachSubApplicationShowsItsOwnTopicsAndKeepsItsStarsApartOnDisk)
{
    build();
    EXPECT_EQ(activeApps(), std::vector<int>{1});
    EXPECT_EQ(topicTitles(), kProductTopics);
    // Topic 1 of sub-application 1 with 2 stars; activate refreshes the counters before they are
    // read.
    earnStars(1, 2); // topic 1 of the product, Trainer
    selection->activate();
    EXPECT_EQ(starsOn(1), "2");

    const std::size_t before = clicks();
    ASSERT_TRUE(tapNamed("app2"));
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_EQ(activeApps(), std::vector<int>{2});
    EXPECT_EQ(topicTitles(), kTimesTopics);
    EXPECT_EQ(AppSettings::mCurrentAppConfig, AppSettings::mAppConfig2) << "its topics start with its handlers";
    // Topic 1 of sub-application 2 shares its storage suffix with topic 1 of sub-application 1,
    // yet shows 0, because the progress comes from another object.
    EXPECT_EQ(starsOn(1), "0") << "the same storage suffix, but another progress object";
    earnStars(1, 3);
    selection->activate();
    EXPECT_EQ(starsOn(1), "3");
    // The topic grid is new: its own three buttons, placed from the first line.
    EXPECT_EQ(selection->mBtn[4], nullptr);
    EXPECT_DOUBLE_EQ(selection->mBtn[1]->y(), 0);
    ASSERT_TRUE(tapNamed("topic3"));
    ASSERT_TRUE(tapNamed("playModeTrainer"));
    // Choosing a topic and a play mode sets the storage suffix; here it is 9 for topic 3 of
    // sub-application 2.
    EXPECT_EQ(AppSettings::GAME_STORAGE_SUFFIX, 9) << "the suffix of its own third topic";

    // Returns to the selection screen after the play-mode tap, so the application buttons can be
    // tapped again.
    selection->activate();
    ASSERT_TRUE(tapNamed("app1"));
    EXPECT_EQ(activeApps(), std::vector<int>{1});
    EXPECT_EQ(topicTitles(), kProductTopics);
    EXPECT_EQ(starsOn(1), "2") << "nothing of sub-application 2 shows in 1";

    // Each sub-application writes its own file: appData holds the 2 stars of the first, appData2
    // the 3 of the second, and appConfig records the switch back to 1.
    EXPECT_EQ(storedStars(storedFile("appData"), "totalNumberOfStars1"), 2);
    EXPECT_EQ(storedStars(storedFile("appData2"), "totalNumberOfStars1"), 3);
    EXPECT_EQ(storedFile("appConfig").at("selectedApp"), 1);
}

TEST_F(MultiAppSwitchTest, ARestartOpensTheStoredSubApplication)
{
    build();
    ASSERT_TRUE(tapNamed("app3"));
    earnStars(5, 1); // its second topic
    // The choice is written to appConfig as soon as the button is tapped, which the restart then
    // relies on.
    EXPECT_EQ(storedFile("appConfig").at("selectedApp"), 3);

    restart();
    EXPECT_EQ(activeApps(), std::vector<int>{3});
    EXPECT_EQ(topicTitles(), kHalvesTopics);
    // Opening sub-application 3 also points the progress store at its own file name.
    EXPECT_EQ(AppSettings::SHARED_OBJECT_NAME, "appData3");
    EXPECT_EQ(starsOn(2), "1");
    ASSERT_TRUE(tapNamed("app1")) << "the buttons of the other sub-applications respond";
    EXPECT_EQ(topicTitles(), kProductTopics);
}

TEST_F(MultiAppSwitchTest, ATapOnTheCurrentSubApplicationChangesNothing)
{
    build();
    ASSERT_TRUE(tapNamed("app2"));
    // Kept to compare identity: the same pointer afterwards means the topic grid was not built
    // again.
    const auto topic1 = selection->mBtn[1];
    const std::size_t before = clicks();
    ASSERT_TRUE(tapNamed("app2"));
    EXPECT_EQ(clicks(), before) << "no sound";
    EXPECT_EQ(selection->mBtn[1], topic1) << "the topics are not built again";
    EXPECT_EQ(activeApps(), std::vector<int>{2});
}

// An old store may name a sub-application this bundle no longer has, or one
// without its configuration: the first one opens, and that is stored.
TEST_F(MultiAppSwitchTest, AStoredSubApplicationThatCannotOpenFallsBackToTheFirst)
{
    const struct {
        int stored;
        // Applied after the stored number is written and before the restart, so the stored value
        // is what the start-up reads.
        void (*change)(); // what the bundle lost since
        const char* logged;
    } cases[] = {
        {3, [] { AppSettings::APP3_ENABLED = false; }, "not part of this bundle"},
        {2, [] { AppSettings::mAppConfig2 = nullptr; }, "has no configuration"},
        {25, [] {}, "selectedApp"}, // the store reads it as 1 already
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("stored " + std::to_string(c.stored));
        build();
        app->mGameEngine->setSelectedApp(c.stored);
        c.change();
        // Capture starts before the restart, so the start-up's message about the unusable number
        // is recorded.
        LogCapture log;
        restart();
        EXPECT_TRUE(log.contains(c.logged));
        EXPECT_EQ(AppSettings::MULTI_APP_CURRENT_APP, 1);
        EXPECT_EQ(AppSettings::mCurrentAppConfig, config);
        EXPECT_EQ(AppSettings::SHARED_OBJECT_NAME, "appData");
        EXPECT_EQ(topicTitles(), kProductTopics);
        EXPECT_EQ(activeApps(), std::vector<int>{1});
        // The fallback is also written back, so the next start opens sub-application 1 directly.
        EXPECT_EQ(storedFile("appConfig").at("selectedApp"), 1);
        // Resets the two globals the cases change before the next build; mAppConfig2 gets a
        // non-null configuration again.
        AppSettings::APP3_ENABLED = true;
        AppSettings::mAppConfig2 = AppSettings::mAppConfig3;
    }

    // A number no bundle has does not keep the sub-application in use.
    ASSERT_TRUE(tapNamed("app2"));
    LogCapture log;
    // Asked while sub-application 2 is current: the unknown number is logged and the view falls
    // back to 1, not to 2.
    selection->switchToApp(22);
    EXPECT_TRUE(log.contains("sub-application 22 is not part of this bundle"));
    EXPECT_EQ(AppSettings::MULTI_APP_CURRENT_APP, 1);
    EXPECT_EQ(AppSettings::mCurrentAppConfig, config);
    EXPECT_EQ(activeApps(), std::vector<int>{1});
}

TEST_F(MultiAppSwitchTest, ButtonsOfTheSubApplicationsTakingPartLieOneAfterTheOther)
{
    // With 2 switched off and 3 stored, only the buttons of 1 and 3 should be built.
    AppSettings::APP2_ENABLED = false;
    app->mGameEngine->setSelectedApp(3);
    const struct {
        int position;
        bool column, row;
    } cases[] = {{1, true, false}, {2, true, false}, {3, false, true}, {4, false, true}, {7, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("position " + std::to_string(c.position));
        AppSettings::MULTI_APP_BUTTON_POSITION = c.position;
        app->fitToScreen(1280, 800);
        build();
        const Sprite& bar = *selection->mMultiAppButtonsContainer;
        ASSERT_EQ(bar.numChildren(), 2);
        EXPECT_EQ(selection->mAppBundleButton[2], nullptr);
        EXPECT_EQ(bar.getChildAt(1), selection->mAppBundleButton[3]) << "3 takes the place 2 would have had";
        const double w = appButton(1).width(), h = appButton(1).height();
        // In a row the second button starts 2 units before the first one ends; a column does the
        // same along y.
        EXPECT_DOUBLE_EQ(appButton(3).x(), c.row ? w - 2 : 0) << "neighbours overlap by 2";
        EXPECT_DOUBLE_EQ(appButton(3).y(), c.column ? h - 2 : 0);
        EXPECT_EQ(activeApps(), std::vector<int>{3});

        // Centred along its edge, flush with the visible screen's edge
        // across it, also after the fit leaves margins on the screen.
        const double bw = bar.width(), bh = bar.height();
        const struct {
            double w, h, x, y;
        } fits[] = {
            {1280, 800, 0, 0},
            {1600, 800, 160, 0},
            {1280, 1000, 0, 100},
        };
        for (const auto& f : fits) {
            app->fitToScreen(f.w, f.h); // the selection screen re-places its bar
            // Indexed by position, slot 0 unused; at 1600 x 800, position 2 puts the bar at x = -2
            // - 160 = -162, at the visible left edge.
            const double x[] = {0, 1280 + 4 - bw + f.x, -2 - f.x, (1280 - bw) * 0.5, (1280 - bw) * 0.5};
            const double y[] = {0, (800 - bh) * 0.5, (800 - bh) * 0.5, -2 - f.y, 800 + 4 - bh + f.y};
            if (c.position <= 4) {
                EXPECT_DOUBLE_EQ(bar.x(), x[c.position]) << f.w << " x " << f.h;
                EXPECT_DOUBLE_EQ(bar.y(), y[c.position]) << f.w << " x " << f.h;
            }
        }
    }
}

TEST_F(MultiAppSwitchTest, AButtonIsDrawnInTheBundlesColoursAndShapeAndLeavesTheSharedFormatAsFound)
{
    AppSettings::MULTI_APP_BUTTON_POSITION = AppSettings::MULTI_APP_BUTTON_POSITION_LEFT;
    build();
    // 200 x 140 and the 2-unit border half outside.
    EXPECT_DOUBLE_EQ(appButton(1).width(), 202);
    EXPECT_DOUBLE_EQ(appButton(1).height(), 142);
    // Drawing the button text must leave the shared text format with leading 0 and left alignment
    // afterwards.
    EXPECT_EQ(AppSettings::mTextFormat.leading(), 0);
    EXPECT_EQ(AppSettings::mTextFormat.align(), "left");

    const auto picture = runtime.renderToBitmap();
    // Samples the rendered picture 10 units inside each button's top-left corner, clear of the
    // border.
    const auto fillAt = [&](int n) {
        const Rectangle b = appButton(n).getBounds(nullptr);
        return picture->getPixel(static_cast<int>(b.x + 10), static_cast<int>(b.y + 10));
    };
    EXPECT_EQ(fillAt(1), AppSettings::DESIGN_BUTTON_DOWN_COLOR) << "the current one, active";
    EXPECT_EQ(fillAt(2), AppSettings::DESIGN_MULTIAPP_BUTTON_COLOR);

    // A round button is as large as its radius says, whatever the size settings.
    AppSettings::MULTI_APP_BUTTON_SHAPE = AppSettings::MULTI_APP_BUTTON_SHAPE_CIRCLE;
    AppSettings::MULTI_APP_BUTTON_RADIUS = 60;
    build();
    // Radius 60 gives 120 plus the 2-unit border; the next button in the column overlaps by 2, so
    // it starts at y 120.
    EXPECT_DOUBLE_EQ(appButton(1).width(), 122);
    EXPECT_DOUBLE_EQ(appButton(2).y(), 120);
}
