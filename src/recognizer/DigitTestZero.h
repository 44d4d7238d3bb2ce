#pragma once

#include "recognizer/DigitTest.h"

// The test for the digit 0: one loop in the middle of the character, reaching
// out to all four sides of its box, with few bays and only in allowed
// combinations, and ink in the top and bottom bands. Asked first by the
// classifier, so it sees every character that passes the gate.
class DigitTestZero : public DigitTest {
public:
    using DigitTest::DigitTest;

    // true: the slot shows a 0. numOfVectors plays no part.
    bool run(bool skipFalsePositive) const;

    // The presence sets a 0 may show: every set of up to four bay lists except
    // the listed three- and four-list sets, and twenty sets of five lists.
    static constexpr PresenceTable kAllowedPresence =
        PresenceTable::upToSize(4)
            .without({bays(L, T, RB), bays(L, B, RT), bays(L, RB, RT), bays(R, T, LB), bays(R, B, LT), bays(R, LT, LB),
                      bays(T, RB, LB), bays(B, LT, RT), bays(LT, RB, RT), bays(LT, RT, LB)})
            .without({bays(L, R, T, B),    bays(L, T, B, RB),   bays(L, T, B, RT),   bays(L, T, RB, RT),
                      bays(L, B, LT, RT),  bays(L, B, RB, RT),  bays(L, LT, RB, RT), bays(L, RB, RT, LB),
                      bays(R, T, B, LT),   bays(R, T, B, LB),   bays(R, T, LT, LB),  bays(R, B, LT, LB),
                      bays(R, LT, RB, LB), bays(R, LT, RT, LB), bays(T, B, LT, RT),  bays(T, LT, RB, LB),
                      bays(T, LT, RT, LB), bays(T, RB, RT, LB), bays(B, LT, RB, RT), bays(B, LT, RB, LB),
                      bays(B, LT, RT, LB), bays(B, RB, RT, LB), bays(LT, RB, RT, LB)})
            .with({bays(L, R, T, LT, RB),  bays(L, R, T, LT, RT),  bays(L, R, T, LT, LB),  bays(L, R, T, RB, RT),
                   bays(L, R, T, RB, LB),  bays(L, R, T, RT, LB),  bays(L, R, B, LT, RT),  bays(L, R, B, LT, LB),
                   bays(L, R, B, RB, RT),  bays(L, R, B, RB, LB),  bays(L, T, B, LT, RB),  bays(L, T, B, RT, LB),
                   bays(L, T, LT, RB, LB), bays(L, B, LT, RB, LB), bays(L, B, LT, RT, LB), bays(R, T, B, LT, RB),
                   bays(R, T, B, RB, RT),  bays(R, T, B, RT, LB),  bays(R, T, LT, RB, RT), bays(R, T, RB, RT, LB)});

private:
    bool rejectedByCounts(const Counts& N) const;
    bool rejectedByPositions() const;
    bool rules() const;
};
