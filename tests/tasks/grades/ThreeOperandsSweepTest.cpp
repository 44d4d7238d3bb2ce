// Thousands of seeded tasks per task mode and range of the three-operand
// families, drawn and laid out as the game view does: each must hold after
// the six-decimal rounding, fit six digits, stay in its mode's bounds, show
// the same operator twice, put brackets only around a negative second or
// third number of the grade-4 family, and never repeat one of the three
// tasks before it.

#include "GradeFamilyFixture.h"

#include "tasks/DecimalRounding.h"
#include "tasks/Operand.h"
#include "tasks/SeededRandomSource.h"
#include "tasks/grades/ThreeOperandsFamily.h"
#include "tasks/grades/ThreeOperandsManager.h"
#include "tasks/grades/ThreeOperandsRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Tasks generated at each range; the first of them comes from startLevel.
constexpr int kTasksPerRange = 1000;

// One task mode of one family, with the ranges to sweep and the bounds each range must obey.
struct ModeCase {
    const ThreeOperandsFamily* family;
    int mode;
    std::vector<int> ranges; // range indexes with distinct bounds, one beyond the last distinct one
    std::vector<int> bounds; // largest magnitude by those ranges (0: decimals)
    const char* sign;        // image of both operators
};

// Bounds are magnitudes, so mode 52 at range index 2 draws numbers up to 500. Modes 200 to 202 are
// signed, and modes 88 and 144 are decimal.
std::vector<ModeCase> modeCases()
{
    const ThreeOperandsFamily* g1 = &ThreeOperandsFamily::firstGrade();
    const ThreeOperandsFamily* g2 = &ThreeOperandsFamily::secondGrade();
    const ThreeOperandsFamily* g3 = &ThreeOperandsFamily::thirdGrade();
    const ThreeOperandsFamily* g4 = &ThreeOperandsFamily::fourthGrade();
    return {
        {g1, 17, {0, 5}, {10, 10}, "ImgPlus"},
        {g2, 28, {0, 5}, {10, 10}, "ImgPlus"},
        {g2, 33, {0, 1, 2, 5}, {30, 50, 99, 99}, "ImgPlus"},
        {g3, 51, {0, 1, 2, 3, 5}, {30, 50, 70, 99, 99}, "ImgPlus"},
        {g3, 52, {0, 1, 2, 3, 5}, {200, 300, 500, 999, 999}, "ImgPlus"},
        {g3, 67, {0}, {9}, "ImgMultiplyEN"},
        {g3, 88, {0, 1, 5}, {0, 0, 0}, "ImgPlus"},
        {g3, 144, {0, 1, 5}, {0, 0, 0}, "ImgPlus"},
        {g4, 97, {0}, {10}, "ImgMultiplyEN"},
        {g4, 200, {0, 1, 2, 5}, {10, 20, 100, 100}, "ImgPlus"},
        {g4, 201, {0, 1, 2, 5}, {10, 20, 100, 100}, "ImgMinus"},
        {g4, 202, {0, 1, 5}, {10, 20, 20}, "ImgMultiplyEN"},
    };
}

// The fewest decimals that show the value exactly (7 when six are not enough).
int decimals(double value)
{
    // Tries 0 to 6 decimals in order, so 0.05 gives 2: rounding it to 0 or 1 decimal changes it,
    // but rounding to 2 does not.
    for (int k = 0; k <= 6; ++k) {
        if (DecimalRounding::toDecimals(value, k) == value) {
            return k;
        }
    }
    return 7;
}

// Recomputes the task from the name of its operator image; any sign other than plus or minus is
// taken as multiplication.
double worked(const std::string& sign, double a, double b, double c)
{
    if (sign == "ImgPlus") {
        return a + b + c;
    }
    if (sign == "ImgMinus") {
        return a - b - c;
    }
    return a * b * c;
}

// A part counts as bracketed only when its first drawn image opens a bracket and its last one
// closes it.
bool inBrackets(const std::shared_ptr<Operand>& part)
{
    const std::vector<std::string>& images = part->drawnImages();
    return !images.empty() && images.front() == "ImgBracketLeft" && images.back() == "ImgBracketRight";
}

// gtest calls this to print a ModeCase in failure messages, as the family name and the mode.
void PrintTo(const ModeCase& c, std::ostream* out)
{
    *out << c.family->managerName << ", mode " << c.mode;
}

class ThreeOperandsSweepTest : public GradeFamilyFixture<ThreeOperandsManager>,
                               public ::testing::WithParamInterface<ModeCase> {};

} // namespace

// For each range, the level restarts with seed mode * 10 + range (332 for mode 33 at range 2), and
// a thousand tasks are generated and checked. Across all ranges of a signed mode, the test counts
// how often all three numbers are negative.
TEST_P(ThreeOperandsSweepTest, TasksHoldFitSixDigitsStayInBoundsAndNeverRepeatTheLastThree)
{
    const ModeCase& m = GetParam();
    install(*m.family);
    // The math localization is fixed, so the operator images match the names in the table.
    app->mMathLocalization = AppSettings::LOCALIZATION_US;
    int allNegative = 0;
    int signedTasks = 0;
    for (std::size_t i = 0; i < m.ranges.size(); ++i) {
        const int range = m.ranges[i];
        const double bound = m.bounds[i];
        SCOPED_TRACE("range index " + std::to_string(range));
        startLevel(m.mode, ThreeOperandsManager::TASK_TYPE_ALL, range,
                   std::make_shared<SeededRandomSource>(m.mode * 10 + range));
        std::deque<RepeatKey> lastThree;
        for (int t = 0; t < kTasksPerRange; ++t) {
            if (t > 0) {
                manager->step3GenerateTask();
                // Laying out is the slow part: every grade-4 task (brackets), else a sample.
                if (m.family->bracketNegatives || t % 8 == 0) {
                    renderer->step4PrepareConfiguredTaskForDisplay();
                }
            }
            const double a = manager->mNumOperand1, b = manager->mNumOperand2, c = manager->mNumOperand3,
                         result = manager->mNumResult;
            const std::string text = std::to_string(a) + ", " + std::to_string(b) + ", " + std::to_string(c);
            // Both operators are checked on every task, including tasks that were not laid out
            // again.
            ASSERT_EQ(parts()[1]->drawnImages(), std::vector<std::string>{m.sign}) << text;
            ASSERT_EQ(parts()[3]->drawnImages(), std::vector<std::string>{m.sign}) << text;
            // The stored result must be the six-decimal rounding of the recomputed value; for
            // example, 0.1 + 0.2 + 0.3 is stored as 0.6.
            ASSERT_EQ(DecimalRounding::toSixDecimals(worked(m.sign, a, b, c)), result) << text;
            for (double n : {a, b, c, result}) {
                // Each operand and the result must be writable as an answer and must carry no more
                // than six decimals.
                ASSERT_TRUE(writtenNumber(n).has_value()) << n << " fits six digits";
                ASSERT_EQ(n, DecimalRounding::toSixDecimals(n));
            }
            for (double n : {a, b, c}) {
                // In integer modes, each number is whole, with a magnitude from 1 up to the
                // range's bound.
                if (bound > 0) {
                    ASSERT_EQ(n, std::trunc(n)) << text;
                    ASSERT_GE(std::fabs(n), 1) << text;
                    ASSERT_LE(std::fabs(n), bound) << text;
                } else {
                    // In decimal modes, numbers have one decimal at range 0 and up to two beyond
                    // it, and they are positive. They are at most 9.99, or 10 in mode 88 beyond
                    // range 0; mode 88 is the only mode that may show a whole number.
                    ASSERT_LE(decimals(n), range == 0 ? 1 : 2) << text;
                    ASSERT_GT(n, 0) << text;
                    ASSERT_LE(n, m.mode == 88 && range > 0 ? 10 : 9.99) << text;
                    ASSERT_TRUE(m.mode == 88 || n != std::trunc(n)) << "only mode 88 shows a whole number: " << text;
                }
            }
            ASSERT_TRUE(m.mode >= 200 || (a > 0 && b > 0 && c > 0)) << "only the integer modes have signs";
            // Brackets are checked only on tasks laid out above. They never surround the first
            // number, and they surround the second or third only in the grade-4 family and only
            // when that number is negative.
            if (m.family->bracketNegatives || t % 8 == 0) {
                ASSERT_FALSE(inBrackets(parts()[0])) << text;
                ASSERT_EQ(inBrackets(parts()[2]), m.family->bracketNegatives && b < 0) << text;
                ASSERT_EQ(inBrackets(parts()[4]), m.family->bracketNegatives && c < 0) << text;
                ASSERT_TRUE(parts()[6]->mClear) << "the result is left open";
            }
            const RepeatKey key{a, b, c};
            // lastThree slides over the three tasks before this one; a key equal to any of them
            // fails the test.
            ASSERT_EQ(std::count(lastThree.begin(), lastThree.end(), key), 0) << "repeat of " << text;
            lastThree.push_back(key);
            if (lastThree.size() > 3) {
                lastThree.pop_front();
            }
            if (m.mode >= 200) {
                ++signedTasks;
                allNegative += a < 0 && b < 0 && c < 0 ? 1 : 0;
            }
        }
    }
    if (signedTasks > 0) {
        // Over all signed tasks, the share with all three numbers negative must lie between 0.12
        // and 0.18.
        EXPECT_NEAR(static_cast<double>(allNegative) / signedTasks, 0.15, 0.03) << "all three negative in 15 of 100";
    }
}

// Each case gets its test name from its mode, for example mode33.
INSTANTIATE_TEST_SUITE_P(EveryServedMode, ThreeOperandsSweepTest, ::testing::ValuesIn(modeCases()),
                         [](const ::testing::TestParamInfo<ModeCase>& info) {
                             return "mode" + std::to_string(info.param.mode);
                         });
