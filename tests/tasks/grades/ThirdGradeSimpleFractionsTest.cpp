/*
 * Tests the third-grade fraction task, in which a level shows a fraction not in lowest terms and
 * the child writes its numerator and denominator on writing boards. Closing a board judges the
 * answer and colours both written parts. The fixture helpers script the first task as 6/8 and read
 * the colours of the two written parts. The tests trace judging, red carried between attempts,
 * unreadable writing and the layout of the answer bar. A seeded sweep checks a thousand generated
 * tasks per range, and one test starts a mode the manager does not serve.
 */
#include "tasks/FractionAnswerFixture.h"
#include "tasks/RecentKeys.h"
#include "tasks/ScriptedRandomSource.h"

#include "platform/Bitmap.h"
#include "platform/SimpleButton.h"
#include "tasks/SeededRandomSource.h"
#include "tasks/grades/ThirdGradeSimpleFractionsManager.h"
#include "tasks/grades/ThirdGradeSimpleFractionsRenderer.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Short names for the operand colours, so expected colour vectors read as {N, R}; a 0 in those
// vectors stands for a clear part.
constexpr int N = Operand::COLOR_NORMAL;
constexpr int R = Operand::COLOR_RED;
constexpr int G = Operand::COLOR_GREEN;

class ThirdGradeSimpleFractionsTest : public FractionAnswerFixture<ThirdGradeSimpleFractionsManager> {
protected:
    // 6/8 = ?/? (3/4 expanded by 2) at range 0.
    void startSixEighths(int mode = 85)
    {
        // Range 0 with three scripted draws, used in this order by the first task, so the shown
        // fraction is fixed rather than random.
        startLevel(mode, 0,
                   std::make_shared<ScriptedRandomSource>(
                       std::vector<double>{drawFor(4, 2, 5), drawFor(3, 1, 3), drawFor(2, 2, 2)}));
    }

    // The colours of the written numerator and denominator (0: nothing drawn).
    std::vector<int> colours() const
    {
        std::vector<int> result;
        for (const auto& part : {renderer->mRFracTopOperand, renderer->mRFracBottomOperand}) {
            // A clear part counts as 0, so an erased or never-written part is told apart from one
            // drawn in the normal colour.
            result.push_back(part->mClear ? 0 : part->mCurrentColor);
        }
        return result;
    }
};

using Shown = std::pair<int, int>;

} // namespace

// Only 3/4 exactly is right: the equal but unreduced 6/8 and 12/16 are wrong, and so is the
// swapped 4/3, in both modes.
TEST_F(ThirdGradeSimpleFractionsTest, OnlyTheExactLowestTermsAreRight)
{
    const struct {
        const char *top, *bottom;
        bool right;
    } cases[] = {
        {"3", "4", true},
        {"6", "8", false},
        {"12", "16", false},
        {"4", "3", false},
    };
    // Each case restarts the level, so no colour or written part is left over from the case
    // before.
    for (int mode : {85, 186}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(mode) + ": " + c.top + "/" + c.bottom);
            startSixEighths(mode);
            // Guards the scripted start: if 6/8 were not shown, the cases would test some other
            // task.
            EXPECT_TRUE(manager->mLeftFraction.compareExact(6, 8, 0));
            write(TOP, c.top);
            write(BOTTOM, c.bottom);
            // Writing alone does not judge; only close() does, so both parts stay normal here.
            EXPECT_EQ(colours(), (std::vector<int>{N, N})) << "not judged while a board is open";
            EXPECT_EQ(manager->answerIsRight(), c.right);
            EXPECT_EQ(close(), c.right);
            // A judgement colours both parts alike: {G, G} when right, {R, R} when wrong.
            EXPECT_EQ(colours(), (std::vector<int>(2, c.right ? G : R)));
        }
    }
    // Here the bottom is written first and the top as 03. After judging, the top shows only the
    // image for 3, so the leading zero is not redrawn.
    startSixEighths();
    write(BOTTOM, "4");
    write(TOP, "03");
    close();
    EXPECT_EQ(renderer->mRFracTopOperand->drawnImages(), std::vector<std::string>{"Img3R"})
        << "judged parts are redrawn from the stored numbers";
}

// Traces red through edits. A judgement with a part missing colours nothing, and a wrong pair
// turns both parts red. Rewriting one part resets only that part, and erasing a part clears it.
// Judging with a part missing takes away the red left on the other part.
TEST_F(ThirdGradeSimpleFractionsTest, RedStaysUntilTheNextJudgementAndAMissingPartJudgesNothingRed)
{
    startSixEighths();
    write(TOP, "3");
    EXPECT_FALSE(close());
    EXPECT_EQ(colours(), (std::vector<int>{N, 0})) << "a missing part colours nothing red";

    write(BOTTOM, "8");
    EXPECT_FALSE(close());
    EXPECT_EQ(colours(), (std::vector<int>{R, R}));
    write(TOP, "6");
    EXPECT_EQ(colours(), (std::vector<int>{N, R})) << "the other part stays red";
    erase(BOTTOM);
    EXPECT_EQ(colours(), (std::vector<int>{N, 0}));
    write(BOTTOM, "8");
    EXPECT_FALSE(close());
    // Erasing the top leaves the bottom red from the 6/8 judgement before it, until the next
    // close.
    erase(TOP);
    EXPECT_EQ(colours(), (std::vector<int>{0, R}));
    EXPECT_FALSE(close());
    EXPECT_EQ(colours(), (std::vector<int>{0, N})) << "an incomplete judgement takes the red away";
}

// An unreadable numerator replaces the written 3 with the question image and stays visible, but it
// is not entered. So closing with a bottom of 4 judges nothing, and both parts keep the normal
// colour.
TEST_F(ThirdGradeSimpleFractionsTest, AnUnreadableNumeratorIsDrawnButNotEntered)
{
    startSixEighths();
    write(TOP, "3");
    writeUnreadable(TOP);
    EXPECT_FALSE(manager->mCurrentAnswerTopEntered);
    EXPECT_EQ(renderer->mRFracTopOperand->drawnImages(), std::vector<std::string>{"ImgQuestion"});
    EXPECT_TRUE(renderer->mRFracTopOperand->visible());
    write(BOTTOM, "4");
    EXPECT_FALSE(close());
    EXPECT_EQ(colours(), (std::vector<int>{N, N}));
}

// The two play modes differ only in the height of the bar: 290 in the sling game, 350 otherwise.
// The left fraction hangs on its bar, and the equals sign sits 15 to the right of it, centred on
// the bar. The answer bar starts 15 past the equals sign.
TEST_F(ThirdGradeSimpleFractionsTest, TheAnswerBarKeepsItsPlaceAndGrowsWithTheWidestPart)
{
    for (bool sling : {false, true}) {
        SCOPED_TRACE(sling ? "sling game" : "other play modes");
        // The flag is set before startSixEighths, so the level is laid out under it.
        AppSettings::USE_FENDRIX = sling;
        startSixEighths();
        const double top = sling ? 290 : 350;
        const auto shownBar = renderer->shownSeparator(), bar = renderer->answerSeparator();
        const auto eq = renderer->equalsSign();
        const auto &topButton = *gameView->mBtnFracInputTop, &bottomButton = *gameView->mBtnFracInputBottom;
        EXPECT_EQ(shownBar->x(), 50);
        EXPECT_EQ(shownBar->y(), top);
        EXPECT_EQ(renderer->mLFracTopOperand->y(), top - renderer->mLFracTopOperand->height());
        EXPECT_EQ(renderer->mLFracBottomOperand->y(), top + shownBar->height());
        EXPECT_EQ(eq->x(), 50 + shownBar->width() + 15);
        EXPECT_DOUBLE_EQ(eq->y() + eq->height() / 2, top + shownBar->height() / 2) << "centred on the bar";
        const double answerX = eq->x() + eq->width() + 15;
        EXPECT_EQ(bar->x(), answerX);
        EXPECT_EQ(bar->y(), top);
        // An empty answer bar is 103 wide; the top button sits 117 above the bar and the bottom
        // button 14 below it.
        EXPECT_EQ(bar->width(), 103);
        EXPECT_EQ(topButton.x(), answerX);
        EXPECT_EQ(topButton.y(), top - 117);
        EXPECT_EQ(bottomButton.y(), top + bar->height() + 14);
        EXPECT_TRUE(topButton.visible() && bottomButton.visible());
        EXPECT_FALSE(gameView->mBtnFracInputLeft->visible()) << "no whole part";

        // A six-digit numerator widens the bar to its own width, while the bar's left edge stays
        // put. The top button moves to the right of the written part. The empty denominator still
        // counts as 103 wide for centring, so a bar 200 wide puts the bottom button at answerX +
        // 48.5.
        write(TOP, "123456");
        const auto numerator = renderer->mRFracTopOperand;
        EXPECT_EQ(bar->x(), answerX) << "the bar stays";
        EXPECT_EQ(bar->width(), numerator->width());
        EXPECT_EQ(numerator->x(), answerX);
        EXPECT_EQ(numerator->y(), renderer->mLFracTopOperand->y());
        EXPECT_EQ(topButton.x(), answerX + bar->width()) << "right of the written part";
        EXPECT_EQ(bottomButton.x(), answerX + (bar->width() - 103) / 2) << "an empty part counts 103 wide";
        write(BOTTOM, "4");
        const auto denominator = renderer->mRFracBottomOperand;
        EXPECT_EQ(denominator->x(), answerX + (bar->width() - denominator->width()) / 2);
        EXPECT_EQ(denominator->y(), renderer->mLFracBottomOperand->y());
        // Erasing the top hides it and shrinks the bar back to 103.
        erase(TOP);
        EXPECT_EQ(bar->width(), 103);
        EXPECT_FALSE(numerator->visible());
    }
}

// Range 0 (and the ranges without bounds of their own) has exactly 14
// tasks; every range shows a fraction that is not in lowest terms and
// expects it in lowest terms, and no task returns within three.
class ThirdGradeSimpleFractionsSweepTest : public ThirdGradeSimpleFractionsTest,
                                           public ::testing::WithParamInterface<int> {};

// For each range, a thousand seeded tasks must show t/b with 1 <= t < b <= the range's largest
// denominator (20, 50 or 100, else 10). The fraction must share a factor and must equal the
// lowest-terms fraction by cross-multiplying; for example 6/8 against 3/4 gives 6 * 4 = 3 * 8 =
// 24.
TEST_P(ThirdGradeSimpleFractionsSweepTest, ThousandTasksExpandALowestFractionWithinTheRange)
{
    const int range = GetParam();
    const int largest = range == 1 ? 20 : range == 2 ? 50 : range == 3 ? 100 : 10;
    // The seed range + 1 gives each range its own fixed sequence.
    startLevel(186, range, std::make_shared<SeededRandomSource>(range + 1));
    RecentKeys lastThree(3);
    std::set<Shown> seen;
    for (int i = 0; i < 1000; ++i) {
        if (i > 0) {
            // The first task comes from startLevel; later ones are generated directly.
            manager->step3GenerateTask();
        }
        const int t = static_cast<int>(manager->mLeftFraction.mValueTop);
        const int b = static_cast<int>(manager->mLeftFraction.mValueBottom);
        const int lt = static_cast<int>(manager->mRightFraction.mValueTop);
        const int lb = static_cast<int>(manager->mRightFraction.mValueBottom);
        const std::string task =
            std::to_string(t) + "/" + std::to_string(b) + " = " + std::to_string(lt) + "/" + std::to_string(lb);
        ASSERT_TRUE(b <= largest && t >= 1 && t < b) << task;
        ASSERT_GT(std::gcd(t, b), 1) << task << ": already in lowest terms";
        ASSERT_EQ(std::gcd(lt, lb), 1) << task;
        ASSERT_EQ(t * lb, lt * b) << task;
        // The whole parts of the two fractions must add to zero.
        ASSERT_EQ(manager->mLeftFraction.mValueLeft + manager->mRightFraction.mValueLeft, 0);
        // RecentKeys remembers the last three shown fractions, and addIsRepeat reports a fraction
        // already among them.
        ASSERT_FALSE(
            lastThree.addIsRepeat(RepeatKey{manager->mLeftFraction.mValueTop, manager->mLeftFraction.mValueBottom}))
            << "repeat of " << task;
        seen.insert({t, b});
    }
    // At range 0 and ranges 4 and 5, the thousand tasks must cover exactly the fourteen fractions
    // below 1 with a denominator up to 10 that are not in lowest terms, and no others.
    if (range == 0 || range >= 4) {
        const std::set<Shown> all{{2, 4}, {3, 6}, {4, 8}, {5, 10}, {2, 6},  {3, 9},  {4, 6},
                                  {6, 9}, {2, 8}, {6, 8}, {2, 10}, {4, 10}, {6, 10}, {8, 10}};
        EXPECT_EQ(seen, all);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRange, ThirdGradeSimpleFractionsSweepTest, ::testing::Range(0, 6));

// Mode 83 is outside this manager's modes. With no scripted draws, asking for the next task must
// still return and must leave the do-not-repeat list empty.
TEST_F(ThirdGradeSimpleFractionsTest, AModeOfAnotherFamilyDrawsNothingAndDoesNotHang)
{
    startLevel(83, 0, std::make_shared<ScriptedRandomSource>(std::vector<double>{}));
    gameView->setNextTask();
    EXPECT_TRUE(manager->dontRepeatList().empty());
}
