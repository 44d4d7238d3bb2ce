#pragma once

#include "tasks/grades/GradeFormulaDraws.h"

#include <optional>

// The plain grade-2 tasks: addition up to 20 and 100, with tens, hundreds
// and two- and three-digit numbers (modes 26, 27, 29..32, 34), subtraction
// (35..41), the first multiplication tables (42..46) and divisions with
// divisors and quotients up to 5 or 10 (47, 48). Every number is whole and
// at least 1.
class SecondGradeFormulas : private GradeFormulaDraws {
public:
    explicit SecondGradeFormulas(RandomSource& random);

    static bool serves(int taskMode);
    // One task of the mode; empty (nothing drawn) for a mode without formula.
    std::optional<ThreeNumbersTask> generate(int taskMode, int taskRange);

private:
    ThreeNumbersTask multiplesOfTenOrHundredSum();
    ThreeNumbersTask multiplesOfTenOrHundredDifference();
};
