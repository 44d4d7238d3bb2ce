#pragma once

#include "tasks/grades/GradeFormulaDraws.h"

#include <optional>

// The plain grade-3 tasks: addition and subtraction up to 100 and with up to
// five digits (modes 49, 50, 53, 55..58), sentences that ask an operand
// (54, 122), multiplication (60..66, 68), division (69..82, 212), multiplying
// by a fixed number (204..211, 213, 214) and decimals with one to three
// places (86, 87). Where a bound depends on the range, the values are for
// the range indexes 0, 1, 2 and 3 or more.
class ThirdGradeFormulas : private GradeFormulaDraws {
public:
    explicit ThirdGradeFormulas(RandomSource& random);

    static bool serves(int taskMode);
    // One task of the mode; empty (nothing drawn) for a mode without formula.
    // The sentence modes fix the asked place themselves.
    std::optional<ThreeNumbersTask> generate(int taskMode, int taskRange);

private:
    std::optional<ThreeNumbersTask> fixedFactorOrDivisor(int taskMode);
    ThreeNumbersTask endingInZerosProduct();
    ThreeNumbersTask endingInZerosQuotient();
    ThreeNumbersTask decimals(bool add, int taskRange);
    // Modes 54 and 122 ask the right operand half of the time, else the left.
    ThreeNumbersTask askingAnOperand(ThreeNumbersTask task);
};
