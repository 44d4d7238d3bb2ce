// Seeded tasks for every mode of the plain two-operand grade families, every
// range index and every task type: each task must hold exactly, stay in its
// mode's bounds, ask the place its mode fixes (or the configured one), and
// never repeat one of the three tasks before it.

#include "tasks/TwoOperandFamilyFixture.h"

#include "shell/GameEngine.h"
#include "tasks/DecimalRounding.h"
#include "tasks/SeededRandomSource.h"
#include "tasks/TwoOperandRenderer.h"
#include "tasks/grades/TwoOperandGradeManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Tasks per level: per mode, range index and task type.
constexpr int kTasksPerLevel = 1000;

// Operand 1, operand 2 and result as the manager holds them.
struct Task {
    double a, b, c;
};

// Inclusive at both ends.
bool in(double value, double low, double high)
{
    return value >= low && value <= high;
}

// Exact: true only when fmod leaves no remainder at all.
bool multipleOf(double value, double step)
{
    return std::fmod(value, step) == 0;
}

// The bound of a range index, the last one holding for every larger index.
double byRange(int range, std::initializer_list<double> bounds)
{
    // Needs at least one bound. byRange(5, {30, 50, 99}) takes index min(5, 2) = 2 and gives 99.
    return *(bounds.begin() + std::min<std::size_t>(static_cast<std::size_t>(range), bounds.size() - 1));
}

// A test that a number is one of these values.
template <class... Values>
auto oneOf(Values... values)
{
    // A predicate true when v equals one of the values exactly, by a fold over ||.
    return [=](double v) { return ((v == values) || ...); };
}

// One of the two operands satisfies `one`, the other `other`.
template <class One, class Other>
bool eitherOrder(const Task& t, One one, Other other)
{
    // Lets a mode put its special operand on either side, e.g. 3 x 40 or 40 x 3.
    return (one(t.a) && other(t.b)) || (one(t.b) && other(t.a));
}

// The fewest decimals that show the value exactly (7 when six are not enough).
int decimals(double value)
{
    // Tries 0 to 6 decimals and returns the first that leaves the value unchanged: 2.35 gives 2.
    for (int k = 0; k <= 6; ++k) {
        if (DecimalRounding::toDecimals(value, k) == value) {
            return k;
        }
    }
    return 7;
}

bool kindergartenInBounds(int mode, int, const Task& t)
{
    // Modes 7 and 9 top at 5, the others at 10. Modes up to 8 are sums from 2 to top; the rest are
    // differences whose minuend reaches top. The range does not matter here.
    const double top = mode == 7 || mode == 9 ? 5 : 10;
    if (mode <= 8) {
        return in(t.a, 1, top - 1) && in(t.b, 1, top - 1) && in(t.c, 2, top);
    }
    return in(t.a, 2, top) && in(t.b, 1, top - 1) && in(t.c, 1, top - 1);
}

bool firstGradeInBounds(int mode, int range, const Task& t)
{
    const bool range0 = range == 0;
    // Builds a predicate for a multiple of 10 between lo and hi.
    const auto tens = [](double lo, double hi) { return [=](double v) { return multipleOf(v, 10) && in(v, lo, hi); }; };
    switch (mode) {
        case 11:
        case 12:
        case 13: {
            // Sums of two operands under top, with the sum from 2 to top: 10, 18 or 20.
            const double top = mode == 11 ? 10 : mode == 12 ? 18 : 20;
            return in(t.a, 1, top - 1) && in(t.b, 1, top - 1) && in(t.c, 2, top);
        }
        case 14:
            return eitherOrder(t, tens(10, 100), [&](double v) { return in(v, 1, range0 ? 10 : 20); });
        case 15:
            return tens(10, 100)(t.a) && tens(10, 100)(t.b);
        case 16:
            return t.a == t.b && in(t.a, 1, range0 ? 10 : 20);
        case 18:
        case 19:
        case 20: {
            // Differences: minuend 2 to top, subtrahend at most top - 1 and a result of at least
            // 1.
            const double top = mode == 18 ? 10 : mode == 19 ? 18 : 20;
            return in(t.a, 2, top) && in(t.b, 1, top - 1) && t.c >= 1;
        }
        case 21:
            return tens(20, 100)(t.a) && tens(10, 90)(t.b) && t.c >= 10;
        case 22:
            return tens(range0 ? 10 : 20, 100)(t.a) && in(t.b, 1, range0 ? 10 : 20) && t.c >= 0;
        case 24:
            return in(t.a, 10, 99) && in(t.b, 1, 9) && t.c >= 1;
        case 25:
            // The subtrahend is two-digit and below the minuend, whose bound rises with the range.
            return in(t.a, 11, byRange(range, {30, 50, 99})) && in(t.b, 10, t.a - 1);
        default:
            break;
    }
    // For modes 98 to 107, n = mode - 97 runs from 1 to 10 and is the subtrahend; at range 0 the
    // minuend tops at n + 10 up to n = 8, so mode 100 gives 3 and a minuend from 4 to 13.
    if (mode >= 98 && mode <= 107) {
        const int n = mode - 97;
        const double top = range0 ? (n <= 8 ? n + 10 : 20) : (n <= 8 ? 20 : 30);
        return t.b == n && in(t.a, n + 1, top);
    }
    // Every remaining mode of this family: one operand is mode - 107, the other 1 to 10 at range 0
    // and 1 to 20 above.
    const int n = mode - 107;
    return eitherOrder(
        t, [&](double v) { return v == n; }, [&](double v) { return in(v, 1, range0 ? 10 : 20); });
}

bool secondGradeInBounds(int mode, int range, const Task& t)
{
    const auto any = [](double lo, double hi) { return [=](double v) { return in(v, lo, hi); }; };
    // The upper bounds by range index for the modes that use them, the last holding from index 3
    // on.
    const double H4 = byRange(range, {30, 50, 70, 99});
    const double H3 = byRange(range, {200, 300, 500, 999});
    switch (mode) {
        case 26:
        case 27: {
            const double top = mode == 26 ? 20 : 100;
            return in(t.a, 1, top - 1) && in(t.b, 1, top - 1) && in(t.c, 2, top);
        }
        case 29:
            return eitherOrder(t, any(1, 9), any(10, 99));
        case 30:
            return multipleOf(t.a, 10) && multipleOf(t.b, 10) && in(t.a, 10, 100) && in(t.b, 10, 100);
        case 31: {
            // A nonzero tens number 10 to 90, or hundreds number 100 to 900.
            const auto X = [](double v) {
                return (multipleOf(v, 10) && in(v / 10, 1, 9)) || (multipleOf(v, 100) && in(v / 100, 1, 9));
            };
            return eitherOrder(t, X, any(1, 999));
        }
        case 32:
            return in(t.a, 10, byRange(range, {60, 80, 99})) && in(t.b, 10, byRange(range, {60, 80, 99}));
        case 34:
            return eitherOrder(t, any(100, H3), any(1, H3));
        case 35:
            return in(t.a, 2, 20) && in(t.b, 1, 19) && t.c >= 1;
        case 36:
            return in(t.a, 10, H4) && in(t.b, 1, 9) && t.c >= 1;
        case 37:
            return in(t.a, 12, H4) && in(t.b, 10, t.a - 1);
        case 38:
            return multipleOf(t.a, 10) && multipleOf(t.b, 10) && in(t.a, 20, 100) && in(t.b, 10, t.a - 10);
        case 39:
            return multipleOf(t.a, 100) && multipleOf(t.b, 100) && in(t.a, 200, 2000) && in(t.b, 100, t.a - 100);
        case 40:
            return ((multipleOf(t.a, 10) && in(t.a, 20, 100)) || (multipleOf(t.a, 100) && in(t.a, 100, 900))) &&
                   in(t.b, 1, t.a - 1);
        case 41:
            return in(t.a, 100, H3) && in(t.b, 1, t.a - 1);
        case 42:
            return eitherOrder(t, oneOf(2.0, 3.0, 4.0), any(1, 10));
        case 43:
            return in(t.a, 1, 5) && in(t.b, 1, 5);
        case 44:
            return eitherOrder(t, oneOf(2.0, 3.0, 4.0, 5.0, 10.0), any(1, 10));
        case 45:
            return eitherOrder(t, oneOf(6.0, 7.0, 8.0, 9.0), any(1, 10));
        case 46:
            return in(t.a, 1, 10) && in(t.b, 1, 10);
        // For these two modes only the second operand and the result are bounded; the first is
        // checked by holds as their product.
        case 47:
            return in(t.b, 1, 5) && in(t.c, 1, 5);
        default: // 48
            return in(t.b, 1, 10) && in(t.c, 1, 10);
    }
}

bool thirdGradeInBounds(int mode, int range, const Task& t)
{
    const auto any = [](double lo, double hi) { return [=](double v) { return in(v, lo, hi); }; };
    const double H3 = byRange(range, {200, 300, 500, 999});
    switch (mode) {
        case 49:
            return in(t.a, 1, 99) && in(t.b, 1, 99) && in(t.c, 2, 100);
        case 50:
            return eitherOrder(t, any(100, H3), any(1, H3));
        case 53: {
            const double H = byRange(range, {2000, 3000, 5000, 9999});
            return in(t.a, 1000, H) && in(t.b, 1000, H);
        }
        case 54:
            return t.a >= 1 && t.b >= 1 && in(t.c, 2, H3);
        case 55:
            return in(t.a, 2, 100) && in(t.b, 1, 99) && t.c >= 1;
        case 56:
            return in(t.a, 12, byRange(range, {30, 50, 70, 99})) && in(t.b, 10, t.a - 1);
        case 57:
            return in(t.a, 102, H3) && in(t.b, 100, t.a - 1);
        case 122:
            return in(t.a, 102, H3) && in(t.b, 1, t.a - 1);
        case 58:
            // The minuend's lower bound is 1002 at ranges 0 and 1 and 10002 from range 2, and its
            // upper bound rises with the range.
            return in(t.a, range >= 2 ? 10002 : 1002, byRange(range, {5000, 9999, 50000, 99999})) &&
                   in(t.b, 1, t.a - 1);
        case 60:
            return eitherOrder(t, oneOf(2.0, 3.0, 4.0, 5.0, 10.0), any(1, 10));
        case 61:
            return eitherOrder(t, oneOf(6.0, 7.0, 8.0, 9.0), any(1, 10));
        case 62:
            return in(t.a, 1, 10) && in(t.b, 1, 10);
        case 63:
            return in(t.a, 1, 12) && in(t.b, 1, 12);
        case 64: {
            const auto X = [](double v) {
                return (multipleOf(v, 10) && in(v / 10, 1, 9)) || (multipleOf(v, 100) && in(v / 100, 1, 9)) ||
                       (multipleOf(v, 1000) && in(v / 1000, 1, 9));
            };
            return eitherOrder(t, X, any(1, 9));
        }
        case 65:
            return eitherOrder(t, any(1, 9), any(10, byRange(range, {30, 50, 70, 99})));
        case 66:
            return eitherOrder(t, any(1, 9), any(100, byRange(range, {300, 500, 700, 999})));
        case 68:
            return eitherOrder(
                t, [](double v) { return multipleOf(v, 10) && in(v, 10, 90); }, any(1, 9));
        case 69:
            return oneOf(2.0, 3.0, 4.0, 5.0, 10.0)(t.b) && in(t.c, 1, 10);
        case 70:
            return oneOf(6.0, 7.0, 8.0, 9.0)(t.b) && in(t.c, 1, 10);
        case 71:
            return in(t.b, 1, 10) && in(t.c, 1, 10);
        case 72:
            return in(t.b, 1, 12) && in(t.c, 1, 12);
        case 73:
            return in(t.b, 1, 12) &&
                   ((multipleOf(t.c, 10) && in(t.c / 10, 1, 12)) || (multipleOf(t.c, 100) && in(t.c / 100, 1, 12)));
        case 212:
            return t.b == 1 && in(t.c, 1, 12);
        case 213:
            return eitherOrder(t, oneOf(1.0), any(1, 10));
        case 214:
            return eitherOrder(t, oneOf(10.0), any(1, 10));
        case 86:
        case 87: {
            // Ranges 0, 1 and 2 and above allow 1, 2 and 3 decimals.
            const int places = static_cast<int>(byRange(range, {1, 2, 3}));
            const bool shape = decimals(t.a) <= places && decimals(t.b) <= places && t.a > 0 && t.b > 0 && t.a < 10 &&
                               t.b < 10 && t.a != std::trunc(t.a) && t.b != std::trunc(t.b);
            if (mode == 86) {
                return shape;
            }
            // Mode 87 also needs b's whole part no larger than a's and b's fractional part smaller
            // than a's: 5.7 and 3.2 pass, 5.2 and 3.7 do not.
            return shape && std::trunc(t.b) <= std::trunc(t.a) && t.b - std::trunc(t.b) < t.a - std::trunc(t.a);
        }
        default:
            break;
    }
    // Modes 74 to 82 divide by mode - 72, that is 2 to 10, with a quotient of 1 to 12.
    if (mode >= 74 && mode <= 82) {
        return t.b == mode - 72 && in(t.c, 1, 12);
    }
    // One operand is mode - 202, from 2 to 9, the other 1 to 10.
    return eitherOrder(t, oneOf(static_cast<double>(mode - 202)), any(1, 10)); // 204..211
}

// The equation, exactly (decimals after the six-decimal rounding).
bool holds(const std::string& sign, const Task& t)
{
    // Division is checked as b x c == a, exactly and without rounding, and needs a nonzero
    // divisor.
    if (sign == "ImgDivide" || sign == "ImgDivideEN") {
        return t.b != 0 && t.b * t.c == t.a;
    }
    // An unknown sign leaves NaN, which equals no result, so the task fails.
    double value = NAN;
    if (sign == "ImgPlus") {
        value = t.a + t.b;
    } else if (sign == "ImgMinus") {
        value = t.a - t.b;
    } else if (sign == "ImgMultiply" || sign == "ImgMultiplyEN") {
        value = t.a * t.b;
    }
    // The value is rounded to six decimals before the exact comparison with the shown result.
    return DecimalRounding::toSixDecimals(value) == t.c;
}

struct SweepCase {
    const TwoOperandGradeFamily* family;
    // The bound check of the family the mode belongs to.
    bool (*inBounds)(int mode, int range, const Task& task);
    int mode;
};

// Lists every mode from 0 to 282 each family serves, paired with that family's bound check.
std::vector<SweepCase> everyMode()
{
    const struct {
        const TwoOperandGradeFamily* family;
        bool (*inBounds)(int, int, const Task&);
    } families[] = {
        {&KINDERGARTEN_FAMILY, kindergartenInBounds},
        {&FIRST_GRADE_FAMILY, firstGradeInBounds},
        {&SECOND_GRADE_FAMILY, secondGradeInBounds},
        {&THIRD_GRADE_FAMILY, thirdGradeInBounds},
    };
    std::vector<SweepCase> cases;
    for (const auto& f : families) {
        for (int mode = 0; mode <= 282; ++mode) {
            if (f.family->serves(mode)) {
                cases.push_back({f.family, f.inBounds, mode});
            }
        }
    }
    return cases;
}

// Modes 54 and 122 ask an operand, never the result.
bool asksAnOperand(const SweepCase& c)
{
    return c.family == &THIRD_GRADE_FAMILY && (c.mode == 54 || c.mode == 122);
}

class GradeFamiliesSweepTest : public TwoOperandFamilyFixture, public ::testing::WithParamInterface<SweepCase> {};

} // namespace

// The four families serve 4, 33, 21 and 44 modes, and none of the listed modes.
TEST(GradeFamiliesModes, EachFamilyServesTheModesOfItsGameTypes)
{
    std::vector<int> counts;
    for (const TwoOperandGradeFamily* family :
         {&KINDERGARTEN_FAMILY, &FIRST_GRADE_FAMILY, &SECOND_GRADE_FAMILY, &THIRD_GRADE_FAMILY}) {
        int served = 0;
        for (int mode = 0; mode <= 282; ++mode) {
            served += family->serves(mode) ? 1 : 0;
        }
        counts.push_back(served);
    }
    EXPECT_EQ(counts, (std::vector<int>{4, 33, 21, 44}));
    EXPECT_FALSE(FIRST_GRADE_FAMILY.serves(GameEngine::MODE_018_ADD_3_NUMBERS));
    EXPECT_FALSE(FIRST_GRADE_FAMILY.serves(GameEngine::MODE_019_RELATE_ADDITION_AND_SUBTRACTION));
    EXPECT_FALSE(SECOND_GRADE_FAMILY.serves(GameEngine::MODE_020_ADD_3_1DIGIT_NUMBERS));
    EXPECT_FALSE(SECOND_GRADE_FAMILY.serves(GameEngine::MODE_021_BALANCE_EQUATIONS_UP_TO_2DIGITS));
    EXPECT_FALSE(THIRD_GRADE_FAMILY.serves(GameEngine::MODE_025_MULTIPLY_3_1DIGIT_NUMBERS));
    EXPECT_FALSE(THIRD_GRADE_FAMILY.serves(GameEngine::MODE_027_WRITE_FRAC_IN_LOWEST_TERMS));
}

// A thousand tasks of the manager in every range and task type: the numbers
// and sign it shows hold and stay in the mode's bounds, it asks the place
// its mode fixes or the configured one (all three under TASK_TYPE_ALL), and
// never repeats one of the last three tasks.
TEST_P(GradeFamiliesSweepTest, TasksHoldStayInBoundsAskTheirPlaceAndNeverRepeatTheLastThree)
{
    const SweepCase& c = GetParam();
    // One manager of the family is made and restarted for each of the 24 range and type levels.
    auto& manager = make<TwoOperandGradeManager>(*c.family);
    // Collects, for each configured task type, the places asked over all six ranges.
    std::map<int, std::set<int>> placesByType;
    for (int range = 0; range <= 5; ++range) {
        for (int type = 0; type <= 3; ++type) {
            SCOPED_TRACE("range " + std::to_string(range) + ", task type " + std::to_string(type));
            // The seed differs per level: mode 12, range 3, type 2 gives 1232.
            startLevel(manager, c.mode, type, range,
                       std::make_shared<SeededRandomSource>(c.mode * 100 + range * 10 + type));
            std::deque<RepeatKey> lastThree;
            for (int i = 0; i < kTasksPerLevel; ++i) {
                if (i > 0) {
                    manager.step3GenerateTask();
                }
                const Task t{manager.mNumOperand1, manager.mNumOperand2, manager.mNumResult};
                // The sign is read from the operator image the renderer drew, and exactly one
                // image is expected.
                const std::vector<std::string>& sign = manager.mNativeTaskRenderer->operatorSign()->drawnImages();
                ASSERT_EQ(sign.size(), 1u);
                ASSERT_TRUE(holds(sign[0], t)) << t.a << " " << sign[0] << " " << t.b << " = " << t.c;
                ASSERT_TRUE(c.inBounds(c.mode, range, t)) << t.a << " " << sign[0] << " " << t.b << " = " << t.c;
                ASSERT_TRUE(t.a >= 0 && t.b >= 0 && t.c >= 0) << "no negative number";
                const RepeatKey key{t.a, t.b, t.c, static_cast<double>(c.mode)};
                ASSERT_EQ(std::count(lastThree.begin(), lastThree.end(), key), 0)
                    << "repeat of " << t.a << ", " << t.b << ", " << t.c;
                lastThree.push_back(key);
                if (lastThree.size() > 3) {
                    lastThree.pop_front();
                }
                // mTaskType is the place the task actually asks.
                placesByType[type].insert(manager.mTaskType);
            }
        }
    }
    for (const auto& [type, places] : placesByType) {
        // Modes 54 and 122 ask only places 1 and 2, whatever the type; otherwise TASK_TYPE_ALL
        // asks all three and any other type only itself.
        if (asksAnOperand(c)) {
            EXPECT_EQ(places, (std::set<int>{1, 2})) << "task type " << type;
        } else if (type == TaskManagerSkeleton::TASK_TYPE_ALL) {
            EXPECT_EQ(places, (std::set<int>{0, 1, 2}));
        } else {
            EXPECT_EQ(places, std::set<int>{type});
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMode, GradeFamiliesSweepTest, ::testing::ValuesIn(everyMode()),
                         [](const ::testing::TestParamInfo<SweepCase>& info) {
                             // Each instance is named after its family and mode.
                             return std::string(info.param.family->managerName) + "_mode" +
                                    std::to_string(info.param.mode);
                         });
