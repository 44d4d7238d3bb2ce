// Thousands of seeded tasks per task mode and range: each must satisfy its
// equation after the six-decimal rounding, stay in its mode's bounds, ask the
// right place, and never repeat one of the three tasks before it.

#include "ThreeNumbersFixture.h"

#include "tasks/Operand.h"
#include "tasks/SeededRandomSource.h"
#include "tasks/ThreeNumbersFormulas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <set>
#include <string>
#include <vector>

namespace {

// Each range index gets this many tasks from its own seeded source.
constexpr int kTasksPerRange = 2000;

// Scans modes 0..282 and keeps those the formulas serve. The list drives the parameterised suite,
// one test per mode.
std::vector<int> servedModes()
{
    std::vector<int> modes;
    for (int mode = 0; mode <= 282; ++mode) {
        if (ThreeNumbersFormulas::serves(mode)) {
            modes.push_back(mode);
        }
    }
    return modes;
}

bool between(double value, double low, double high)
{
    return value >= low && value <= high;
}

// NaN fails this test because NaN never compares equal to itself.
bool whole(double value)
{
    return value == std::trunc(value);
}

// The fewest decimals that show the value exactly (7 when six are not enough).
int decimals(double value)
{
    // Rounds to k decimals and compares exactly. For 2.5, k = 0 gives a different value and k = 1
    // gives 2.5 back, so the result is 1.
    for (int k = 0; k <= 6; ++k) {
        if (DecimalRounding::toDecimals(value, k) == value) {
            return k;
        }
    }
    return 7;
}

// The range buttons of the topics of 215..232; other modes do not read them.
std::vector<int> rangeButtons(int mode)
{
    // Gives the value of each range button. The index into this list is the range index.
    if (mode >= 215 && mode <= 220) {
        return {6, 10};
    }
    if (mode >= 221 && mode <= 226) {
        return {10, 15, 20};
    }
    if (mode >= 227 && mode <= 232) {
        return {20, 50, 70, 100};
    }
    return {};
}

// The range indexes that give a mode different formulas or bounds (with one
// index beyond the last distinct one where "that or more" is the rule).
std::vector<int> distinctRanges(int mode)
{
    // One range index per button; for example, modes 221..226 give 0, 1 and 2.
    const std::vector<int> buttons = rangeButtons(mode);
    if (!buttons.empty()) {
        std::vector<int> ranges;
        for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
            ranges.push_back(i);
        }
        return ranges;
    }
    if ((mode >= 263 && mode <= 282) || mode == 125 || mode == 126 || mode == 131 || mode == 152 || mode == 155 ||
        mode == 156 || mode == 183 || mode == 184) {
        return {0};
    }
    if ((mode >= 127 && mode <= 130) || (mode >= 196 && mode <= 198)) {
        return {0, 1, 2, 3, 4};
    }
    // Indexes 2 and 5 both get the 1000 bound in boundsFault, so 5 checks that indexes past 2 act
    // like 2.
    if (mode == 199) {
        return {0, 1, 2, 5};
    }
    return {0, 1};
}

// In 215..232 and 257..262 the asked place cycles every three modes: 217 and 220 both give 2.
// Every other mode returns -1, and there the place follows the task type.
int fixedPlace(int mode)
{
    if (mode >= 215 && mode <= 232) {
        return (mode - 215) % 3;
    }
    if (mode >= 257 && mode <= 262) {
        return (mode - 257) % 3;
    }
    return -1;
}

struct Task {
    double a, b, c;
};

// Whether the task lies in the bounds its mode promises at this range.
std::string boundsFault(int mode, int range, int V, const Task& t)
{
    const double a = t.a, b = t.b, c = t.c;
    // Range 0 gives 300 and 3000, range 1 gives 500 and 5000, and so on. Any index of 3 or more
    // gives 999 and 9999.
    const int M3 = range == 3 ? 999 : range == 2 ? 700 : range == 1 ? 500 : 300;
    const int M4 = range == 3 ? 9999 : range == 2 ? 7000 : range == 1 ? 5000 : 3000;
    bool ok = true;
    if (mode >= 215 && mode <= 232) {
        // The first three of each six modes are sums and need c ≥ 2. The other three need a ≥ 2.
        // For example, 218 gives 3, so it is not a sum.
        const bool sum = (mode - 215) % 6 < 3;
        ok = between(a, 1, V) && between(b, 1, V) && between(c, 1, V) && (sum ? c >= 2 : a >= 2);
    } else if (mode >= 233 && mode <= 256) {
        // Modes up to 244 fix a to f = mode - 232 and bound b. Later modes fix b to mode - 244 and
        // bound a. For example, 240 needs a = 8 and b in 1..10 at range 0, or 1..12 otherwise.
        const int f = mode <= 244 ? mode - 232 : mode - 244;
        const double k = mode <= 244 ? b : a;
        ok = (mode <= 244 ? a : b) == f && between(k, 1, range == 0 ? 10 : 12);
    } else if (mode >= 263 && mode <= 282) {
        const int f = mode <= 272 ? mode - 262 : mode - 272;
        const double k = mode <= 272 ? b : a;
        ok = (mode <= 272 ? a : b) == f && between(k, 1, 10);
    } else if (mode >= 257 && mode <= 262) {
        // For 257..259 the product is the result. For 260..262 it is the first operand.
        const double product = mode <= 259 ? c : a;
        ok = between(product, 1, range == 0 ? 50 : 100) && a >= 1 && b >= 1 && c >= 1;
    } else if (mode == 125) {
        ok = between(b, 1, 12) && between(c, 1, 12);
    } else if (mode == 126) {
        ok = between(a, 11, 99) && between(b, 1, 9);
    } else if (mode == 127 || mode == 128) {
        ok = between(a, 101, M3) && (mode == 127 ? between(b, 1, 9) : between(b, 10, 99));
    } else if (mode == 129 || mode == 130) {
        ok = between(a, 1001, M4) && (mode == 129 ? between(b, 1, 9) : between(b, 10, 99));
    } else if (mode == 131) {
        // c must be a multiple of 10 whose tenth, hundredth or thousandth lies in 1..12. For 300,
        // the tenth is 30, which fails, but the hundredth is 3, which passes.
        const bool roundQuotient =
            std::fmod(c, 10) == 0 && (between(c / 10, 1, 12) || between(c / 100, 1, 12) || between(c / 1000, 1, 12));
        ok = between(b, 1, 12) && roundQuotient;
    } else if (mode == 142 || mode == 150 || mode == 180) {
        const double maxWhole = (mode == 180 && range != 0) ? 99 : 9;
        const int places = range == 0 ? 2 : 3;
        ok = between(a, 0.001, maxWhole + 1) && between(b, 0.001, maxWhole + 1) && decimals(a) <= places &&
             decimals(b) <= places && decimals(a) >= 1;
    } else if (mode == 143 || mode == 151 || mode == 181) {
        const int places = range == 0 ? 2 : 3;
        ok = c > 0 && std::trunc(b) <= std::trunc(a) && decimals(a) <= places && decimals(b) <= places;
    } else if (mode == 152 || mode == 183) {
        ok = (b == 10 || b == 100 || b == 1000 || b == 10000) && decimals(a) <= 5;
    } else if (mode == 153) {
        ok = between(b, 1, 9) && decimals(a) <= (range == 0 ? 1 : 2);
    } else if (mode == 154) {
        ok = decimals(a) <= (range == 0 ? 1 : 2) && decimals(b) <= (range == 0 ? 1 : 2);
    } else if (mode == 155 || mode == 184) {
        ok = (b == 10 || b == 100 || b == 1000 || b == 10000) && decimals(c) <= 5;
    } else if (mode == 156) {
        ok = decimals(c) <= 2 && b >= 2;
    } else if (mode == 157) {
        ok = b > 0 && c > 0 && decimals(c) <= 1;
    } else if (mode == 196 || mode == 197 || mode == 198) {
        const int bounds196[] = {10, 20, 100, 1000};
        const int bounds198[] = {10, 20, 50, 100};
        // Range indexes above 3 reuse the last bound.
        const int index = range < 3 ? range : 3;
        const int bound = mode == 198 ? bounds198[index] : bounds196[index];
        ok = a != 0 && b != 0 && between(std::fabs(a), 1, bound) && between(std::fabs(b), 1, bound);
    } else if (mode == 199) {
        const int bound = range == 0 ? 20 : range == 1 ? 100 : 1000;
        ok = b != 0 && whole(c) && c != 0 && std::fabs(a) <= bound;
    }
    return ok ? "" : "out of bounds";
}

// The equation after the six-decimal rounding, by the operator drawn.
bool holds(const std::string& sign, const Task& t)
{
    // An operator image not listed here leaves value as NaN.
    double value = NAN;
    if (sign == "ImgPlus") {
        value = t.a + t.b;
    } else if (sign == "ImgMinus") {
        value = t.a - t.b;
    } else if (sign == "ImgMultiply" || sign == "ImgMultiplyEN") {
        value = t.a * t.b;
    } else if (sign == "ImgDivide" || sign == "ImgDivideEN") {
        value = t.a / t.b;
    }
    // c is compared exactly, so the generator must store the already rounded result.
    return DecimalRounding::toSixDecimals(value) == t.c;
}

class ThreeNumbersSweepTest : public ThreeNumbersFixture, public ::testing::WithParamInterface<int> {};

} // namespace

TEST_P(ThreeNumbersSweepTest, TasksHoldStayInBoundsAskTheirPlaceAndNeverRepeatTheLastThree)
{
    const int mode = GetParam();
    const std::vector<int> buttons = rangeButtons(mode);
    for (int range : distinctRanges(mode)) {
        SCOPED_TRACE("range index " + std::to_string(range));
        int V = 0;
        // The button values are padded with zeros to the four that setRangeValues takes. V is the
        // chosen button's value and serves as the upper bound.
        if (!buttons.empty()) {
            std::vector<int> values = buttons;
            values.resize(4, 0);
            setRangeValues(values[0], values[1], values[2], values[3]);
            V = buttons[range];
        }
        // A seed of mode * 10 + range makes each run reproducible and different for each range
        // index.
        startLevel(mode, ThreeNumbersManager::TASK_TYPE_ALL, range,
                   std::make_shared<SeededRandomSource>(mode * 10 + range));
        std::deque<RepeatKey> lastThree;
        std::set<int> places;
        for (int i = 0; i < kTasksPerRange; ++i) {
            // startLevel produces the first task; every later one comes from step3GenerateTask.
            if (i > 0) {
                manager->step3GenerateTask();
            }
            const Task task{manager->mNumOperand1, manager->mNumOperand2, manager->mNumResult};
            // The operator is taken from the single image the renderer drew, so holds checks what
            // the child sees.
            const std::vector<std::string>& sign = renderer->operatorSign()->drawnImages();
            ASSERT_EQ(sign.size(), 1u);
            ASSERT_TRUE(holds(sign[0], task)) << task.a << " " << sign[0] << " " << task.b << " = " << task.c;
            ASSERT_EQ(boundsFault(mode, range, V, task), "") << task.a << ", " << task.b << ", " << task.c;
            // Operands must already be exact at six decimals, just as holds requires of the
            // result.
            ASSERT_EQ(task.a, DecimalRounding::toSixDecimals(task.a));
            ASSERT_EQ(task.b, DecimalRounding::toSixDecimals(task.b));
            const int expectedPlace = fixedPlace(mode);
            if (expectedPlace >= 0) {
                ASSERT_EQ(manager->mTaskType, expectedPlace);
            }
            places.insert(manager->mTaskType);
            // The mode is part of the key, but it is the same for all tasks in one loop.
            const RepeatKey key{task.a, task.b, task.c, static_cast<double>(mode)};
            ASSERT_EQ(std::count(lastThree.begin(), lastThree.end(), key), 0)
                << "repeat of " << task.a << ", " << task.b << ", " << task.c;
            lastThree.push_back(key);
            // Only the three most recent tasks are kept, so a task may come back after four
            // others.
            if (lastThree.size() > 3) {
                lastThree.pop_front();
            }
        }
        // When the mode does not fix the place, all three places must appear among the tasks of
        // each range.
        if (fixedPlace(mode) < 0) {
            EXPECT_EQ(places, (std::set<int>{0, 1, 2})) << "every place is asked under TASK_TYPE_ALL";
        }
    }
}

// Names each instance after its mode, for example mode215.
INSTANTIATE_TEST_SUITE_P(EveryServedMode, ThreeNumbersSweepTest, ::testing::ValuesIn(servedModes()),
                         [](const ::testing::TestParamInfo<int>& info) { return "mode" + std::to_string(info.param); });
