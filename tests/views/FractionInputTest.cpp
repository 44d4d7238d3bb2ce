// Fraction answers written part by part: each board's reply is stored as its
// part, the answer is judged once when it is complete and right or when the
// child closes the board, and replies that belong to another board or to
// erased writing are dropped.
#include "FakePlayMode.h"
#include "FractionInputFixture.h"

#include "handwriting/FractionBoard.h"
#include "platform/BitmapData.h"

#include <functional>
#include <utility>

namespace {

class FractionInputTest : public FractionInputFixture {
protected:
    PlayModeFactory playModes() override { return fakes.factory(); }

    FakePlayModes fakes;
};

} // namespace

// "2" on the numerator and "4" on the denominator make 1/2: the second part
// submits the answer by itself, which is judged right once, counted once and
// followed by the next task after the pause.
TEST_F(FractionInputTest, TwoOverFourIsJudgedOnceAndRight)
{
    startLevel(0);
    writePart("btnFracInputTop", 2);
    EXPECT_EQ(gameView->mCurrentFracBoard, GameView::FRAC_BOARD_TOP);
    ASSERT_TRUE(closeBoard());
    EXPECT_FALSE(gameView->taskAnswered()) << "the numerator alone is not an answer";
    EXPECT_TRUE(family->mCurrentAnswerTopEntered);

    writePart("btnFracInputBottom", 4);
    EXPECT_TRUE(gameView->taskAnswered());
    EXPECT_EQ(gameView->progress(), 1);
    EXPECT_EQ(gameView->mCurrentFracBoard, GameView::FRAC_BOARD_NONE);
    for (const char* hidden :
         {"btnCloseFracBoard", "btnResetFracBoard", "btnFracInputTop", "btnFracInputBottom", "btnFracInputLeft"})
        EXPECT_FALSE(shown(hidden)) << hidden;

    // A late copy of the reply, and the check button's place tapped again,
    // change nothing.
    sendReply(4);
    EXPECT_FALSE(closeBoard());
    EXPECT_EQ(gameView->progress(), 1);
    EXPECT_EQ(family->generated, 1);

    runtime.advance(GameView::PANEL_DELAY);
    EXPECT_EQ(family->generated, 2);
    EXPECT_FALSE(gameView->taskAnswered());
    EXPECT_TRUE(shown("btnFracInputTop")) << "the next task asks again";
    EXPECT_FALSE(family->mCurrentAnswerTopEntered);
}

// An unreadable part holds judging back until it is cleared and rewritten;
// the board keeps its writing and shows its reset button when reopened.
TEST_F(FractionInputTest, UnreadablePartBlocksJudging)
{
    startLevel(0);
    writePart("btnFracInputTop", 1);
    ASSERT_TRUE(closeBoard());
    writePart("btnFracInputBottom", std::nullopt);
    EXPECT_TRUE(family->mCurrentAnswerBottomRecognitionError);
    ASSERT_TRUE(closeBoard());
    EXPECT_FALSE(gameView->taskAnswered());
    EXPECT_EQ(gameView->progress(), 0);

    ASSERT_TRUE(tapByName(runtime, "btnFracInputBottom"));
    EXPECT_TRUE(shown("btnResetFracBoard")) << "the board still holds its writing";
    ASSERT_TRUE(tapByName(runtime, "btnResetFracBoard"));
    EXPECT_FALSE(shown("btnResetFracBoard"));
    EXPECT_FALSE(family->mCurrentAnswerBottomRecognitionError);
    EXPECT_TRUE(family->mCurrentAnswerTopEntered) << "only the open board's part is cleared";

    answer(2);
    EXPECT_TRUE(gameView->taskAnswered());
    EXPECT_EQ(gameView->progress(), 1);
}

// A reply for writing whose board has been closed (and another opened) or
// cleared never lands on a part.
TEST_F(FractionInputTest, StaleRepliesAreDropped)
{
    startLevel(0);
    ASSERT_TRUE(tapByName(runtime, "btnFracInputTop"));
    writeStroke();
    ASSERT_TRUE(closeBoard());
    ASSERT_TRUE(tapByName(runtime, "btnFracInputBottom"));
    sendReply(2);
    EXPECT_FALSE(family->mCurrentAnswerBottomEntered) << "the numerator's reply on the denominator board";
    EXPECT_FALSE(family->mCurrentAnswerTopEntered);
    EXPECT_FALSE(shown("btnResetFracBoard"));

    answer(1);
    ASSERT_TRUE(family->mCurrentAnswerBottomEntered);
    writeStroke(600);
    ASSERT_TRUE(tapByName(runtime, "btnResetFracBoard"));
    sendReply(2);
    EXPECT_FALSE(family->mCurrentAnswerBottomEntered) << "the reply to cleared writing";
}

// In every play mode but Trainer a right answer prepares the next task at
// once, from inside the reply's handling: the play mode is served once and
// the new task's input buttons wait for it to be shown.
TEST_F(FractionInputTest, RightAnswerInAPlayModeMovesOnAtOnce)
{
    AppSettings::enableFendrix();
    startLevel(0);
    FakePlayMode& fendrix = *fakes.made.at(PlayModeKind::Fendrix);
    writePart("btnFracInputTop", 3);
    ASSERT_TRUE(closeBoard());
    writePart("btnFracInputBottom", 6);
    EXPECT_EQ(fendrix.rewards, 1);
    EXPECT_EQ(family->generated, 2) << "the next task is prepared";
    EXPECT_FALSE(family->mCurrentAnswerTopEntered);
    EXPECT_FALSE(shown("btnFracInputTop"));
    EXPECT_FALSE(shown("btnShowNotepad"));

    fendrix.host.showTask(true);
    EXPECT_TRUE(shown("btnFracInputTop"));
    EXPECT_TRUE(shown("btnShowNotepad"));
    EXPECT_FALSE(gameView->taskAnswered());
}

// A wrong complete answer leaves everything for correction; a right answer
// clears exactly the boards that hold writing.
TEST_F(FractionInputTest, WrongAnswerKeepsTheBoardsAndRightAnswerClearsThem)
{
    AppSettings::enableMathAttack();
    startLevel(0);
    writePart("btnFracInputTop", 2);
    ASSERT_TRUE(closeBoard());
    writePart("btnFracInputBottom", 5);
    ASSERT_TRUE(closeBoard());
    EXPECT_FALSE(gameView->taskAnswered());
    EXPECT_TRUE(shown("btnFracInputTop"));
    EXPECT_TRUE(shown("btnFracInputBottom"));
    EXPECT_TRUE(shown("btnShowNotepad"));

    const auto inkOf = [](const Board& board) {
        const auto& ink = *board.ink();
        std::size_t painted = 0;
        for (std::uint32_t pixel : ink.getVector(ink.rect()))
            painted += pixel != 0;
        return painted;
    };
    const auto board = [this](const char* name) {
        return dynamic_cast<const FractionBoard*>(findByName(runtime.stage(), name).get());
    };
    ASSERT_NE(board("fracBoardTop"), nullptr);
    ASSERT_GT(inkOf(*board("fracBoardTop")), 0u);
    ASSERT_TRUE(tapByName(runtime, "btnFracInputBottom"));
    ASSERT_TRUE(tapByName(runtime, "btnResetFracBoard"));
    answer(4);
    EXPECT_TRUE(gameView->taskAnswered());
    EXPECT_EQ(inkOf(*board("fracBoardTop")), 0u);
    EXPECT_EQ(inkOf(*board("fracBoardBottom")), 0u);
}

// Replaying a fraction level starts no keep-alive of the hidden single
// board and brings back no writing of the last run.
TEST_F(FractionInputTest, ReplayStartsCleanWithNothingRunning)
{
    AppSettings::enableGravityShot();
    startLevel(0);
    writePart("btnFracInputTop", 2);
    ASSERT_TRUE(closeBoard());
    fakes.made.at(PlayModeKind::Gravity)->host.levelLost();
    runtime.advance(GameView::PANEL_DELAY);
    ASSERT_TRUE(tapByName(runtime, "btnRestart"));
    runtime.advance(10000); // the sounds run out
    EXPECT_EQ(runtime.runningTimerCount(), 0u);
    ASSERT_TRUE(tapByName(runtime, "btnFracInputTop"));
    EXPECT_FALSE(shown("btnResetFracBoard")) << "the board holds nothing of the last run";
}

// 5 1/2 for a half is wrong; erasing the whole part, by the board's reset
// button or by the clear-all sweep on it, leaves 1/2, which is accepted at
// once: the board closes by itself, keeps nothing running, and no input
// button stands over the green answer during the pause.
TEST_F(FractionInputTest, AnErasedPartThatLeavesARightAnswerIsAcceptedAtOnce)
{
    const struct {
        const char* name;
        std::function<void()> erase;
    } erasers[] = {
        {"the reset button", [this] { ASSERT_TRUE(tapByName(runtime, "btnResetFracBoard")); }},
        {"the clear-all sweep", [this] { wipeBoard(); }},
    };
    for (const auto& eraser : erasers) {
        SCOPED_TRACE(eraser.name);
        startLevel(0);
        for (const auto& [button, digit] :
             {std::pair{"btnFracInputLeft", 5}, {"btnFracInputTop", 1}, {"btnFracInputBottom", 2}}) {
            writePart(button, digit);
            ASSERT_TRUE(closeBoard());
        }
        ASSERT_FALSE(gameView->taskAnswered()) << "5 1/2 is wrong";
        ASSERT_TRUE(tapByName(runtime, "btnFracInputLeft"));
        ASSERT_TRUE(shown("btnResetFracBoard"));
        eraser.erase();
        EXPECT_TRUE(gameView->taskAnswered()) << "1/2 is left";
        EXPECT_TRUE(family->mCurrentTaskCompleted);
        EXPECT_EQ(gameView->progress(), 1);
        EXPECT_EQ(gameView->mCurrentFracBoard, GameView::FRAC_BOARD_NONE);
        const auto* whole = dynamic_cast<const FractionBoard*>(findByName(runtime.stage(), "fracBoardLeft").get());
        ASSERT_NE(whole, nullptr);
        EXPECT_FALSE(whole->visible());
        EXPECT_FALSE(whole->keepAliveRunning()) << "a closed board keeps nothing running";
        for (const char* hidden :
             {"btnCloseFracBoard", "btnResetFracBoard", "btnFracInputTop", "btnFracInputBottom", "btnFracInputLeft"})
            EXPECT_FALSE(shown(hidden)) << hidden;
        runtime.advance(GameView::PANEL_DELAY);
        EXPECT_FALSE(gameView->taskAnswered()) << "the next task is on screen";
        EXPECT_TRUE(shown("btnFracInputTop"));
        tapByName(runtime, "btnBack");
    }
}

// However the parts came to be right when the check button is tapped (here
// stored directly), the pencil buttons that closing the board brought back
// do not stand over the green answer during the pause.
TEST_F(FractionInputTest, ClosingOnARightAnswerHidesTheInputButtons)
{
    startLevel(0);
    writePart("btnFracInputTop", 1);
    ASSERT_TRUE(closeBoard());
    family->mCurrentAnswerBottom = 2;
    family->mCurrentAnswerBottomEntered = true;
    ASSERT_TRUE(tapByName(runtime, "btnFracInputBottom"));
    ASSERT_TRUE(closeBoard());
    EXPECT_TRUE(gameView->taskAnswered());
    for (const char* hidden : {"btnFracInputTop", "btnFracInputBottom", "btnFracInputLeft"})
        EXPECT_FALSE(shown(hidden)) << hidden;
    EXPECT_TRUE(shown("btnBack"));
    runtime.advance(GameView::PANEL_DELAY);
    EXPECT_TRUE(shown("btnFracInputTop")) << "the next task asks again";
}
