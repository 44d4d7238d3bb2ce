#pragma once

#include "recognizer/DigitTest.h"

// The test for the digit 2: a left bay above the lowest fifth of the box, a
// left-bottom bay in its upper half, a right bay below its top 30%, and
// either a right-top bay in its lower half or a bottom bay near its bottom,
// over a long run of ink along the bottom of the character.
class DigitTestTwo : public DigitTest {
public:
    using DigitTest::DigitTest;

    // true: the slot shows a 2. numOfVectors plays no part.
    bool run(bool skipFalsePositive) const;

    // Count rows R1 to R45. They leave only 20 presence patterns, all with
    // L, R and LB present; the test has no presence table of its own.
    static bool rejectedByCounts(const Counts& N);

private:
    bool rejectedByPositions() const;
    bool rules() const;
};
