#pragma once

#include "recognizer/DigitTest.h"

// The test for the digit 6: one loop low in the character (below the grid's
// centre row, in the lower part of the box), no loop near the top, bays only
// where a 6 has them, and one of three arrangements of bays on its right.
class DigitTestSix : public DigitTest {
public:
    using DigitTest::DigitTest;

    // true: the slot shows a 6. numOfVectors plays no part.
    bool run(bool skipFalsePositive) const;

    // The presence sets a 6 may show (the empty set is not among them).
    static constexpr PresenceTable kAllowedPresence = PresenceTable::of({
        // one list
        bays(RT),
        // two lists
        bays(R, RB),
        bays(R, RT),
        bays(T, RT),
        // three lists
        bays(L, R, RB),
        bays(L, R, RT),
        bays(L, T, RT),
        bays(R, T, RT),
        bays(R, B, RB),
        bays(R, B, RT),
        bays(R, LT, RB),
        bays(R, LT, RT),
        bays(R, RB, RT),
        bays(R, RB, LB),
        bays(R, RT, LB),
        bays(T, B, RT),
        bays(T, LT, RT),
        bays(T, RB, RT),
        bays(T, RT, LB),
        // four lists
        bays(L, R, T, RB),
        bays(L, R, T, RT),
        bays(L, R, B, RB),
        bays(L, R, B, RT),
        bays(L, R, LT, RB),
        bays(L, R, LT, RT),
        bays(L, R, RB, RT),
        bays(L, R, RB, LB),
        bays(L, R, RT, LB),
        bays(L, T, B, RT),
        bays(L, T, RB, RT),
        bays(L, T, RT, LB),
        bays(R, T, B, RT),
        bays(R, T, LT, RT),
        bays(R, T, RB, RT),
        bays(R, T, RB, LB),
        bays(R, T, RT, LB),
        bays(R, B, LT, RB),
        bays(R, B, LT, RT),
        bays(R, B, RB, RT),
        bays(R, B, RB, LB),
        bays(R, B, RT, LB),
        bays(R, LT, RB, RT),
        bays(R, LT, RB, LB),
        bays(R, LT, RT, LB),
        bays(R, RB, RT, LB),
        bays(T, B, RB, RT),
        bays(T, B, RT, LB),
        bays(T, RB, RT, LB),
        // five lists
        bays(L, R, T, B, RB),
        bays(L, R, T, B, RT),
        bays(L, R, T, RB, RT),
        bays(L, R, T, RB, LB),
        bays(L, R, T, RT, LB),
        bays(L, R, B, LT, RB),
        bays(L, R, B, LT, RT),
        bays(L, R, B, RB, RT),
        bays(L, R, B, RB, LB),
        bays(L, R, B, RT, LB),
        bays(L, R, LT, RB, RT),
        bays(L, R, LT, RB, LB),
        bays(L, R, LT, RT, LB),
        bays(L, R, RB, RT, LB),
        bays(L, T, B, RB, RT),
        bays(L, T, B, RT, LB),
        bays(R, T, B, LT, RT),
        bays(R, T, B, RB, RT),
        bays(R, T, B, RT, LB),
        bays(R, T, LT, RB, LB),
        bays(R, T, RB, RT, LB),
        bays(R, B, LT, RB, RT),
        bays(R, B, LT, RB, LB),
        bays(R, B, LT, RT, LB),
        bays(R, B, RB, RT, LB),
        bays(R, LT, RB, RT, LB),
        bays(T, B, RB, RT, LB),
        bays(T, LT, RB, RT, LB),
        // six lists
        bays(L, R, T, B, RB, RT),
        bays(L, R, T, B, RB, LB),
        bays(L, R, T, B, RT, LB),
        bays(L, R, T, LT, RB, LB),
        bays(L, R, T, RB, RT, LB),
        bays(L, R, B, LT, RB, RT),
        bays(L, R, B, LT, RB, LB),
        bays(L, R, B, LT, RT, LB),
        bays(L, R, B, RB, RT, LB),
        bays(L, R, LT, RB, RT, LB),
        bays(L, T, B, RB, RT, LB),
        bays(R, T, B, LT, RB, LB),
        bays(R, T, B, RB, RT, LB),
        bays(R, T, LT, RB, RT, LB),
        bays(R, B, LT, RB, RT, LB),
        // seven lists
        bays(L, R, T, B, LT, RB, LB),
        bays(L, R, T, B, RB, RT, LB),
        bays(L, R, B, LT, RB, RT, LB),
    });

private:
    bool rejectedByCounts(const Counts& N) const;
    bool rejectedByPositions() const;
    bool rules(const Counts& N) const;
    bool smallLoopNearTop() const;
    bool lowerLoop(Feature list, double minY) const;
};
