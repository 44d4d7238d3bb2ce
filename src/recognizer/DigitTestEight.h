#pragma once

#include "recognizer/DigitTest.h"

// The test for the digit 8: an upper and a lower loop with a waist between
// them, a bay on the left or the right side whose centroid row lies strictly
// between the two loops' centroid rows.
class DigitTestEight : public DigitTest {
public:
    using DigitTest::DigitTest;

    // true: the slot shows an 8. numOfVectors plays no part.
    bool run(bool skipFalsePositive) const;

    // The presence sets an 8 may show: every set that does not hold both T and
    // B, except the listed ones.
    static constexpr PresenceTable kAllowedPresence = PresenceTable::all()
                                                          .withoutSupersetsOf(bays(T, B))
                                                          .without({
                                                              // no list, one list
                                                              bays(),
                                                              bays(T),
                                                              bays(B),
                                                              // two lists
                                                              bays(L, T),
                                                              bays(L, B),
                                                              bays(R, T),
                                                              bays(R, B),
                                                              bays(T, LT),
                                                              bays(T, RB),
                                                              bays(T, RT),
                                                              bays(T, LB),
                                                              bays(B, LT),
                                                              bays(B, RB),
                                                              bays(B, RT),
                                                              bays(B, LB),
                                                              // three lists
                                                              bays(L, T, LT),
                                                              bays(L, T, LB),
                                                              bays(L, B, LT),
                                                              bays(L, B, LB),
                                                              bays(R, T, RB),
                                                              bays(R, T, RT),
                                                              bays(R, B, RB),
                                                              bays(R, B, RT),
                                                              bays(T, LT, LB),
                                                              bays(T, RB, RT),
                                                              bays(T, RB, LB),
                                                              bays(B, LT, RT),
                                                              bays(B, LT, LB),
                                                              bays(B, RB, RT),
                                                              // four lists
                                                              bays(L, T, LT, LB),
                                                              bays(L, B, LT, RT),
                                                              bays(L, B, LT, LB),
                                                              bays(R, T, RB, RT),
                                                              bays(R, B, LT, RT),
                                                              bays(R, B, RB, RT),
                                                              bays(LT, RB, RT, LB),
                                                              // five lists
                                                              bays(T, LT, RB, RT, LB),
                                                              bays(B, LT, RB, RT, LB),
                                                          });

private:
    // The bay counts in the left (ML) and right (MR) middle bands.
    struct Middle {
        unsigned mL, mR, mLT, mRB, mRT, mLB;
    };

    bool rejectedByCounts(const Counts& N) const;
    bool rejectedByPositions() const;
    bool rules() const;
    bool smallLoopStandsBy(const Middle& m, std::size_t nT, std::size_t nB) const;
    bool waist(Feature side, unsigned examined, double yTop, double yBottom) const;
};
