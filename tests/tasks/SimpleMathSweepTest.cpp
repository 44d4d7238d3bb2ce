// A thousand seeded tasks of every simple-maths mode in every range and task
// type: each holds, stays within the range's largest number, asks the
// configured place, and never repeats one of the three tasks before it.

#include "TwoOperandFamilyFixture.h"

#include "tasks/SeededRandomSource.h"
#include "tasks/SimleMathTaskManager.h"
#include "tasks/TwoOperandRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Tasks per level, counting the one the level starts with.
constexpr int kTasksPerLevel = 1000;

// The operations a task mode may draw.
std::set<int> operationsOf(int mode)
{
    // Modes 0 to 3 each draw the single operation of the same number; 4 mixes addition and
    // subtraction, 5 all four, and 6 multiplication and division.
    switch (mode) {
        case 4:
            return {0, 1};
        case 5:
            return {0, 1, 2, 3};
        case 6:
            return {2, 3};
        default:
            return {mode};
    }
}

// The task holds and lies within the bounds of its operation for the
// largest number v; empty when it does, else what is wrong.
std::string fault(int operation, int v, int a, int b, int c)
{
    const auto in = [](int value, int low, int high) { return value >= low && value <= high; };
    switch (operation) {
        case 0:
            return a + b == c && a >= 1 && b >= 1 && in(c, 2, v) ? "" : "addition";
        case 1:
            // The subtrahend lies in 1..a−1, so every difference is at least 1.
            return a - b == c && in(a, 2, v) && in(b, 1, a - 1) ? "" : "subtraction";
        case 2:
            return a * b == c && a >= 2 && b >= 2 && in(c, 4, v) ? "" : "multiplication";
        case 3:
            // Checked as b·c == a; with a divisor of at least 2 and a ≤ v, the quotient is at most
            // v/2, e.g. 5 for v = 10.
            return b * c == a && b >= 2 && in(c, 1, v / 2) && a <= v ? "" : "division";
        default:
            return "unknown operation";
    }
}

// Indexed by operation number, in the same order as the cases of fault.
const char* const kSignImages[] = {"ImgPlus", "ImgMinus", "ImgMultiplyEN", "ImgDivideEN"};

class SimpleMathSweepTest : public TwoOperandFamilyFixture, public ::testing::WithParamInterface<int> {};

} // namespace

TEST_P(SimpleMathSweepTest, TasksHoldStayInTheRangeAskTheirPlaceAndNeverRepeatTheLastThree)
{
    const int mode = GetParam();
    captureWarnings();
    // captureWarnings runs first, so warnings from every level's first task are collected.
    auto& manager = make<SimleMathTaskManager>();
    std::map<int, std::set<int>> placesByType;
    std::set<int> operations;
    for (int range = 0; range <= 5; ++range) {
        const int v = SimleMathTaskManager::largestNumber(range);
        for (int type = 0; type <= 3; ++type) {
            SCOPED_TRACE("range " + std::to_string(range) + ", task type " + std::to_string(type));
            // Seed mode·100 + range·10 + type gives each level its own reproducible sequence, e.g.
            // 523 for mode 5, range 2, type 3.
            startLevel(manager, mode, type, range,
                       std::make_shared<SeededRandomSource>(mode * 100 + range * 10 + type));
            std::deque<RepeatKey> lastThree;
            for (int i = 0; i < kTasksPerLevel; ++i) {
                // startLevel already generated the first task; generating at i = 0 too would skip
                // checking it.
                if (i > 0) {
                    manager.step3GenerateTask();
                }
                const int op = manager.mTaskMode;
                const int a = manager.mMathOperand1, b = manager.mMathOperand2, c = manager.mMathResult;
                ASSERT_EQ(operationsOf(mode).count(op), 1u) << "operation " << op;
                ASSERT_EQ(manager.mNativeTaskRenderer->operatorSign()->drawnImages(),
                          std::vector<std::string>{kSignImages[op]});
                ASSERT_EQ(fault(op, v, a, b, c), "") << a << " (" << op << ") " << b << " = " << c;
                // The repeat key holds both operands and the operation; its third field is always
                // 0 here.
                const RepeatKey key{static_cast<double>(a), static_cast<double>(b), 0, static_cast<double>(op)};
                ASSERT_EQ(std::count(lastThree.begin(), lastThree.end(), key), 0)
                    << "repeat of " << a << " (" << op << ") " << b;
                lastThree.push_back(key);
                // Keeps only the three newest keys, so a task may come back after three others.
                if (lastThree.size() > 3) {
                    lastThree.pop_front();
                }
                // Collected per type: type 3 must ask each of places 0, 1 and 2, every other type
                // only its own place.
                placesByType[type].insert(manager.mTaskType);
                operations.insert(op);
            }
        }
    }
    EXPECT_EQ(operations, operationsOf(mode)) << "a mixture draws each of its operations";
    for (const auto& [type, places] : placesByType) {
        EXPECT_EQ(places, (type == 3 ? std::set<int>{0, 1, 2} : std::set<int>{type})) << "task type " << type;
    }
    // Any search that hit its bound would have left a warning here.
    EXPECT_EQ(warnings, std::vector<std::string>{}) << "no search reached its bound";
}

// Modes 0 to 6, named mode0 to mode6.
INSTANTIATE_TEST_SUITE_P(EveryMode, SimpleMathSweepTest, ::testing::Range(0, 7),
                         [](const ::testing::TestParamInfo<int>& info) { return "mode" + std::to_string(info.param); });
