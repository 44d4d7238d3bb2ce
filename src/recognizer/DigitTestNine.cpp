/*
 * Decides whether a slot shows a 9. Vecl::ra builds a short-lived DigitTestNine over the Vecl and
 * runs it. run applies a curvature gate, then (unless skipFalsePositive) three screens in order:
 * count rules, the refused presence table and the position windows. Last, rules looks at right
 * bays low in the middle, loop counts and sizes, a loop high in the box, and left bays. Nothing is
 * written: the test only reads the Vecl's lists and mV30, which the test for 4 also compares
 * against.
 */
#include "recognizer/DigitTestNine.h"

#include "recognizer/Vecl.h"

// The test object lives only for this call, and the answer is whatever run returns.
bool Vecl::ra(int numOfVectors, int area, bool skipFalsePositive, bool skipProbably4Check)
{
    return DigitTestNine(*this, numOfVectors, area).run(skipFalsePositive, skipProbably4Check);
}

bool DigitTestNine::run(bool skipFalsePositive, bool skipProbably4Check) const
{
    // Curvature gate, in both modes: a 9 is drawn with some bend.
    if (!skipProbably4Check && k() < 1.3)
        return false;
    // The three screens stop at the first rejection. With both flags true, only rules decides,
    // with neither the curvature gate nor checks 7 and 11.
    if (!skipFalsePositive) {
        const Counts N = counts();
        // Uses counts alone. For example, N.L = 2 with N.LB = 2 fails rule 1, and N.L = 0 with
        // N.LB = 0 fails rule 2.
        if (rejectedByCounts(N))
            return false;
        // Unlike the allowed tables of other digits, this is a refusal list: finding the pattern
        // rejects.
        if (kRefusedPresence.contains(presence()))
            return false; // 31
        if (rejectedByPositions())
            return false;
    }
    // The flag is passed on so that rules can drop its checks 7 and 11 as well.
    return rules(skipProbably4Check);
}

// Most rules reject when two or three kinds each have more than one bay; rules 2 and 9 reject when
// two kinds are both absent. For example, N.T = 2 with N.B = 3 fails rule 4.
bool DigitTestNine::rejectedByCounts(const Counts& N)
{
    return (N.L > 1 && N.LB > 1)                  // 1
           || (N.L == 0 && N.LB == 0)             // 2
           || (N.R > 1 && N.RT > 1)               // 3
           || (N.T > 1 && N.B > 1)                // 4
           || (N.T > 1 && N.RT > 1)               // 5
           || (N.T > 1 && N.LB > 1)               // 6
           || (N.B > 1 && N.LT > 1)               // 7
           || (N.B > 1 && N.RT > 1)               // 8
           || (N.LT == 0 && N.LB == 0)            // 9
           || (N.L > 1 && N.R > 1 && N.T > 1)     // 10
           || (N.L > 1 && N.R > 1 && N.B > 1)     // 11
           || (N.L > 1 && N.R > 1 && N.LT > 1)    // 12
           || (N.L > 1 && N.R > 1 && N.RB > 1)    // 13
           || (N.L > 1 && N.T > 1 && N.RB > 1)    // 14
           || (N.L > 1 && N.B > 1 && N.RB > 1)    // 15
           || (N.L > 1 && N.LT > 1 && N.RB > 1)   // 16
           || (N.L > 1 && N.LT > 1 && N.RT > 1)   // 17
           || (N.L > 1 && N.RB > 1 && N.RT > 1)   // 18
           || (N.R > 1 && N.T > 1 && N.RB > 1)    // 19
           || (N.R > 1 && N.B > 1 && N.RB > 1)    // 20
           || (N.R > 1 && N.B > 1 && N.LB > 1)    // 21
           || (N.R > 1 && N.LT > 1 && N.RB > 1)   // 22
           || (N.R > 1 && N.LT > 1 && N.LB > 1)   // 23
           || (N.R > 1 && N.RB > 1 && N.LB > 1)   // 24
           || (N.T > 1 && N.LT > 1 && N.RB > 1)   // 25
           || (N.B > 1 && N.RB > 1 && N.LB > 1)   // 26
           || (N.LT > 1 && N.RB > 1 && N.RT > 1)  // 27
           || (N.LT > 1 && N.RB > 1 && N.LB > 1)  // 28
           || (N.LT > 1 && N.RT > 1 && N.LB > 1)  // 29
           || (N.RB > 1 && N.RT > 1 && N.LB > 1); // 30
}

// Rejection rules 32 to 56: bays near the edge of the box or where a 9 has
// none, loops outside its upper part.
bool DigitTestNine::rejectedByPositions() const
{
    // Each kind gets a notAllIn window first, then countIn windows where any record of that kind
    // rejects.
    return notAllIn(L, c(0.109, 0.969, 0.02, 0.937))                     // 32
           || countIn(L, c(0, 0.194, 0.17, 0.511)) > 0                   // 33
           || notAllIn(R, c(0.031, 1, 0.045, 0.94))                      // 34
           || countIn(R, c(0.161, 0.452, 0.489, 0.766)) > 0              // 35
           || notAllIn(T, c(0.076, 0.953, 0, 0.98))                      // 36
           || countIn(T, c(0.774, 1, 0.638, 1)) > 0                      // 37
           || notAllIn(B, c(0.068, 0.962, 0.02, 1))                      // 38
           || countIn(B, c(0, 0.323, 0.128, 0.681)) > 0                  // 39
           || notAllIn(LT, c(0.09, 0.953, 0.033, 0.966))                 // 40
           || countIn(LT, c(0, 0.194, 0.064, 0.447)) > 0                 // 41
           || notAllIn(RB, c(0.051, 0.951, 0.024999999999999998, 0.948)) // 42 (just below 0.025)
           || notAllIn(RT, c(0.044, 0.954, 0.063, 0.701))                // 43
           || countIn(RT, c(0, 1, 0.702, 1)) > 0                         // 44
           || notAllIn(LB, c(0.075, 0.961, 0.028999999999999998, 0.948)) // 45 (just below 0.029)
           || countIn(LB, c(0, 0.194, 0, 0.511)) > 0                     // 46
           || countIn(LB, c(0.452, 1, 0.851, 1)) > 0                     // 47
           || notAllIn(O, c(0.154, 0.866, 0.084, 0.447))                 // 48
           || countIn(O, c(0, 1, 0.447, 1)) > 0                          // 49
           || countIn(O, c(0.742, 1, 0.319, 1)) > 0                      // 50
           || notAllIn(O3, c(0.144, 0.868, 0.088, 0.853))                // 51
           || countIn(O3, c(0.419, 1, 0.851, 1)) > 0                     // 52
           || countIn(O3, c(0.774, 1, 0.681, 1)) > 0                     // 53
           || notAllIn(O4, c(0.176, 0.829, 0.105, 0.862))                // 54
           || countIn(O4, c(0.774, 1, 0.574, 1)) > 0                     // 55
           || countIn(O4, c(0.419, 1, 0.851, 1)) > 0;                    // 56
}

bool DigitTestNine::rules(bool skipProbably4Check) const
{
    const Counts N = counts();
    const double curvature = k();

    // 1: a right-opening bay low in the middle must be a thin slit. Its
    // centroid is compared in grid cells, not as a fraction of the box.
    for (const TrapRecord& r : list(R)) {
        // Right bays outside the lower middle are skipped, so only those constrain the shape.
        if (!in(r, c(0.3, 0.6, 0.6, 1)))
            continue;
        // Spans are in grid cells. A bay 1 cell wide and 11 tall fails 1d, one 12 tall passes, and
        // one of width 0 never fails 1c or 1d.
        const int spanX = r.x1() - r.x0();
        const int spanY = r.y1() - r.y0();
        if (r.cx() < 0.51)
            return false; // 1a
        if (r.cy() < 0.7)
            return false; // 1b
        if (spanX > 1)
            return false; // 1c
        if (spanX == 1 && spanY < 12)
            return false; // 1d
    }
    // Repeats count rule 1 on window counts, so it holds even when skipFalsePositive skipped the
    // count rules.
    const TrapWindow whole = c(0, 1, 0, 1);
    if (countIn(L, whole) > 1 && countIn(LB, whole) > 1)
        return false; // 2
    // Any loop low in the box, or more than two loops in O3 or O4, rejects.
    if (countIn(O, c(0, 1, 0.6, 1)) > 0 || N.O3 > 2 || N.O4 > 2)
        return false; // 3
    if (countIn(RT, c(0.3, 1, 0.6, 1)) > 0)
        return false; // 4
    if (countIn(RT, c(0, 0.6, 0.7, 1)) > 0)
        return false; // 5
    if (countIn(RB, c(0.6, 1, 0, 1)) > 1)
        return false; // 6
    if (!skipProbably4Check && !top(10, 0.485, true))
        return false; // 7
    if (countIn(R, c(0, 1, 0, 0.6)) > 1 && countIn(RT, c(0, 1, 0, 0.6)) > 1)
        return false; // 8
    if (countIn(O3, b(0, 1, 0.65, 1)) > 0 && countIn(O4, b(0, 1, 0.65, 1)) > 0)
        return false; // 9
    // Rule 10 needs all three bay conditions at once, and only applies when curvature is below 3.
    if (countIn(RB, c(0, 1, 0, 0.61)) > 0 && countIn(LB, c(0, 1, 0, 0.61)) > 1 && countIn(RT, c(0, 1, 0, 0.6)) > 0 &&
        curvature < 3)
        return false; // 10
    // When the test for 4 calls in from its own branch with k() below mV30, the flag is true and
    // this block is skipped.
    if (!skipProbably4Check && curvature < vecl().mV30) {
        const TrapWindow upper = c(0, 1, 0, 0.7);
        // For example, one T, one LT and one RT bay in the upper window sum to 3 and reject.
        if (countIn(T, upper) + countIn(LT, upper) + countIn(RT, upper) > 2)
            return false; // 11
    }

    // 12, 14: exactly one loop in one of the loop lists lies high up.
    bool upperLoop = false; // U
    // Reads only the list's first record; each caller first checks that the list holds exactly
    // one. The loop's centroid must be above the centre row and the loop inside the window.
    auto isUpper = [&](Feature f, double maxY) {
        const TrapRecord& loop = rec(f, 0);
        return loop.cy() < centreRow() && in(loop, b(0, 1, 0, maxY));
    };
    if (N.O == 1 && isUpper(O, 0.66))
        upperLoop = true; // 12a
    if (N.O3 == 1 && isUpper(O3, 0.66))
        upperLoop = true; // 12b

    // 13: no tall or large small loop low in the box.
    for (const TrapRecord& r : list(o)) {
        // Only small loops in the low band count. For example, spans 10 by 7 fail 13b, while 9 by
        // 7 pass all three checks.
        if (!in(r, c(0.1, 0.9, 0.7, 1)))
            continue;
        const int spanX = r.x1() - r.x0();
        const int spanY = r.y1() - r.y0();
        if (spanY >= 10)
            return false; // 13a
        if (spanX >= 10 && spanY >= 7)
            return false; // 13b
        if (spanX >= 9 && spanY >= 8)
            return false; // 13c
    }
    // Any one of 12a, 12b or 14 sets the flag; check 13 sits between them and may return first.
    if (N.O4 == 1 && isUpper(O4, 0.64))
        upperLoop = true; // 14
    if (!upperLoop)
        return false; // 15

    // 16, 17: bays on the left side.
    if (N.L == 0)
        return N.LB == 1;
    // With a left bay present, any left-top or left-bottom bay accepts. Without one, exactly one
    // left-bottom bay is needed, so N.LB = 2 fails.
    return N.LT > 0 || N.LB > 0;
}
