#include "recognizer/DigitTestOne.h"

#include "recognizer/Vecl.h"

bool Vecl::ri(int numOfVectors, int area, bool skipFalsePositive, bool skipTopCheck)
{
    return DigitTestOne(*this, numOfVectors, area).run(skipFalsePositive, skipTopCheck);
}

bool DigitTestOne::run(bool skipFalsePositive, bool skipTopCheck) const
{
    if (!skipFalsePositive) {
        const Counts N = counts();
        if (rejectedByCounts(N))
            return false;
        if (!kAllowedPresence.contains(presence()))
            return false; // R29
        if (rejectedByPositions())
            return false;
    }
    return rules(skipTopCheck);
}

bool DigitTestOne::rejectedByCounts(const Counts& N)
{
    return (N.L > 0 && N.T > 0)        // R1
           || (N.L > 1 && N.RB > 1)    // R2
           || (N.L > 1 && N.RT > 1)    // R3
           || (N.L > 1 && N.LB > 1)    // R4
           || (N.R > 0 && N.T > 0)     // R5
           || (N.R > 1 && N.B > 1)     // R6
           || (N.R > 1 && N.LT > 1)    // R7
           || (N.R > 1 && N.RB > 1)    // R8
           || (N.R > 1 && N.RT > 1)    // R9
           || (N.R > 1 && N.LB > 1)    // R10
           || (N.T > 0 && N.B > 0)     // R11
           || (N.T + N.B > 2)          // R12
           || (N.T > 0 && N.LT > 0)    // R13
           || (N.T > 0 && N.RB > 0)    // R14
           || (N.T + N.RB > 1)         // R15
           || (N.T + N.RT > 2)         // R16
           || (N.T > 0 && N.LB > 0)    // R17
           || (N.T + N.LB > 1)         // R18
           || (N.B + N.RB > 2)         // R19
           || (N.B > 1 && N.RT > 1)    // R20
           || (N.LT > 1 && N.RT > 1)   // R21
           || (N.RB + N.RT > 2)        // R22
           || (N.RT + N.LB > 2)        // R23
           || (N.L + N.T + N.RB > 3)   // R24
           || (N.R + N.T + N.RB > 3)   // R25
           || (N.R + N.T + N.RT > 3)   // R26
           || (N.R + N.RB + N.RT > 3)  // R27
           || (N.T + N.LT + N.RB > 3); // R28
}

// Rows R30 to R58: bays near the edge of the box or where a 1 has none, and
// loops. Several exclusion windows share no point with their list's record
// window and can only fire for a box of zero width or height.
bool DigitTestOne::rejectedByPositions() const
{
    return notAllIn(L, c(0, 0.969, 0.045, 0.954))                                             // R30
           || countIn(L, c(0.032, 0.258, 0, 0.277)) != 0                                      // R31
           || notAllIn(R, c(0.031, 1, 0.063, 0.966))                                          // R32
           || notAllIn(T, c(0.689, 0.893, 0.888, 0.966))                                      // R33
           || countIn(T, c(0, 1, 0, 0.851)) != 0                                              // R34
           || countIn(T, c(0, 0.645, 0, 1)) != 0                                              // R35
           || notAllInEither(B, c(0.199, 0.951, 0.02, 0.471), c(0.096, 0.856, 0.914, 1))      // R36
           || countIn(B, c(0, 1, 0.489, 0.894)) != 0                                          // R37
           || notAllInEither(LT, c(0.096, 0.888, 0.054, 0.49), c(0.071, 0.828, 0.849, 0.972)) // R38
           || countIn(LT, c(0, 1, 0.511, 0.809)) != 0                                         // R39
           || countIn(LT, c(0.581, 1, 0.298, 0.851)) != 0                                     // R40
           || countIn(LT, c(0.742, 1, 0.17, 0.894)) != 0                                      // R41
           || notAllIn(RB, c(0.199, 0.941, 0.027, 0.501))                                     // R42
           || countIn(RB, c(0, 1, 0.511, 1)) != 0                                             // R43
           || countIn(RB, c(0, 0.194, 0.383, 1)) != 0                                         // R44
           || notAllIn(RT, c(0.049, 0.94, 0.835, 0.971))                                      // R45
           || countIn(RT, c(0, 1, 0, 0.809)) != 0                                             // R46
           || notAllIn(LB, c(0.199, 0.94, 0.028999999999999998, 0.596))                       // R47 (just below 0.029)
           || countIn(LB, c(0, 1, 0.596, 1)) != 0                                             // R48
           || countIn(LB, c(0, 0.194, 0.468, 1)) != 0                                         // R49
           || countIn(O, c(0, 1, 0, 1)) != 0                                                  // R50
           || notAllIn(O3, c(0.221, 0.723, 0.222, 0.735))                                     // R51
           || countIn(O3, c(0.742, 1, 0, 1)) != 0                                             // R52
           || countIn(O3, c(0.419, 1, 0.553, 1)) != 0                                         // R53
           || countIn(O3, c(0, 1, 0.745, 1)) != 0                                             // R54
           || countIn(O3, c(0, 1, 0, 0.191)) != 0                                             // R55
           || countIn(O3, c(0, 0.419, 0, 0.404)) != 0                                         // R56
           || countIn(O3, c(0, 0.226, 0, 0.638)) != 0                                         // R57
           || countIn(O4, c(0, 1, 0, 1)) != 0;                                                // R58
}

bool DigitTestOne::rules(bool skipTopCheck) const
{
    const Counts N = counts();
    const double curvature = k();

    // 4: no long left-bottom bay beside bays on both sides.
    if (N.L != 0 && N.R != 0 && N.LB != 0 && (N.LT != 0 || N.RT != 0)) {
        for (const TrapRecord& r : list(LB)) {
            if (r.x1() - r.x0() >= 11 && r.y1() - r.y0() >= 13)
                return false;
        }
    }

    // 5: the character fills the grid's height (it is scaled by its height).
    if (curvature <= 0.45) {
        if (Y0() >= 4 && Y1() < vecl().mV2 - 3)
            return false;
    } else if (Y0() != 0 && Y1() != vecl().mV2 - 1) {
        return false;
    }
    const double D = X1() - X0(); // box width

    // 6: no top or right-top bay in the upper part.
    if (countIn(T, c(0, 1, 0, 0.8)) != 0)
        return false;
    if (countIn(RT, c(0, 1, 0, 0.8)) != 0)
        return false;

    // 7: a low left-top bay without a low right-top one needs a second stroke.
    const unsigned lowLT = countIn(LT, c(0, 1, 0.85, 1));
    const unsigned lowRT = countIn(RT, c(0, 1, 0.85, 1));
    if (lowLT != 0 && lowRT == 0 && strokes() < 2)
        return false;

    // 8: no bar of ink across the top, no steadily falling top edge.
    if (!skipTopCheck) {
        if (top(2, 0.65))
            return false;
        if (top(7, 0.95))
            return false;
        if (top(5, 0.7))
            return false;
        const bool someBay = N.L != 0 || N.R != 0 || N.B != 0 || lowLT != 0 || N.RB != 0 || lowRT != 0 || N.LB != 0;
        if (curvature > 0.3 && someBay && bc())
            return false;
    }

    // 9: no wide base.
    if (bottom(15, 0.6) && lowLT == 0)
        return false;

    // 10: no large low right or right-top bay reaching in far to the left.
    if (curvature > 1.0) {
        int m = 100; // smallest left edge of the low right bays
        for (Feature f : {R, RT}) {
            for (const TrapRecord& r : list(f)) {
                if (r.n() >= 11 && in(r, c(0, 1, 0.8, 1)) && r.x0() < m)
                    m = r.x0();
            }
        }
        if (XB1() - XB0() > 11 && m < XB0() + (XB1() - XB0()) * 0.33)
            return false;
    }

    const bool noLoop = N.O == 0 && N.O3 == 0 && N.O4 == 0;

    // 11, A1: one left and one left-bottom bay, both high in the middle.
    if (N.L == 1 && N.LB == 1 && N.R == 0 && N.T == 0 && N.B == 0 && N.LT == 0 && N.RB == 0 && N.RT == 0 && noLoop) {
        if (in(rec(L, 0), c(0.2, 0.8, 0, 0.5)) && in(rec(LB, 0), c(0.2, 0.8, 0, 0.5)))
            return true;
    }

    // 12, A2: one right, one bottom and one left-bottom bay.
    if (N.R == 1 && N.B == 1 && N.LB == 1 && N.L == 0 && N.T == 0 && N.LT == 0 && N.RB == 0 && N.RT == 0 && noLoop) {
        if (in(rec(R, 0), c(0.3, 1, 0.1, 0.8)) && in(rec(B, 0), c(0.2, 0.8, 0, 0.5)) &&
            in(rec(LB, 0), c(0.2, 0.8, 0, 0.6)))
            return true;
    }

    // 13: window counts; one tiny 3x-dilated loop is the only loop allowed.
    const unsigned cL = countIn(L, c(0, 0.85, 0, 0.8));
    const unsigned cR = countIn(R, c(0, 0.7, 0, 0.7));
    const unsigned cB = countIn(B, c(0, 1, 0, 0.85));
    const unsigned cLT = countIn(LT, c(0, 1, 0.5, 0.85));
    const unsigned cRT = countIn(RT, c(0, 1, 0, 0.85));
    if (!noLoop) {
        const bool tinyLoop =
            N.O == 0 && N.O3 == 1 && N.O4 == 0 && rec(O3, 0).n() < 3 && N.L == 1 && N.B == 1 && N.LB == 1;
        if (!tinyLoop)
            return false;
    }

    // 14, A3: bays low on the left or a bottom bay: they decide alone.
    if (cB != 0 || cLT != 0 || N.RB != 0 || N.LB != 0) {
        if (cR != 0 || N.T != 0 || cLT != 0 || cRT != 0 || cB > 1 || N.LB > 1 || N.RB > 1)
            return false;
        if (cL != 0 && countIn(L, c(0, 0.35, 0, 1)) != 0)
            return false;
        if (cB == 1 && countIn(B, c(0.2, 1, 0, 0.5)) == 0)
            return false;
        if (N.LB == 1 && !in(rec(LB, 0), c(0.2, 1, 0, 0.5)))
            return false;
        if (N.RB == 1 && !in(rec(RB, 0), c(0.2, 1, 0, 0.5)))
            return false;
        return true;
    }

    // 15, A4 to A6: a narrow box.
    if (cL == 0 && cR == 0 && D <= vecl().mV1 / 1.88)
        return true; // A4
    if (D <= 5)
        return true; // A5
    const bool noBay = N.L == 0 && N.R == 0 && N.T == 0 && N.B == 0 && N.LT == 0 && N.RB == 0 && N.RT == 0 && N.LB == 0;
    return noBay && noLoop && D < 28; // A6
}
