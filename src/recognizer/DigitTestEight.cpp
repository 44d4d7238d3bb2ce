#include "recognizer/DigitTestEight.h"

#include "recognizer/Vecl.h"

namespace {

constexpr TrapWindow F = TrapWindow::c(0, 1, 0, 1);          // the whole box
constexpr TrapWindow ML = TrapWindow::c(0, 0.7, 0.25, 0.75); // the left middle band
constexpr TrapWindow MR = TrapWindow::c(0.3, 1, 0.25, 0.75); // the right middle band
constexpr TrapWindow WU = TrapWindow::c(0, 1, 0, 0.45);      // the upper window
constexpr TrapWindow WD = TrapWindow::c(0, 1, 0.55, 1);      // the lower window

} // namespace

bool Vecl::rb(int numOfVectors, int area, bool skipFalsePositive)
{
    return DigitTestEight(*this, numOfVectors, area).run(skipFalsePositive);
}

bool DigitTestEight::run(bool skipFalsePositive) const
{
    if (!skipFalsePositive) {
        const Counts N = counts();
        if (rejectedByCounts(N))
            return false;
        if (!kAllowedPresence.contains(presence()))
            return false; // 18
        if (rejectedByPositions())
            return false;
    }
    return rules();
}

// Rejection rules 1 to 17.
bool DigitTestEight::rejectedByCounts(const Counts& N) const
{
    return (N.L > 1 && N.R > 1)                  // 1
           || (N.T > 0 && N.B > 0)               // 2
           || (N.T > 1 && N.RB > 1)              // 3
           || (N.B > 1 && N.RT > 1)              // 4
           || (N.LT > 1 && N.RB > 1)             // 5
           || (N.RT > 1 && N.LB > 1)             // 6
           || (N.L > 1 && N.T > 1 && N.RT > 1)   // 7
           || (N.L > 1 && N.T > 1 && N.LB > 1)   // 8
           || (N.L > 1 && N.RB > 1 && N.RT > 1)  // 9
           || (N.R > 1 && N.T > 1 && N.LT > 1)   // 10
           || (N.R > 1 && N.T > 1 && N.LB > 1)   // 11
           || (N.R > 1 && N.B > 1 && N.LT > 1)   // 12
           || (N.R > 1 && N.B > 1 && N.LB > 1)   // 13
           || (N.R > 1 && N.LT > 1 && N.LB > 1)  // 14
           || (N.T > 1 && N.LT > 1 && N.RT > 1)  // 15
           || (N.T > 1 && N.LT > 1 && N.LB > 1)  // 16
           || (N.B > 1 && N.LT > 1 && N.LB > 1); // 17
}

// Rejection rules 19 to 29: bays and loops too close to the edge of the box.
bool DigitTestEight::rejectedByPositions() const
{
    return notAllIn(L, c(0, 0.969, 0.02, 0.978))                         // 19
           || notAllIn(R, c(0.031, 1, 0.02, 0.976))                      // 20
           || notAllIn(T, c(0.036, 0.964, 0, 0.98))                      // 21
           || notAllIn(B, c(0.036, 0.964, 0.02, 1))                      // 22
           || notAllIn(LT, c(0.044, 0.961, 0.033, 0.975))                // 23
           || notAllIn(RB, c(0.038, 0.951, 0.022, 0.967))                // 24
           || notAllIn(RT, c(0.038, 0.949, 0.033, 0.974))                // 25
           || notAllIn(LB, c(0.051, 0.961, 0.024999999999999998, 0.968)) // 26 (just below 0.025)
           || notAllIn(O, c(0.116, 0.879, 0.088, 0.906))                 // 27
           || notAllIn(O3, c(0.128, 0.858, 0.084, 0.914))                // 28
           || notAllIn(O4, c(0.16, 0.834, 0.105, 0.879));                // 29
}

bool DigitTestEight::rules() const
{
    // 1: no opposite bays together inside the box.
    const unsigned fL = countIn(L, F), fR = countIn(R, F), fT = countIn(T, F), fB = countIn(B, F);
    const unsigned fLT = countIn(LT, F), fRB = countIn(RB, F), fRT = countIn(RT, F), fLB = countIn(LB, F);
    if ((fL > 1 && fR > 1) || (fT > 0 && fB > 0) || (fLT > 1 && fRB > 1) || (fRT > 1 && fLB > 1))
        return false;

    // 2: at most two dilated loops of each kind.
    if (count(O3) > 2 || count(O4) > 2)
        return false;

    // 3: the upper and the lower loop among the large and dilated loops: the
    // highest centroid row in the upper window, the lowest in the lower one.
    const std::size_t nT = count(T);
    const std::size_t nB = count(B);
    Middle m{};
    m.mL = countIn(L, ML);
    m.mR = countIn(R, MR);
    m.mLT = countIn(LT, ML);
    m.mRB = countIn(RB, MR);
    m.mRT = countIn(RT, MR);
    m.mLB = countIn(LB, ML);
    bool U = false, D = false;
    double yTop = vecl().mV2;
    double yBottom = 0;
    for (Feature loops : {O, O3, O4}) {
        for (const TrapRecord& r : list(loops)) {
            const double cy = r.cy();
            if (in(r, WD)) {
                if (!D || cy > yBottom)
                    yBottom = cy;
                D = true;
            } else if (in(r, WU)) {
                if (!U || cy < yTop)
                    yTop = cy;
                U = true;
            }
        }
    }

    // 4, 5: one small loop may stand in for a missing upper or lower loop.
    if (!U && smallLoopStandsBy(m, nT, nB)) {
        const TrapRecord& s = rec(o, 0);
        if (in(s, WU)) {
            U = true;
            yTop = s.cy();
        }
    }
    if (!U)
        return false;
    if (!D && smallLoopStandsBy(m, nT, nB)) {
        const TrapRecord& s = rec(o, 0);
        if (in(s, WD)) {
            D = true;
            yBottom = s.cy();
        }
    }
    if (!D)
        return false;

    // 6: no bay on the left: only a lone middle bay on the right.
    if (count(L) == 0 && count(LT) == 0 && count(LB) == 0) {
        const bool lone = (m.mR == 1 && m.mRB == 0 && m.mRT == 0) || (m.mR == 0 && m.mRB == 1 && m.mRT == 0) ||
                          (m.mR == 0 && m.mRB == 0 && m.mRT == 1);
        if (!(nT == 0 && nB == 0 && m.mL == 0 && m.mLT == 0 && m.mLB == 0 && lone))
            return false;
    }
    // 7: no bay on the right: only a lone middle bay on the left.
    if (count(R) == 0 && count(RT) == 0 && count(RB) == 0) {
        const bool lone = (m.mL == 1 && m.mLB == 0 && m.mLT == 0) || (m.mL == 0 && m.mLB == 1 && m.mLT == 0) ||
                          (m.mL == 0 && m.mLB == 0 && m.mLT == 1);
        if (!(nT == 0 && nB == 0 && m.mR == 0 && m.mRT == 0 && m.mRB == 0 && lone))
            return false;
    }

    // 8: a waist bay on either side. Each side looks at the first records of
    // its lists, as many as lie in its middle band, whether or not those very
    // records lie in it.
    const bool left =
        waist(L, m.mL, yTop, yBottom) || waist(LT, m.mLT, yTop, yBottom) || waist(LB, m.mLB, yTop, yBottom);
    const bool right =
        waist(R, m.mR, yTop, yBottom) || waist(RT, m.mRT, yTop, yBottom) || waist(RB, m.mRB, yTop, yBottom);
    return left || right;
}

// SL: exactly one small loop of at least 30 cells, a lone middle bay on one
// side (at most one on the other), and at most one other bay about the middle.
bool DigitTestEight::smallLoopStandsBy(const Middle& m, std::size_t nT, std::size_t nB) const
{
    if (count(o) != 1 || rec(o, 0).n() < 30)
        return false;
    if (!((m.mL == 1 && m.mR <= 1) || (m.mL <= 1 && m.mR == 1)))
        return false;
    return nT + nB + m.mLT + m.mLB + m.mRT + m.mRB <= 1;
}

// Whether one of the first `examined` records of the list has its centroid
// row strictly between the upper and the lower loop.
bool DigitTestEight::waist(Feature side, unsigned examined, double yTop, double yBottom) const
{
    const TrapList& records = list(side);
    for (unsigned i = 0; i < examined && i < records.size(); ++i) {
        const double cy = records[i].cy();
        if (cy > yTop && cy < yBottom)
            return true;
    }
    return false;
}
