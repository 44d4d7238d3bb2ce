#pragma once

#include "tasks/RandomSource.h"
#include "tasks/grades/ThreeOperandsTask.h"

#include <optional>

// The task formulas of the three-operand families, one per task mode: sums of
// three whole numbers (17, 28, 33, 51, 52), of three decimals (88, 144),
// products of three factors (67, 97) and sums, differences and products of
// three signed numbers (200, 201, 202). The three numbers are drawn
// independently, in the order a, b, c; the result is worked out left to right.
//
// Every draw is one fresh number of the random source, in the order the
// formulas list them; thresholds compare exactly as written.
class ThreeOperandsFormulas {
public:
    explicit ThreeOperandsFormulas(RandomSource& random);

    // True when generate() has a formula for this task mode.
    static bool serves(int taskMode);

    // Draws one task of the mode at the range index 0..5; empty for a mode
    // without a formula (nothing is drawn).
    std::optional<ThreeOperandsTask> generate(int taskMode, int taskRange);

private:
    double r();              // one fresh uniform draw in [0, 1)
    int R(int from, int to); // getRandomInt: uniform over from..to

    ThreeOperandsTask wholeNumbers(int bound, int sign);
    ThreeOperandsTask decimalSum(int taskMode, int taskRange);
    double decimal(int taskMode, int taskRange);
    ThreeOperandsTask signedNumbers(int taskMode, int taskRange);

    RandomSource& mRandom;
};
