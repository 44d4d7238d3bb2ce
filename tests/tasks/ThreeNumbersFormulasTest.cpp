/*
 * Checks the formulas that turn random draws into three-number tasks, using no manager or view.
 * Scripted draws pin exact operands, result, sign and asked place for each listed mode. Modes
 * outside the formulas must give nothing and consume no draw. A long seeded run of the addition
 * mode must reach every allowed sum and nothing else.
 */
#include "tasks/ThreeNumbersFormulas.h"

#include "ScriptedRandomSource.h"
#include "tasks/DecimalRounding.h"
#include "tasks/Operand.h"
#include "tasks/SeededRandomSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>
#include <vector>

namespace {

// One scripted expectation: the mode, range index and range value passed to generate, the draws in
// the order they are consumed, and the exact a, b, c, sign and taskType the task must have.
struct ScriptedCase {
    const char* what;
    int mode;
    int range;
    int rangeValue;
    std::vector<double> draws;
    double a, b, c;
    int sign;
    int taskType;
};

// Each case pins the draw order (every scripted draw is used, none more) and
// sits on one side of a threshold: at 0.9 "r > 0.9" is false, at 0.4
// "r < 0.4" is false, at 0.5 "r <= 0.5" is true.
const ScriptedCase kScriptedCases[] = {
    {"sum: s then p", 215, 0, 6, {0.5, 0.5}, 2, 2, 4, Operand::PLUS, 0},
    {"sum at the top of the range", 216, 1, 10, {0.999, 0.0}, 1, 9, 10, Operand::PLUS, 1},
    {"difference: m then n", 220, 1, 10, {0.0, 0.999}, 2, 1, 1, Operand::MINUS, 2},
    {"difference asked result", 218, 0, 6, {0.999, 0.5}, 6, 3, 3, Operand::MINUS, 0},
    {"table f x k within 10", 233, 0, 0, {0.99}, 1, 10, 10, Operand::MULTIPLY, -1},
    {"table k x f within 12", 256, 1, 0, {0.99}, 12, 12, 144, Operand::MULTIPLY, -1},
    {"table 273 stays within 10", 282, 3, 0, {0.99}, 10, 10, 100, Operand::MULTIPLY, -1},
    {"mixed: r = 0.9 is not above 0.9, r2 = 0.8 not above 0.8, r3 = 0.5 gives (y, x)",
     257,
     0,
     0,
     {0.9, 0.0, 0.8, 0.0, 0.5},
     3,
     2,
     6,
     Operand::MULTIPLY,
     0},
    {"mixed division with x = 25, H = 2", 262, 0, 0, {0.95, 0.99, 0.85, 0.0, 0.51}, 25, 1, 25, Operand::DIVIDE, 2},
    {"mixed division within 100", 260, 1, 0, {0.7, 0.5, 0.81, 0.0, 0.2}, 28, 14, 2, Operand::DIVIDE, 0},
    {"division 125", 125, 0, 0, {0.99, 0.0}, 12, 12, 1, Operand::DIVIDE, -1},
    {"division 126: r = 0.4 is not below 0.4", 126, 0, 0, {0.4, 0.0, 0.0}, 12, 2, 6, Operand::DIVIDE, -1},
    {"division 128 with b = 99", 128, 0, 0, {0.999, 0.999}, 297, 99, 3, Operand::DIVIDE, -1},
    {"division 129 at range 3", 129, 3, 0, {0.1, 0.0, 0.99995}, 9999, 1, 9999, Operand::DIVIDE, -1},
    {"division 131: r = 0.3 gives hundreds", 131, 0, 0, {0.0, 0.3, 0.5}, 700, 7, 100, Operand::DIVIDE, -1},
    {"decimal sum 1.23 + 4.56", 142, 0, 0, {0.15, 0.225, 0.45, 0.56}, 1.23, 4.56, 5.79, Operand::PLUS, -1},
    {"decimal sum 180 with wide whole parts",
     180,
     1,
     0,
     {0.999, 0.999, 0.0, 0.0},
     99.999,
     0.001,
     100,
     Operand::PLUS,
     -1},
    {"decimal difference without borrowing", 143, 0, 0, {0.35, 0.0, 0.99, 0.7}, 3.02, 3.01, 0.01, Operand::MINUS, -1},
    {"times a power of ten: r = 0.5 gives five digits, r2 = 0.75 and r3 = 0.5 the upper branches",
     152,
     0,
     0,
     {0.5, 0.0, 0.75, 0.5},
     0.00001,
     10000,
     0.1,
     Operand::MULTIPLY,
     -1},
    {"times ten, n = 10 adjusted to 11, r3 = 0.1 not below 0.1",
     183,
     0,
     0,
     {0.4, 0.001, 0.1, 0.1},
     0.11,
     10,
     1.1,
     Operand::MULTIPLY,
     -1},
    {"decimal times digit: b = 1 kept at r = 0.25",
     153,
     0,
     0,
     {0.25, 0.5, 0.0, 0.25},
     2.5,
     1,
     2.5,
     Operand::MULTIPLY,
     -1},
    {"decimal times digit: b = 1 drawn again above 0.25",
     153,
     0,
     0,
     {0.25, 0.5, 0.0, 0.26, 0.99},
     2.5,
     9,
     22.5,
     Operand::MULTIPLY,
     -1},
    {"two decimals", 154, 1, 0, {0.0, 0.0, 0.15, 0.5}, 0.01, 1.5, 0.015, Operand::MULTIPLY, -1},
    {"divided by 10000 without r3", 155, 0, 0, {0.2, 0.5, 0.8}, 500.1, 10000, 0.05001, Operand::DIVIDE, -1},
    {"divided by 100, r3 = 0.33 not below 0.33",
     184,
     0,
     0,
     {0.2, 0.0, 0.2, 0.33},
     0.01,
     100,
     0.0001,
     Operand::DIVIDE,
     -1},
    {"91 : 70 = 1.3", 156, 0, 0, {0.6, 0.27, 0.69, 0.69}, 91, 70, 1.3, Operand::DIVIDE, -1},
    {"b > 12 gives tenths; a whole needs no r'", 156, 0, 0, {0.0, 0.99, 0.9}, 4, 20, 0.2, Operand::DIVIDE, -1},
    {"even decimal quotient, c = 10 adjusted", 157, 0, 0, {0.45, 0.0}, 2.2, 0.2, 11, Operand::DIVIDE, -1},
    {"even decimal quotient, b of three digits", 157, 1, 0, {0.0, 0.5}, 5.02, 2.51, 2, Operand::DIVIDE, -1},
    {"-7 + (-3) = -10", 196, 0, 0, {0.65, 0.25, 0.49, 0.49}, -7, -3, -10, Operand::PLUS, -1},
    {"r1 = 0.5 keeps a positive, r2 = 0.7 keeps b positive",
     197,
     1,
     0,
     {0.0, 0.97, 0.5, 0.7},
     1,
     20,
     -19,
     Operand::MINUS,
     -1},
    {"product bounds of 198", 198, 2, 0, {0.99, 0.99, 0.9, 0.69}, 50, -50, -2500, Operand::MULTIPLY, -1},
    {"signed division: r = 0.6 and r' = 0.6 take the wide draws",
     199,
     0,
     0,
     {0.6, 0.0, 0.6, 0.99, 0.0, 0.9},
     -20,
     1,
     -20,
     Operand::DIVIDE,
     -1},
};

} // namespace

// Each case gets a fresh script and formulas object, so no draw leaks from one case into the next.
TEST(ThreeNumbersFormulasTest, ScriptedDrawsGiveTheExactTask)
{
    for (const ScriptedCase& c : kScriptedCases) {
        SCOPED_TRACE(c.what);
        ScriptedRandomSource random(c.draws);
        ThreeNumbersFormulas formulas(random);
        // The arguments are the mode, the range index and the range value, in that order; only the
        // addition and difference cases set a nonzero range value.
        const auto task = formulas.generate(c.mode, c.range, c.rangeValue);
        ASSERT_TRUE(task.has_value());
        // Exact equality on doubles means a decimal case such as 1.23 + 4.56 = 5.79 passes only if
        // the formulas round their results to exactly these doubles.
        EXPECT_EQ(task->a, c.a);
        EXPECT_EQ(task->b, c.b);
        EXPECT_EQ(task->c, c.c);
        EXPECT_EQ(task->sign, c.sign);
        EXPECT_EQ(task->taskType, c.taskType);
        // Comparing consumed and scripted counts shows that the formulas drew exactly as many
        // values as the case lists.
        EXPECT_EQ(random.used(), random.scripted());
    }
}

// Each of these modes must be rejected both by generate and by the static serves check, and with
// an empty script any draw would show up in used().
TEST(ThreeNumbersFormulasTest, ModesWithoutFormulaDrawNothing)
{
    for (int mode : {0, 124, 132, 141, 144, 158, 182, 185, 195, 200, 214, 283}) {
        ScriptedRandomSource random({});
        ThreeNumbersFormulas formulas(random);
        EXPECT_FALSE(formulas.generate(mode, 0, 10).has_value()) << mode;
        EXPECT_FALSE(ThreeNumbersFormulas::serves(mode)) << mode;
        EXPECT_EQ(random.used(), 0u);
    }
}

// For a range V, the expected tasks are p + (s - p) = s with 2 <= s <= V and 1 <= p < s, so no
// operand is zero and no sum exceeds V.
TEST(ThreeNumbersFormulasTest, AdditionUpToSixAndTenReachExactlyTheExpectedTasks)
{
    for (int V : {6, 10}) {
        std::set<std::tuple<double, double, double>> expected;
        for (int s = 2; s <= V; ++s) {
            for (int p = 1; p < s; ++p) {
                expected.insert({p, s - p, s});
            }
        }
        // The seed differs per range but is fixed, so the run is repeatable.
        SeededRandomSource random(215 + V);
        ThreeNumbersFormulas formulas(random);
        std::set<std::tuple<double, double, double>> reached;
        // 20000 draws are enough for the seeded run to reach every task, and set equality also
        // rejects any task outside the expected set.
        for (int i = 0; i < 20000; ++i) {
            const auto task = formulas.generate(215, V == 6 ? 0 : 1, V);
            reached.insert({task->a, task->b, task->c});
        }
        EXPECT_EQ(reached, expected) << "V = " << V;
        // The count is V(V - 1) / 2: 15 tasks for V = 6 and 45 for V = 10.
        EXPECT_EQ(reached.size(), V == 6 ? 15u : 45u);
    }
}
