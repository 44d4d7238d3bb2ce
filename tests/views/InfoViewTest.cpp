/*
 * Tests the info screen on a product application: which buttons show for the current topic and
 * play mode, where the notation switches sit, and how a switch stores its choice. It also covers
 * how a reset of a topic's progress asks first and then clears it, and how leaving returns to the
 * level screen. Each test gets a new InfoView added to the application. Persistence is checked by
 * closing all shared objects and building a new GameEngine, which reads the stored values back.
 */
#include "views/InfoView.h"

#include "platform/SharedObject.h"
#include "platform/SimpleButton.h"
#include "platform/TextField.h"
#include "views/ConfirmDialog.h"
#include "views/LocalizationButton.h"

#include "ScreensFixture.h"

#include <functional>

namespace {

class InfoViewTest : public ScreensFixture {
protected:
    void SetUp() override
    {
        ScreensFixture::SetUp();
        info = std::make_shared<InfoView>(app.get());
        app->addChild(info);
    }
    void TearDown() override
    {
        info.reset();
        ScreensFixture::TearDown();
    }

    // Topic 3 in Trainer, as the play-mode dialog leaves it.
    void playTopic3Trainer()
    {
        // Suffix 9 selects the topic 3 Trainer store; reinitialising the engine makes it read that
        // store's progress.
        AppSettings::GAME_STORAGE_SUFFIX = 9;
        app->mGameEngine->inializeForBundle();
    }

    void offerSwitches(bool math, bool decimal)
    {
        AppSettings::SHOW_MATH_LOCALIZATION_ON_INFO_VIEW = math;
        AppSettings::SHOW_DECIMAL_LOCALIZATION_ON_INFO_VIEW = decimal;
    }

    // The texts drawn on a switch face.
    static std::vector<std::string> textsOn(const Sprite& face)
    {
        // Only direct TextField children are counted; text inside nested containers is not
        // collected.
        std::vector<std::string> texts;
        for (const auto& child : face.children())
            if (auto* field = dynamic_cast<TextField*>(child.get()))
                texts.push_back(field->text());
        return texts;
    }

    std::shared_ptr<InfoView> info;
};

} // namespace

TEST_F(InfoViewTest, ThisProductShowsTheResetButtonOnlyWhenTheTopicHasProgress)
{
    playTopic3Trainer();
    info->activate();
    EXPECT_TRUE(info->visible());
    EXPECT_EQ(app->mCurrentView, Main::VIEW_INFO);
    EXPECT_FALSE(info->mBtnMathLocalization->visible()) << "this product offers no notation switch";
    EXPECT_FALSE(info->mBtnDecimalLocalization->visible());
    EXPECT_FALSE(info->mBtnReset->visible()) << "nothing to reset";
    EXPECT_TRUE(info->mLogoSprite->visible());
    EXPECT_FALSE(info->mNotice->text().empty());
    ASSERT_TRUE(tapNamed("infoBack"));

    // One star in store 9 is enough for the reset button to show on the next activate.
    earnStars(9, 1);
    info->activate();
    EXPECT_TRUE(info->mBtnReset->visible());
    EXPECT_DOUBLE_EQ(info->mBtnReset->y(), 609);
}

TEST_F(InfoViewTest, OfferedSwitchesTakeTheirRows)
{
    const struct {
        bool math, decimal;
        double mathY, decimalY; // 0: hidden
    } cases[] = {{true, true, 287, 448}, {true, false, 448, 0}, {false, true, 0, 448}, {false, false, 0, 0}};
    for (const auto& c : cases) {
        offerSwitches(c.math, c.decimal);
        info->activate();
        EXPECT_EQ(info->mBtnMathLocalization->visible(), c.mathY != 0);
        EXPECT_EQ(info->mBtnDecimalLocalization->visible(), c.decimalY != 0);
        if (c.mathY != 0) {
            EXPECT_DOUBLE_EQ(info->mBtnMathLocalization->y(), c.mathY);
        }
        if (c.decimalY != 0) {
            EXPECT_DOUBLE_EQ(info->mBtnDecimalLocalization->y(), c.decimalY);
        }
        info->deactivate();
    }
}

TEST_F(InfoViewTest, ASwitchFlipsTheNotationStoresItAndRedrawsTheOptionBar)
{
    offerSwitches(true, true);
    const struct {
        const char* name;
        std::function<LocalizationButton&()> button;
        // Points to the Main member that holds this switch's value, so one loop body can read and
        // write either notation.
        int Main::*value;
        const char* key;
    } switches[] = {
        {"mathSignSwitch", [&]() -> LocalizationButton& { return *info->mBtnMathLocalization; },
         &Main::mMathLocalization, "mathLocalization"},
        {"decimalSignSwitch", [&]() -> LocalizationButton& { return *info->mBtnDecimalLocalization; },
         &Main::mDecimalLocalization, "decimalLocalization"},
    };
    for (const auto& s : switches) {
        SCOPED_TRACE(s.name);
        // Starting from 1, the left face shows as selected; one tap moves the value to 2 and the
        // selection to the right face.
        app.get()->*s.value = 1;
        info->activate();
        LocalizationButton& button = s.button();
        EXPECT_TRUE(button.mLeftSelected->visible());
        EXPECT_FALSE(button.mRightSelected->visible());

        levelScreen.calls.clear();
        ASSERT_TRUE(tapNamed(s.name));
        EXPECT_EQ(app.get()->*s.value, 2);
        EXPECT_FALSE(button.mLeftSelected->visible());
        EXPECT_TRUE(button.mRightSelected->visible());
        // The only call the level screen receives is a redraw of its option bar.
        EXPECT_EQ(levelScreen.calls, std::vector<std::string>{"updateOptionBar"});

        // Stored at once: a new run starts with it.
        SharedObject::closeAll();
        app.get()->*s.value = 1;
        GameEngine nextRun(app.get());
        EXPECT_EQ(app.get()->*s.value, 2) << s.key;

        ASSERT_TRUE(tapNamed(s.name));
        EXPECT_EQ(app.get()->*s.value, 1) << "a second press flips it back";
        EXPECT_TRUE(button.mLeftSelected->visible());
        info->deactivate();
    }
}

TEST_F(InfoViewTest, TheSignSwitchShowsDivisionSamplesWhenTheTopicAsksForThem)
{
    // Each face carries both samples; the faces differ in the highlighted half.
    offerSwitches(true, false);
    info->activate();
    // Without the division flag the sign switch shows multiplication samples, and both faces hold
    // the same two texts.
    const std::vector<std::string> multiplication{"2×2", "2·2"};
    EXPECT_EQ(textsOn(*info->mBtnMathLocalization->mLeftSelected), multiplication);
    EXPECT_EQ(textsOn(*info->mBtnMathLocalization->mRightSelected), multiplication);
    info->deactivate();

    // The global flag is put back at the end so later tests see it unchanged.
    const bool saved = AppSettings::SHOW_DIVISION_MATH_LOCALIZATION;
    AppSettings::SHOW_DIVISION_MATH_LOCALIZATION = true;
    info->activate();
    EXPECT_EQ(textsOn(*info->mBtnMathLocalization->mLeftSelected), (std::vector<std::string>{"4÷2", "4:2"}));
    AppSettings::SHOW_DIVISION_MATH_LOCALIZATION = saved;
}

TEST_F(InfoViewTest, ResetAsksFirstAndClearsOnlyThisTopicAndPlayMode)
{
    earnStars(9, 4);  // topic 3, Trainer: levels 0 and 1
    earnStars(10, 2); // topic 3, Fendrix
    playTopic3Trainer();
    info->activate();

    ASSERT_TRUE(tapNamed("infoReset"));
    EXPECT_FALSE(info->mBtnReset->visible()) << "hidden at once";
    EXPECT_TRUE(info->mResetConfirmation->isShown());
    // Tapping reset only hides the button and opens the question; store 9 still holds its 4 stars.
    EXPECT_EQ(app->mGameEngine->getTotalNumberOfStarsBundle(9), 4) << "nothing is lost before a yes";
    ASSERT_TRUE(tapNamed("infoResetCancel"));
    EXPECT_TRUE(info->mBtnReset->visible());
    EXPECT_EQ(app->mGameEngine->getTotalNumberOfStarsBundle(9), 4);
    EXPECT_TRUE(levelScreen.calls.empty());

    ASSERT_TRUE(tapNamed("infoReset"));
    ASSERT_TRUE(tapNamed("infoResetConfirm"));
    EXPECT_EQ(app->mGameEngine->getTotalNumberOfStarsBundle(9), 0);
    EXPECT_EQ(app->mGameEngine->getLevelNumberOfStars(0), 0);
    // After the reset, level 0 is unlocked and level 1 is locked again, as for a topic never
    // played.
    EXPECT_EQ(app->mGameEngine->isLevelUnlocked(0), 1);
    EXPECT_EQ(app->mGameEngine->isLevelUnlocked(1), 0);
    EXPECT_EQ(app->mGameEngine->getTotalNumberOfStarsBundle(10), 2) << "other play modes keep theirs";
    // The level screen refreshes its buttons once, so the cleared stars show there.
    EXPECT_EQ(levelScreen.calls, std::vector<std::string>{"updateGameButtons"});
    EXPECT_TRUE(info->visible()) << "the screen stays open";
    EXPECT_FALSE(info->mBtnReset->visible());
    EXPECT_FALSE(info->mResetConfirmation->isShown());

    // Stored: a new run finds the topic empty.
    SharedObject::closeAll();
    GameEngine nextRun(app.get());
    EXPECT_EQ(nextRun.getTotalNumberOfStarsBundle(9), 0);
    EXPECT_EQ(nextRun.getTotalNumberOfStarsBundle(10), 2);
}

// The question before the reset needs no reading: a picture of the stars
// going into a bin over the cross and the tick, and not one word.
TEST_F(InfoViewTest, TheResetQuestionIsAPictureWithoutWords)
{
    earnStars(9, 1);
    playTopic3Trainer();
    info->activate();
    ASSERT_TRUE(tapNamed("infoReset"));
    ASSERT_TRUE(info->mResetConfirmation->isShown());
    // A std::function lets the lambda call itself on nested containers, so it counts every
    // TextField at any depth.
    const std::function<int(const DisplayObjectContainer&)> words = [&](const DisplayObjectContainer& container) {
        int count = 0;
        for (const auto& child : container.children()) {
            count += dynamic_cast<const TextField*>(child.get()) != nullptr;
            if (const auto* inner = dynamic_cast<const DisplayObjectContainer*>(child.get()))
                count += words(*inner);
        }
        return count;
    };
    EXPECT_EQ(words(*info->mResetConfirmation), 0);
    const auto picture = findByName(*info->mResetConfirmation, "infoResetQuestion");
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->visible());
    EXPECT_GT(picture->width(), 300);
    for (const char* answer : {"infoResetConfirm", "infoResetCancel"})
        EXPECT_NE(findByName(*info->mResetConfirmation, answer), nullptr) << answer;
}

TEST_F(InfoViewTest, TheBackButtonAndTheBackKeyReturnToTheLevelScreen)
{
    earnStars(9, 1);
    playTopic3Trainer();
    // Both ways of leaving run in turn on one view, reactivated each time, so the second pass also
    // checks that the first left nothing listening.
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "back key" : "back button");
        info->activate();
        levelScreen.calls.clear();
        if (byKey)
            EXPECT_TRUE(pressBackKey()) << "the key goes no further";
        else
            ASSERT_TRUE(tapNamed("infoBack"));
        EXPECT_FALSE(info->visible());
        EXPECT_EQ(levelScreen.calls, std::vector<std::string>{"activate"});
        EXPECT_FALSE(listensToKeys()) << "nothing of the info screen is left listening";
        EXPECT_FALSE(info->mBtnBack->hasEventListener(MouseEvent::CLICK));
    }

    // With the question open, the back key answers no and the screen stays.
    info->activate();
    ASSERT_TRUE(tapNamed("infoReset"));
    levelScreen.calls.clear();
    // With the question open, the back key only cancels the question; the level screen gets no
    // call.
    EXPECT_TRUE(pressBackKey());
    EXPECT_FALSE(info->mResetConfirmation->isShown());
    EXPECT_TRUE(info->mBtnReset->visible());
    EXPECT_TRUE(info->visible());
    EXPECT_TRUE(levelScreen.calls.empty());
}

TEST_F(InfoViewTest, TheBackButtonSitsAtTheCornerOfThePhysicalScreen)
{
    const struct {
        int w, h;
    } screens[] = {{2436, 1125}, {2048, 1536}, {1280, 800}};
    for (const auto& s : screens) {
        // updateOffset runs after the stage is resized and the application refitted, so the button
        // is placed for the new scale.
        runtime.resize(s.w, s.h);
        app->fitToScreen(s.w, s.h);
        info->updateOffset();
        const Rectangle onStage = info->mBtnBack->getBounds(nullptr);
        // The expected corner is 5 design units multiplied by the application's scale.
        EXPECT_NEAR(onStage.x, 5 * app->mScale, 1e-9) << s.w << " x " << s.h;
        EXPECT_NEAR(onStage.y, 5 * app->mScale, 1e-9) << s.w << " x " << s.h;
    }
}
