// The controls that serve the physics games: slow motion offered after
// right answers and ended by the game's frame count, the notepad's slow-down,
// and nothing of the screen left running after the level is left in any
// state.
#include "FakePlayMode.h"
#include "FractionInputFixture.h"

#include "handwriting/FractionBoard.h"
#include "platform/KeyboardEvent.h"
#include "views/Notepad.h"

#include <functional>
#include <set>
#include <string>

namespace {

class MiniGameControlsTest : public FractionInputFixture {
protected:
    PlayModeFactory playModes() override { return fakes.factory(); }

    // The single answer board with the task family that takes a written 7.
    void useSingleBoard()
    {
        AppSettings::USE_MULTI_BOARD_INPUT = false;
        gameView->mTaskManager = manager.get();
        gameView->mTaskRenderer = &renderer;
    }
    FakePlayMode& mode(PlayModeKind kind) { return *fakes.made.at(kind); }

    // A right answer; the game shows the next task when its bird is grabbed.
    void rightAnswerIn(FakePlayMode& game)
    {
        answerRight();
        game.host.showTask(true);
    }
    bool stageListensForStrokeEnds() const
    {
        const Stage& stage = runtime.stage();
        return stage.hasEventListener(MouseEvent::MOUSE_UP) || stage.hasEventListener(MouseEvent::MOUSE_OUT);
    }

    FakePlayModes fakes;
};

enum class Act { Answers, PressClock, Frames, OpenNotepad, CloseNotepad };

struct SlowMotionStep {
    Act act;
    int times; // answers or frames
    bool clockShown;
    double timeStep;
    bool timeWarp;
};

} // namespace

// The offer needs 3 right answers, then 4, then 5; none is made while slow
// motion runs; the game's 1201st slow frame ends it. The open notepad slows
// the game without counting, and hides an offered clock until it closes.
TEST_F(MiniGameControlsTest, SlowMotionFollowsRightAnswersAndFrames)
{
    constexpr double N = GameView::NORMAL_TIME_STEP, SLOW = GameView::TIME_WARP_STEP;
    const SlowMotionStep steps[] = {
        {Act::Answers, 2, false, N, false},        {Act::Answers, 1, true, N, false},
        {Act::OpenNotepad, 0, false, SLOW, false}, {Act::Frames, 1500, false, SLOW, false},
        {Act::CloseNotepad, 0, true, N, false},    {Act::PressClock, 0, false, SLOW, true},
        {Act::Answers, 5, false, SLOW, true},      {Act::OpenNotepad, 0, false, SLOW, true},
        {Act::Frames, 1200, false, SLOW, true},    {Act::Frames, 1, false, N, false},
        {Act::CloseNotepad, 0, false, N, false},   {Act::Answers, 1, true, N, false},
        {Act::PressClock, 0, false, SLOW, true},   {Act::Frames, 1201, false, N, false},
    };
    for (void (*playMode)() : {&AppSettings::enableFendrix, &AppSettings::enableMathAttack}) {
        playMode();
        useSingleBoard();
        startLevel(0);
        FakePlayMode& game = mode(AppSettings::USE_FENDRIX ? PlayModeKind::Fendrix : PlayModeKind::MathAttack);
        game.timeStep = N; // as the game's start sets it
        int row = 0;
        for (const SlowMotionStep& s : steps) {
            SCOPED_TRACE("row " + std::to_string(row++) + (AppSettings::USE_FENDRIX ? " Fendrix" : " MathAttack"));
            switch (s.act) {
                case Act::Answers:
                    for (int i = 0; i < s.times; ++i)
                        rightAnswerIn(game);
                    break;
                case Act::PressClock:
                    ASSERT_TRUE(tapByName(runtime, "btnClock"));
                    break;
                case Act::Frames:
                    for (int i = 0; i < s.times; ++i)
                        game.frame();
                    break;
                case Act::OpenNotepad:
                    ASSERT_TRUE(tapByName(runtime, "btnShowNotepad"));
                    break;
                case Act::CloseNotepad:
                    ASSERT_TRUE(tapByName(runtime, "btnHideNotepad"));
                    break;
            }
            EXPECT_EQ(shown("btnClock"), s.clockShown);
            EXPECT_DOUBLE_EQ(game.timeStep, s.timeStep);
            EXPECT_EQ(gameView->timeWarpActive(), s.timeWarp);
        }
        ASSERT_TRUE(tapByName(runtime, "btnBack"));
    }
}

// Leaving the level, or the level ending, in any state leaves no timer, no
// frame handler and no stroke listener on the stage.
TEST_F(MiniGameControlsTest, NothingRunsAfterTheLevelEndsInAnyState)
{
    struct State {
        std::string name;
        void (*playMode)();
        bool fractions;
        std::function<void()> enter;
    };
    const State states[] = {
        {"fraction board open after a stroke", &AppSettings::enableTrainer, true,
         [this] {
             ASSERT_TRUE(tapByName(runtime, "btnFracInputTop"));
             writeStroke();
         }},
        {"notepad open, drawn on", &AppSettings::enableMathAttack, false,
         [this] {
             ASSERT_TRUE(tapByName(runtime, "btnShowNotepad"));
             runtime.pointerDown(600, 400);
             runtime.pointerMove(640, 400);
         }},
        {"slow motion running", &AppSettings::enableFendrix, false,
         [this] {
             for (int i = 0; i < 3; ++i)
                 rightAnswerIn(mode(PlayModeKind::Fendrix));
             ASSERT_TRUE(tapByName(runtime, "btnClock"));
         }},
    };
    constexpr double SETTLE = 10000;
    for (bool leave : {true, false}) {
        for (const State& state : states) {
            SCOPED_TRACE(state.name + (leave ? ", then left" : ", then lost"));
            state.playMode();
            if (!state.fractions)
                useSingleBoard();
            startLevel(0);
            state.enter();
            if (leave)
                runtime.keyDown(Keyboard::BACK); // the back button hides under the notepad
            else
                gameView->levelLost();
            runtime.advance(SETTLE); // the panel's delay and the sounds run out
            EXPECT_EQ(runtime.runningTimerCount(), 0u);
            EXPECT_EQ(runtime.enterFrameListenerCount(), 0u);
            EXPECT_FALSE(stageListensForStrokeEnds());
            EXPECT_FALSE(gameView->mNotepad->painting());
            EXPECT_FALSE(shown("notepad"));
            EXPECT_EQ(gameView->mCurrentFracBoard, GameView::FRAC_BOARD_NONE);
            if (!leave) {
                ASSERT_TRUE(tapByName(runtime, "btnBack"));
            }
            // The recognizer answers what it was still reading.
            const RecognitionSequence& sequence = gameView->recognitionSequence();
            while (sequence.answered() < sequence.sent())
                sendReply(std::nullopt);
            gameView->mTaskManager = family.get();
            gameView->mTaskRenderer = &family->renderer();
            AppSettings::USE_MULTI_BOARD_INPUT = true;
        }
    }
}

// The pad is wiped on opening only after a new task was shown; until then
// the drawing and its reset button come back. Input buttons hidden by the
// pad come back as they were.
TEST_F(MiniGameControlsTest, NotepadKeepsItsDrawingWithinOneTask)
{
    AppSettings::enableGravityShot();
    useSingleBoard();
    startLevel(0);
    answer(3); // wrong: the reset-board button shows
    ASSERT_TRUE(shown("btnResetBoard"));
    ASSERT_TRUE(tapByName(runtime, "btnShowNotepad"));
    for (const char* hidden : {"btnResetBoard", "btnBack", "btnShowNotepad", "btnResetNotepad"})
        EXPECT_FALSE(shown(hidden)) << hidden;
    runtime.pointerDown(600, 400);
    runtime.pointerUp(600, 400);
    EXPECT_TRUE(shown("btnResetNotepad"));
    EXPECT_TRUE(gameView->mNotepad->mSomethingPainted);

    ASSERT_TRUE(tapByName(runtime, "btnHideNotepad"));
    for (const char* back : {"btnResetBoard", "btnBack", "btnShowNotepad"})
        EXPECT_TRUE(shown(back)) << back;
    ASSERT_TRUE(tapByName(runtime, "btnShowNotepad"));
    EXPECT_TRUE(gameView->mNotepad->mSomethingPainted) << "same task: the drawing stays";
    EXPECT_TRUE(shown("btnResetNotepad"));
    ASSERT_TRUE(tapByName(runtime, "btnHideNotepad"));

    answerRight();
    mode(PlayModeKind::Gravity).host.showTask(true);
    ASSERT_TRUE(tapByName(runtime, "btnShowNotepad"));
    EXPECT_FALSE(gameView->mNotepad->mSomethingPainted) << "a new task was shown: a clean pad";
    EXPECT_FALSE(shown("btnResetNotepad"));
}

// The wheel takes two directions per showing: the first pick hides only its
// button, the second closes the wheel (in the air-shot game the next task
// then shows). Every showing starts counting anew.
TEST_F(MiniGameControlsTest, SplitWheelTakesTwoDirectionsPerShowing)
{
    for (PlayModeKind kind : {PlayModeKind::MathAttack, PlayModeKind::AirShot}) {
        const bool airShot = kind == PlayModeKind::AirShot;
        SCOPED_TRACE(airShot ? "AirShot" : "MathAttack");
        (airShot ? &AppSettings::enableAirShot : &AppSettings::enableMathAttack)();
        useSingleBoard();
        startLevel(0);
        FakePlayMode& game = mode(kind);
        game.host.showSplitBirdWheel();
        ASSERT_TRUE(tapByName(runtime, "btnSplitBirdN"));
        EXPECT_FALSE(shown("btnSplitBirdN"));
        EXPECT_TRUE(shown("btnSplitBirdS"));
        game.host.hideSplitBirdWheel(false); // the fired birds are gone after one pick
        game.host.showSplitBirdWheel();
        ASSERT_TRUE(tapByName(runtime, "btnSplitBirdSO"));
        const int shows = renderer.shows;
        ASSERT_TRUE(tapByName(runtime, "btnSplitBirdW"));
        for (const char* button : {"btnSplitBirdN", "btnSplitBirdS", "btnSplitBirdNW"})
            EXPECT_FALSE(shown(button)) << button;
        EXPECT_EQ(game.wheelDirections, (std::set<int>{1, 4, 7}));
        EXPECT_EQ(renderer.shows, shows + (airShot ? 1 : 0));
        ASSERT_TRUE(tapByName(runtime, "btnBack"));
    }
}

// The split-bird button of the sling game and the recreate-level button of
// the level-building games pass their press to the game and hide.
TEST_F(MiniGameControlsTest, SplitBirdAndRecreateLevelReachTheGame)
{
    AppSettings::enableFendrix();
    useSingleBoard();
    startLevel(0);
    FakePlayMode& fendrix = mode(PlayModeKind::Fendrix);
    fendrix.host.showSplitBirdButton();
    ASSERT_TRUE(tapByName(runtime, "btnSplitBird"));
    EXPECT_EQ(fendrix.splits, 1);
    fendrix.host.hideSplitBirdButton(); // as the game does after splitting
    EXPECT_FALSE(tapByName(runtime, "btnSplitBird"));
    ASSERT_TRUE(tapByName(runtime, "btnBack"));

    AppSettings::enableGravityShot();
    startLevel(0);
    FakePlayMode& gravity = mode(PlayModeKind::Gravity);
    gravity.host.setRecreateLevelButtonVisible(true);
    const int progress = gameView->progress();
    ASSERT_TRUE(tapByName(runtime, "btnRecreateLevel"));
    EXPECT_EQ(gravity.recreations, 1);
    EXPECT_FALSE(shown("btnRecreateLevel"));
    EXPECT_EQ(gameView->progress(), progress);
}
