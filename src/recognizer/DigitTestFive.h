#pragma once

#include "recognizer/DigitTest.h"

// The test for the digit 5: a left bay in the lower right part or a left-top
// bay low in the middle, ink across the top and the bottom of the box, no
// loop in its upper part, and right bays where a 5 opens to the right. Where
// the bay scans of the raw grid found no suitable right or right-bottom bay,
// it rescans the 3x-dilated grid for one: with the test for 4 it is the only
// test that writes (the scratch bays mV69 and the background of mV32).
class DigitTestFive : public DigitTest {
public:
    using DigitTest::DigitTest;

    // true: the slot shows a 5. numOfVectors plays no part.
    bool run(bool skipFalsePositive) const;

    // Count rows R1 to R29: bay counts a 5 does not show together.
    static bool rejectedByCounts(const Counts& N);

    // Row R30: the presence patterns a 5 may show; a row gives the digits
    // for L R T B, a column those for LT RB RT LB (0000 .. 1111).
    static constexpr PresenceTable kAllowedPresence = PresenceTable::fromGrid({
        "--------A-A-----", // 0000
        "----------------", // 0001
        "----------A----A", // 0010
        "----------------", // 0011
        "--------A-AAA-AA", // 0100
        "------------AAAA", // 0101
        "--------A-AAA-AA", // 0110
        "--------A-A-AAA-", // 0111
        "AAAAAAAAAAAAAAAA", // 1000
        "---A---A-A-A-A-A", // 1001
        "-AAA---AAAAAAAAA", // 1010
        "-A-A---A-A-AA--A", // 1011
        "AAAAAAAAAAAAAAAA", // 1100
        "-A-AAA-A-AAAAAAA", // 1101
        "--AAAAAAAAAAAAAA", // 1110
        "-A-AAAAAAAAAAAAA", // 1111
    });

private:
    bool rejectedByPositions() const;
    bool rules() const;
};
