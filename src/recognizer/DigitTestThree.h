#pragma once

#include "recognizer/DigitTest.h"

// The test for the digit 3: a strongly curved figure whose two arcs leave two
// bays open to the left, one above the other, with a bay open to the right
// between them that reaches in to the left of the left bays' right edges. It
// accepts by one of three templates: two left bays (A), one low left bay with
// left-bottom bays above it (B), or one high left bay with left-top bays
// below it (C).
class DigitTestThree : public DigitTest {
public:
    using DigitTest::DigitTest;

    // true: the slot shows a 3. numOfVectors matters only for the large high
    // right-bottom bays of a character of several strokes.
    bool run(bool skipFalsePositive) const;

    // Curvature sum below which nothing is a 3, in both modes.
    static constexpr double kMinCurvature = 2.41;

    // Count rows R1 to R33: bay counts a 3 does not show together.
    static bool rejectedByCounts(const Counts& N);

    // Row R34: the presence patterns a 3 may show (digits for L R T B LT RB RT LB).
    static constexpr PresenceTable kAllowedPresence = PresenceTable::of({
        presencePattern("11111111"), presencePattern("11111110"), presencePattern("11111101"),
        presencePattern("11111100"), presencePattern("11111011"), presencePattern("11111001"),
        presencePattern("11110111"), presencePattern("11110011"), presencePattern("11101111"),
        presencePattern("11101110"), presencePattern("11101101"), presencePattern("11101100"),
        presencePattern("11101011"), presencePattern("11101010"), presencePattern("11101001"),
        presencePattern("11101000"), presencePattern("11100011"), presencePattern("11011111"),
        presencePattern("11011101"), presencePattern("11011100"), presencePattern("11011011"),
        presencePattern("11011001"), presencePattern("11010111"), presencePattern("11010101"),
        presencePattern("11010011"), presencePattern("11010001"), presencePattern("11001111"),
        presencePattern("11001110"), presencePattern("11001101"), presencePattern("11001100"),
        presencePattern("11001011"), presencePattern("11001010"), presencePattern("11001001"),
        presencePattern("11001000"), presencePattern("11000111"), presencePattern("11000101"),
        presencePattern("11000011"), presencePattern("11000001"),
    });

private:
    bool rejectedByPositions() const;
    bool rules() const;
    bool templateA(double ry, int rx) const;
    bool templateB(double ry, int rx) const;
    bool templateC(double ry, int rx) const;
};
