#pragma once

#include "recognizer/DigitTest.h"

// The test for the digit 1: a tall, narrow shape with few bays. It rejects on
// the counts, the presence pattern and the positions of the bays and loops,
// then on shape checks that hold in all cases (full height, no bays in the
// upper part, no bar across the top, no wide base, no long left-bottom or low
// right bays), and accepts by one of six templates, the last three mainly on
// a narrow box. The test for 7 asks it with skipTopCheck to learn whether the
// character would be a 1 without its top.
class DigitTestOne : public DigitTest {
public:
    using DigitTest::DigitTest;

    // true: the slot shows a 1. skipTopCheck switches off the top-band and
    // top-profile rejections and nothing else.
    bool run(bool skipFalsePositive, bool skipTopCheck) const;

    // Count rows R1 to R28: bay counts a 1 does not show together.
    static bool rejectedByCounts(const Counts& N);

    // Row R29: the presence patterns a 1 may show (digits for L R T B LT RB RT LB).
    static constexpr PresenceTable kAllowedPresence = PresenceTable::of({
        presencePattern("11011111"), presencePattern("11011101"), presencePattern("11011011"),
        presencePattern("11011001"), presencePattern("11010111"), presencePattern("11010101"),
        presencePattern("11010011"), presencePattern("11010001"), presencePattern("11001111"),
        presencePattern("11001101"), presencePattern("11001011"), presencePattern("11001001"),
        presencePattern("11000111"), presencePattern("11000101"), presencePattern("11000011"),
        presencePattern("11000001"), presencePattern("11000000"), presencePattern("10011101"),
        presencePattern("10011011"), presencePattern("10011001"), presencePattern("10010111"),
        presencePattern("10010101"), presencePattern("10010011"), presencePattern("10010001"),
        presencePattern("10001111"), presencePattern("10001101"), presencePattern("10001011"),
        presencePattern("10001001"), presencePattern("10000101"), presencePattern("10000011"),
        presencePattern("10000010"), presencePattern("10000001"), presencePattern("10000000"),
        presencePattern("01011101"), presencePattern("01011011"), presencePattern("01011001"),
        presencePattern("01010111"), presencePattern("01010101"), presencePattern("01010011"),
        presencePattern("01010001"), presencePattern("01001011"), presencePattern("01001010"),
        presencePattern("01001001"), presencePattern("01001000"), presencePattern("01000100"),
        presencePattern("01000010"), presencePattern("01000001"), presencePattern("01000000"),
        presencePattern("00100010"), presencePattern("00011011"), presencePattern("00011001"),
        presencePattern("00010111"), presencePattern("00010101"), presencePattern("00010100"),
        presencePattern("00010011"), presencePattern("00010001"), presencePattern("00001100"),
        presencePattern("00001011"), presencePattern("00001010"), presencePattern("00001001"),
        presencePattern("00001000"), presencePattern("00000100"), presencePattern("00000011"),
        presencePattern("00000010"), presencePattern("00000001"), presencePattern("00000000"),
    });

private:
    bool rejectedByPositions() const;
    bool rules(bool skipTopCheck) const;
};
