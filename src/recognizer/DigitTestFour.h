#pragma once

#include "recognizer/DigitTest.h"

// The test for the digit 4: asked after the test for 9, it consults that test
// at low curvature (a closed 4 looks like a 9), asks for ink at the top of
// the box and little at its bottom, for exactly one left-bottom bay in the
// right part of the box (rescanning the 3x-dilated grid for it when the raw
// grid's scan found none or several) and refuses a top edge that falls
// steadily. With the test for 5 it is the only test that writes (the scratch
// bays mV69 and the background of mV32).
class DigitTestFour : public DigitTest {
public:
    using DigitTest::DigitTest;

    // true: the slot shows a 4. numOfVectors is only handed on to the test for 9.
    bool run(bool skipFalsePositive) const;

    // Count rows R1 to R14: bay counts a 4 does not show together.
    static bool rejectedByCounts(const Counts& N);

    // Row R15: the presence patterns a 4 may show; a row gives the digits
    // for L R T B, a column those for LT RB RT LB (0000 .. 1111).
    static constexpr PresenceTable kAllowedPresence = PresenceTable::fromGrid({
        "-AAA--AA-AAA---A", // 0000
        "-AAA-AAA-AAA-A-A", // 0001
        "AAAAA-AAAAAA-A-A", // 0010
        "-AAA--AA-A-A-A-A", // 0011
        "-AAA-AAA-AAA-AAA", // 0100
        "-AAA-A-A-AAA---A", // 0101
        "A-AAA-AA-A-A-A-A", // 0110
        "-AAA---A-A-A-A-A", // 0111
        "-AAA-A-A-A-A---A", // 1000
        "-AAA-A-A-A-A-A-A", // 1001
        "AAAAA-AAAA-A-A-A", // 1010
        "-AAA--AA-A-AAA-A", // 1011
        "-AAA-A-A-A-A-A-A", // 1100
        "-AAA-A-A-A-A-A-A", // 1101
        "AAAA-AAA-A-A-A-A", // 1110
        "-A-A-A-A-A-A-AAA", // 1111
    });

private:
    bool rejectedByPositions() const;
    bool rules() const;
};
