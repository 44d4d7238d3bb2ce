#include "tasks/Operand.h"
#include "tasks/ScriptedRandomSource.h"
#include "tasks/grades/ThreeOperandsFormulas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// r that makes getRandomInt(from, to) give n.
double pick(int n, int from, int to)
{
    return (n - from + 0.5) / (to - from + 1);
}

} // namespace

TEST(ThreeOperandsFormulas, EachModeDrawsItsNumbersInOrderWithinItsRangeBound)
{
    const struct {
        int mode, range;
        std::vector<double> draws;
        double a, b, c, result;
        int sign;
    } cases[] = {
        // 10 is drawn like any other number: 10 + 10 + 10.
        {17, 0, {0.999, 0.999, 0.999}, 10, 10, 10, 30, Operand::PLUS},
        {28, 4, {0.0, 0.15, 0.999}, 1, 2, 10, 13, Operand::PLUS},
        {33, 0, {0.999, 0.0, 0.5}, 30, 1, 16, 47, Operand::PLUS},
        {33, 1, {0.999, 0.999, 0.999}, 50, 50, 50, 150, Operand::PLUS},
        {33, 5, {0.999, 0.999, 0.999}, 99, 99, 99, 297, Operand::PLUS},
        {51, 2, {0.999, 0.999, 0.999}, 70, 70, 70, 210, Operand::PLUS},
        {51, 3, {0.999, 0.999, 0.999}, 99, 99, 99, 297, Operand::PLUS},
        {52, 0, {0.999, 0.999, 0.999}, 200, 200, 200, 600, Operand::PLUS},
        {52, 5, {0.999, 0.999, 0.999}, 999, 999, 999, 2997, Operand::PLUS},
        {67, 0, {0.999, 0.999, 0.999}, 9, 9, 9, 729, Operand::MULTIPLY},
        {97, 3, {0.999, 0.999, 0.999}, 10, 10, 10, 1000, Operand::MULTIPLY},
        // Tenths at range 0 in both decimal modes: 0.1 + 0.2 + 0.3 is stored as 0.6.
        {88, 0, {0.0, pick(1, 1, 9), 0.0, pick(2, 1, 9), 0.0, pick(3, 1, 9)}, 0.1, 0.2, 0.3, 0.6, Operand::PLUS},
        {144, 0, {0.999, 0.999, 0.0, 0.0, 0.0, 0.0}, 9.9, 0.1, 0.1, 10.1, Operand::PLUS},
        // Hundredths; mode 88 can draw 1.00 and so show a whole number.
        {88, 1, {pick(6, 0, 9), 0.999, 0.0, 0.0, 0.0, pick(5, 1, 100)}, 7, 0.01, 0.05, 7.06, Operand::PLUS},
        {144, 1, {pick(6, 0, 9), 0.999, 0.0, 0.0, 0.0, pick(5, 1, 99)}, 6.99, 0.01, 0.05, 7.05, Operand::PLUS},
        // -4 - (-7) - 3 = 0: magnitudes, then a negative, b negative (below 0.5), c positive (not below 0.6).
        {201, 0, {pick(4, 1, 10), pick(7, 1, 10), pick(3, 1, 10), 0.4, 0.45, 0.6}, -4, -7, 3, 0, Operand::MINUS},
        // -3 + (-5) + (-2) = -10: b negative after a negative below 0.5, c below 0.6.
        {200, 0, {pick(3, 1, 10), pick(5, 1, 10), pick(2, 1, 10), 0.0, 0.49, 0.59}, -3, -5, -2, -10, Operand::PLUS},
        // After a positive a the thresholds are 0.7: b negative at 0.65, c negative at 0.59 (0.6 after a negative b).
        {200, 2, {0.999, 0.999, 0.999, 0.5, 0.65, 0.59}, 100, -100, -100, -100, Operand::PLUS},
        // After a positive b the third threshold is the second's: 0.5 after a negative a...
        {202, 1, {0.999, 0.999, 0.999, 0.1, 0.5, 0.55}, -20, 20, 20, -8000, Operand::MULTIPLY},
        // ...and 0.7 after a positive a.
        {202, 5, {0.999, 0.999, 0.999, 0.9, 0.7, 0.65}, 20, 20, -20, -8000, Operand::MULTIPLY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", range " + std::to_string(c.range));
        ScriptedRandomSource random(c.draws);
        ThreeOperandsFormulas formulas(random);
        const std::optional<ThreeOperandsTask> task = formulas.generate(c.mode, c.range);
        ASSERT_TRUE(task.has_value());
        EXPECT_EQ(task->a, c.a);
        EXPECT_EQ(task->b, c.b);
        EXPECT_EQ(task->c, c.c);
        EXPECT_EQ(task->result, c.result);
        EXPECT_EQ(task->sign, c.sign);
        EXPECT_EQ(random.used(), random.scripted()) << "every scripted draw is used, in order";
    }
}

TEST(ThreeOperandsFormulas, AModeWithoutAFormulaDrawsNothing)
{
    for (int mode : {0, 16, 90, 120, 145, 203, 215}) {
        ScriptedRandomSource random({});
        ThreeOperandsFormulas formulas(random);
        EXPECT_FALSE(ThreeOperandsFormulas::serves(mode));
        EXPECT_FALSE(formulas.generate(mode, 0).has_value()) << "mode " << mode;
        EXPECT_EQ(random.used(), 0u);
    }
}
