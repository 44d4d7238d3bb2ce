/*
 * Decides whether a slot shows a 5. Vecl::re builds a DigitTestFive on the slot and calls run.
 * Unless skipFalsePositive is set, run first applies count rows R1–R29, the presence check R30 and
 * position rows R31–R69, and then it always applies rules(). rules() rejects on bays far to the
 * right or high on the right, on the two band tests, and on loops in the upper 0.4 of the box. It
 * then requires the lower arc's left bay, plus right bays, rescanning the 3x-dilated grid mV32
 * into the scratch list mV69 when the raw lists hold none in the expected window.
 */
#include "recognizer/DigitTestFive.h"

#include "recognizer/Vecl.h"

bool Vecl::re(int numOfVectors, int area, bool skipFalsePositive)
{
    return DigitTestFive(*this, numOfVectors, area).run(skipFalsePositive);
}

bool DigitTestFive::run(bool skipFalsePositive) const
{
    if (!skipFalsePositive) {
        // The counts are read once here and are used only by R1–R29.
        if (rejectedByCounts(counts()))
            return false;
        if (!kAllowedPresence.contains(presence()))
            return false; // R30
        if (rejectedByPositions())
            return false;
    }
    return rules();
}

bool DigitTestFive::rejectedByCounts(const Counts& N)
{
    // R1 rejects when both the L and LT lists are empty, since a 5 needs one of them.
    return (N.L == 0 && N.LT == 0)                // R1
           || (N.B > 1 && N.RB > 1)               // R2
           || (N.L > 1 && N.R > 1 && N.T > 1)     // R3
           || (N.L > 1 && N.R > 1 && N.RT > 1)    // R4
           || (N.L > 1 && N.B > 1 && N.LT > 1)    // R5
           || (N.L > 1 && N.B > 1 && N.RT > 1)    // R6
           || (N.L > 1 && N.RB > 1 && N.RT > 1)   // R7
           || (N.R > 1 && N.T > 1 && N.B > 1)     // R8
           || (N.R > 1 && N.T > 1 && N.LT > 1)    // R9
           || (N.R > 1 && N.T > 1 && N.RB > 1)    // R10
           || (N.R > 1 && N.T > 1 && N.RT > 1)    // R11
           || (N.R > 1 && N.B > 1 && N.LT > 1)    // R12
           || (N.R > 1 && N.B > 1 && N.RT > 1)    // R13
           || (N.R > 1 && N.LT > 1 && N.RT > 1)   // R14
           || (N.R > 1 && N.RB > 1 && N.RT > 1)   // R15
           || (N.R > 1 && N.RT > 1 && N.LB > 1)   // R16
           || (N.T > 1 && N.B > 1 && N.LT > 1)    // R17
           || (N.T > 1 && N.B > 1 && N.RT > 1)    // R18
           || (N.T > 1 && N.B > 1 && N.LB > 1)    // R19
           || (N.T > 1 && N.LT > 1 && N.RB > 1)   // R20
           || (N.T > 1 && N.LT > 1 && N.LB > 1)   // R21
           || (N.T > 1 && N.RB > 1 && N.RT > 1)   // R22
           || (N.T > 1 && N.RB > 1 && N.LB > 1)   // R23
           || (N.B > 1 && N.LT > 1 && N.RT > 1)   // R24
           || (N.B > 1 && N.LT > 1 && N.LB > 1)   // R25
           || (N.B > 1 && N.RT > 1 && N.LB > 1)   // R26
           || (N.LT > 1 && N.RB > 1 && N.LB > 1)  // R27
           || (N.LT > 1 && N.RT > 1 && N.LB > 1)  // R28
           || (N.RB > 1 && N.RT > 1 && N.LB > 1); // R29
}

// Rows R31 to R69: bays and loops near the edge of the box or where a 5 has none.
bool DigitTestFive::rejectedByPositions() const
{
    // A notAllIn row rejects when any record lies outside its window, and a countIn row rejects
    // when any record lies inside. R40 passes a B record that lies in either of its two windows.
    return notAllIn(L, c(0, 0.968, 0.034, 0.952))                                        // R31
           || countIn(L, c(0.548, 1, 0.106, 0.383)) != 0                                 // R32
           || notAllIn(R, c(0.031, 0.762, 0.039, 0.815))                                 // R33
           || countIn(R, c(0.71, 1, 0.106, 1)) != 0                                      // R34
           || countIn(R, c(0, 1, 0.83, 1)) != 0                                          // R35
           || countIn(R, c(0.516, 1, 0.66, 1)) != 0                                      // R36
           || countIn(R, c(0, 0.387, 0.681, 1)) != 0                                     // R37
           || notAllIn(T, c(0.04, 0.904, 0, 0.98))                                       // R38
           || countIn(T, c(0.645, 1, 0.34, 0.851)) != 0                                  // R39
           || notAllInEither(B, c(0.051, 0.945, 0.02, 0.738), c(0.128, 0.291, 0.974, 1)) // R40
           || countIn(B, c(0, 1, 0.745, 0.936)) != 0                                     // R41
           || notAllIn(LT, c(0.069, 0.947, 0.037, 0.971))                                // R42
           || countIn(LT, c(0.516, 1, 0.234, 0.532)) != 0                                // R43
           || countIn(LT, c(0.323, 1, 0.383, 0.532)) != 0                                // R44
           || notAllIn(RB, c(0.038, 0.843, 0.031, 0.947))                                // R45
           || countIn(RB, c(0.742, 1, 0.213, 1)) != 0                                    // R46
           || countIn(RB, c(0.516, 1, 0.362, 0.574)) != 0                                // R47
           || countIn(RB, c(0.548, 1, 0.745, 0.915)) != 0                                // R48
           || countIn(RB, c(0, 0.323, 0.702, 0.915)) != 0                                // R49
           || notAllIn(RT, c(0.044, 0.85, 0.033, 0.933))                                 // R50
           || countIn(RT, c(0.742, 1, 0.511, 1)) != 0                                    // R51
           || countIn(RT, c(0.484, 1, 0.766, 1)) != 0                                    // R52
           || notAllIn(LB, c(0.051, 0.954, 0.028999999999999998, 0.887))                 // R53 (just below 0.029)
           || countIn(LB, c(0.516, 1, 0, 0.277)) != 0                                    // R54
           || countIn(LB, c(0, 0.29, 0.766, 1)) != 0                                     // R55
           || notAllIn(O, c(0.215, 0.676, 0.587, 0.808))                                 // R56
           || countIn(O, c(0, 1, 0, 0.553)) != 0                                         // R57
           || countIn(O, c(0.419, 1, 0, 0.681)) != 0                                     // R58
           || countIn(O, c(0.677, 1, 0, 1)) != 0                                         // R59
           || countIn(O, c(0, 1, 0.809, 1)) != 0                                         // R60
           || countIn(O, c(0, 0.194, 0.681, 1)) != 0                                     // R61
           || notAllIn(O3, c(0.136, 0.775, 0.403, 0.914))                                // R62
           || countIn(O3, c(0, 1, 0, 0.383)) != 0                                        // R63
           || countIn(O3, c(0.516, 1, 0, 0.617)) != 0                                    // R64
           || countIn(O3, c(0.742, 1, 0, 0.787)) != 0                                    // R65
           || notAllIn(O4, c(0.16, 0.759, 0.403, 0.873))                                 // R66
           || countIn(O4, c(0, 1, 0, 0.383)) != 0                                        // R67
           || countIn(O4, c(0.419, 1, 0, 0.574)) != 0                                    // R68
           || countIn(O4, c(0.774, 1, 0, 1)) != 0;                                       // R69
}

bool DigitTestFive::rules() const
{
    // 4, C1 to C8: in all cases.
    const unsigned highRightL = countIn(L, c(0.7, 1, 0, 0.4));
    // R, RB and RT share one window, the rightmost 0.15 of the box at any height, and a nonzero
    // count for any of them rejects (C3 to C5).
    const unsigned farRightR = countIn(R, c(0.85, 1, 0, 1));
    const unsigned farRightRB = countIn(RB, c(0.85, 1, 0, 1));
    const unsigned farRightRT = countIn(RT, c(0.85, 1, 0, 1));
    // For LB, the window is the right half and the top 0.3 of the box.
    const unsigned highRightLB = countIn(LB, c(0.5, 1, 0, 0.3));
    if (highRightL != 0)
        return false; // C1
    if (highRightLB != 0)
        return false; // C2
    if (farRightR != 0)
        return false; // C3
    if (farRightRB != 0)
        return false; // C4
    if (farRightRT != 0)
        return false; // C5
    // box true makes the share in both band tests (C6 and C7) a share of the box width, not the
    // grid width.
    if (!top(10, 0.4, true))
        return false; // C6
    if (!bottom(7, 0.33, true))
        return false; // C7
    // One upper window serves all three loop lists: a large or dilated loop in the top 0.4 rejects
    // the slot.
    const TrapWindow upper = c(0, 1, 0, 0.4);
    if (countIn(O, upper) != 0 || countIn(O3, upper) != 0 || countIn(O4, upper) != 0)
        return false; // C8

    // 5: the left bay of the lower arc, then right bays, rescanned on the
    // 3x-dilated grid where the raw grid's scans found none.
    const unsigned p = countIn(L, c(0.4, 1, 0.5, 1));
    // q counts right bays in the window [0-0.7 x 0-0.55], and t counts RB bays in the top 0.7.
    // Both are either settled by the raw lists or rescanned below.
    const unsigned q = countIn(R, c(0, 0.7, 0, 0.55));
    const unsigned s = countIn(LT, c(0.2, 0.8, 0.7, 1));
    const unsigned t = countIn(RB, c(0, 1, 0, 0.7));
    // This flag lets step 5.3 skip clearing mV32 again when step 5.2 has already done so in this
    // call.
    bool zeroed = false; // mV32's background already cleared
    // Either p or s may supply the lower arc's left bay; with p = 0 and s = 1 the test goes on.
    if (p == 0 && s == 0)
        return false; // 5.1
    Vecl& v = vecl();
    // q = 0 triggers a rescan, q = 1 or 2 is accepted as it is, and q = 3 or more rejects.
    if (q == 0) { // 5.2
        // Starting the scratch list empty means the count below sees only what this rescan adds.
        v.mV69 = TrapList{};
        // Clearing every non-ink cell lets the bay scan run on mV32 again.
        clearDilatedBackground();
        zeroed = true;
        v.cc(Vecl::CO3, v.mV69, true);
        // The rescan's window reaches x 0.8, wider than the 0.7 used for q on the raw lists.
        if (countIn(v.mV69, c(0, 0.8, 0, 0.55)) == 0)
            return false;
    } else if (q > 2) {
        return false;
    }
    // The RB check repeats the same pattern with ce, which gets a fresh mV69 and the window of the
    // top 0.7.
    if (t == 0) { // 5.3
        v.mV69 = TrapList{};
        if (!zeroed)
            clearDilatedBackground();
        v.ce(Vecl::CO3, v.mV69, true);
        if (countIn(v.mV69, c(0, 1, 0, 0.7)) == 0)
            return false;
    }
    // Reaching here means every C rule held, a left bay was found, and the right-bay and RB checks
    // were satisfied either from the raw lists or from a rescan.
    return true;
}
