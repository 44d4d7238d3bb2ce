#pragma once

#include "recognizer/DigitTest.h"

// The test for the digit 9: exactly one loop high in the character (above the
// grid's centre row, in the upper part of the box) and bays on its left side.
// The classifier asks it with both flags false; the test for 4 asks it with
// both flags true, to learn whether a low-curvature 4 is really a closed 9.
class DigitTestNine : public DigitTest {
public:
    using DigitTest::DigitTest;

    // true: the slot shows a 9. skipProbably4Check switches off the three
    // checks that tell a 9 from a 4 (the curvature gate, the top band and
    // the upper bays at low curvature). numOfVectors plays no part.
    bool run(bool skipFalsePositive, bool skipProbably4Check) const;

    // Rejection rules 1 to 30: bay counts a 9 does not show together.
    static bool rejectedByCounts(const Counts& N);

    // Rejection rule 31: presence sets refused although they passed the count
    // rules (which leave only sets with LB, or with both L and LT).
    static constexpr PresenceTable kRefusedPresence = PresenceTable::of({
        bays(LT, RB, LB),
        bays(T, RB, LB),
        bays(T, LT, RT, LB),
        bays(T, LT, RB, LB),
        bays(T, LT, RB, RT, LB),
        bays(R, LT, RB, LB),
        bays(R, B, LT, RB, LB),
        bays(R, B, LT, RB, RT, LB),
        bays(R, T, LT, RT, LB),
        bays(R, T, LT, RB, LB),
        bays(L, B, LT, RB, RT),
    });

private:
    bool rejectedByPositions() const;
    bool rules(bool skipProbably4Check) const;
};
