/*
 * Tests the third-grade fraction addition (83) and subtraction (84) levels through the
 * fraction-answer fixture. Scripted draws pin single tasks to check which written forms of the
 * result close as right and how the answer inputs are laid out. A parameterised sweep then runs
 * seeded levels for every mode and range over a thousand tasks each. It checks that each result is
 * exact, proper and in lowest terms, and that it does not recur within four tasks.
 */
#include "tasks/FractionAnswerFixture.h"
#include "tasks/RecentKeys.h"
#include "tasks/ScriptedRandomSource.h"

#include "platform/Bitmap.h"
#include "platform/SimpleButton.h"
#include "tasks/SeededRandomSource.h"
#include "tasks/grades/ThirdGradeFractionsManager.h"
#include "tasks/grades/ThirdGradeFractionsRenderer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int ADDITION = 83;
constexpr int SUBTRACTION = 84;

class ThirdGradeFractionsTest : public FractionAnswerFixture<ThirdGradeFractionsManager> {
protected:
    // Does what the level screen does on a tap, then shows the task so the renderer's inputs and
    // operands are placed before any assertion reads them.
    void start(int mode, int range, int taskType, std::vector<double> draws)
    {
        app->mGameEngine->setGameTaskRange(range);
        manager->setRandomSource(std::make_shared<ScriptedRandomSource>(std::move(draws)));
        manager->step2Start(mode, taskType);
        renderer->step5ShowTask();
    }
};

} // namespace

TEST_F(ThirdGradeFractionsTest, AnyFormOfTheResultIsRight)
{
    // 5/9 + 7/9 at the largest range, 2/6 + 1/6 and 5/8 − 1/8 at the smallest.
    const std::vector<double> sumAboveOne{drawFor(9, 2, 100), drawFor(5, 1, 8), drawFor(7, 1, 8)};
    // These draws give 2/6 + 1/6 = 3/6, so the expected 1/2 is the reduced form and 3/6 is also
    // accepted.
    const std::vector<double> sumBelowOne{drawFor(6, 3, 10), drawFor(2, 1, 4), drawFor(1, 1, 3)};
    // These draws give 5/8 - 1/8 = 4/8, reduced to 1/2. The wrong writing 5/8 is the left operand
    // itself.
    const std::vector<double> difference{drawFor(8, 3, 10), drawFor(5, 2, 7), drawFor(1, 1, 4)};
    const struct {
        int mode, range;
        const std::vector<double>& draws;
        Fraction expected;
        // The right writings of 5/9 + 7/9 = 12/9 are 1 1/3, 1 3/9, 4/3 and 12/9, so mixed,
        // improper, reduced and unreduced forms all count. The wrong 1/3 drops the whole part.
        std::vector<std::vector<std::string>> right; // whole part, numerator, denominator ("" none)
        std::vector<std::string> wrong;
    } cases[] = {
        {ADDITION,
         3,
         sumAboveOne,
         Fraction(1, 3, 1),
         {{"1", "1", "3"}, {"1", "3", "9"}, {"", "4", "3"}, {"", "12", "9"}},
         {"", "1", "3"}},
        {ADDITION, 0, sumBelowOne, Fraction(1, 2), {{"", "1", "2"}, {"", "3", "6"}}, {"", "2", "6"}},
        {SUBTRACTION, 0, difference, Fraction(1, 2), {{"", "1", "2"}, {"", "4", "8"}}, {"", "5", "8"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " range " + std::to_string(c.range));
        auto writings = c.right;
        writings.push_back(c.wrong);
        for (std::size_t i = 0; i < writings.size(); ++i) {
            const auto& w = writings[i];
            // The level is restarted for every writing, so each attempt answers a fresh task built
            // from the same draws.
            start(c.mode, c.range, 0, c.draws);
            const Fraction& result = manager->mResultFraction;
            // The stored result is already reduced with the whole part split off: 12/9 is held as
            // whole 1, top 1, bottom 3.
            EXPECT_TRUE(result.compareExact(c.expected.mValueTop, c.expected.mValueBottom, c.expected.mValueLeft));
            if (!w[0].empty())
                write(WHOLE, w[0]);
            write(TOP, w[1]);
            write(BOTTOM, w[2]);
            // close reports whether the answer was taken. The first c.right.size() writings must
            // pass and the appended wrong one must fail.
            EXPECT_EQ(close(), i < c.right.size()) << w[0] << " " << w[1] << "/" << w[2];
        }
    }
}

// The result is asked whatever task type the level screen passes; only the
// largest range of the addition asks for a whole part.
TEST_F(ThirdGradeFractionsTest, TheResultIsAskedAndTakesAWholePartOnlyWhenASumCanReachOne)
{
    AppSettings::USE_FENDRIX = false;
    const struct {
        int mode, range;
        std::vector<double> draws;
        bool withWholePart;
    } cases[] = {
        {SUBTRACTION, 3, {drawFor(8, 3, 100), drawFor(5, 2, 7), drawFor(1, 1, 4)}, false},
        {ADDITION, 2, {drawFor(6, 3, 50), drawFor(2, 1, 4), drawFor(1, 1, 3)}, false},
        {ADDITION, 3, {drawFor(9, 2, 100), drawFor(5, 1, 8), drawFor(7, 1, 8)}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " range " + std::to_string(c.range));
        // A left-operand task type is passed on purpose: the result must still be the place asked.
        start(c.mode, c.range, TaskManagerSkeleton::TASK_TYPE_LEFT_OPERAND, c.draws);
        const auto answer = renderer->answerParts();
        const auto eq = renderer->equalsSign();
        const auto& wholeButton = *gameView->mBtnFracInputLeft;
        EXPECT_EQ(&answer.bar, renderer->answerSeparator().get());
        EXPECT_EQ(renderer->mWithLeftInput, c.withWholePart);
        EXPECT_EQ(wholeButton.visible(), c.withWholePart);
        // The whole-part button sits 15 to the right of the equals sign. The answer bar starts at
        // the button's x when there is no whole part and 103 + 15 further right when there is.
        EXPECT_EQ(wholeButton.x(), eq->x() + eq->width() + 15);
        EXPECT_EQ(answer.bar.x(), wholeButton.x() + (c.withWholePart ? 103 + 15 : 0));
        EXPECT_EQ(answer.bar.y(), renderer->leftSeparator()->y());
        // The numerator input sits 103 + 14 above the bar, and the denominator input 14 below its
        // bottom edge.
        EXPECT_EQ(gameView->mBtnFracInputTop->y(), answer.bar.y() - 103 - 14);
        EXPECT_EQ(gameView->mBtnFracInputBottom->y(), answer.bar.y() + answer.bar.height() + 14);
        EXPECT_TRUE(renderer->mLFracTopOperand->visible() && renderer->mRFracBottomOperand->visible());
        // Operands are shown as plain fractions, without whole-part fields.
        EXPECT_FALSE(renderer->mLFracLeftOperand->visible() || renderer->mRFracLeftOperand->visible());
    }
}

TEST_F(ThirdGradeFractionsTest, AModeOfAnotherFamilyDrawsNothingAndDoesNotHang)
{
    // Mode 85 belongs to another family: with an empty script the start must return, and an empty
    // repeat list shows no task was recorded.
    start(85, 0, 0, {});
    EXPECT_TRUE(manager->dontRepeatList().empty());
}

// Seeded levels: each result is the exact sum or difference in lowest
// terms, sums stay below 1 except at the largest range, and no result
// returns within four tasks.
class ThirdGradeFractionsSweepTest : public ThirdGradeFractionsTest,
                                     public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(ThirdGradeFractionsSweepTest, ThousandTasksAreExactInLowestTermsAndNeverRepeatTheLastFour)
{
    using Int = std::int64_t;
    const auto [mode, range] = GetParam();
    // The largest denominator allowed at each range. Ranges 0, 4 and 5 all share 10.
    const Int maxD = range == 1 ? 20 : range == 2 ? 50 : range == 3 ? 100 : 10;
    app->mGameEngine->setGameTaskRange(range);
    // The seed mode * 10 + range gives 832 for addition at range 2, so every pair replays the same
    // tasks and differs from the others.
    manager->setRandomSource(std::make_shared<SeededRandomSource>(mode * 10 + range));
    manager->step2Start(mode, TaskManagerSkeleton::TASK_TYPE_ALL);
    RecentKeys lastFour(4);
    for (int i = 0; i < 1000; ++i) {
        // The first task is produced by step2Start itself.
        if (i > 0) {
            manager->step3GenerateTask();
        }
        const Fraction &l = manager->mLOperandFraction, &r = manager->mROperandFraction,
                       &res = manager->mResultFraction;
        // Converted to integers so the cross-multiplication below is exact and std::gcd can be
        // used.
        const Int d = static_cast<Int>(l.mValueBottom), t1 = static_cast<Int>(l.mValueTop),
                  t2 = static_cast<Int>(r.mValueTop);
        const Int w = static_cast<Int>(res.mValueLeft), top = static_cast<Int>(res.mValueTop),
                  bottom = static_cast<Int>(res.mValueBottom);
        const std::string task = std::to_string(t1) + "/" + std::to_string(d) + (mode == ADDITION ? " + " : " - ") +
                                 std::to_string(t2) + "/" + std::to_string(d) + " = " + std::to_string(w) + " " +
                                 std::to_string(top) + "/" + std::to_string(bottom);
        ASSERT_EQ(r.mValueBottom, d) << task;
        ASSERT_TRUE(d >= 2 && d <= maxD && t1 >= 1 && t1 < d && t2 >= 1 && t2 < d) << task;
        ASSERT_EQ(l.mValueLeft + r.mValueLeft, 0) << task;
        // Cross-multiplying checks that w + top/bottom equals (t1 ± t2)/d. For 5/9 + 7/9 it gives
        // (1*3 + 1)*9 = 36 = 12*3.
        ASSERT_EQ((w * bottom + top) * d, (mode == ADDITION ? t1 + t2 : t1 - t2) * bottom) << task;
        // A zero numerator is allowed only when the sum is exactly one, such as 4/9 + 5/9, and is
        // then stored as whole 1. A zero difference fails.
        ASSERT_TRUE(top > 0 || (top == 0 && w == 1)) << task;
        // The result must be proper and in lowest terms. A numerator of 1 needs no gcd check.
        ASSERT_TRUE(top < bottom && (top < 2 || std::gcd(top, bottom) == 1)) << task;
        ASSERT_TRUE(w == 0 || (mode == ADDITION && range == 3)) << task;
        ASSERT_EQ(renderer->mWithLeftInput, mode == ADDITION && range == 3);
        ASSERT_EQ(manager->askedPlace(), TaskManagerSkeleton::TASK_TYPE_RESULT);
        // Keys on the reduced result, so 2/6 + 1/6 and 1/8 + 3/8 count as a repeat of each other.
        ASSERT_FALSE(lastFour.addIsRepeat(RepeatKey{res.mValueLeft, res.mValueTop, res.mValueBottom}))
            << "repeat of " << task;
    }
}

// Runs both modes against ranges 0 to 5, which makes twelve instances. Range excludes its end, so
// 6 is not run.
INSTANTIATE_TEST_SUITE_P(EveryModeAndRange, ThirdGradeFractionsSweepTest,
                         ::testing::Combine(::testing::Values(ADDITION, SUBTRACTION), ::testing::Range(0, 6)));
