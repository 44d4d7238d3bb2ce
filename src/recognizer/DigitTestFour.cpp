#include "recognizer/DigitTestFour.h"

#include "recognizer/Vecl.h"

bool Vecl::rf(int numOfVectors, int area, bool skipFalsePositive)
{
    return DigitTestFour(*this, numOfVectors, area).run(skipFalsePositive);
}

bool DigitTestFour::run(bool skipFalsePositive) const
{
    if (!skipFalsePositive) {
        if (rejectedByCounts(counts()))
            return false;
        if (!kAllowedPresence.contains(presence()))
            return false; // R15
        if (rejectedByPositions())
            return false;
    }
    return rules();
}

bool DigitTestFour::rejectedByCounts(const Counts& N)
{
    return (N.L > 1 && N.LB > 1)                   // R1
           || (N.LT > 1 && N.LB > 1)               // R2
           || (N.RB > 1 && N.LB > 1)               // R3
           || (N.L > 1 && N.B > 1 && N.LT > 1)     // R4
           || (N.L > 1 && N.B > 1 && N.RB > 1)     // R5
           || (N.R > 1 && N.T > 1 && N.LB > 1)     // R6
           || (N.R > 1 && N.B > 1 && N.LB > 1)     // R7
           || (N.R > 1 && N.RT > 1 && N.LB > 1)    // R8
           || (N.T > 1 && N.B > 1 && N.LT > 1)     // R9
           || (N.T > 1 && N.B > 1 && N.RB > 1)     // R10
           || (N.T > 1 && N.B > 1 && N.LB > 1)     // R11
           || (N.T == 0 && N.RT == 0 && N.LB == 0) // R12
           || (N.B > 1 && N.LT > 1 && N.RB > 1)    // R13
           || (N.B > 1 && N.RT > 1 && N.LB > 1);   // R14
}

// Rows R16 to R46: bays and loops near the edge of the box or where a 4 has none.
bool DigitTestFour::rejectedByPositions() const
{
    return notAllIn(L, c(0, 0.969, 0.059, 0.937))                        // R16
           || notAllIn(R, c(0.031, 1, 0.054, 0.961))                     // R17
           || notAllIn(T, c(0.044, 0.943, 0.124, 0.811))                 // R18
           || countIn(T, c(0, 1, 0.83, 1)) != 0                          // R19
           || countIn(T, c(0, 0.452, 0, 0.255)) != 0                     // R20
           || notAllIn(B, c(0.096, 0.937, 0.301, 0.851))                 // R21
           || countIn(B, c(0, 1, 0, 0.277)) != 0                         // R22
           || countIn(B, c(0, 1, 0.851, 1)) != 0                         // R23
           || notAllIn(LT, c(0.044, 0.943, 0.063, 0.799))                // R24
           || countIn(LT, c(0, 1, 0.809, 1)) != 0                        // R25
           || countIn(LT, c(0.774, 1, 0.681, 1)) != 0                    // R26
           || notAllIn(RB, c(0.057, 0.949, 0.037, 0.937))                // R27
           || notAllIn(RT, c(0.041999999999999996, 0.949, 0.102, 0.811)) // R28 (just below 0.042)
           || countIn(RT, c(0, 1, 0.83, 1)) != 0                         // R29
           || notAllIn(LB, c(0.076, 0.922, 0.20299999999999999, 0.898))  // R30 (just below 0.203)
           || countIn(LB, c(0, 1, 0, 0.17)) != 0                         // R31
           || countIn(LB, c(0, 0.226, 0.489, 1)) != 0                    // R32
           || countIn(LB, c(0.161, 0.355, 0, 0.298)) != 0                // R33
           || notAllIn(O, c(0.141, 0.694, 0.223, 0.501))                 // R34
           || countIn(O, c(0, 1, 0.511, 1)) != 0                         // R35
           || countIn(O, c(0.71, 1, 0, 1)) != 0                          // R36
           || countIn(O, c(0, 1, 0, 0.191)) != 0                         // R37
           || notAllIn(O3, c(0.128, 0.794, 0.095, 0.498))                // R38
           || countIn(O3, c(0, 1, 0.511, 1)) != 0                        // R39
           || countIn(O3, c(0.677, 1, 0.362, 1)) != 0                    // R40
           || countIn(O3, c(0.774, 1, 0.17, 1)) != 0                     // R41
           || notAllIn(O4, c(0.16, 0.811, 0.116, 0.621))                 // R42
           || countIn(O4, c(0, 1, 0.638, 1)) != 0                        // R43
           || countIn(O4, c(0.548, 1, 0.511, 1)) != 0                    // R44
           || countIn(O4, c(0.71, 1, 0.34, 1)) != 0                      // R45
           || countIn(O4, c(0.774, 1, 0.213, 1)) != 0;                   // R46
}

bool DigitTestFour::rules() const
{
    // 4, C1 to C10: in all cases.
    if (countIn(T, c(0, 1, 0.81, 1)) != 0)
        return false; // C1
    if (countIn(B, c(0, 1, 0.85, 1)) != 0)
        return false; // C2
    if (countIn(B, c(0, 1, 0, 0.3)) != 0)
        return false; // C3
    if (countIn(LT, c(0, 1, 0.8, 1)) != 0)
        return false; // C4
    if (countIn(RT, c(0, 1, 0.81, 1)) != 0)
        return false; // C5
    if (countIn(LB, c(0, 1, 0.9, 1)) != 0)
        return false; // C6
    if (countIn(LB, c(0, 1, 0, 0.2)) != 0)
        return false; // C7
    if (countIn(O, c(0, 1, 0.5, 1)) != 0)
        return false; // C8
    if (countIn(O3, c(0, 1, 0.5, 1)) != 0)
        return false; // C9
    if (countIn(O4, c(0, 1, 0.5, 1)) != 0 && countIn(RT, c(0, 0.3, 0.3, 0.8)) == 0)
        return false; // C10

    // 5: at low curvature a closed 4 may be a 9; ask the test for 9 without
    // its own checks against a 4.
    Vecl& v = vecl();
    bool nine = false; // the slot matches a template of 9
    if (k() < v.mV30) {
        nine = v.ra(strokes(), area(), true, true);
        if (!nine && top(8, 0.485, true))
            return false;
        const Counts N = counts();
        if (N.L > 1 && N.LB > 1)
            return false;
    } else if (top(10, 0.485, true)) {
        return false;
    }

    // 6: little ink at the bottom.
    if (bottom(5, 0.2, true))
        return false;

    // 7: exactly one left-bottom bay in the right part of the box; rescan the
    // 3x-dilated grid for it when the raw grid shows none or several.
    const TrapWindow rightPart = c(0.3, 1, 0.3, 0.9);
    const unsigned t = countIn(T, c(0, 1, 0.285, 0.81));
    const unsigned rt = countIn(RT, c(0, 1, 0.285, 0.81));
    const unsigned lb = countIn(LB, rightPart);
    if (lb != 1) {
        v.mV69 = TrapList{};
        clearDilatedBackground();
        v.cg(Vecl::CO3, v.mV69, true);
        if (countIn(v.mV69, rightPart) != 1)
            return false;
    }

    // 8: an open top or a 9's loop.
    if (t == 0 && rt == 0 && !nine)
        return false;

    // 9: a steadily falling top edge is no 4.
    return !bb();
}
