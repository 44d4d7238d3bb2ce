/*
 * Checks the task that combines a proper fraction or mixed number with a whole number N, using
 * FractionAnswerFixture for startLevel, write, close and the WHOLE, TOP and BOTTOM boards.
 * Scripted draws pin single tasks: the reduced result and its accepted writings, the inputs and
 * layout when no whole part is asked, the operand order on the row, and the merging of tasks with
 * equal results. A parameterised sweep runs seeded levels of each mode and range for a thousand
 * tasks.
 */
#include "FractionAnswerFixture.h"
#include "RecentKeys.h"
#include "ScriptedRandomSource.h"
#include "platform/Bitmap.h"
#include "platform/SimpleButton.h"
#include "tasks/FractionsWholeNumbersManager.h"
#include "tasks/FractionsWholeNumbersRenderer.h"
#include "tasks/SeededRandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <tuple>
#include <vector>

namespace {

using FractionsWholeNumbersTest = FractionAnswerFixture<FractionsWholeNumbersManager>;

// The draws of one task: the coin (of the modes that toss one), the whole
// part (of the modes that draw one, up to maxWhole), the denominator B of
// 2..maxB, the numerator T, the whole number N of 2..maxN.
std::vector<double> draws(std::optional<double> coin, std::optional<std::pair<int, int>> whole, int B, int maxB, int T,
                          int N, int maxN)
{
    // The coin and the whole part are pushed only when given, for the modes that draw them. T
    // comes from 1..B−1, so the fraction is proper.
    std::vector<double> result;
    if (coin)
        result.push_back(*coin);
    if (whole)
        result.push_back(drawFor(whole->first, 0, whole->second));
    result.push_back(drawFor(B, 2, maxB));
    result.push_back(drawFor(T, 1, B - 1));
    result.push_back(drawFor(N, 2, maxN));
    return result;
}

} // namespace

TEST_F(FractionsWholeNumbersTest, EdgeCasesExpectTheReducedResultAndAcceptItsForms)
{
    // Worked cases: 174 gives 3/4 ÷ 2 = 3/8; 175 gives 6 ÷ 2/3 = 9; 141 gives 5/7 × 3 = 15/7; 171
    // gives 2 1/3 × 4 = 28/3 = 9 1/3; 192 gives 49 49/50 × 50 = 2499; 194 gives 1 1/2 ÷ 3 = 1/2;
    // 169 gives 3/5 × 2 = 6/5 = 1 1/5.
    const struct {
        int mode, range;
        std::vector<double> draws;
        Fraction expected;
        std::vector<std::vector<std::string>> rightWritings; // whole part, numerator, denominator ("" none)
    } cases[] = {
        {174, 0, draws(std::nullopt, std::nullopt, 4, 6, 3, 2, 6), Fraction(3, 8), {{"", "3", "8"}}},
        {175, 1, draws(std::nullopt, std::nullopt, 3, 10, 2, 6, 10), Fraction(9, 1), {{"9", "", ""}, {"", "18", "2"}}},
        {141,
         0,
         draws(0.2, std::nullopt, 7, 10, 5, 3, 9),
         Fraction(15, 7),
         {{"", "15", "7"}, {"2", "1", "7"}, {"", "30", "14"}}},
        {171, 1, draws(0.2, std::pair{2, 9}, 3, 10, 1, 4, 10), Fraction(28, 3), {{"9", "1", "3"}, {"", "28", "3"}}},
        {192, 3, draws(0.9, std::pair{49, 49}, 50, 50, 49, 50, 50), Fraction(2499, 1), {{"2499", "", ""}}},
        {194, 2, draws(std::nullopt, std::pair{1, 19}, 2, 20, 1, 3, 20), Fraction(1, 2), {{"", "1", "2"}}},
        {169, 0, draws(0.7, std::nullopt, 5, 6, 3, 2, 6), Fraction(6, 5), {{"1", "1", "5"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        for (const auto& writing : c.rightWritings) {
            // Each writing gets its own level from the same script, so each is judged against a
            // fresh copy of the same task.
            startLevel(c.mode, c.range, std::make_shared<ScriptedRandomSource>(c.draws));
            // The stored result is the reduced improper fraction with whole part 0, whatever form
            // is written.
            EXPECT_TRUE(manager->mResultFraction.compareExact(c.expected.mValueTop, c.expected.mValueBottom, 0))
                << manager->mResultFraction.mValueTop << "/" << manager->mResultFraction.mValueBottom;
            // An empty entry leaves that board unwritten, so a result of 9 is written on the
            // whole-part board alone.
            if (!writing[0].empty())
                write(WHOLE, writing[0]);
            if (!writing[1].empty())
                write(TOP, writing[1]);
            if (!writing[2].empty())
                write(BOTTOM, writing[2]);
            EXPECT_TRUE(close()) << writing[0] << " " << writing[1] << "/" << writing[2];
        }
    }
}

TEST_F(FractionsWholeNumbersTest, DividingAFractionAsksNoWholePartAndTheAnswerTakesItsPlace)
{
    // For 3/4 ÷ 2 only numerator and denominator are asked, and the answer's bar takes the x of
    // the whole-part button.
    startLevel(174, 0, std::make_shared<ScriptedRandomSource>(draws(std::nullopt, std::nullopt, 4, 6, 3, 2, 6)));
    EXPECT_FALSE(renderer->mWithLeftInput);
    EXPECT_FALSE(gameView->mBtnFracInputLeft->visible());
    EXPECT_TRUE(gameView->mBtnFracInputTop->visible() && gameView->mBtnFracInputBottom->visible());
    const auto bar = renderer->answerSeparator();
    EXPECT_EQ(bar->x(), gameView->mBtnFracInputLeft->x()) << "no room for a whole part";
    EXPECT_FALSE(renderer->mLFracLeftOperand->visible()) << "a whole part of 0 is not shown";
    EXPECT_LT(renderer->separator()->x(), renderer->operatorSign()->x()) << "the fraction stands first";

    // Writing the numerator leaves the answer's bar in place.
    write(TOP, "3");
    EXPECT_EQ(bar->x(), gameView->mBtnFracInputLeft->x());
    // With step 5 told not to enable the input buttons, the new task must still keep the
    // whole-part input out and the numerator input in.
    gameView->mDontEnableFracInputButtonsOnStep5 = true;
    manager->setRandomSource(std::make_shared<SeededRandomSource>(1));
    gameView->setNextTask();
    renderer->step5ShowTask();
    EXPECT_FALSE(gameView->mShowFracInputLeftOnEnableAnswerInput);
    EXPECT_TRUE(gameView->mShowFracInputTopOnEnableAnswerInput);
}

TEST_F(FractionsWholeNumbersTest, TheTaskReadsLeftToRightInEitherOrder)
{
    AppSettings::USE_FENDRIX = true;
    // 2 1/3 × 4 with the fraction first (coin 0.2), then 4 × 2 1/3 (coin 0.9).
    for (double coin : {0.2, 0.9}) {
        // The operands are 2 1/3 and 4. The coin alone sets the order: the fraction comes first
        // below 0.5, and 4 comes first above it.
        startLevel(171, 0, std::make_shared<ScriptedRandomSource>(draws(coin, std::pair{2, 5}, 3, 6, 1, 4, 6)));
        const auto whole = renderer->mLFracLeftOperand, op = renderer->operatorSign(), n = renderer->operand2(),
                   eq = renderer->equalsSign();
        const auto bar = renderer->separator();
        EXPECT_EQ(manager->mSwapOperatorsOrder, coin > 0.5);
        EXPECT_EQ(op->drawnImages().size(), 1u);
        EXPECT_EQ(n->drawnImages(), std::vector<std::string>{"Img4"});
        EXPECT_TRUE(whole->visible());
        for (const auto& part : {whole, op, n, eq}) {
            EXPECT_EQ(part->y(), 250);
        }
        const double barWidth = bar->width();
        // Pieces stand 15 apart, except that the bar follows the whole part with no gap. In both
        // orders the whole-part input starts 15 past the equals sign, and the answer's bar is
        // level with the task's bar.
        if (coin < 0.5) {
            EXPECT_EQ(whole->x(), 50);
            EXPECT_EQ(bar->x(), 50 + whole->width());
            EXPECT_EQ(op->x(), bar->x() + barWidth + 15);
            EXPECT_EQ(n->x(), op->x() + op->width() + 15);
            EXPECT_EQ(eq->x(), n->x() + n->width() + 15);
        } else {
            EXPECT_EQ(n->x(), 50);
            EXPECT_EQ(op->x(), 50 + n->width() + 15);
            EXPECT_EQ(whole->x(), op->x() + op->width() + 15);
            EXPECT_EQ(eq->x(), whole->x() + whole->width() + barWidth + 15);
        }
        EXPECT_EQ(gameView->mBtnFracInputLeft->x(), eq->x() + eq->width() + 15);
        EXPECT_EQ(renderer->answerSeparator()->y(), bar->y());
    }
}

// 2/3 × 3 and 1/2 × 4 are both 2/1: the second is a repeat of the first.
TEST_F(FractionsWholeNumbersTest, TasksWithEqualReducedResultsAreOneTask)
{
    // First 2/3 × 3 = 2/1. Then 1/2 × 4 = 2/1 again, so it is drawn over. Then 1/5 × 2 = 2/5. All
    // three scripts are used up, and nothing more is drawn.
    std::vector<double> script = draws(0.2, std::nullopt, 3, 6, 2, 3, 6);
    for (const auto& next : {draws(0.9, std::nullopt, 2, 6, 1, 4, 6), draws(0.2, std::nullopt, 5, 6, 1, 2, 6)}) {
        script.insert(script.end(), next.begin(), next.end());
    }
    auto random = std::make_shared<ScriptedRandomSource>(script);
    startLevel(169, 0, random);
    EXPECT_TRUE(manager->mResultFraction.compareExact(2, 1, 0));
    gameView->setNextTask();
    EXPECT_TRUE(manager->mResultFraction.compareExact(2, 5, 0));
    // The swap flag keeps the rejected draw's coin of 0.9, not the 0.2 of the task that replaced
    // it.
    EXPECT_TRUE(manager->mSwapOperatorsOrder) << "the coin of the rejected draw keeps the whole number first";
    EXPECT_EQ(random->used(), random->scripted());
}

// Seeded levels of every mode at each range that changes its bounds: the
// result is the exact value of the task in lowest terms, the operands stay in
// bounds, the order follows the mode, and no result returns within four.
class FractionsWholeNumbersSweepTest : public FractionsWholeNumbersTest,
                                       public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(FractionsWholeNumbersSweepTest, ThousandTasksGiveTheExactReducedResultAndNeverRepeatTheLastFour)
{
    const auto [mode, range] = GetParam();
    // The largest denominator M is 10 at range 0 and 20 above in mode 141. In the other modes it
    // is 6, 10 and 20 for ranges 0 to 2 and 50 at range 3, which only 192 and 194 reach.
    const int M = mode == 141                ? (range == 0 ? 10 : 20)
                  : range == 0               ? 6
                  : range == 1               ? 10
                  : range == 2 || mode < 192 ? 20
                                             : 50;
    // N goes up to 9 in 141 and up to M elsewhere. Only 171 and the modes from 192 draw a whole
    // part, up to M − 1.
    const int maxN = mode == 141 ? 9 : M;
    const int maxWhole = mode == 171 || mode >= 192 ? M - 1 : 0;
    // Each mode and range pair gets its own seed, for example 1923 for 192 at range 3.
    startLevel(mode, range, std::make_shared<SeededRandomSource>(mode * 10 + range));
    RecentKeys lastFour(4);
    int swapped = 0;
    for (int i = 0; i < 1000; ++i) {
        if (i > 0) {
            manager->step3GenerateTask();
        }
        const Fraction& op = manager->mLOperandFraction;
        const long long W = static_cast<long long>(op.mValueLeft), T = static_cast<long long>(op.mValueTop),
                        B = static_cast<long long>(op.mValueBottom), N = static_cast<long long>(manager->mNumOperand2);
        const Fraction& r = manager->mResultFraction;
        const long long top = static_cast<long long>(r.mValueTop), bottom = static_cast<long long>(r.mValueBottom);
        const std::string task = std::to_string(W) + " " + std::to_string(T) + "/" + std::to_string(B) + " op " +
                                 std::to_string(N) + " = " + std::to_string(top) + "/" + std::to_string(bottom);
        ASSERT_TRUE(B >= 2 && B <= M && T >= 1 && T < B && N >= 2 && N <= maxN && W >= 0 && W <= maxWhole) << task;
        ASSERT_EQ(r.mValueLeft, 0) << task;
        ASSERT_EQ(std::gcd(top, bottom), 1) << task << " is not in lowest terms";
        // n1 is the operand's numerator in improper form, and each check cross-multiplies to avoid
        // float division. For example, 2 1/3 × 4 has n1 = 1 + 2 × 3 = 7 and result 28/3, and 28 ×
        // 3 = 7 × 4 × 3.
        const long long n1 = T + W * B;
        // 174 and 194 divide the operand by N, 175 divides N by the operand, and the other modes
        // multiply.
        if (mode == 174 || mode == 194) {
            ASSERT_EQ(top * B * N, n1 * bottom) << task;
        } else if (mode == 175) {
            ASSERT_EQ(top * n1, N * B * bottom) << task;
        } else {
            ASSERT_EQ(top * B, n1 * N * bottom) << task;
        }
        ASSERT_EQ(renderer->mWithLeftInput, mode != 174);
        swapped += manager->mSwapOperatorsOrder ? 1 : 0;
        // Keyed by the reduced result, so two tasks with equal results within four count as a
        // repeat.
        const RepeatKey key{r.mValueLeft, r.mValueTop, r.mValueBottom};
        ASSERT_FALSE(lastFour.addIsRepeat(key)) << "repeat of " << task;
    }
    // 174 and 194 never put N first and 175 always does, while the coin modes must swap between
    // 400 and 650 times out of 1000.
    if (mode == 174 || mode == 194) {
        EXPECT_EQ(swapped, 0);
    } else if (mode == 175) {
        EXPECT_EQ(swapped, 1000);
    } else {
        EXPECT_TRUE(swapped > 400 && swapped < 650) << swapped;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryModeAndRange, FractionsWholeNumbersSweepTest,
                         ::testing::Values(std::tuple{141, 0}, std::tuple{141, 1}, std::tuple{169, 0},
                                           std::tuple{169, 1}, std::tuple{169, 2}, std::tuple{171, 0},
                                           std::tuple{171, 1}, std::tuple{171, 2}, std::tuple{174, 0},
                                           std::tuple{174, 1}, std::tuple{174, 2}, std::tuple{175, 0},
                                           std::tuple{175, 1}, std::tuple{175, 2}, std::tuple{192, 0},
                                           std::tuple{192, 1}, std::tuple{192, 2}, std::tuple{192, 3},
                                           std::tuple{194, 0}, std::tuple{194, 1}, std::tuple{194, 2},
                                           std::tuple{194, 3}));
