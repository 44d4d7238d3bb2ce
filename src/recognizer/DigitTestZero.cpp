#include "recognizer/DigitTestZero.h"

#include "recognizer/Vecl.h"

bool Vecl::rj(int numOfVectors, int area, bool skipFalsePositive)
{
    return DigitTestZero(*this, numOfVectors, area).run(skipFalsePositive);
}

bool DigitTestZero::run(bool skipFalsePositive) const
{
    if (!skipFalsePositive) {
        const Counts N = counts();
        if (rejectedByCounts(N))
            return false;
        if (!kAllowedPresence.contains(presence()))
            return false; // 32
        if (rejectedByPositions())
            return false;
    }
    return rules();
}

// Rejection rules 1 to 31: bay directions that a 0 does not show together.
bool DigitTestZero::rejectedByCounts(const Counts& N) const
{
    return (N.L > 1 && N.R > 1)                // 1
           || (N.L > 1 && N.T > 1)             // 2
           || (N.L > 1 && N.B > 1)             // 3
           || (N.L > 1 && N.RB > 1)            // 4
           || (N.L > 1 && N.RT > 1)            // 5
           || (N.R > 1 && N.LT > 1)            // 6
           || (N.R > 1 && N.LB > 1)            // 7
           || (N.T > 1 && N.B > 1)             // 8
           || (N.T + N.B > 2)                  // 9
           || (N.T > 1 && N.LT > 1)            // 10
           || (N.T > 1 && N.RB > 1)            // 11
           || (N.T > 1 && N.LB > 1)            // 12
           || (N.B > 1 && N.LT > 1)            // 13
           || (N.B > 1 && N.RT > 1)            // 14
           || (N.LT > 1 && N.RB > 1)           // 15
           || (N.LT > 1 && N.RT > 1)           // 16
           || (N.LT > 1 && N.LB > 1)           // 17
           || (N.RB > 1 && N.RT > 1)           // 18
           || (N.RB > 1 && N.LB > 1)           // 19
           || (N.RT > 1 && N.LB > 1)           // 20
           || (N.L + N.RB + N.RT > 3)          // 21
           || (N.R > 1 && N.T > 1 && N.RT > 1) // 22
           || (N.R > 1 && N.B > 1 && N.RB > 1) // 23
           || (N.R + N.LT + N.LB > 3)          // 24
           || (N.T + N.B + N.LT > 3)           // 25
           || (N.T + N.LT + N.RB > 3)          // 26
           || (N.B + N.LT + N.RT > 3)          // 27
           || (N.LT + N.RB + N.RT > 3)         // 28
           || (N.LT + N.RB + N.LB > 3)         // 29
           || (N.LT + N.RT + N.LB > 3)         // 30
           || (N.RB + N.RT + N.LB > 3);        // 31
}

// Rejection rules 33 to 47: bays near the edge of the box or in its middle,
// loops away from its middle.
bool DigitTestZero::rejectedByPositions() const
{
    return notAllIn(L, c(0, 0.969, 0.02, 0.979))                         // 33
           || countIn(L, c(0.355, 0.71, 0.362, 0.596)) > 0               // 34
           || notAllIn(R, c(0.031, 1, 0.02, 0.979))                      // 35
           || countIn(R, c(0.258, 0.613, 0.362, 0.574)) > 0              // 36
           || notAllIn(T, c(0.031, 0.969, 0, 0.98))                      // 37
           || countIn(T, c(0.355, 0.581, 0.362, 0.702)) > 0              // 38
           || notAllIn(B, c(0.031, 0.968, 0.02, 1))                      // 39
           || countIn(B, c(0.355, 0.581, 0.277, 0.596)) > 0              // 40
           || notAllIn(LT, c(0.041999999999999996, 0.961, 0.033, 0.976)) // 41 (just below 0.042)
           || notAllIn(RB, c(0.037, 0.954, 0.024, 0.967))                // 42
           || notAllIn(RT, c(0.038, 0.957, 0.033, 0.975))                // 43
           || notAllIn(LB, c(0.051, 0.968, 0.024999999999999998, 0.971)) // 44 (just below 0.025)
           || notAllIn(O, c(0.359, 0.641, 0.333, 0.658))                 // 45
           || notAllIn(O3, c(0.128, 0.868, 0.084, 0.914))                // 46
           || notAllIn(O4, c(0.16, 0.834, 0.105, 0.887));                // 47
}

bool DigitTestZero::rules() const
{
    // 1, 2: ink in the bottom and in the top band.
    if (!bottom(10, 0.15))
        return false;
    if (!top(10, 0.15))
        return false;

    // 3: the inner bay counts of the four pairs of opposite directions.
    const TrapWindow inner = c(0.05, 0.95, 0.05, 0.95);
    const unsigned mL = countIn(L, inner);
    const unsigned mR = countIn(R, inner);
    const unsigned mT = countIn(T, inner);
    const unsigned mB = countIn(B, inner);
    const unsigned mLT = countIn(LT, inner);
    const unsigned mRB = countIn(RB, inner);
    const unsigned mRT = countIn(RT, inner);
    const unsigned mLB = countIn(LB, inner);
    const unsigned p1 = mL + mR;
    const unsigned p2 = mT + mB;
    const unsigned p3 = mLT + mRB;
    const unsigned p4 = mRT + mLB;

    // 4: the one loop Z. Two large loops pass the choice on to O3, and two
    // loops there pass it on to O4.
    const std::size_t nO = count(O);
    const std::size_t nO3 = count(O3);
    const std::size_t nO4 = count(O4);
    const TrapRecord* z = nullptr;
    if (nO == 0 || nO == 2) {
        if (nO3 == 0 || nO3 == 2) {
            if (nO4 != 1)
                return false; // 4b
            z = &rec(O4, 0);  // 4a
        } else if (nO3 == 1) {
            z = &rec(O3, 0); // 4c
        } else {
            return false; // 4d
        }
    } else if (nO == 1) {
        z = &rec(O, 0); // 4e
    } else {
        return false; // 4f
    }
    const TrapRecord& Z = *z;

    // 5: the box and the bands of its middle.
    const double x0 = X0(), x1 = X1(), y0 = Y0(), y1 = Y1();
    const double DX = x1 - x0;
    const double DY = y1 - y0;
    const double gx0 = x0 + (DX * 1.8) / 5;
    const double gx1 = x0 + (DX * 3.2) / 5;
    const double gy0 = y0 + (DY * 2) / 5;
    const double gy1 = y0 + (DY * 3) / 5;
    const double hy0 = y0 + DY / 3;
    const double hy1 = y0 + (DY * 2) / 3;

    // 6: the loop reaches into the outer two fifths of the box on every side.
    if (Z.x0() > x0 + DX / 2.5)
        return false; // 6a
    if (Z.x1() < x1 - DX / 2.5)
        return false; // 6b
    if (Z.y0() > y0 + DY / 2.5)
        return false; // 6c
    if (Z.y1() < y1 - DY / 2.5)
        return false; // 6d

    // 7: its centroid column lies in the middle band.
    const double cx = Z.cx();
    const double cy = Z.cy();
    if (cx < gx0 || cx > gx1)
        return false;

    // 8: its centroid row lies in the narrow middle band, or in the wider one
    // when at most one bay lies inside the box.
    if (cy < gy0 || cy > gy1) {
        if (p1 + p2 + p3 + p4 > 1)
            return false; // 8a
        if (cy < hy0 || cy > hy1)
            return false; // 8b
    }

    // 9: at most one pair of opposite directions has more than one inner bay.
    const int crowded = (p1 > 1) + (p2 > 1) + (p3 > 1) + (p4 > 1);
    return crowded < 2;
}
