#pragma once

#include "recognizer/Feature.h"
#include "recognizer/PresenceTable.h"
#include "recognizer/TrapRecord.h"
#include "recognizer/Vecl.h"

#include <cmath>
#include <memory>

// Builds the features a digit test reads directly, without drawing: the
// slot's RasterBox, curvature, ink count, stroke count, the records of each
// feature list and ink in the raw grid. Records are placed by fractions of
// the box, as the rules name their windows:
//
//   FeatureFixture f;                           // slot 1, box x 3..28, y 1..46
//   f.add(Feature::O, f.span(0.1, 0.9, 0.05, 0.95));  // a loop filling the box
//   f.add(Feature::R, f.at(0.97, 0.5));         // a bay with its centroid there
//   f.bandInk();                                // ink along the box's top and bottom rows
//   EXPECT_TRUE(f.vecl().rj(1, f.area(), false));
//
// Centroids are exact to 1/1000 of a cell (records of 1000 cells); build a
// TrapRecord by hand where a test needs a centroid exactly on a bound.
class FeatureFixture {
public:
    explicit FeatureFixture(int area = 1) : mVecl(std::make_unique<Vecl>()), mArea(area)
    {
        box(3, 28, 1, 46);
        ink(150);
        strokes(1);
    }

    Vecl& vecl() { return *mVecl; }
    int area() const { return mArea; }
    RecognitionSlot& slot() { return *mVecl->slot(mArea); }

    // The RasterBox: min and max x, min and max y. The half-box fields follow
    // the whole box unless set with halves().
    FeatureFixture& box(int x0, int x1, int y0, int y1)
    {
        RasterBox& b = slot().box;
        b.x0 = x0;
        b.x1 = x1;
        b.y0 = y0;
        b.y1 = y1;
        b.xt = x1;
        b.xb0 = x0;
        b.xb1 = x1;
        return *this;
    }
    // XT, XB0, XB1.
    FeatureFixture& halves(int xt, int xb0, int xb1)
    {
        RasterBox& b = slot().box;
        b.xt = xt;
        b.xb0 = xb0;
        b.xb1 = xb1;
        return *this;
    }
    FeatureFixture& curvature(double k)
    {
        slot().curvature = k;
        return *this;
    }
    FeatureFixture& ink(int cells)
    {
        slot().ink = cells;
        return *this;
    }
    FeatureFixture& strokes(int n)
    {
        slot().strokeCount = n;
        return *this;
    }

    // The list of a feature.
    TrapList& list(Feature f)
    {
        Vecl& v = *mVecl;
        switch (f) {
            case Feature::L:
                return v.mGrL;
            case Feature::R:
                return v.mGrR;
            case Feature::T:
                return v.mGrT;
            case Feature::B:
                return v.mGrB;
            case Feature::LT:
                return v.mGrLT;
            case Feature::RB:
                return v.mGrRB;
            case Feature::RT:
                return v.mGrRT;
            case Feature::LB:
                return v.mGrLB;
            case Feature::O:
                return v.mV68;
            case Feature::o:
                return v.mV67;
            case Feature::O3:
                return v.mV66;
            case Feature::O4:
                return v.mV65;
            case Feature::O4x:
                return v.mV64;
        }
        return v.mV64;
    }
    // Appends a record to a list (copies times).
    FeatureFixture& add(Feature f, const TrapRecord& r, int copies = 1)
    {
        for (int i = 0; i < copies; ++i)
            list(f).push_back(r);
        return *this;
    }
    // Empties every feature list.
    FeatureFixture& clearLists()
    {
        mVecl->md();
        return *this;
    }

    // Grid position of a box fraction.
    double gx(double fx) const { return slotBox().x0 + (slotBox().x1 - slotBox().x0) * fx; }
    double gy(double fy) const { return slotBox().y0 + (slotBox().y1 - slotBox().y0) * fy; }

    // A small record (box one cell around it) with its centroid at the box
    // fractions (fx, fy).
    TrapRecord at(double fx, double fy) const { return centredAt(gx(fx), gy(fy), 1, 1); }
    // A record whose box covers the fractions fx0..fx1 by fy0..fy1 (rounded to
    // cells) with its centroid at (cfx, cfy), by default the middle.
    TrapRecord span(double fx0, double fx1, double fy0, double fy1) const
    {
        return span(fx0, fx1, fy0, fy1, (fx0 + fx1) / 2, (fy0 + fy1) / 2);
    }
    TrapRecord span(double fx0, double fx1, double fy0, double fy1, double cfx, double cfy) const
    {
        TrapRecord r = centredAt(gx(cfx), gy(cfy), 0, 0);
        r[TrapRecord::X0] = static_cast<int>(std::lround(gx(fx0)));
        r[TrapRecord::X1] = static_cast<int>(std::lround(gx(fx1)));
        r[TrapRecord::Y0] = static_cast<int>(std::lround(gy(fy0)));
        r[TrapRecord::Y1] = static_cast<int>(std::lround(gy(fy1)));
        return r;
    }
    // A record of 1000 cells with its centroid at grid position (cx, cy) and
    // its box halfW and halfH cells beyond the centroid's cell on each side.
    static TrapRecord centredAt(double cx, double cy, int halfW, int halfH)
    {
        constexpr int n = 1000;
        return TrapRecord(n, static_cast<int>(std::lround(cx * n)), static_cast<int>(std::lround(cy * n)),
                          static_cast<int>(std::floor(cx)) - halfW, static_cast<int>(std::ceil(cx)) + halfW,
                          static_cast<int>(std::floor(cy)) - halfH, static_cast<int>(std::ceil(cy)) + halfH);
    }

    // One record in each bay list of the presence set, taken from places[]
    // (indexed by bay list, L .. LB).
    FeatureFixture& presence(PresenceSet p, const TrapRecord (&places)[kBayListCount])
    {
        for (int i = 0; i < kBayListCount; ++i) {
            if (p & (1u << i))
                add(static_cast<Feature>(i), places[i]);
        }
        return *this;
    }

    // Ink in the raw grid on row y from x0 to x1.
    FeatureFixture& inkRow(int y, int x0, int x1)
    {
        RecognitionGrid& g = *mVecl->grid(mArea);
        for (int x = x0; x <= x1; ++x)
            g[x][y] = 1;
        return *this;
    }
    // Ink along the box's top and bottom rows, so that the top and bottom
    // band tests see the whole box width.
    FeatureFixture& bandInk()
    {
        const RasterBox& b = slotBox();
        inkRow(b.y0, b.x0, b.x1);
        return inkRow(b.y1, b.x0, b.x1);
    }

private:
    const RasterBox& slotBox() const { return mVecl->slot(mArea)->box; }

    std::unique_ptr<Vecl> mVecl; // large (six grids): kept off the stack
    int mArea;
};
