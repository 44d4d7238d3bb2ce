#include "recognizer/DigitTestThree.h"

#include "recognizer/Vecl.h"

bool Vecl::rg(int numOfVectors, int area, bool skipFalsePositive)
{
    return DigitTestThree(*this, numOfVectors, area).run(skipFalsePositive);
}

bool DigitTestThree::run(bool skipFalsePositive) const
{
    // Curvature gate, in both modes (not-a-number fails it too).
    if (!(k() >= kMinCurvature))
        return false;
    if (!skipFalsePositive) {
        if (rejectedByCounts(counts()))
            return false;
        if (!kAllowedPresence.contains(presence()))
            return false; // R34
        if (rejectedByPositions())
            return false;
    }
    return rules();
}

bool DigitTestThree::rejectedByCounts(const Counts& N)
{
    return (N.L > 1 && N.R > 1)                  // R1
           || (N.L == 0 && N.R == 0)             // R2
           || (N.L + N.R < 2)                    // R3
           || (N.L == 0 && N.T == 0)             // R4
           || (N.L == 0 && N.B == 0)             // R5
           || (N.L == 0 && N.LT == 0)            // R6
           || (N.L == 0 && N.RB == 0)            // R7
           || (N.L == 0 && N.RT == 0)            // R8
           || (N.L == 0 && N.LB == 0)            // R9
           || (N.R > 1 && N.T > 1)               // R10
           || (N.R == 0 && N.T == 0)             // R11
           || (N.R > 1 && N.B > 1)               // R12
           || (N.R == 0 && N.B == 0)             // R13
           || (N.R > 1 && N.LT > 1)              // R14
           || (N.R == 0 && N.LT == 0)            // R15
           || (N.R > 1 && N.RB > 1)              // R16
           || (N.R == 0 && N.RB == 0)            // R17
           || (N.R > 1 && N.RT > 1)              // R18
           || (N.R == 0 && N.RT == 0)            // R19
           || (N.R > 1 && N.LB > 1)              // R20
           || (N.R == 0 && N.LB == 0)            // R21
           || (N.T > 1 && N.RB > 1)              // R22
           || (N.LT == 0 && N.LB == 0)           // R23
           || (N.LT + N.LB < 2)                  // R24
           || (N.L > 1 && N.B > 1 && N.RB > 1)   // R25
           || (N.L + N.LT + N.LB < 3)            // R26
           || (N.R + N.LT + N.LB < 3)            // R27
           || (N.T > 1 && N.B > 1 && N.RT > 1)   // R28
           || (N.T > 1 && N.B > 1 && N.LB > 1)   // R29
           || (N.T > 1 && N.RT > 1 && N.LB > 1)  // R30
           || (N.B > 1 && N.LT > 1 && N.RB > 1)  // R31
           || (N.B > 1 && N.LT > 1 && N.RT > 1)  // R32
           || (N.B > 1 && N.RB > 1 && N.RT > 1); // R33
}

// Rows R35 to R57: bays and loops near the edge of the box or where a 3 has none.
bool DigitTestThree::rejectedByPositions() const
{
    return notAllIn(L, c(0.146, 0.969, 0.034, 0.966))                    // R35
           || countIn(L, c(0, 0.355, 0.319, 0.681)) != 0                 // R36
           || notAllIn(R, c(0.088, 0.954, 0.13, 0.801))                  // R37
           || countIn(R, c(0, 1, 0.809, 1)) != 0                         // R38
           || countIn(R, c(0, 0.323, 0, 0.191)) != 0                     // R39
           || notAllIn(T, c(0.063, 0.947, 0, 0.98))                      // R40
           || countIn(T, c(0, 0.226, 0.596, 0.851)) != 0                 // R41
           || notAllIn(B, c(0.073, 0.941, 0.02, 1))                      // R42
           || countIn(B, c(0.452, 1, 0.766, 0.894)) != 0                 // R43
           || countIn(B, c(0, 0.194, 0.106, 0.426)) != 0                 // R44
           || notAllIn(LT, c(0.108, 0.954, 0.069, 0.97))                 // R45
           || notAllIn(RB, c(0.057, 0.914, 0.179, 0.966))                // R46
           || countIn(RB, c(0, 1, 0, 0.149)) != 0                        // R47
           || notAllIn(RT, c(0.069, 0.921, 0.037, 0.75))                 // R48
           || countIn(RT, c(0, 1, 0.766, 1)) != 0                        // R49
           || notAllIn(LB, c(0.128, 0.961, 0.034999999999999996, 0.956)) // R50 (just below 0.035)
           || countIn(O, c(0, 1, 0, 1)) != 0                             // R51
           || notAllIn(O3, c(0.128, 0.82, 0.091, 0.898))                 // R52
           || countIn(O3, c(0.742, 1, 0.319, 0.66)) != 0                 // R53
           || notAllIn(O4, c(0.16, 0.834, 0.105, 0.881))                 // R54
           || countIn(O4, c(0.774, 1, 0.34, 0.617)) != 0                 // R55
           || countIn(O4, c(0.774, 1, 0.723, 1)) != 0                    // R56
           || countIn(O4, c(0.774, 1, 0, 0.255)) != 0;                   // R57
}

bool DigitTestThree::rules() const
{
    // 5: in all cases, no right bay at the bottom, no right-top bay low and
    // no right-bottom bay at the top.
    const unsigned lowR = countIn(R, c(0, 1, 0.8, 1));
    const unsigned highRB = countIn(RB, c(0, 1, 0, 0.18));
    const unsigned lowRT = countIn(RT, c(0, 1, 0.75, 1));
    if (lowR != 0)
        return false;
    if (lowRT != 0)
        return false;
    if (highRB != 0)
        return false;

    // 6: a character of several strokes has no large right-bottom bay high on the left.
    if (strokes() > 1) {
        for (const TrapRecord& r : list(RB)) {
            if (in(r, c(0, 0.5, 0, 0.26)) && r.n() > 20)
                return false;
        }
    }

    // 7 to 9: the right bay lies between two bays open to the left and reaches
    // in to the left of their right edges.
    const Counts N = counts();
    if (N.R != 1)
        return false; // every template needs exactly one right bay
    const double ry = rec(R, 0).cy();
    const int rx = rec(R, 0).x0();
    if (templateA(ry, rx))
        return true;
    if (templateB(ry, rx))
        return true;
    return templateC(ry, rx);
}

// Template A: two left bays on opposite sides of one of the rows 23.5, 13.5
// and 33.5 of the grid.
bool DigitTestThree::templateA(double ry, int rx) const
{
    const Counts N = counts();
    if (!(N.L == 2 && N.R == 1 && N.LT + N.LB >= 2 && (N.O3 == 0 || N.O4 == 0)))
        return false;
    for (double split : {centreRow(), centreRow() - 10, centreRow() + 10}) {
        const TrapRecord* upper = nullptr;
        const TrapRecord* lower = nullptr;
        for (std::size_t i = 0; i < 2; ++i) {
            const TrapRecord& l = rec(L, i);
            if (l.cy() < split)
                upper = &l;
            if (l.cy() > split)
                lower = &l;
        }
        if (upper && lower && upper->cy() < ry && ry < lower->cy() && rx <= upper->x1() && rx <= lower->x1())
            return true;
    }
    return false;
}

// Template B: one left bay below the middle, the highest left-bottom bay of
// the upper half above it.
bool DigitTestThree::templateB(double ry, int rx) const
{
    const Counts N = counts();
    if (!(N.L == 1 && N.LB == 2 && N.R == 1 && (N.O3 == 0 || N.O4 == 0)))
        return false;
    const TrapRecord& left = rec(L, 0);
    if (!(left.cy() > centreRow()))
        return false;
    const TrapRecord* upper = nullptr;
    for (const TrapRecord& r : list(LB)) {
        if (r.cy() < centreRow() && (!upper || r.cy() < upper->cy()))
            upper = &r;
    }
    return upper && upper->cy() < ry && ry < left.cy() && rx <= upper->x1() && rx <= left.x1();
}

// Template C: one left bay above the middle, the lowest left-top bay of the
// lower half below it.
bool DigitTestThree::templateC(double ry, int rx) const
{
    const Counts N = counts();
    if (!(N.L == 1 && N.LT == 2 && N.R == 1 && (N.O3 == 0 || N.O4 == 0)))
        return false;
    const TrapRecord& left = rec(L, 0);
    if (!(left.cy() < centreRow()))
        return false;
    const TrapRecord* lower = nullptr;
    for (const TrapRecord& r : list(LT)) {
        if (r.cy() > centreRow() && (!lower || r.cy() > lower->cy()))
            lower = &r;
    }
    return lower && left.cy() < ry && ry < lower->cy() && rx <= left.x1() && rx <= lower->x1();
}
