#pragma once

#include "recognizer/DigitTest.h"

// The test for the digit 7, asked last by the classifier. Two roads lead to
// acceptance: the character reads as a 1 when its top is ignored and ink
// spans its top (a bar on a 1), or it survives every rejection: it has a
// left-bottom bay and no loop, ink in its top rows and little in its bottom
// rows.
class DigitTestSeven : public DigitTest {
public:
    using DigitTest::DigitTest;

    // true: the slot shows a 7. numOfVectors is only handed on to the test for 1.
    bool run(bool skipFalsePositive) const;

    // Rejection rules 1 to 16: bay counts a 7 does not show together.
    static bool rejectedByCounts(const Counts& N);

    // Rejection rule 17: presence sets refused although they contain LB (a
    // set without LB is refused by the rule as well).
    static constexpr PresenceTable kRefusedPresence = PresenceTable::of({
        bays(LT, RT, LB),           bays(LT, RB, LB),          bays(LT, RB, RT, LB),       bays(B, LT, RT, LB),
        bays(B, LT, RB, RT, LB),    bays(T, RT, LB),           bays(T, LT, RT, LB),        bays(T, LT, RB, LB),
        bays(T, LT, RB, RT, LB),    bays(T, B, LT, RB, LB),    bays(T, B, LT, RB, RT, LB), bays(R, RT, LB),
        bays(R, RB, RT, LB),        bays(R, LT, LB),           bays(R, LT, RT, LB),        bays(R, LT, RB, LB),
        bays(R, LT, RB, RT, LB),    bays(R, B, LT, RB, LB),    bays(R, T, RT, LB),         bays(R, T, RB, LB),
        bays(R, T, RB, RT, LB),     bays(R, T, LT, LB),        bays(R, T, LT, RT, LB),     bays(R, T, LT, RB, LB),
        bays(R, T, LT, RB, RT, LB), bays(L, T, B, LT, RB, LB),
    });

    // Rejection rule 17 as a whole.
    static bool refusedPresence(PresenceSet p) { return !(p & bays(LB)) || kRefusedPresence.contains(p); }

private:
    bool rejectedByPositions() const;
    bool rules() const;
};
