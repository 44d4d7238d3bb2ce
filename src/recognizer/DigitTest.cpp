/*
 * Implements the DigitTest vocabulary as thin forwards to the Vecl it holds. list() maps each
 * Feature to one of Vecl's record lists. The window tests pass mArea and a TrapWindow's fields to
 * Vecl::ad or Vecl::bf, and the band and profile tests pass mArea to ae, af, bb and bc. Slot data
 * (curvature and RasterBox) comes from Vecl::slot, with a fallback when it gives none. Only
 * clearDilatedBackground writes, editing mV32 through the reference even though it is const.
 */
#include "recognizer/DigitTest.h"

#include "recognizer/Vecl.h"

#include <limits>

DigitTest::DigitTest(Vecl& vecl, int numOfVectors, int area) : mVecl(vecl), mNumOfVectors(numOfVectors), mArea(area)
{
}

// Each field is the size of the list that list() maps the feature to at this call, so the lists
// must be complete before a test's set-up reads them.
DigitTest::Counts DigitTest::counts() const
{
    Counts n{};
    n.L = count(L);
    n.R = count(R);
    n.T = count(T);
    n.B = count(B);
    n.LT = count(LT);
    n.RB = count(RB);
    n.RT = count(RT);
    n.LB = count(LB);
    n.O = count(O);
    n.o = count(o);
    n.O3 = count(O3);
    n.O4 = count(O4);
    n.O4x = count(O4x);
    return n;
}

double DigitTest::k() const
{
    const RecognitionSlot* s = mVecl.slot(mArea);
    // With no slot, k() > 0.5 and k() <= 0.5 are both false, so neither branch of a curvature rule
    // fires.
    return s ? s->curvature : std::numeric_limits<double>::quiet_NaN();
}

const TrapList& DigitTest::list(Feature f) const
{
    switch (f) {
        case L:
            return mVecl.mGrL;
        case R:
            return mVecl.mGrR;
        case T:
            return mVecl.mGrT;
        case B:
            return mVecl.mGrB;
        case LT:
            return mVecl.mGrLT;
        case RB:
            return mVecl.mGrRB;
        case RT:
            return mVecl.mGrRT;
        case LB:
            return mVecl.mGrLB;
        case O:
            return mVecl.mV68;
        case o:
            return mVecl.mV67;
        case O3:
            return mVecl.mV66;
        case O4:
            return mVecl.mV65;
        case O4x:
            return mVecl.mV64;
    }
    return mVecl.mV64; // not reached: every Feature is handled above
}

PresenceSet DigitTest::presence() const
{
    unsigned p = 0;
    // Bit i stands for the Feature whose value is i; for example, if only the list of Feature 2
    // holds records, p is 4.
    for (int i = 0; i < kBayListCount; ++i) {
        if (!list(static_cast<Feature>(i)).empty())
            p |= 1u << i;
    }
    return static_cast<PresenceSet>(p);
}

bool DigitTest::in(const TrapRecord& r, const TrapWindow& w) const
{
    // The window's fields go to Vecl::ad in its parameter order, and its answer alone decides
    // membership.
    return mVecl.ad(mArea, r, w.useOnlyAverage, w.absolutePosition, w.minX, w.maxX, w.minY, w.maxY);
}

unsigned DigitTest::countIn(Feature f, const TrapWindow& w) const
{
    return mVecl.bf(mArea, list(f), w.useOnlyAverage, w.absolutePosition, w.minX, w.maxX, w.minY, w.maxY);
}

unsigned DigitTest::countIn(const TrapList& traps, const TrapWindow& w) const
{
    return mVecl.bf(mArea, traps, w.useOnlyAverage, w.absolutePosition, w.minX, w.maxX, w.minY, w.maxY);
}

bool DigitTest::allIn(Feature f, const TrapWindow& w) const
{
    for (const TrapRecord& r : list(f)) {
        if (!in(r, w))
            return false;
    }
    return true;
}

bool DigitTest::allInEither(Feature f, const TrapWindow& w1, const TrapWindow& w2) const
{
    for (const TrapRecord& r : list(f)) {
        // The && short-circuits, so w2 is asked only for a record that w1 rejects.
        if (!in(r, w1) && !in(r, w2))
            return false;
    }
    return true;
}

bool DigitTest::top(int depth, double maxValue, bool box) const
{
    // ae receives the negation of box, so the default box false passes true.
    return mVecl.ae(mArea, depth, maxValue, !box);
}

bool DigitTest::bottom(int depth, double maxValue, bool box) const
{
    return mVecl.af(mArea, depth, maxValue, !box);
}

bool DigitTest::bb() const
{
    return mVecl.bb(mArea);
}

bool DigitTest::bc() const
{
    return mVecl.bc(mArea);
}

const RasterBox& DigitTest::box() const
{
    // A function-local static gives the fallback a lifetime that outlasts the call, so the
    // returned reference never dangles.
    static const RasterBox kNoBox{};
    const RecognitionSlot* s = mVecl.slot(mArea);
    return s ? s->box : kNoBox;
}

double DigitTest::centreRow() const
{
    return mVecl.mV3;
}

void DigitTest::clearDilatedBackground() const
{
    // x runs over mV1 columns and y over mV2 rows, the same bounds as mV32's two indices.
    for (int x = 0; x < mVecl.mV1; ++x) {
        for (int y = 0; y < mVecl.mV2; ++y) {
            // Only INK survives; seeds, fill colours and every other code become EMPTY.
            if (mVecl.mV32[x][y] != GridCellCode::INK)
                mVecl.mV32[x][y] = GridCellCode::EMPTY;
        }
    }
}
