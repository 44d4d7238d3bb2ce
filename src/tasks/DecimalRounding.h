#pragma once

// Rounding of task values and answers to a fixed count of decimals, the way
// the runtime did it: the number is written in fixed-point notation with that
// many decimals and the text is read back. The written text is the correctly
// rounded decimal, a tie going away from zero, so two values that print alike
// compare equal afterwards.
class DecimalRounding {
public:
    // Six decimals: every answer and every decimal task value.
    static double toSixDecimals(double value);

    // Any count of decimals from 0 to 20 (the fractions use twelve).
    static double toDecimals(double value, int decimals);
};
