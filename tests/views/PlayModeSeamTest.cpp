// The game view drives the physics play modes only through IPlayMode, and
// they call back only through IPlayModeHost: made once each with their view
// at the game view's origin, served a bird per right answer, ending their
// level once, and unheard once their level run is over.
#include "FakePlayMode.h"
#include "ScriptedLevelFixture.h"

#include "platform/LogCapture.h"

namespace {

class PlayModeSeamTest : public ScriptedLevelFixture {
protected:
    PlayModeFactory playModes() override
    {
        fakes.missing = {PlayModeKind::TrickShot};
        return fakes.factory();
    }

    FakePlayMode& mode(PlayModeKind kind) { return *fakes.made.at(kind); }

    FakePlayModes fakes;
};

} // namespace

TEST_F(PlayModeSeamTest, EachModeIsMadeOnceWithItsViewAtTheOriginAndItsSlingSetUpAfterAll)
{
    EXPECT_EQ(fakes.calls, 5);
    ASSERT_EQ(fakes.made.size(), 4u);
    const int boardIndex = gameView->getChildIndex(findByName(*gameView, "answerBoard"));
    for (auto& [kind, fake] : fakes.made) {
        EXPECT_EQ(fake->view()->parent(), gameView);
        EXPECT_EQ(fake->view()->x(), 0);
        EXPECT_EQ(fake->view()->y(), 0);
        EXPECT_LT(gameView->getChildIndex(fake->view()), 4) << "the physics views lie at the bottom";
        EXPECT_EQ(fake->slingSetups, 1);
        EXPECT_GT(gameView->getChildIndex(fake->bird), boardIndex) << "the birds lie above the boards";
    }
    // The slings are set up once every view exists, the sling game's first.
    int previous = -1;
    for (PlayModeKind kind :
         {PlayModeKind::Fendrix, PlayModeKind::AirShot, PlayModeKind::MathAttack, PlayModeKind::Gravity}) {
        const int index = gameView->getChildIndex(mode(kind).bird);
        EXPECT_GT(index, previous);
        previous = index;
    }
}

// Gravity: the game builds its level from a right answer, the task waits
// hidden until the game shows it, a hit counts one question however often it
// is reported, and the game's "won" ends the level once.
TEST_F(PlayModeSeamTest, RightAnswersReachTheModeAndItsWinEndsTheLevelOnce)
{
    AppSettings::enableGravityShot();
    startLevel(0);
    FakePlayMode& gravity = mode(PlayModeKind::Gravity);
    EXPECT_EQ(gravity.starts, 1);
    EXPECT_TRUE(gravity.view()->visible());
    EXPECT_EQ(gameView->getChildIndex(gravity.view()), 1);
    EXPECT_FALSE(mode(PlayModeKind::Fendrix).view()->visible());
    EXPECT_TRUE(gameView->mProgressBar->visible());
    EXPECT_EQ(gameView->numberOfTasks(), 10);
    EXPECT_DOUBLE_EQ(gravity.view()->alpha(), GameView::DIMMED_ALPHA);

    const int shows = renderer.shows, prepared = renderer.prepared;
    answerRight();
    EXPECT_EQ(gravity.rewards, 1);
    EXPECT_EQ(renderer.prepared, prepared + 1) << "the next task is prepared at once";
    EXPECT_EQ(renderer.shows, shows) << "and waits for the game";
    EXPECT_FALSE(shown("answerBoard"));
    EXPECT_DOUBLE_EQ(gravity.view()->alpha(), 1);

    EXPECT_FALSE(gravity.host.answerQuestion());
    EXPECT_FALSE(gravity.host.answerQuestion());
    EXPECT_EQ(gravity.host.progress(), 1) << "one question per task";
    gravity.host.showTask(true);
    EXPECT_EQ(renderer.shows, shows + 1);
    EXPECT_TRUE(shown("answerBoard"));

    gravity.host.levelWon();
    gravity.host.levelWon();
    gravity.host.levelLost();
    EXPECT_EQ(gravity.stops, 1);
    EXPECT_FALSE(gameView->levelRunning());
    runtime.advance(GameView::PANEL_DELAY);
    EXPECT_TRUE(shown("youWonPanel"));
    EXPECT_FALSE(shown("youLostPanel"));
    EXPECT_EQ(levelScreen.buttonRefreshes, 1) << "the star is stored once";
    EXPECT_EQ(app->mGameEngine->getLevelNumberOfStars(0), 1);
}

// Once a level run is over (ended, replayed or left), what the game still
// calls does nothing: no task, no input, no panel, no star, no timer.
TEST_F(PlayModeSeamTest, CallsFromAnEndedRunDoNothing)
{
    AppSettings::enableMathAttack();
    startLevel(0);
    FakePlayMode& attack = mode(PlayModeKind::MathAttack);
    attack.host.levelLost();
    runtime.advance(GameView::PANEL_DELAY);
    ASSERT_TRUE(tapByName(runtime, "btnRestart"));
    EXPECT_EQ(attack.starts, 2);
    ASSERT_TRUE(tapByName(runtime, "btnBack"));
    runtime.advance(GameView::PANEL_DELAY * 2);
    ASSERT_EQ(runtime.runningTimerCount(), 0u);

    const int shows = renderer.shows;
    attack.host.showTask(true);
    attack.host.enableAnswerInput();
    attack.host.showSplitBirdWheel();
    attack.host.showHint();
    attack.host.levelWon();
    attack.host.levelLost();
    attack.host.answerQuestion();
    EXPECT_EQ(runtime.runningTimerCount(), 0u);
    runtime.advance(GameView::PANEL_DELAY * 2);
    EXPECT_EQ(renderer.shows, shows);
    for (const char* name : {"youWonPanel", "youLostPanel", "btnSplitBirdN", "hint", "answerBoard"})
        EXPECT_FALSE(findByName(*gameView, name)->visible()) << name;
    EXPECT_EQ(levelScreen.buttonRefreshes, 0);
    writeStroke();
    EXPECT_EQ(gameView->recognitionSequence().sent(), 0u) << "the board takes no writing";
}

// The sling and attack games offer slow motion at the 3rd right answer of a
// level, then 4 and 5 answers later; the clock button runs it on the mode.
TEST_F(PlayModeSeamTest, SlowMotionIsOfferedAtTheThirdSeventhAndTwelfthRightAnswer)
{
    AppSettings::enableFendrix();
    startLevel(0);
    FakePlayMode& sling = mode(PlayModeKind::Fendrix);
    std::vector<int> offers;
    for (int answer = 1; answer <= 12; ++answer) {
        answerRight();
        sling.host.showTask(false);
        sling.host.enableAnswerInput();
        if (shown("btnClock")) {
            offers.push_back(answer);
            ASSERT_TRUE(tapByName(runtime, "btnClock"));
            EXPECT_TRUE(gameView->timeWarpActive());
            EXPECT_DOUBLE_EQ(sling.timeStep, GameView::TIME_WARP_STEP);
            sling.host.autoEndTimeWarp();
            EXPECT_DOUBLE_EQ(sling.timeStep, GameView::NORMAL_TIME_STEP);
        }
    }
    EXPECT_EQ(offers, (std::vector<int>{3, 7, 12}));
    EXPECT_EQ(sling.rewards, 12);
    EXPECT_FALSE(gameView->mProgressBar->visible());
}

// A physics play mode the program was built without is played as Trainer.
TEST_F(PlayModeSeamTest, AModeWithoutAGameIsPlayedAsTrainer)
{
    LogCapture log;
    AppSettings::enableTrickShot();
    startLevel(0);
    EXPECT_TRUE(log.contains("TrickShot"));
    EXPECT_TRUE(gameView->mProgressBar->visible());
    answerRight();
    EXPECT_EQ(gameView->progress(), 1);
    runtime.advance(GameView::PANEL_DELAY);
    EXPECT_TRUE(renderer.shown) << "Trainer shows the next task after its pause";
    for (auto& [kind, fake] : fakes.made) {
        EXPECT_EQ(fake->rewards, 0);
        EXPECT_FALSE(fake->view()->visible());
    }
}

// On a 2960 x 1600 screen the design is scaled by 2 with 200 spare pixels
// on either side: 100 design units.
TEST_F(PlayModeSeamTest, EveryModeLearnsTheVisibleAreaAfterAFit)
{
    fitScreen(2960, 1600);
    for (auto& [kind, fake] : fakes.made) {
        EXPECT_DOUBLE_EQ(fake->visibleTop, 0);
        EXPECT_DOUBLE_EQ(fake->visibleLeft, -100);
        EXPECT_DOUBLE_EQ(fake->visibleRight, 1380);
    }
}

namespace {

// A sling game whose sling stands elsewhere than the real one's.
class SlingPlacedControlsTest : public PlayModeSeamTest {
protected:
    static constexpr double SLING_Y = 560;

    PlayModeFactory playModes() override
    {
        fakes.slingCentre = Point(160, SLING_Y);
        return PlayModeSeamTest::playModes();
    }
};

} // namespace

// The game view keeps no copy of where the sling game's sling is: the
// split-bird button sits 30 units above the centre the game gives, and the
// tutorial hint stays where the game put it.
TEST_F(SlingPlacedControlsTest, TheSplitButtonAndTheHintFollowTheSlingGame)
{
    const auto button = findByName(*gameView, "btnSplitBird");
    EXPECT_DOUBLE_EQ(button->y() + button->height(), SLING_Y - 30);

    AppSettings::enableFendrix();
    startLevel(0);
    IPlayModeHost& host = mode(PlayModeKind::Fendrix).host;
    host.hintImage().setX(300);
    host.hintImage().setY(200);
    host.showHint();
    const auto hint = findByName(*gameView, "hint");
    EXPECT_TRUE(hint->visible());
    EXPECT_EQ(hint->x(), 300);
    EXPECT_EQ(hint->y(), 200);
}
