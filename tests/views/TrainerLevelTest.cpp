// A level in Trainer: right answers fill the progress bar, each next task
// follows after the pause, the won panel shows the stars as stored, and the
// restart button replays the level. Wrong and unreadable answers show red
// and can be cleared and rewritten.
#include "ScriptedLevelFixture.h"

#include "handwriting/Board.h"
#include "handwriting/RAM.h"
#include "platform/LogCapture.h"

#include <string>
#include <vector>

using TrainerLevelTest = ScriptedLevelFixture;

TEST_F(TrainerLevelTest, TheTenthRightAnswerShowsTheWonPanelAfterThePause)
{
    startLevel(0);
    EXPECT_EQ(gameView->numberOfTasks(), 10);
    EXPECT_TRUE(renderer.shown);
    for (int task = 1; task <= 10; ++task) {
        const int shows = renderer.shows;
        answerRight();
        EXPECT_EQ(gameView->progress(), task);
        EXPECT_FALSE(shown("btnResetBoard"));
        runtime.advance(GameView::PANEL_DELAY - 1);
        EXPECT_EQ(renderer.shows, shows) << "the next task waits for the pause";
        EXPECT_FALSE(shown("youWonPanel"));
        runtime.advance(1);
        EXPECT_EQ(renderer.shows, shows + (task < 10 ? 1 : 0)) << task;
    }
    EXPECT_TRUE(shown("youWonPanel")) << "at once after the last pause";
    EXPECT_TRUE(shown("stars1"));
    EXPECT_FALSE(renderer.shown) << "the task is gone under the panel";
    EXPECT_EQ(levelScreen.buttonRefreshes, 1);
}

// Each win adds a star until three; a level asks one more question per star
// it already has.
TEST_F(TrainerLevelTest, ReplayedWinsShowOneTwoAndThreeStars)
{
    const struct {
        int questions;
        const char* starsShown;
    } wins[] = {{10, "stars1"}, {11, "stars2"}, {12, "stars3"}, {13, "stars3"}};
    startLevel(0);
    for (const auto& win : wins) {
        SCOPED_TRACE(win.starsShown);
        EXPECT_EQ(gameView->numberOfTasks(), win.questions);
        winTrainerLevel();
        EXPECT_TRUE(shown(win.starsShown));
        ASSERT_TRUE(tapByName(runtime, "btnRestart"));
        EXPECT_FALSE(shown("youWonPanel")) << "the panel hides before the replay";
        EXPECT_TRUE(gameView->levelRunning());
    }
    EXPECT_EQ(manager->repeatResets, 4);
    EXPECT_EQ(app->mGameEngine->getLevelNumberOfStars(0), 3);
}

TEST_F(TrainerLevelTest, TheStarLevelShowsTheBigStar)
{
    startLevel(14);
    EXPECT_EQ(gameView->numberOfTasks(), 24);
    winTrainerLevel();
    EXPECT_TRUE(shown("bigStar"));
    EXPECT_EQ(app->mGameEngine->getLevelNumberOfStars(14), 1);
}

// The last right answer wins the level: leaving in the pause before the
// panel shows no panel but keeps the star, stored once.
TEST_F(TrainerLevelTest, LeavingDuringThePauseAfterTheLastAnswerKeepsTheStar)
{
    startLevel(0);
    for (int task = 1; task < 10; ++task) {
        answerRight();
        runtime.advance(GameView::PANEL_DELAY);
    }
    EXPECT_EQ(levelScreen.buttonRefreshes, 0);
    answerRight();
    EXPECT_EQ(levelScreen.buttonRefreshes, 1) << "stored with the answer that filled the bar";
    ASSERT_TRUE(tapByName(runtime, "btnBack"));
    runtime.advance(GameView::PANEL_DELAY * 2);
    EXPECT_FALSE(findByName(*gameView, "youWonPanel")->visible());
    EXPECT_EQ(levelScreen.buttonRefreshes, 1);
    EXPECT_EQ(app->mGameEngine->getLevelNumberOfStars(0), 1);
}

// Wrong: judged and shown red by the task family, the reset button shows and
// the board stays open. Unreadable: shown red without asking the family.
// The reset button clears the board and the answer; a right answer follows.
TEST_F(TrainerLevelTest, WrongAndUnreadableAnswersCanBeClearedAndRewritten)
{
    startLevel(0);
    answer(3);
    EXPECT_EQ(manager->judged, 1);
    EXPECT_TRUE(shown("btnResetBoard"));
    EXPECT_FALSE(gameView->taskAnswered());
    answer(std::nullopt);
    EXPECT_EQ(manager->judged, 1) << "an unreadable answer is not judged";
    EXPECT_EQ(renderer.shownInRed, 1);
    ASSERT_TRUE(tapByName(runtime, "btnResetBoard"));
    EXPECT_FALSE(shown("btnResetBoard"));
    EXPECT_EQ(renderer.answersHidden, 1);
    answerRight();
    EXPECT_EQ(gameView->progress(), 1);
    EXPECT_EQ(manager->judged, 2);
}

// Without a generator for the chosen game type the level is not started:
// the previous topic's generator is not used.
TEST_F(TrainerLevelTest, NoGeneratorForTheChosenGameTypeReturnsToTheLevelScreen)
{
    LogCapture log;
    AppSettings::ACTIVE_GAME_TYPE = AppSettings::GAME_TYPE_040_GRADE_6_DECIMALS;
    gameView->activate(0);
    EXPECT_FALSE(gameView->visible());
    EXPECT_FALSE(gameView->levelRunning());
    EXPECT_EQ(levelScreen.activations, 1);
    EXPECT_TRUE(log.contains("no task generator"));
    EXPECT_EQ(renderer.shows, 0);
}

// Without a recognizer worker the child still writes (the ink stays on the
// board) but nothing is sent; one warning says why.
TEST_F(TrainerLevelTest, WithoutAWorkerWritingStaysUnreadAndIsWarnedOnce)
{
    WorkerDomain::current().shutdown();
    LogCapture log;
    auto lone = std::make_shared<Main>();
    lone->mGameEngine = app->mGameEngine;
    auto view = std::make_shared<GameView>(lone.get());
    lone->mViewPorts.levelScreen = &levelScreen;
    view->mTaskManager = manager.get();
    view->mTaskRenderer = &renderer;
    view->setupWorker();
    runtime.stage().addChild(view);
    view->activate(0);
    writeStroke(450);
    writeStroke(600);
    EXPECT_EQ(view->recognitionSequence().sent(), 0u);
    const auto board = findByName(*view, "answerBoard");
    EXPECT_GT(std::dynamic_pointer_cast<Board>(board)->recorder().mAreas.size(), 1u) << "the writing stays";
    int warnings = 0;
    for (const auto& line : log.lines())
        warnings += line.find("no recognizer channel") != std::string::npos ? 1 : 0;
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(log.contains("no recognizer worker"));
    view->goBackToMainMenu();
    runtime.stage().removeChild(view);
}
