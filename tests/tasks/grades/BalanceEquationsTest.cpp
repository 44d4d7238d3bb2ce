/*
 * Tests the balance-equation manager, whose task is two expressions a op b = c op d with one of
 * the four numbers asked. Scripted draws pin the exact order in which an attempt uses random
 * values, and the sign shown on both sides. Four numbers set by hand check how answers are judged
 * and coloured for each asked place. A mode of the other family must log and leave the numbers
 * unset. A seeded sweep checks, for each mode and range, that the sides balance, the numbers stay
 * in bounds, no task repeats one of the last three, and each place is asked about equally often.
 */
#include "GradeFamilyFixture.h"

#include "platform/LogCapture.h"
#include "tasks/Operand.h"
#include "tasks/ScriptedRandomSource.h"
#include "tasks/SeededRandomSource.h"
#include "tasks/grades/BalanceEquationsFamily.h"
#include "tasks/grades/BalanceEquationsManager.h"
#include "tasks/grades/BalanceEquationsRenderer.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <deque>
#include <ostream>
#include <string>
#include <vector>

namespace {

using M = BalanceEquationsManager;

// Returns the numbers in display order a, b, c, d, so index i is the number asked when mTaskType
// is i, as the answer test relies on.
std::array<double, 4> numbers(const M& m)
{
    return {m.mNumLeftOperand1, m.mNumLeftOperand2, m.mNumRightOperand1, m.mNumRightOperand2};
}

using BalanceEquationsTest = GradeFamilyFixture<BalanceEquationsManager>;

} // namespace

// Each case starts range 0 with task type 2 configured, yet expects task types 1, 3 and 0, so the
// asked place comes from the draws and not from the configured type.
TEST_F(BalanceEquationsTest, EachAttemptDrawsPairsSideSwapAndAskedPlaceInOrder)
{
    // One scripted level: the family to install, the mode, the draws in the order they are used,
    // the expected a, b, c, d, the expected asked place and the operator image shown on both
    // sides.
    const struct {
        const BalanceEquationsFamily& family;
        int mode;
        std::vector<double> draws;
        std::array<double, 4> numbers;
        int taskType;
        const char* sign;
    } cases[] = {
        // 9 - 5 and 9 - 5 again: equal minuends are drawn anew; then 7 - 3, the first pair left, b asked.
        {BalanceEquationsFamily::secondGrade(),
         120,
         {0.84, 0.55, 0.7, 0.84, 0.55, 0.4, 0.51, 0.3},
         {9, 5, 7, 3},
         1,
         "ImgMinus"},
        // 4 + 7 and 4 + 7: the same pair may stand on both sides; d asked.
        {BalanceEquationsFamily::thirdGrade(), 121, {0.11, 0.21, 0.35, 0.5, 0.99}, {4, 7, 4, 7}, 3, "ImgPlus"},
        // 25 + 20 = 45 is above the bound 30: the third number from 15 to 30; the sides swapped, a asked.
        {BalanceEquationsFamily::thirdGrade(), 121, {0.81, 0.64, 0.0, 0.2, 0.0}, {15, 30, 25, 20}, 0, "ImgPlus"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.family.managerName) + ", mode " + std::to_string(c.mode));
        install(c.family);
        auto random = std::make_shared<ScriptedRandomSource>(c.draws);
        startLevel(c.mode, 2, 0, random);
        EXPECT_EQ(numbers(*manager), c.numbers);
        EXPECT_EQ(manager->mTaskType, c.taskType);
        // Parts 1 and 5 are the two operator parts; both must show the case's sign.
        EXPECT_EQ(parts()[1]->drawnImages(), std::vector<std::string>{c.sign});
        EXPECT_EQ(parts()[5]->drawnImages(), std::vector<std::string>{c.sign});
        // Every scripted draw must be used and none left over, so an extra or missing draw in the
        // attempt order fails the case.
        EXPECT_EQ(random->used(), random->scripted());
    }
}

// 15 - 12 = 13 - 10 balances at 3. For each place, 21 is none of the four numbers and so is always
// wrong.
TEST_F(BalanceEquationsTest, TheAskedNumberIsRightAndGreenAnyOtherWrongAndRed)
{
    install(BalanceEquationsFamily::secondGrade());
    startLevel(120, 0, 1, std::make_shared<SeededRandomSource>(1));
    manager->mNumLeftOperand1 = 15;
    manager->mNumLeftOperand2 = 12;
    manager->mNumRightOperand1 = 13;
    manager->mNumRightOperand2 = 10;
    for (int place = 0; place < 4; ++place) {
        manager->mTaskType = place;
        renderer->step4PrepareConfiguredTaskForDisplay();
        const double asked = numbers(*manager)[static_cast<std::size_t>(place)];
        // The part for place p is parts()[2 * p]: 0, 2, 4 and 6 hold the numbers, with the
        // operators between them.
        const auto& open = parts()[static_cast<std::size_t>(2 * place)];
        EXPECT_FALSE(manager->step4ProcessAnswer(*writtenNumber(21)));
        EXPECT_EQ(open->mCurrentColor, Operand::COLOR_RED);
        EXPECT_TRUE(manager->step4ProcessAnswer(*writtenNumber(asked))) << "place " << place;
        EXPECT_EQ(open->mCurrentColor, Operand::COLOR_GREEN);
    }
    // Task type 4 is not a place, so even 12, a number on the board, is rejected, and so is an
    // empty answer.
    manager->mTaskType = 4;
    EXPECT_FALSE(manager->step4ProcessAnswer(*writtenNumber(12)));
    EXPECT_FALSE(manager->step4ProcessAnswer(std::nullopt));
}

// Mode 121 is a case of the third-grade family in the first test; under the second-grade family it
// draws no task, logs "no formula" and leaves the first number NaN.
TEST_F(BalanceEquationsTest, AModeOfTheOtherFamilyLeavesTheTaskAndSaysSo)
{
    install(BalanceEquationsFamily::secondGrade());
    LogCapture log;
    startLevel(121, 0, 0, std::make_shared<ScriptedRandomSource>(std::vector<double>{}));
    EXPECT_TRUE(log.contains("no formula"));
    EXPECT_TRUE(std::isnan(manager->mNumLeftOperand1));
}

namespace {

struct SweepCase {
    const BalanceEquationsFamily* family;
    int mode;
    // The bound H applies to all four numbers at that range index.
    std::array<int, 6> bounds; // H by range index 0..5
};

// gtest calls this to name a parameter in failure output.
void PrintTo(const SweepCase& c, std::ostream* out)
{
    *out << c.family->managerName << ", mode " << c.mode;
}

class BalanceEquationsSweepTest : public GradeFamilyFixture<BalanceEquationsManager>,
                                  public ::testing::WithParamInterface<SweepCase> {};

} // namespace

// Whatever task type the child chose, every place is asked about a quarter of
// the time.
TEST_P(BalanceEquationsSweepTest, SidesBalanceNumbersStayInRangeAndEveryPlaceIsAsked)
{
    const SweepCase& c = GetParam();
    install(*c.family);
    // These three modes balance differences; every other swept mode balances sums.
    const bool subtraction = c.mode == 120 || c.mode == 59 || c.mode == 123;
    std::array<int, 4> asked{};
    int tasks = 0;
    int samePairs = 0;
    for (int range = 0; range < 6; ++range) {
        SCOPED_TRACE("range index " + std::to_string(range));
        const double H = c.bounds[static_cast<std::size_t>(range)];
        // The task type cycles 0..3 over the six ranges, so each type is configured; the seed
        // differs per level, e.g. mode 120 at range 3 gives 1203.
        startLevel(c.mode, range % 4, range, std::make_shared<SeededRandomSource>(c.mode * 10 + range));
        std::deque<RepeatKey> lastThree;
        // The first task comes from startLevel; each later one from step3GenerateTask.
        for (int t = 0; t < 1000; ++t) {
            if (t > 0) {
                manager->step3GenerateTask();
            }
            const std::array<double, 4> n = numbers(*manager);
            const std::string text = std::to_string(n[0]) + " " + std::to_string(n[1]) + " = " + std::to_string(n[2]) +
                                     " " + std::to_string(n[3]);
            ASSERT_EQ(subtraction ? n[0] - n[1] : n[0] + n[1], subtraction ? n[2] - n[3] : n[2] + n[3]) << text;
            for (double x : n) {
                ASSERT_GE(x, 1) << text;
                ASSERT_LE(x, H) << text;
            }
            // A subtraction may never show the same pair on both sides; an addition may, and the
            // check after the loop requires it to happen at least once.
            const bool samePair = n[0] == n[2] && n[1] == n[3];
            ASSERT_FALSE(subtraction && samePair) << text;
            samePairs += samePair ? 1 : 0;
            ASSERT_EQ(parts()[1]->drawnImages(), parts()[5]->drawnImages());
            ASSERT_GE(manager->mTaskType, 0);
            ASSERT_LE(manager->mTaskType, 3);
            ++asked[static_cast<std::size_t>(manager->mTaskType)];
            ++tasks;
            // The key is the four numbers, checked against a window of the last three tasks.
            const RepeatKey key{n[0], n[1], n[2], n[3]};
            ASSERT_EQ(std::count(lastThree.begin(), lastThree.end(), key), 0) << "repeat of " << text;
            lastThree.push_back(key);
            if (lastThree.size() > 3) {
                lastThree.pop_front();
            }
        }
    }
    // Over 6 ranges of 1000 tasks each, each place must be asked in 23 to 27 percent of tasks.
    for (int count : asked) {
        EXPECT_NEAR(static_cast<double>(count) / tasks, 0.25, 0.02);
    }
    if (!subtraction) {
        EXPECT_GT(samePairs, 0) << "an addition may show the same pair on both sides";
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryMode, BalanceEquationsSweepTest,
    ::testing::Values(SweepCase{&BalanceEquationsFamily::secondGrade(), 120, {10, 20, 30, 50, 99, 99}},
                      SweepCase{&BalanceEquationsFamily::thirdGrade(), 59, {100, 200, 500, 999, 999, 999}},
                      SweepCase{&BalanceEquationsFamily::thirdGrade(), 123, {30, 50, 70, 99, 99, 99}},
                      SweepCase{&BalanceEquationsFamily::thirdGrade(), 119, {200, 300, 500, 999, 999, 999}},
                      SweepCase{&BalanceEquationsFamily::thirdGrade(), 121, {30, 50, 70, 99, 99, 99}}),
    [](const ::testing::TestParamInfo<SweepCase>& info) { return "mode" + std::to_string(info.param.mode); });
