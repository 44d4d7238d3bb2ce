#pragma once

#include "tasks/RandomSource.h"
#include "tasks/ThreeNumbersTask.h"

#include <optional>

// The task formulas of the three-number family, one per task mode: whole
// numbers in a configured range (215..232), multiplication tables (233..256,
// 263..282), mixed tables within 50 or 100 (257..262), whole-number division
// (125..131), decimals (142..184) and negative numbers (196..199).
//
// Every draw is one fresh number of the random source, in the order the
// formulas list them; thresholds compare exactly as written (strictly below,
// at most, strictly above).
class ThreeNumbersFormulas {
public:
    explicit ThreeNumbersFormulas(RandomSource& random);

    // True when generate() has a formula for this task mode.
    static bool serves(int taskMode);

    // Draws one task of the mode. taskRange is the range index 0..5;
    // rangeValue is the number of the chosen range button (the bound V of the
    // modes 215..232). Empty for a mode without a formula: nothing is drawn.
    std::optional<ThreeNumbersTask> generate(int taskMode, int taskRange, int rangeValue);

private:
    double r();              // one fresh uniform draw in [0, 1)
    int R(int from, int to); // getRandomInt: uniform over from..to

    ThreeNumbersTask sumOrDifferenceInRange(int taskMode, int rangeValue);
    ThreeNumbersTask multiplicationTable(int taskMode, int taskRange);
    ThreeNumbersTask mixedTable(int taskMode, int taskRange);
    ThreeNumbersTask wholeDivision(int taskMode, int taskRange);
    ThreeNumbersTask decimalSumOrDifference(int taskMode, int taskRange);
    ThreeNumbersTask powerOfTenProduct();
    ThreeNumbersTask decimalTimesDigit(int taskRange);
    ThreeNumbersTask decimalTimesDecimal(int taskRange);
    ThreeNumbersTask powerOfTenQuotient();
    ThreeNumbersTask decimalQuotient();
    ThreeNumbersTask evenDecimalQuotient(int taskRange);
    ThreeNumbersTask negativeNumbers(int taskMode, int taskRange);
    ThreeNumbersTask negativeQuotient(int taskRange);

    double decimalWithFraction(int maxWhole, int maxFraction, double denominator);
    int adjustedDraw(int from, int to);
    int adjustedPowerOfTenDraw();
    void applySigns(double& first, double& second);

    RandomSource& mRandom;
};
