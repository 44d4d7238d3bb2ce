#pragma once

#include "tasks/grades/GradeFormulaDraws.h"

#include <optional>

// The kindergarten tasks: addition and subtraction up to 5 (modes 7, 9) and
// up to 10 (modes 8, 10), whatever the range. The sum, or the first number
// of a difference, is drawn first, then the split; no number is 0.
class KindergartenFormulas : private GradeFormulaDraws {
public:
    explicit KindergartenFormulas(RandomSource& random);

    static bool serves(int taskMode);
    // One task of the mode; empty (nothing drawn) for a mode without formula.
    std::optional<ThreeNumbersTask> generate(int taskMode, int taskRange);
};
