// The fraction answer written part by part, on the numbers-to-fractions
// family: storing each part, judging the stored parts by value, placing and
// erasing them.

#include "FractionAnswerFixture.h"
#include "platform/Bitmap.h"
#include "platform/SimpleButton.h"
#include "tasks/NumbersToFractionsManager.h"
#include "tasks/NumbersToFractionsRenderer.h"
#include "tasks/SeededRandomSource.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using FractionAnswerTest = FractionAnswerFixture<NumbersToFractionsManager>;

// Colour codes of a written part; colours() reports 0 for a part with nothing drawn.
constexpr int N = Operand::COLOR_NORMAL;
constexpr int R = Operand::COLOR_RED;
constexpr int G = Operand::COLOR_GREEN;

// One writing per board; nullptr leaves that board unwritten.
struct Writing {
    const char* whole;
    const char* top;
    const char* bottom;
};

} // namespace

TEST_F(FractionAnswerTest, StoredPartsAreJudgedByValueWhenTheBoardCloses)
{
    // By these cases, Fraction(a, b, w) is w + a/b: Fraction(2, 3, 1) is 1 2/3 and Fraction(40,
    // 100, 3) is 3.4, so 17/5 and 340/100 are right too. A whole part alone is complete, and so is
    // a numerator with a denominator. A numerator or a denominator alone is incomplete, and so is
    // a whole part with only one of the two.
    const struct {
        Fraction expected;
        Writing writing;
        std::optional<bool> judged; // empty: incomplete, nothing judged
    } cases[] = {
        {Fraction(1, 2), {nullptr, "2", "4"}, true},
        {Fraction(1, 2), {nullptr, "1", "3"}, false},
        {Fraction(1, 2), {"0", "1", "2"}, true},
        {Fraction(18, 2), {"9", nullptr, nullptr}, true}, // a whole-number result as its whole part
        {Fraction(0, 3, 2), {"2", nullptr, nullptr}, true},
        {Fraction(2, 3, 1), {nullptr, "5", "3"}, true}, // improper for mixed
        {Fraction(2, 3, 1), {"1", "2", "3"}, true},
        {Fraction(2, 3, 1), {"0", "5", "3"}, true},
        {Fraction(2, 3, 1), {"1", "2", nullptr}, std::nullopt},
        {Fraction(2, 3, 1), {nullptr, "5", nullptr}, std::nullopt},
        {Fraction(2, 3, 1), {nullptr, nullptr, "3"}, std::nullopt},
        {Fraction(2, 3, 1), {"1", nullptr, nullptr}, false},
        {Fraction(1, 2), {nullptr, "1", "0"}, false}, // a denominator of 0 is always wrong
        {Fraction(25, 100), {nullptr, "1", "4"}, true},
        {Fraction(25, 100), {"0", "25", "100"}, true},
        {Fraction(40, 100, 3), {"3", "2", "5"}, true},
        {Fraction(40, 100, 3), {nullptr, "17", "5"}, true},
        {Fraction(40, 100, 3), {nullptr, "340", "100"}, true},
        {Fraction(40, 100, 3), {"3", nullptr, nullptr}, false},
        {Fraction(1, 2), {nullptr, "0.5", "1"}, true}, // a decimal part is judged by value too
        {Fraction(1, 2), {nullptr, "-1", "2"}, false},
    };
    for (const auto& c : cases) {
        const Writing& w = c.writing;
        SCOPED_TRACE(std::string(w.whole ? w.whole : "_") + " " + (w.top ? w.top : "_") + "/" +
                     (w.bottom ? w.bottom : "_"));
        // Each case restarts the level and then overwrites the expected result with c.expected.
        startLevel(89, 0, std::make_shared<SeededRandomSource>(1));
        manager->mResultFraction = c.expected;
        if (w.whole)
            write(WHOLE, w.whole);
        if (w.top)
            write(TOP, w.top);
        if (w.bottom)
            write(BOTTOM, w.bottom);
        // Read before closing: while the board is open, a written part may only show the normal
        // colour.
        const std::vector<int> written = colours();
        EXPECT_EQ(close(), c.judged.value_or(false));
        EXPECT_EQ(manager->mCurrentTaskCompleted, c.judged.value_or(false));
        // Incomplete writing stays normal; otherwise every drawn part turns green or red together,
        // while undrawn parts stay 0.
        const int judgedColour = !c.judged ? N : *c.judged ? G : R;
        std::vector<int> expectedColours;
        for (int colour : written) {
            EXPECT_TRUE(colour == 0 || colour == N) << "not judged while the board is open";
            expectedColours.push_back(colour == 0 ? 0 : judgedColour);
        }
        EXPECT_EQ(colours(), expectedColours);
    }
}

TEST_F(FractionAnswerTest, AnUnreadablePartHoldsBackTheJudgementUntilRewrittenOrErased)
{
    startLevel(89, 0, std::make_shared<SeededRandomSource>(2));
    manager->mResultFraction = Fraction(1, 2);
    write(TOP, "1");
    writeUnreadable(BOTTOM);
    // The unreadable denominator shows a question mark and blocks the judgement: closing returns
    // false and nothing turns red.
    EXPECT_EQ(renderer->mResFracBottomOperand->drawnImages(), std::vector<std::string>{"ImgQuestion"});
    EXPECT_FALSE(close());
    EXPECT_EQ(colours(), (std::vector<int>{0, N, N})) << "nothing judged";

    write(BOTTOM, "2");
    EXPECT_TRUE(close());
    EXPECT_EQ(colours(), (std::vector<int>{0, G, G}));

    // In a running level the erase that leaves a right answer accepts it at
    // once, through the same submission as a writing that completes one.
    runLevel(27, 89);
    // From here the level runs, so a writing or an erase that makes the answer right completes the
    // task at once, without close().
    startLevel(89, 0, std::make_shared<SeededRandomSource>(3));
    // The answer is the whole number 2, so once the unreadable numerator is erased the whole part
    // "2" alone is right.
    manager->mResultFraction = Fraction(0, 1, 2);
    writeUnreadable(TOP);
    write(WHOLE, "2");
    EXPECT_FALSE(manager->mCurrentTaskCompleted) << "held back by the unreadable numerator";
    erase(TOP);
    EXPECT_FALSE(manager->mCurrentAnswerTopRecognitionError);
    EXPECT_TRUE(manager->mCurrentTaskCompleted) << "the whole part alone is the answer once the numerator is erased";
    EXPECT_TRUE(gameView->taskAnswered());
    EXPECT_EQ(gameView->mCurrentFracBoard, GameView::FRAC_BOARD_NONE) << "the board closed by itself";
    EXPECT_EQ(colours(), (std::vector<int>{G, 0, 0}));
    EXPECT_FALSE(renderer->answerSeparator()->visible()) << "a whole number alone";
    // All three board buttons hide once the answer is accepted.
    for (const auto& button : {gameView->mBtnFracInputLeft, gameView->mBtnFracInputTop, gameView->mBtnFracInputBottom})
        EXPECT_FALSE(button->visible());

    // Erasing a part that leaves an incomplete or a wrong answer accepts nothing.
    runLevel(27, 89);
    startLevel(89, 0, std::make_shared<SeededRandomSource>(4));
    manager->mResultFraction = Fraction(1, 2);
    // 1 1/2 is wrong against 1/2, and each erase leaves a partial writing that stays unjudged
    // until "1" over "2" completes it.
    write(WHOLE, "1");
    write(TOP, "1");
    write(BOTTOM, "2");
    EXPECT_FALSE(manager->mCurrentTaskCompleted) << "1 1/2 is wrong";
    erase(TOP);
    EXPECT_FALSE(manager->mCurrentTaskCompleted) << "a whole part and a denominator are incomplete";
    erase(WHOLE);
    EXPECT_FALSE(manager->mCurrentTaskCompleted) << "a denominator alone is incomplete";
    write(TOP, "1");
    EXPECT_TRUE(manager->mCurrentTaskCompleted);
}

TEST_F(FractionAnswerTest, AWrongAnswerTurnsRedOnClosingAndBackToNormalOnTheNextWriting)
{
    startLevel(89, 0, std::make_shared<SeededRandomSource>(4));
    manager->mResultFraction = Fraction(1, 2);
    write(TOP, "1");
    write(BOTTOM, "3");
    EXPECT_FALSE(close());
    // Closing on 1/3 against 1/2 paints both written parts red, while the empty whole part stays
    // 0.
    EXPECT_EQ(colours(), (std::vector<int>{0, R, R}));
    // Any new writing returns every drawn part to normal before the next judgement.
    write(TOP, "2");
    EXPECT_EQ(colours(), (std::vector<int>{0, N, N})) << "the written and the other parts are normal again";
    write(BOTTOM, "4");
    EXPECT_TRUE(close());

    startLevel(89, 0, std::make_shared<SeededRandomSource>(5));
    manager->mResultFraction = Fraction(1, 2);
    write(TOP, "1");
    write(BOTTOM, "3");
    EXPECT_FALSE(close());
    // Erasing a judged part clears it, its entered flag and its operand's visibility; the
    // numerator stays, in the normal colour again.
    erase(BOTTOM);
    EXPECT_EQ(colours(), (std::vector<int>{0, N, 0}));
    EXPECT_FALSE(manager->mCurrentAnswerBottomEntered);
    EXPECT_FALSE(renderer->mResFracBottomOperand->visible());
}

TEST_F(FractionAnswerTest, TheAnswerIsPlacedAfterTheWholePartButtonAndItsBarGrowsWithTheWriting)
{
    startLevel(89, 0, std::make_shared<SeededRandomSource>(6));
    manager->mResultFraction = Fraction(25, 100);
    const double buttonX = gameView->mBtnFracInputLeft->x();
    const auto bar = renderer->answerSeparator();
    const auto top = renderer->mResFracTopOperand;
    const auto whole = renderer->mResFracLeftOperand;

    write(TOP, "1");
    EXPECT_TRUE(top->visible());
    // With the whole part empty, the bar starts 103 + 15 to the right of the whole-part button's
    // x.
    EXPECT_EQ(bar->x(), buttonX + 103 + 15) << "an empty whole part keeps its room";
    // The bar is at least 103 wide and the numerator is centred on that width, so a 40-wide digit
    // sits 31.5 in.
    EXPECT_DOUBLE_EQ(bar->width(), 103) << "never narrower than 103";
    EXPECT_EQ(top->x(), bar->x() + (103 - top->width()) / 2);
    EXPECT_EQ(gameView->mBtnFracInputTop->x(), top->x() + top->width()) << "the button stands right of the writing";
    // An empty denominator leaves its button at the bar's start.
    EXPECT_EQ(gameView->mBtnFracInputBottom->x(), bar->x()) << "an empty place counts 103 wide";

    write(WHOLE, "0");
    // Once written, the whole part starts 103 to the right of the button, and the bar follows the
    // whole part's right edge.
    EXPECT_EQ(whole->x(), buttonX + 103);
    EXPECT_EQ(bar->x(), whole->x() + whole->width());

    // A six-digit denominator is wider than 103, so the bar takes its width and the numerator is
    // centred on that width instead.
    write(BOTTOM, "400000");
    const double wide = renderer->mResFracBottomOperand->width();
    ASSERT_GT(wide, 103);
    EXPECT_DOUBLE_EQ(bar->width(), wide);
    EXPECT_EQ(top->x(), bar->x() + (wide - top->width()) / 2);

    write(BOTTOM, "4");
    EXPECT_TRUE(close());
    // After a right answer, the whole part moves left onto the whole-part button's position.
    EXPECT_EQ(whole->x(), buttonX) << "a right answer moves into the place of the whole-part button";
}

TEST_F(FractionAnswerTest, WithoutAnOpenBoardAReplyChangesNothing)
{
    startLevel(89, 0, std::make_shared<SeededRandomSource>(7));
    // With no board open, a reply and an erase both reach the renderer but store, draw and mark
    // nothing.
    gameView->mCurrentFracBoard = GameView::FRAC_BOARD_NONE;
    renderer->step8SetAnswerValue(writtenText("3"));
    renderer->step10HideIncorrectAnswer();
    EXPECT_FALSE(manager->mCurrentAnswerTopEntered || manager->mCurrentAnswerBottomEntered ||
                 manager->mCurrentAnswerLeftEntered);
    EXPECT_EQ(colours(), (std::vector<int>{0, 0, 0}));
}
