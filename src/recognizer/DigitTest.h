#pragma once

#include "recognizer/Feature.h"
#include "recognizer/PresenceTable.h"
#include "recognizer/RasterBox.h"
#include "recognizer/TrapRecord.h"
#include "recognizer/TrapWindow.h"

#include <cstddef>

class Vecl;

// The common frame of the ten digit tests and the vocabulary their rules are
// written in. A digit test is a class derived from DigitTest; the Vecl member
// (rj for 0, rd for 6, ...) builds it for one slot and runs it:
//
//   bool Vecl::rd(int numOfVectors, int area, bool skipFalsePositive) {
//       return DigitTestSix(*this, numOfVectors, area).run(skipFalsePositive);
//   }
//
// A new test is a DigitTest subclass in a file of its own, its Vecl member
// declared in Vecl.h and defined beside the class, and its entry in the
// classifier's table of tests (VeclClassifier.cpp), which holds the fixed
// order of the ten tests; an entry without a test answers "not this digit".
//
// Every test runs the same three steps:
//   1. set-up: read the counts once (counts()), and the curvature k() when
//      the test uses it; a gate of the test's own may follow here;
//   2. rejection rules, only when skipFalsePositive is false: a numbered
//      list, each row returns false when it holds;
//   3. rules, always: accept, reject or a working step, in order.
// Inside a test the rules read almost as they are written:
//
//   rule                                  code
//   #L > 1 and #R > 1                     N.L > 1 && N.R > 1
//   P not among the allowed sets          !kAllowedPresence.contains(presence())
//   not all L in c[0-0.969 x 0.02-0.979]  notAllIn(L, c(0, 0.969, 0.02, 0.979))
//   #R in c[0.258-0.613 x 0.362-0.574]    countIn(R, c(0.258, 0.613, 0.362, 0.574))
//   no T in W / all T in W                noneIn(T, W) / allIn(T, W)
//   O[0] in b[0-1 x 0.33-1]               in(rec(O, 0), b(0, 1, 0.33, 1))
//   O[0].cy > mV3                         rec(O, 0).cy() > centreRow()
//   top(10, 0.15) / bottom(d, v, box)     top(10, 0.15) / bottom(d, v, true)
//   Vecl::bb, Vecl::bc                    bb(), bc()
//   X0, X1, Y0, Y1, XT, XB0, XB1          X0() ... XB1() (ints of the RasterBox)
//
// The feature names L, R, T, B, LT, RB, RT, LB, O, o, O3, O4, O4x are in
// scope in every derived class. The lists never change while a test runs
// (only the tests for 5 and 4 rescan a dilated grid into the scratch list
// mV69, which no other test reads), so a count read twice gives the same value.
class DigitTest {
public:
    using enum Feature;

    // The counts of every feature list, read once at set-up: #L is N.L.
    struct Counts {
        std::size_t L, R, T, B, LT, RB, RT, LB; // the eight bay lists
        std::size_t O, o, O3, O4, O4x;          // the loop lists
    };

    DigitTest(Vecl& vecl, int numOfVectors, int area);

protected:
    // Set-up.
    Counts counts() const;
    // n: the slot's stroke count (numOfVectors).
    int strokes() const { return mNumOfVectors; }
    // k: the slot's curvature; not-a-number for an area other than 1..3, so
    // every comparison with it is false.
    double k() const;

    // Lists.
    const TrapList& list(Feature f) const;
    std::size_t count(Feature f) const { return list(f).size(); }
    // X[i]: record i of list X in the order it was appended.
    const TrapRecord& rec(Feature f, std::size_t i) const { return list(f)[i]; }
    // P: which of the eight bay lists are non-empty.
    PresenceSet presence() const;

    // Windows: the makers of the notation, and the tests on them.
    static constexpr TrapWindow c(double a, double b, double p, double q) { return TrapWindow::c(a, b, p, q); }
    static constexpr TrapWindow b(double a, double b, double p, double q) { return TrapWindow::b(a, b, p, q); }
    static constexpr TrapWindow cAbs(double a, double b, double p, double q) { return TrapWindow::cAbs(a, b, p, q); }
    static constexpr TrapWindow bAbs(double a, double b, double p, double q) { return TrapWindow::bAbs(a, b, p, q); }
    // X[i] in W (Vecl::ad).
    bool in(const TrapRecord& r, const TrapWindow& w) const;
    // #X in W (Vecl::bf).
    unsigned countIn(Feature f, const TrapWindow& w) const;
    // #X in W for a list that is no Feature (the scratch bays mV69).
    unsigned countIn(const TrapList& list, const TrapWindow& w) const;
    // all X in W: true for an empty list; stops at the first record outside.
    bool allIn(Feature f, const TrapWindow& w) const;
    // not all X in W: some record lies outside; never true for an empty list.
    bool notAllIn(Feature f, const TrapWindow& w) const { return !allIn(f, w); }
    // all X in W1 or W2: every record lies in one of two windows (W2 is tried
    // only for a record outside W1); true for an empty list.
    bool allInEither(Feature f, const TrapWindow& w1, const TrapWindow& w2) const;
    // some record of X lies in neither window; never true for an empty list.
    bool notAllInEither(Feature f, const TrapWindow& w1, const TrapWindow& w2) const { return !allInEither(f, w1, w2); }
    // no X in W: #X in W = 0.
    bool noneIn(Feature f, const TrapWindow& w) const { return countIn(f, w) == 0; }

    // Bands: top(d, v) is Vecl::ae(area, d, v, true); with box true the share
    // is taken of the box width instead of the grid width (absolute false).
    bool top(int depth, double maxValue, bool box = false) const;
    bool bottom(int depth, double maxValue, bool box = false) const;
    // The two top-profile tests.
    bool bb() const;
    bool bc() const;

    // The slot's RasterBox.
    const RasterBox& box() const;
    int X0() const { return box().x0; }
    int X1() const { return box().x1; }
    int Y0() const { return box().y0; }
    int Y1() const { return box().y1; }
    int XT() const { return box().xt; }
    int XB0() const { return box().xb0; }
    int XB1() const { return box().xb1; }
    // mV3: the grid's centre row 23.5, compared with centroid rows.
    double centreRow() const;

    // Sets every cell of the 3x-dilated grid mV32 that is not ink to 0, so
    // that a bay scan can run on it again (the tests for 5 and 4 rescan it).
    void clearDilatedBackground() const;

    Vecl& vecl() const { return mVecl; }
    int area() const { return mArea; }

private:
    Vecl& mVecl;
    int mNumOfVectors; // the slot's stroke count
    int mArea;         // the slot, 1..3
};
