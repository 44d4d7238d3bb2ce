/*
 * Decides whether the character in a slot is a 7. Vecl::rc wraps the slot in a DigitTestSeven and
 * calls run. Unless skipFalsePositive is set, run passes the bay counts, the presence set and the
 * bay positions through three rejection stages, and then rules() decides. Within rules(), a
 * character that reads as a 1 with ink across its top is accepted early, before rejections 9 to
 * 13. Every stage returns false at the first rule that fires.
 */
#include "recognizer/DigitTestSeven.h"

#include "recognizer/Vecl.h"

bool Vecl::rc(int numOfVectors, int area, bool skipFalsePositive)
{
    return DigitTestSeven(*this, numOfVectors, area).run(skipFalsePositive);
}

bool DigitTestSeven::run(bool skipFalsePositive) const
{
    // With skipFalsePositive set, all three rejection stages are skipped, so rules() alone
    // decides; it repeats a few of their checks, such as the need for an LB bay and no loop.
    if (!skipFalsePositive) {
        const Counts N = counts();
        if (rejectedByCounts(N))
            return false;
        if (refusedPresence(presence()))
            return false; // 17
        if (rejectedByPositions())
            return false;
    }
    return rules();
}

bool DigitTestSeven::rejectedByCounts(const Counts& N)
{
    // Rules 1 to 8 fire only when LB is empty, so they reject nothing that rule 17 would let
    // through. Rules 9 to 16 need three lists with two or more bays each; for example, R=2, RB=2,
    // RT=2 trips rule 13.
    return (N.L == 0 && N.LB == 0)                // 1
           || (N.R == 0 && N.LB == 0)             // 2
           || (N.T > 1 && N.RT > 1)               // 3
           || (N.T == 0 && N.LB == 0)             // 4
           || (N.B == 0 && N.LB == 0)             // 5
           || (N.LT == 0 && N.LB == 0)            // 6
           || (N.RB == 0 && N.LB == 0)            // 7
           || (N.RT == 0 && N.LB == 0)            // 8
           || (N.L > 1 && N.T > 1 && N.LT > 1)    // 9
           || (N.R > 1 && N.T > 1 && N.LT > 1)    // 10
           || (N.R > 1 && N.T > 1 && N.RB > 1)    // 11
           || (N.R > 1 && N.LT > 1 && N.RT > 1)   // 12
           || (N.R > 1 && N.RB > 1 && N.RT > 1)   // 13
           || (N.T > 1 && N.LT > 1 && N.RB > 1)   // 14
           || (N.B > 1 && N.LT > 1 && N.RT > 1)   // 15
           || (N.LT > 1 && N.RB > 1 && N.RT > 1); // 16
}

// Rejection rules 18 to 40: bays near the edge of the box or where a 7 has
// none, and any loop.
bool DigitTestSeven::rejectedByPositions() const
{
    // A notAllIn rule rejects unless every bay of its list falls within the window. A countIn rule
    // rejects as soon as one bay falls within its window. Rules 38 to 40 use the whole box, so any
    // loop of any of the three kinds rejects.
    return notAllIn(L, c(0, 0.969, 0.041999999999999996, 0.937)) // 18 (just below 0.042)
           || countIn(L, c(0.097, 0.419, 0.17, 0.362)) > 0       // 19
           || notAllIn(R, c(0.032, 1, 0.063, 0.965))             // 20
           || countIn(R, c(0, 0.29, 0, 0.851)) > 0               // 21
           || countIn(R, c(0, 0.484, 0, 0.383)) > 0              // 22
           || notAllIn(T, c(0.053, 0.937, 0, 0.703))             // 23
           || countIn(T, c(0, 0.452, 0.255, 1)) > 0              // 24
           || countIn(T, c(0, 1, 0.723, 1)) > 0                  // 25
           || notAllIn(B, c(0.057, 0.948, 0.02, 0.869))          // 26
           || countIn(B, c(0, 0.226, 0.66, 1)) > 0               // 27
           || countIn(B, c(0.484, 1, 0.851, 1)) > 0              // 28
           || notAllIn(LT, c(0.056, 0.937, 0.047, 0.801))        // 29
           || countIn(LT, c(0, 1, 0.809, 1)) > 0                 // 30
           || countIn(LT, c(0.71, 1, 0.681, 1)) > 0              // 31
           || notAllIn(RB, c(0.051, 0.93, 0.046, 0.937))         // 32
           || notAllIn(RT, c(0.046, 0.949, 0.033, 0.971))        // 33
           || countIn(RT, c(0, 0.258, 0.298, 0.915)) > 0         // 34
           || countIn(RT, c(0, 0.484, 0.298, 0.468)) > 0         // 35
           || notAllIn(LB, c(0.083, 0.957, 0.043, 0.905))        // 36
           || countIn(LB, c(0, 0.387, 0.851, 1)) > 0             // 37
           || countIn(O, c(0, 1, 0, 1)) > 0                      // 38
           || countIn(O3, c(0, 1, 0, 1)) > 0                     // 39
           || countIn(O4, c(0, 1, 0, 1)) > 0;                    // 40
}

bool DigitTestSeven::rules() const
{
    const Counts N = counts();
    // Checked again here because, with skipFalsePositive set, the count rules never ran.
    if (N.LB == 0)
        return false; // 1
    if (countIn(T, c(0, 0.5, 0.25, 1)) > 0)
        return false; // 2
    if (countIn(LT, c(0, 1, 0.8, 1)) > 0)
        return false; // 3
    if (countIn(RB, c(0, 0.8, 0, 0.1)) > 0)
        return false; // 4
    if (N.O > 0 || N.O3 > 0 || N.O4 > 0)
        return false; // 5, 6, 7

    // 8: a 1 with a bar of ink across its top.
    if (vecl().ri(strokes(), area(), true, true)) {
        // The three number pairs are tried in turn; the first that passes accepts at once.
        if (top(2, 0.65))
            return true; // 8a
        if (top(7, 0.95))
            return true; // 8b
        if (top(5, 0.7))
            return true; // 8c
    }

    if (!top(10, 0.55, true))
        return false; // 9
    if (bottom(5, 0.2, true))
        return false; // 10

    // 11: a right-opening bay left of both left-opening bays.
    if (N.L == 2 && N.R == 1) {
        // N.R == 1 and N.L == 2 guarantee that indices 0 and 1 exist. For example, rx = 5 with
        // left centroids at columns 10 and 12 rejects the character.
        const double rx = rec(R, 0).cx();
        if (rx < rec(L, 0).cx() && rx < rec(L, 1).cx())
            return false;
    }

    // 12: one left or right bay, one bottom and one left-bottom bay, nothing
    // else: the top must carry enough ink for the curvature.
    const bool onlyLeft = N.L == 1 && N.R == 0;
    const bool onlyRight = N.L == 0 && N.R == 1;
    // The profile must match exactly; one extra bay in any list skips rule 12 entirely.
    if ((onlyLeft || onlyRight) && N.T == 0 && N.B == 1 && N.LT == 0 && N.RB == 0 && N.RT == 0 && N.LB == 1) {
        // The curvature sum picks the stricter first argument. For example, k() = 2.5 needs top(7,
        // 0.7), while k() = 2.3 falls to top(5, 0.7).
        if (k() > 2.3) {
            if (!top(7, 0.7))
                return false; // 12a
        } else if (!top(5, 0.7)) {
            return false; // 12b
        }
    }

    // 13: a right-opening bay higher than and left of a left-opening one.
    for (const TrapRecord& r : list(R)) {
        for (const TrapRecord& l : list(L)) {
            // Every right bay is compared with every left bay, and one pair is enough to reject.
            // Empty lists skip the loop.
            if (r.cy() < l.cy() && r.cx() < l.cx())
                return false;
        }
    }
    return true; // 14
}
