/*
 * Decides whether the character in a slot is a 2. Vecl::rh builds a DigitTestTwo and calls run,
 * which, unless skipFalsePositive is set, rejects on bay counts and then on bay and loop
 * positions; unlike the tests for 6 and 7, it has no presence-table stage. rules() then applies
 * checks that hold in all cases, some scaled by the curvature sum k(). It requires a long bottom
 * stroke, or a narrower fallback for a wide character, and ends in a single template of left,
 * left-bottom and right bays. Each stage returns false at the first rule that fires.
 */
#include "recognizer/DigitTestTwo.h"

#include "recognizer/Vecl.h"

bool Vecl::rh(int numOfVectors, int area, bool skipFalsePositive)
{
    return DigitTestTwo(*this, numOfVectors, area).run(skipFalsePositive);
}

bool DigitTestTwo::run(bool skipFalsePositive) const
{
    // Both stages are skipped together, so with skipFalsePositive set only rules() decides.
    if (!skipFalsePositive) {
        if (rejectedByCounts(counts()))
            return false;
        if (rejectedByPositions())
            return false;
    }
    return rules();
}

bool DigitTestTwo::rejectedByCounts(const Counts& N)
{
    // Many rows pair an empty list with another empty list, so a 2 must show most kinds of bay.
    // The sum rows set floors. For example, L=1, R=1, LB=1 clears R3, R16, R27 and R38, while L=1,
    // R=0 already fails R3 because 1 < 2.
    return (N.L > 1 && N.R > 1)                   // R1
           || (N.L == 0 && N.R == 0)              // R2
           || (N.L + N.R < 2)                     // R3
           || (N.L > 1 && N.T > 1)                // R4
           || (N.L == 0 && N.T == 0)              // R5
           || (N.L > 1 && N.B > 1)                // R6
           || (N.L == 0 && N.B == 0)              // R7
           || (N.L > 1 && N.LT > 1)               // R8
           || (N.L == 0 && N.LT == 0)             // R9
           || (N.L > 1 && N.RB > 1)               // R10
           || (N.L == 0 && N.RB == 0)             // R11
           || (N.L > 1 && N.RT > 1)               // R12
           || (N.L == 0 && N.RT == 0)             // R13
           || (N.L > 1 && N.LB > 1)               // R14
           || (N.L == 0 && N.LB == 0)             // R15
           || (N.L + N.LB < 2)                    // R16
           || (N.R == 0 && N.T == 0)              // R17
           || (N.R == 0 && N.B == 0)              // R18
           || (N.R > 1 && N.LT > 1)               // R19
           || (N.R == 0 && N.LT == 0)             // R20
           || (N.R > 1 && N.RB > 1)               // R21
           || (N.R == 0 && N.RB == 0)             // R22
           || (N.R > 1 && N.RT > 1)               // R23
           || (N.R == 0 && N.RT == 0)             // R24
           || (N.R > 1 && N.LB > 1)               // R25
           || (N.R == 0 && N.LB == 0)             // R26
           || (N.R + N.LB < 2)                    // R27
           || (N.T > 1 && N.RB > 1)               // R28
           || (N.T == 0 && N.LB == 0)             // R29
           || (N.B > 1 && N.LT > 1)               // R30
           || (N.B > 1 && N.RB > 1)               // R31
           || (N.B == 0 && N.RT == 0)             // R32
           || (N.B == 0 && N.LB == 0)             // R33
           || (N.LT == 0 && N.RT == 0)            // R34
           || (N.LT == 0 && N.LB == 0)            // R35
           || (N.RB == 0 && N.LB == 0)            // R36
           || (N.RT == 0 && N.LB == 0)            // R37
           || (N.L + N.R + N.LB < 3)              // R38
           || (N.R > 1 && N.T > 1 && N.B > 1)     // R39
           || (N.T > 1 && N.B > 1 && N.LB > 1)    // R40
           || (N.T > 1 && N.LT > 1 && N.RT > 1)   // R41
           || (N.T > 1 && N.LT > 1 && N.LB > 1)   // R42
           || (N.T > 1 && N.RT > 1 && N.LB > 1)   // R43
           || (N.LT > 1 && N.RB > 1 && N.RT > 1)  // R44
           || (N.LT > 1 && N.RB > 1 && N.LB > 1); // R45
}

// Rows R46 to R87: bays and loops near the edge of the box or where a 2 has none.
bool DigitTestTwo::rejectedByPositions() const
{
    // The notAllInEither rows, for T, B, RT, LB and O, each give two windows: one in the lower
    // part of the box and one small high strip.
    return notAllIn(L, c(0.174, 0.959, 0.073, 0.693))                                          // R46
           || countIn(L, c(0, 1, 0.702, 1)) != 0                                               // R47
           || countIn(L, c(0, 0.226, 0.255, 1)) != 0                                           // R48
           || countIn(L, c(0.774, 1, 0.553, 1)) != 0                                           // R49
           || notAllIn(R, c(0.047, 0.909, 0.415, 0.972))                                       // R50
           || countIn(R, c(0, 1, 0, 0.383)) != 0                                               // R51
           || countIn(R, c(0.774, 1, 0, 0.574)) != 0                                           // R52
           || notAllInEither(T, c(0.053, 0.93, 0.423, 0.98), c(0.225, 0.485, 0, 0.087))        // R53
           || countIn(T, c(0, 1, 0.106, 0.383)) != 0                                           // R54
           || notAllInEither(B, c(0.096, 0.904, 0.582, 1), c(0.096, 0.872, 0.02, 0.144))       // R55
           || countIn(B, c(0, 1, 0.149, 0.553)) != 0                                           // R56
           || notAllIn(LT, c(0.09, 0.929, 0.121, 0.954))                                       // R57
           || countIn(LT, c(0, 0.226, 0, 0.426)) != 0                                          // R58
           || countIn(LT, c(0, 0.677, 0, 0.128)) != 0                                          // R59
           || countIn(LT, c(0.613, 1, 0.851, 1)) != 0                                          // R60
           || notAllIn(RB, c(0.057, 0.904, 0.151, 0.95))                                       // R61
           || countIn(RB, c(0.226, 1, 0, 0.213)) != 0                                          // R62
           || countIn(RB, c(0, 1, 0, 0.128)) != 0                                              // R63
           || notAllInEither(RT, c(0.057, 0.917, 0.499, 0.97), c(0.428, 0.659, 0.127, 0.203))  // R64
           || countIn(RT, c(0, 1, 0.213, 0.468)) != 0                                          // R65
           || countIn(RT, c(0, 0.387, 0, 0.468)) != 0                                          // R66
           || countIn(RT, c(0.677, 1, 0, 0.468)) != 0                                          // R67
           || countIn(RT, c(0.484, 1, 0, 0.128)) != 0                                          // R68
           || notAllInEither(LB, c(0.163, 0.961, 0.037, 0.489), c(0.146, 0.921, 0.719, 0.963)) // R69
           || countIn(LB, c(0, 1, 0.489, 0.681)) != 0                                          // R70
           || countIn(LB, c(0, 0.387, 0.34, 0.681)) != 0                                       // R71
           || countIn(LB, c(0, 0.194, 0.191, 0.681)) != 0                                      // R72
           || notAllInEither(O, c(0.149, 0.48, 0.52, 0.914), c(0.141, 0.635, 0.087, 0.304))    // R73
           || countIn(O, c(0.484, 1, 0.255, 1)) != 0                                           // R74
           || countIn(O, c(0.645, 1, 0, 1)) != 0                                               // R75
           || countIn(O, c(0.29, 1, 0.319, 0.723)) != 0                                        // R76
           || countIn(O, c(0, 1, 0.319, 0.489)) != 0                                           // R77
           || notAllIn(O3, c(0.128, 0.791, 0.116, 0.895))                                      // R78
           || countIn(O3, c(0.516, 1, 0.34, 0.702)) != 0                                       // R79
           || countIn(O3, c(0.774, 1, 0, 0.745)) != 0                                          // R80
           || countIn(O3, c(0.323, 1, 0.468, 0.681)) != 0                                      // R81
           || countIn(O3, c(0.419, 0.677, 0.468, 0.83)) != 0                                   // R82
           || notAllIn(O4, c(0.16, 0.822, 0.138, 0.879))                                       // R83
           || countIn(O4, c(0, 0.645, 0.83, 1)) != 0                                           // R84
           || countIn(O4, c(0.71, 1, 0.255, 0.532)) != 0                                       // R85
           || countIn(O4, c(0.548, 0.742, 0.362, 0.681)) != 0                                  // R86
           || countIn(O4, c(0, 0.452, 0, 0.128)) != 0;                                         // R87
}

bool DigitTestTwo::rules() const
{
    const Counts N = counts();
    const double curvature = k();
    // One whole-box window is shared by C1 and C3.
    const TrapWindow whole = c(0, 1, 0, 1);

    // 4, C1 to C9: in all cases.
    if (countIn(L, whole) > 1)
        return false; // C1
    if (countIn(R, c(0, 0.5, 0, 0.5)) != 0)
        return false; // C2
    if (countIn(LT, whole) > 2)
        return false; // C3
    // The two curvature branches exclude each other and only move the row that splits the box. For
    // example, 3.8 splits LB bays at 0.72, while 3.79 splits them at 0.8. A not-a-number curvature
    // fails both comparisons, so it skips C4 to C7.
    if (curvature >= 3.8) {
        if (countIn(LB, c(0, 1, 0, 0.72)) > 1)
            return false; // C4
        if (countIn(LB, c(0, 1, 0.72, 1)) > 1)
            return false; // C5
    }
    if (curvature < 3.8) {
        if (countIn(LB, c(0, 1, 0, 0.8)) > 1)
            return false; // C6
        if (countIn(LB, c(0, 1, 0.8, 1)) > 1)
            return false; // C7
    }
    // Only loops inside the lower half count, and only when n() exceeds the limit; a small lower
    // loop survives.
    for (const TrapRecord& r : list(O)) {
        if (in(r, c(0, 1, 0.5, 1)) && r.n() > 150)
            return false; // C8
    }
    for (const TrapRecord& r : list(O3)) {
        if (in(r, c(0, 1, 0.5, 1)) && r.n() > 90)
            return false; // C9
    }

    // 5: a long bottom stroke, or a wide character whose right bay and left
    // bay frame a shorter one.
    if (!bottom(15, 0.58)) {
        if (N.L != 1 || N.R != 1)
            return false;
        if (X1() - X0() < 15)
            return false;
        // For example, a right bay starting at column 10 needs XB0 at 8 or more.
        if (XB0() < rec(R, 0).x0() - 2)
            return false;
        // The left bay's right edge, plus one, must reach XT.
        if (rec(L, 0).x1() + 1 < XT())
            return false;
        if (!bottom(15, 0.45))
            return false;
    }

    // 6: no large left-top bay in the bottom of the box unless strongly curved.
    for (const TrapRecord& r : list(LT)) {
        // This uses the b window builder, not c. A curvature of 4.5 or more exempts every such
        // bay.
        if (in(r, b(0, 1, 0.85, 1)) && r.n() > 10 && curvature < 4.5)
            return false;
    }

    // 7: three low diagonal bays at low curvature.
    const unsigned rb = countIn(RB, c(0, 1, 0.6, 1));
    const unsigned lb = countIn(LB, c(0, 1, 0.6, 1));
    const unsigned rt = countIn(RT, c(0, 1, 0.6, 1));
    // All three diagonal lists must have a bay in the lower 40 percent; the curvature limit comes
    // from vecl().mV29, not a constant here.
    if (rb != 0 && lb != 0 && rt != 0 && curvature < vecl().mV29)
        return false;

    // 8: the template.
    const unsigned u1 = countIn(L, c(0, 1, 0, 0.8));
    const unsigned u2 = countIn(R, c(0, 1, 0.3, 1));
    const unsigned u3 = countIn(B, c(0.2, 0.8, 0.83, 1));
    const unsigned u4 = countIn(RT, c(0, 1, 0.5, 1));
    const unsigned u5 = countIn(LB, c(0, 1, 0, 0.5));
    return u1 != 0 && u5 != 0 && u2 != 0 && (u4 != 0 || u3 != 0);
}
