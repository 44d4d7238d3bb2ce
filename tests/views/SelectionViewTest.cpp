/*
 * Checks the topic selection screen of this product. It lays out its topic buttons, maps each to a
 * row of storage suffixes and shows star totals summed over a row. A tap on a topic opens a
 * play-mode dialog whose choice sets one play-mode flag, the suffix and the task mode before
 * handing over to the level screen. Tests that need another grid install a LayoutConfig and
 * rebuild the view with build(). The recording level screen of ScreensFixture shows which
 * hand-over calls were made and in what order.
 */
#include "views/SelectionView.h"

#include "platform/LogCapture.h"
#include "platform/Shape.h"
#include "platform/SimpleButton.h"
#include "platform/TextField.h"
#include "views/GameTypeSelectionDialog.h"

#include "ScreensFixture.h"

#include <functional>
#include <utility>

namespace {

// A configuration whose grid a test lays out itself.
class LayoutConfig : public AppConfig {
public:
    // The callback is handed the view under construction, so it can call the view's layout setters
    // and adders directly.
    explicit LayoutConfig(std::function<void(SelectionView&)> layout) : mLayout(std::move(layout)) {}
    // The reference dynamic_cast throws std::bad_cast if the grid handed in is not a
    // SelectionView.
    void addBundleButtons(ITopicButtonGrid& view) override { mLayout(dynamic_cast<SelectionView&>(view)); }

private:
    std::function<void(SelectionView&)> mLayout;
};

class SelectionViewTest : public ScreensFixture {
protected:
    void SetUp() override
    {
        ScreensFixture::SetUp();
        selection = build();
    }
    void TearDown() override
    {
        selection.reset();
        ScreensFixture::TearDown();
    }

    // The old view is removed from the app first, so two grids with the same button names never
    // lie on the app at once and a tap by name reaches the new one.
    std::shared_ptr<SelectionView> build()
    {
        if (selection)
            app->removeChild(selection);
        auto view = std::make_shared<SelectionView>(app.get());
        app->addChild(view);
        return view;
    }

    // The up faces' star texts sit at the topic's index and the pressed faces' 20 further on,
    // matching the 20 button slots the adders allow.
    std::string starsOn(int topic, bool pressedFace = false) const
    {
        return selection->mStarStats[static_cast<std::size_t>(topic + (pressedFace ? 20 : 0))]->text();
    }

    // Counts how many of the seven play-mode flags are on; each bool adds 0 or 1. After any
    // choice, the tests expect exactly 1.
    int playModesOn() const
    {
        using S = AppSettings;
        return S::USE_FENDRIX + S::USE_MATH_TRAINER + S::USE_MATH_GRAVITY + S::USE_MATH_TRICK_SHOT +
               S::USE_MATH_ATTACK + S::USE_MATH_AIR_SHOT + S::USE_DRAG_N_DROP;
    }

    std::shared_ptr<SelectionView> selection;
};

// The forcing settings are no product setting: put back by hand.
struct ForcedModesGuard {
    // The flags are read when the guard is constructed, so it must be declared before a test
    // changes them. The destructor writes them back in the same order.
    bool saved[3] = {AppSettings::FORCE_GRAVITY_MATH_GAME_ONLY, AppSettings::FORCE_MATH_TRICK_SHOT_GAME_ONLY,
                     AppSettings::FORCE_FENDRIX_GAME_ONLY};
    ~ForcedModesGuard()
    {
        AppSettings::FORCE_GRAVITY_MATH_GAME_ONLY = saved[0];
        AppSettings::FORCE_MATH_TRICK_SHOT_GAME_ONLY = saved[1];
        AppSettings::FORCE_FENDRIX_GAME_ONLY = saved[2];
    }
};

} // namespace

TEST_F(SelectionViewTest, LaysOutTheSixTopicsOfThisProductInThreeLinesOfTwo)
{
    ASSERT_EQ(selection->mNumberOfButtons, 6);
    // A button measures 454 wide (450 with half of the 4-unit border either
    // side) and 124 high, a little more where the star count's line of our
    // font reaches below the border; lines follow each other 20 apart.
    const double h = selection->mBtn[1]->height();
    EXPECT_NEAR(h, 124, 0.5);
    // The second column starts at 494, the 454-unit button plus 40 units of space. The grid is
    // therefore 494 + 454 = 948 wide.
    const double places[6][2] = {{0, 0}, {494, 0}, {0, h + 20}, {494, h + 20}, {0, 2 * (h + 20)}, {494, 2 * (h + 20)}};
    for (int n = 1; n <= 6; ++n) {
        const auto& button = selection->mBtn[static_cast<std::size_t>(n)];
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->name(), "topic" + std::to_string(n));
        EXPECT_DOUBLE_EQ(button->x(), places[n - 1][0]) << "topic " << n;
        EXPECT_DOUBLE_EQ(button->y(), places[n - 1][1]) << "topic " << n;
        EXPECT_DOUBLE_EQ(button->width(), 454);
        EXPECT_DOUBLE_EQ(button->height(), h);
        EXPECT_EQ(starsOn(n), "---") << "no totals before the screen is shown";
        EXPECT_EQ(starsOn(n, true), "---");
    }
    // Slots are numbered from 1, so slot 7 is the first one this product leaves empty.
    EXPECT_EQ(selection->mBtn[7], nullptr);
    // The grid (948 wide) is centred on the design area.
    EXPECT_DOUBLE_EQ(selection->mButtonsContainer->x(), (1280 - 948) * 0.5);
    EXPECT_DOUBLE_EQ(selection->mButtonsContainer->y(), (800 - selection->mButtonsContainer->height()) * 0.5);

    // Rows are indexed by topic, with row 0 and rows 7 to 20 all zeros. The later tests read the
    // columns as Trainer, Fendrix, Gravity and TrickShot first, with MathAttack sixth; topic 3's
    // Trainer is 9 and its MathAttack is 112.
    const StorageSuffixRow rows[7] = {{0, 0, 0, 0, 0, 0, 0},           {1, 2, 3, 4, 103, 104, 204},
                                      {5, 6, 7, 8, 107, 108, 208},     {9, 10, 11, 12, 111, 112, 212},
                                      {13, 14, 15, 16, 115, 116, 216}, {17, 18, 19, 20, 119, 120, 220},
                                      {21, 22, 23, 24, 123, 124, 224}};
    for (int n = 0; n <= 20; ++n)
        EXPECT_EQ(selection->mButtonStorageSuffixes[static_cast<std::size_t>(n)], n <= 6 ? rows[n] : rows[0])
            << "row " << n;
    EXPECT_FALSE(selection->visible()) << "built hidden";
    EXPECT_EQ(selection->mMultiAppButtonsContainer, nullptr) << "no side bar in this product";
}

TEST_F(SelectionViewTest, AddersPlaceButtonsFromTheLastOneAndTheLineCursor)
{
    LogCapture log;
    // The configuration is replaced before build(), because the view calls addBundleButtons while
    // it is constructed. ScreensFixture's TearDown clears this configuration again.
    AppSettings::mCurrentAppConfig = std::make_shared<LayoutConfig>([](SelectionView& v) {
        v.setButtonHSpace(10);
        v.setButtonVSpace(5);
        v.setButtonHeight(100);
        v.setSideButtonWidth(200);
        v.setTitleFontSize(20); // texts well inside the buttons: sizes are the borders'
        v.setStarCountFontSize(10);
        // Heights and widths below include the 4-unit border, so a 100-high setting gives 104 and
        // a 200-wide side button gives 204.
        v.addButtonRight("A", false, false, 7); // 1: the last-button fields start at 0
        v.setButtonHeight(60);                  // only the buttons after this are lower
        v.addButtonRight("B", true);            // 2: lower, with a shrunk sling picture
        v.addButtonNextLine("C");               // 3: the taller first button set the line
        v.addDoubleButtonNextLine("D");         // 4 and 5
        for (int i = 0; i < 16; ++i)
            v.addDialogButtonRight("E", 1, 2, 3, 4); // 6..20, and a 21st that has no slot
    });
    selection = build();

    const auto at = [&](int n) {
        const auto& b = selection->mBtn[static_cast<std::size_t>(n)];
        return std::pair{b->x(), b->y()};
    };
    EXPECT_EQ(at(1), (std::pair{17.0, 0.0}));
    EXPECT_DOUBLE_EQ(selection->mBtn[1]->height(), 104);
    // B starts 10 units (the horizontal space) after A's right edge: 17 + 204 + 10.
    EXPECT_EQ(at(2), (std::pair{17.0 + 204 + 10, 0.0}));
    EXPECT_DOUBLE_EQ(selection->mBtn[2]->height(), 64);
    EXPECT_EQ(at(3), (std::pair{0.0, 104.0 + 5})) << "the lower button B does not pull the next line up";
    EXPECT_EQ(at(4), (std::pair{0.0, 109.0 + 64 + 5}));
    EXPECT_EQ(at(5), (std::pair{1004.0 + 10, 178.0})) << "the side button of a double line follows the main one";

    // B's sling picture (80 high) is shrunk to the button's height - 12.
    auto bFace = std::dynamic_pointer_cast<Sprite>(selection->mBtn[2]->upState());
    // The sling picture is the last child added to B's up face.
    auto sling = bFace->getChildAt(bFace->numChildren() - 1);
    EXPECT_DOUBLE_EQ(sling->height(), 48);
    EXPECT_DOUBLE_EQ(sling->scaleX(), sling->scaleY());

    // Slots 1 to 5 hold A to D, so only 15 of the 16 dialog buttons fit in the 20 slots; the 16th
    // is logged and dropped.
    EXPECT_EQ(selection->mNumberOfButtons, 20);
    EXPECT_TRUE(log.contains("not added"));
    // A dialog button's four suffixes become its storage row; plain adders leave the row at zeros.
    EXPECT_EQ(selection->mButtonStorageSuffixes[20], makeStorageSuffixRow(1, 2, 3, 4));
    EXPECT_EQ(selection->mButtonStorageSuffixes[3], StorageSuffixRow{}) << "a plain button keeps a row of 0s";
}

TEST_F(SelectionViewTest, ShowsTheStarTotalOfEveryPlayModeOfATopic)
{
    // Suffixes 1 and 104 are both in topic 1's row, so topic 1 shows 2 + 3 = 5. Suffix 5 is topic
    // 2's Trainer.
    earnStars(1, 2);   // topic 1, Trainer
    earnStars(104, 3); // topic 1, MathAttack
    earnStars(5, 1);   // topic 2, Trainer

    selection->activate();

    EXPECT_TRUE(selection->visible());
    EXPECT_EQ(app->mCurrentView, Main::VIEW_SELECTION);
    // Index 0 is unused, since buttons are numbered from 1.
    const char* expected[7] = {"", "5", "1", "0", "0", "0", "0"};
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(starsOn(n), expected[n]) << "topic " << n;
        EXPECT_EQ(starsOn(n, true), expected[n]) << "both faces show the same number";
    }

    // A won level is counted when the screen is shown again.
    earnStars(6, 2);
    selection->activate();
    EXPECT_EQ(starsOn(2), "3");
}

TEST_F(SelectionViewTest, AGridWithoutSuffixesCountsItsSharedProgressOnce)
{
    // One plain button keeps an all-zero row. Summing its seven suffixes one by one would show 14
    // instead of 2.
    AppSettings::mCurrentAppConfig = std::make_shared<LayoutConfig>([](SelectionView& v) { v.addButtonNextLine("A"); });
    selection = build();
    earnStars(0, 2);
    selection->activate();
    EXPECT_EQ(starsOn(1), "2") << "all seven play modes of the topic keep their stars under suffix 0";
}

TEST_F(SelectionViewTest, ATopicAndAPlayModeLeadToTheLevelScreenWithTheirProgress)
{
    // Each suffix is the chosen play mode's column in the topic's row. The task mode is what that
    // topic's handler sets: 215 for topic 1, 216 for topic 3 and 220 for topic 6.
    const struct {
        int topic;
        const char* playMode;
        int suffix;
        int taskMode;
        bool* flag;
    } cases[] = {
        {3, "Trainer", 9, 216, &AppSettings::USE_MATH_TRAINER},
        {3, "Fendrix", 10, 216, &AppSettings::USE_FENDRIX},
        {3, "MathAttack", 112, 216, &AppSettings::USE_MATH_ATTACK},
        {1, "MathAttack", 104, 215, &AppSettings::USE_MATH_ATTACK},
        {6, "Trainer", 21, 220, &AppSettings::USE_MATH_TRAINER},
        {6, "MathAttack", 124, 220, &AppSettings::USE_MATH_ATTACK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("topic ") + std::to_string(c.topic) + " " + c.playMode);
        // Four stars give level 0 three stars and level 1 one. activate() then reloads the totals,
        // and the calls are cleared so only the hand-over is recorded.
        earnStars(c.suffix, 4);
        selection->activate();
        levelScreen.calls.clear();

        ASSERT_TRUE(tapNamed("topic" + std::to_string(c.topic)));
        EXPECT_TRUE(selection->mGameTypeSelectionDialog->visible());
        EXPECT_TRUE(selection->mDialogOverlay->visible());
        EXPECT_TRUE(listensToKeys()) << "the open dialog listens for the back key";
        EXPECT_FALSE(selection->mBtn[2]->enabled()) << "the topics do not respond behind the dialog";

        ASSERT_TRUE(tapNamed(std::string("playMode") + c.playMode));

        EXPECT_EQ(AppSettings::GAME_STORAGE_SUFFIX, c.suffix);
        EXPECT_TRUE(*c.flag);
        EXPECT_EQ(playModesOn(), 1);
        EXPECT_EQ(AppSettings::GAME_MODE, c.taskMode) << "the topic's handler ran";
        EXPECT_EQ(AppSettings::RANGE_2_INT_VALUE, 10) << "and set up the option bar cleared before it";
        EXPECT_EQ(app->mGameEngine->getTotalNumberOfStars(), 4) << "the progress of the suffix is loaded";
        // The option bar is updated before the level screen is activated, with no click sound.
        EXPECT_EQ(levelScreen.calls,
                  (std::vector<std::string>{"updateOptionBar", "updateOptionButtons(false)", "activate"}));
        EXPECT_FALSE(selection->visible());
        EXPECT_FALSE(selection->mGameTypeSelectionDialog->visible());
        EXPECT_FALSE(selection->mDialogOverlay->visible());
        EXPECT_FALSE(listensToKeys()) << "nothing of the selection screen is left listening";
        // Every topic's click listener is gone once the screen is left.
        for (int n = 1; n <= 6; ++n)
            EXPECT_FALSE(selection->mBtn[static_cast<std::size_t>(n)]->hasEventListener(MouseEvent::CLICK));
    }
}

TEST_F(SelectionViewTest, ClosingTheDialogChangesNothingAndTheTopicsRespondAgain)
{
    // Fendrix and suffix 0 are set first, so any change made by closing the dialog would show.
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "close button");
        AppSettings::enableFendrix();
        AppSettings::GAME_STORAGE_SUFFIX = 0;
        selection->activate();
        ASSERT_TRUE(tapNamed("topic4"));
        if (byBackKey)
            EXPECT_TRUE(pressBackKey()) << "the key goes no further";
        else
            ASSERT_TRUE(tapNamed("closePlayModeDialog"));

        EXPECT_FALSE(selection->mGameTypeSelectionDialog->visible());
        EXPECT_FALSE(selection->mDialogOverlay->visible());
        EXPECT_FALSE(listensToKeys());
        EXPECT_TRUE(AppSettings::USE_FENDRIX);
        EXPECT_EQ(playModesOn(), 1);
        EXPECT_EQ(AppSettings::GAME_STORAGE_SUFFIX, 0);
        EXPECT_TRUE(levelScreen.calls.empty());
        EXPECT_TRUE(selection->visible());
        // Each pass ends with the dialog closed by its button, so the next pass starts from the
        // plain screen.
        ASSERT_TRUE(tapNamed("topic1")) << "the topics respond again";
        EXPECT_TRUE(selection->mGameTypeSelectionDialog->visible());
        ASSERT_TRUE(tapNamed("closePlayModeDialog"));
    }
    // With no dialog open, nothing takes the back key and the call returns false.
    EXPECT_FALSE(pressBackKey()) << "the selection screen itself has no back action";
    EXPECT_TRUE(selection->visible());
}

TEST_F(SelectionViewTest, AForcedPlayModeSkipsTheDialog)
{
    // Declared before the cases so the flags are restored even when an assertion ends the test
    // early.
    ForcedModesGuard forced;
    const struct {
        bool gravity, trickShot, fendrix;
        bool* flag;
        // Rows 4 and 5 force Fendrix together with another mode, and the other mode wins.
        int suffix; // of topic 2: 5, 6, 7, 8
    } cases[] = {
        {true, false, false, &AppSettings::USE_MATH_GRAVITY, 7},
        {false, true, false, &AppSettings::USE_MATH_TRICK_SHOT, 8},
        {false, false, true, &AppSettings::USE_FENDRIX, 6},
        {true, false, true, &AppSettings::USE_MATH_GRAVITY, 7},
        {false, true, true, &AppSettings::USE_MATH_TRICK_SHOT, 8},
    };
    for (const auto& c : cases) {
        AppSettings::FORCE_GRAVITY_MATH_GAME_ONLY = c.gravity;
        AppSettings::FORCE_MATH_TRICK_SHOT_GAME_ONLY = c.trickShot;
        AppSettings::FORCE_FENDRIX_GAME_ONLY = c.fendrix;
        selection->activate();
        levelScreen.calls.clear();
        ASSERT_TRUE(tapNamed("topic2"));
        EXPECT_FALSE(selection->mGameTypeSelectionDialog->visible());
        EXPECT_TRUE(*c.flag);
        EXPECT_EQ(playModesOn(), 1);
        EXPECT_EQ(AppSettings::GAME_STORAGE_SUFFIX, c.suffix);
        // 218 is topic 2's task mode whichever play mode is forced.
        EXPECT_EQ(AppSettings::GAME_MODE, 218);
        EXPECT_EQ(levelScreen.calls.back(), "activate");
    }
}

TEST_F(SelectionViewTest, StaysWhenThereIsNoLevelScreenToGoTo)
{
    LogCapture log;
    // Without a level screen the hand-over cannot happen; the screen must log this, stay visible
    // and keep its topics responding.
    app->mViewPorts.levelScreen = nullptr;
    selection->activate();
    ASSERT_TRUE(tapNamed("topic1"));
    ASSERT_TRUE(tapNamed("playModeTrainer"));
    EXPECT_TRUE(log.contains("no level screen"));
    EXPECT_TRUE(selection->visible());
    EXPECT_TRUE(tapNamed("topic1")) << "the topics still respond";
}
