/*
 * Decides whether the character in a slot is a 6. Vecl::rd builds a DigitTestSix and calls run,
 * which computes the bay counts once and shares them with the count rules and with rules(). Unless
 * skipFalsePositive is set, three rejection stages run first: count combinations, the presence set
 * against kAllowedPresence, and where each bay and loop lies. rules() then repeats coarser
 * position limits, demands exactly one low loop in O, O3 or O4, and accepts only on one of three
 * arrangements of right-side bays.
 */
#include "recognizer/DigitTestSix.h"

#include "recognizer/Vecl.h"

bool Vecl::rd(int numOfVectors, int area, bool skipFalsePositive)
{
    return DigitTestSix(*this, numOfVectors, area).run(skipFalsePositive);
}

bool DigitTestSix::run(bool skipFalsePositive) const
{
    const Counts N = counts();
    if (!skipFalsePositive) {
        if (rejectedByCounts(N))
            return false;
        // The presence set must match one entry of the table exactly; a set with any list added or
        // missing is rejected.
        if (!kAllowedPresence.contains(presence()))
            return false; // 36
        if (rejectedByPositions())
            return false;
    }
    return rules(N);
}

// Rejection rules 1 to 35. The counts are unsigned, so "< 1" means empty.
bool DigitTestSix::rejectedByCounts(const Counts& N) const
{
    // The sum rules catch mixes that the pair rules miss. For example, L=2 with LT=1 passes rule
    // 2, which needs both above one, but rule 3 rejects it because 2 + 1 > 2. Rules 9 and 24
    // demand that R or RT, and RB or RT, are present.
    return (N.L > 1 && N.T > 1)                // 1
           || (N.L > 1 && N.LT > 1)            // 2
           || (N.L + N.LT > 2)                 // 3
           || (N.L > 1 && N.RT > 1)            // 4
           || (N.L > 1 && N.LB > 1)            // 5
           || (N.R > 1 && N.T > 1)             // 6
           || (N.R > 1 && N.LT > 1)            // 7
           || (N.R + N.LT > 2)                 // 8
           || (N.R < 1 && N.RT < 1)            // 9
           || (N.R > 1 && N.LB > 1)            // 10
           || (N.T > 1 && N.B > 1)             // 11
           || (N.T > 1 && N.LT > 1)            // 12
           || (N.T + N.LT > 2)                 // 13
           || (N.T > 1 && N.RB > 1)            // 14
           || (N.T > 1 && N.RT > 1)            // 15
           || (N.T > 1 && N.LB > 1)            // 16
           || (N.B > 1 && N.LT > 1)            // 17
           || (N.B > 1 && N.RT > 1)            // 18
           || (N.LT > 1 && N.RB > 1)           // 19
           || (N.LT > 1 && N.RT > 1)           // 20
           || (N.LT + N.RT > 2)                // 21
           || (N.LT > 1 && N.LB > 1)           // 22
           || (N.RB > 1 && N.RT > 1)           // 23
           || (N.RB < 1 && N.RT < 1)           // 24
           || (N.RB > 1 && N.LB > 1)           // 25
           || (N.RT > 1 && N.LB > 1)           // 26
           || (N.L > 1 && N.R > 1 && N.B > 1)  // 27
           || (N.L > 1 && N.R > 1 && N.RB > 1) // 28
           || (N.L + N.T + N.LT > 3)           // 29
           || (N.L + N.LT + N.RT > 3)          // 30
           || (N.L + N.LT + N.LB > 3)          // 31
           || (N.R + N.T + N.LT > 3)           // 32
           || (N.T + N.LT + N.RB > 3)          // 33
           || (N.T + N.LT + N.RT > 3)          // 34
           || (N.T + N.LT + N.LB > 3);         // 35
}

// Rejection rules 37 to 76: where each kind of bay and loop may not lie.
bool DigitTestSix::rejectedByPositions() const
{
    // The two halves are joined by ||, so splitting them at rule 47 does not change the result.
    // Rule 47 gives B two windows: the lower left, with columns up to 0.499 and rows from 0.303
    // down, and a thin strip at the top.
    if (notAllIn(L, c(0, 0.3, 0.063, 0.942))                                             // 37
        || countIn(L, c(0.323, 1, 0, 1)) > 0                                             // 38
        || notAllIn(R, c(0.031, 0.649, 0.063, 0.966))                                    // 39
        || countIn(R, c(0.677, 1, 0, 1)) > 0                                             // 40
        || countIn(R, c(0.484, 1, 0.574, 0.787)) > 0                                     // 41
        || countIn(R, c(0.226, 1, 0, 0.128)) > 0                                         // 42
        || notAllIn(T, c(0.034999999999999996, 0.901, 0.206, 0.979))                     // 43 (just below 0.035)
        || countIn(T, c(0.613, 1, 0, 0.809)) > 0                                         // 44
        || countIn(T, c(0.387, 1, 0, 0.383)) > 0                                         // 45
        || countIn(T, c(0, 1, 0, 0.17)) > 0                                              // 46
        || notAllInEither(B, c(0.031, 0.499, 0.303, 1), c(0.354, 0.954, 0.02, 0.121))) { // 47
        return true;
    }
    return countIn(B, c(0.516, 1, 0.128, 1)) > 0                         // 48
           || countIn(B, c(0.323, 1, 0.128, 0.553)) > 0                  // 49
           || countIn(B, c(0, 1, 0.128, 0.277)) > 0                      // 50
           || countIn(B, c(0, 0.323, 0, 0.277)) > 0                      // 51
           || notAllIn(LT, c(0.057, 0.911, 0.063, 0.801))                // 52
           || countIn(LT, c(0, 1, 0.809, 1)) > 0                         // 53
           || countIn(LT, c(0.548, 0.742, 0.383, 1)) > 0                 // 54
           || countIn(LT, c(0.677, 1, 0.255, 0.574)) > 0                 // 55
           || countIn(LT, c(0.484, 1, 0.383, 0.574)) > 0                 // 56
           || notAllIn(RB, c(0.043, 0.937, 0.024999999999999998, 0.967)) // 57 (just below 0.025)
           || countIn(RB, c(0.516, 1, 0.489, 1)) > 0                     // 58
           || countIn(RB, c(0.677, 1, 0.362, 1)) > 0                     // 59
           || countIn(RB, c(0.774, 1, 0.213, 1)) > 0                     // 60
           || notAllIn(RT, c(0.039, 0.786, 0.229, 0.971))                // 61
           || countIn(RT, c(0.677, 1, 0, 0.766)) > 0                     // 62
           || countIn(RT, c(0, 1, 0, 0.191)) > 0                         // 63
           || notAllIn(LB, c(0.051, 0.496, 0.237, 0.954))                // 64
           || countIn(LB, c(0.516, 1, 0, 1)) > 0                         // 65
           || countIn(LB, c(0.323, 1, 0, 0.574)) > 0                     // 66
           || countIn(LB, c(0, 1, 0, 0.213)) > 0                         // 67
           || notAllIn(O, c(0.13999999999999999, 0.839, 0.5, 0.886))     // 68 (just below 0.14)
           || countIn(O, c(0, 1, 0, 0.468)) > 0                          // 69
           || notAllIn(O3, c(0.128, 0.863, 0.329, 0.907))                // 70
           || countIn(O3, c(0, 1, 0, 0.298)) > 0                         // 71
           || countIn(O3, c(0.613, 1, 0, 0.468)) > 0                     // 72
           || notAllIn(O4, c(0.16, 0.829, 0.349, 0.892))                 // 73
           || countIn(O4, c(0, 1, 0, 0.319)) > 0                         // 74
           || countIn(O4, c(0.71, 1, 0, 0.447)) > 0                      // 75
           || countIn(O4, c(0.774, 1, 0.745, 1)) > 0;                    // 76
}

// Rules 1 to 10 run in both modes, so they keep a rounded copy of the position limits even when
// skipFalsePositive has removed the full set.
bool DigitTestSix::rules(const Counts& N) const
{
    // 1 to 10: bays where a 6 has none.
    if (countIn(L, c(0.3, 1, 0, 1)) > 0)
        return false; // 1
    if (countIn(B, c(0.5, 1, 0.5, 1)) > 0)
        return false; // 2
    if (countIn(T, c(0, 1, 0, 0.2)) > 0)
        return false; // 3
    if (countIn(RB, c(0.5, 1, 0.7, 1)) > 0)
        return false; // 4
    if (countIn(RT, c(0, 1, 0, 0.2)) > 0)
        return false; // 5
    if (countIn(LB, c(0.5, 1, 0, 1)) > 0)
        return false; // 6
    // Unlike its neighbours, this rule tolerates one LT bay anywhere and rejects only at two.
    if (countIn(LT, c(0, 1, 0, 1)) > 1)
        return false; // 7
    if (countIn(R, c(0.65, 1, 0, 1)) > 0)
        return false; // 8
    // One right bay in this window is allowed; a second one rejects.
    if (countIn(R, c(0, 0.65, 0.15, 0.5)) > 1)
        return false; // 9
    if (countIn(LT, c(0, 1, 0.8, 1)) > 0)
        return false; // 10

    // 11: at most one loop of each kind (O4x, not O4).
    if (N.O > 1 || N.O3 > 1 || N.O4x > 1)
        return false;

    // 12: no loop near the top of the box.
    const unsigned highO = countIn(O, c(0, 1, 0, 0.329));
    const unsigned highO3 = countIn(O3, c(0, 1, 0, 0.329));
    const unsigned highO4 = countIn(O4, c(0, 1, 0, 0.349));
    if (highO > 0 || highO3 > 0 || highO4 > 0)
        return false;

    // 13: no tall or wide small loop in the top band.
    if (smallLoopNearTop())
        return false;

    // 14: a lower loop in at least one of the loop lists.
    const unsigned leftR = countIn(R, c(0, 0.6, 0.15, 1));
    const unsigned lowT = countIn(T, c(0, 1, 0.3, 1));
    const unsigned lowRT = countIn(RT, c(0, 1, 0.3, 1));
    const bool lowO = lowerLoop(O, 0.33);   // 14a
    const bool lowO3 = lowerLoop(O3, 0.33); // 14b
    const bool lowO4 = lowerLoop(O4, 0.35); // 14c
    // All three lists failing lowerLoop rejects, including when a list holds two loops.
    if (!lowO && !lowO3 && !lowO4)
        return false;

    // 15 to 18: the bays on the right.
    if (N.T > 1)
        return false; // 15
    // Any right bay in this window settles the answer here: a low RT bay or any RB bay accepts,
    // and rules 17 and 18 are never reached.
    if (leftR != 0)
        return lowRT > 0 || N.RB > 0; // 16
    if (lowT == 1 && lowRT == 1)
        return true;                                                                                         // 17
    // Only a lone RT bay with every other bay list empty passes. An R bay outside the window of
    // leftR still fails, because N.R must be zero.
    return N.L == 0 && N.R == 0 && N.T == 0 && N.B == 0 && N.LT == 0 && N.RB == 0 && N.RT == 1 && N.LB == 0; // 18
}

bool DigitTestSix::smallLoopNearTop() const
{
    for (const TrapRecord& r : list(o)) {
        // A loop outside the top band is ignored, however large it is.
        if (!in(r, c(0.1, 0.9, 0, 0.3)))
            continue;
        // The spans are end minus start without adding one. For example, y0 = 2 and y1 = 11 give
        // height 9, which fires 13a. Width 12 with height 6 fires neither rule.
        const int height = r.y1() - r.y0();
        const int width = r.x1() - r.x0();
        if (height >= 9)
            return true; // 13a
        if (width >= 10 && height >= 7)
            return true; // 13b
    }
    return false;
}

// A lower loop: the list holds exactly one loop, its centroid row lies below
// the grid's centre row, and its whole box lies in the box rows minY..1.
bool DigitTestSix::lowerLoop(Feature loops, double minY) const
{
    // Zero loops or two or more both fail. Rule 11 has already rejected two O, O3 or O4x loops,
    // but not two O4 loops.
    if (count(loops) != 1)
        return false;
    const TrapRecord& r = rec(loops, 0);
    // The centroid must lie strictly below the centre row. A loop exactly on it fails.
    return r.cy() > centreRow() && in(r, b(0, 1, minY, 1));
}
