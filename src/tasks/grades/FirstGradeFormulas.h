#pragma once

#include "tasks/grades/GradeFormulaDraws.h"

#include <optional>

// The plain grade-1 tasks and the skill-builder drills: sums and differences
// up to 10, 18 and 20, tens and units, doubles (modes 11..16, 18..22, 24,
// 25), subtract N (98..107) and add N (108..117) for N = 1..10. Range 0 and
// "range 1 or more" give different bounds in a few modes; every number is
// whole and at least 0.
class FirstGradeFormulas : private GradeFormulaDraws {
public:
    explicit FirstGradeFormulas(RandomSource& random);

    static bool serves(int taskMode);
    // One task of the mode; empty (nothing drawn) for a mode without formula.
    std::optional<ThreeNumbersTask> generate(int taskMode, int taskRange);

private:
    ThreeNumbersTask subtractN(int n, int taskRange);
    ThreeNumbersTask addN(int n, int taskRange);
};
