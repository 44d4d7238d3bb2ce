// The test for 2 on built features. The base case has a left bay high on the
// right, a right bay low on the left, a right-top bay low in the middle, a
// left-bottom bay high up (pattern 11000011), curvature 3 and ink along the
// whole bottom row of the box (26 of 32 columns).
#include "FeatureFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using enum Feature;

namespace {

void two(FeatureFixture& f)
{
    f.curvature(3.0);
    f.add(L, f.at(0.7, 0.3)).add(R, f.at(0.4, 0.7)).add(RT, f.at(0.5, 0.85)).add(LB, f.at(0.6, 0.2));
    f.inkRow(f.slot().box.y1, f.slot().box.x0, f.slot().box.x1);
}

// Replaces the bottom ink by `columns` inked cells on the box's bottom row.
void baseInk(FeatureFixture& f, int columns)
{
    f.vecl().mAA1 = RecognitionGrid{};
    const RasterBox& b = f.slot().box;
    f.inkRow(b.y1, b.x0, b.x0 + columns - 1);
}

// A record of `count` cells centred at box fractions (fx, fy), its box one
// cell around the centroid's cell.
TrapRecord counted(FeatureFixture& f, double fx, double fy, int count)
{
    const double cx = f.gx(fx), cy = f.gy(fy);
    return TrapRecord(count, static_cast<int>(std::lround(cx * count)), static_cast<int>(std::lround(cy * count)),
                      static_cast<int>(cx) - 1, static_cast<int>(cx) + 1, static_cast<int>(cy) - 1,
                      static_cast<int>(cy) + 1);
}

struct TwoCase {
    std::string name;
    std::function<void(FeatureFixture&)> change;
    bool asClassifier, skipFalsePositive; // answers with skipFalsePositive false, true
};

class TwoTest : public ::testing::TestWithParam<TwoCase> {};

} // namespace

TEST_P(TwoTest, Decides)
{
    const TwoCase& c = GetParam();
    FeatureFixture f;
    two(f);
    c.change(f);
    EXPECT_EQ(f.vecl().rh(1, f.area(), false), c.asClassifier);
    EXPECT_EQ(f.vecl().rh(1, f.area(), true), c.skipFalsePositive);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TwoTest,
    ::testing::Values(
        TwoCase{"Accepted", [](FeatureFixture&) {}, true, true},
        TwoCase{"NoRightTopBay", [](FeatureFixture& f) { f.list(RT).clear(); }, false, false},
        TwoCase{"BottomBayInsteadOfRightTop",
                [](FeatureFixture& f) {
                    f.list(RT).clear();
                    f.add(B, f.at(0.5, 0.9));
                },
                false, true},
        TwoCase{"BottomBayAtTheSide",
                [](FeatureFixture& f) {
                    f.list(RT).clear();
                    f.add(B, f.at(0.1, 0.9));
                },
                false, false},
        // Step 5: 19 of 32 columns of ink at the bottom are a long bottom stroke.
        TwoCase{"Base19Columns", [](FeatureFixture& f) { baseInk(f, 19); }, true, true},
        TwoCase{"Base18Columns", [](FeatureFixture& f) { baseInk(f, 18); }, false, false},
        // With a shorter base the box's halves must frame it: the bottom half
        // starts no more than 2 columns left of the right bay, the top half
        // ends no more than 1 column right of the left bay.
        TwoCase{"Base18ColumnsFramed",
                [](FeatureFixture& f) {
                    baseInk(f, 18);
                    f.halves(23, 10, 28);
                },
                true, true},
        TwoCase{"Base18ColumnsBottomHalfTooFarLeft",
                [](FeatureFixture& f) {
                    baseInk(f, 18);
                    f.halves(23, 9, 28);
                },
                false, false},
        TwoCase{"Base18ColumnsTopHalfTooFarRight",
                [](FeatureFixture& f) {
                    baseInk(f, 18);
                    f.halves(24, 10, 28);
                },
                false, false},
        TwoCase{"Base15ColumnsFramed",
                [](FeatureFixture& f) {
                    baseInk(f, 15);
                    f.halves(23, 10, 28);
                },
                true, true},
        TwoCase{"Base14ColumnsFramed",
                [](FeatureFixture& f) {
                    baseInk(f, 14);
                    f.halves(23, 10, 28);
                },
                false, false},
        // In all cases: large loops low in the box.
        TwoCase{"LowLoop150Cells", [](FeatureFixture& f) { f.add(O, counted(f, 0.5, 0.7, 150)); }, false, true},
        TwoCase{"LowLoop151Cells", [](FeatureFixture& f) { f.add(O, counted(f, 0.5, 0.7, 151)); }, false, false},
        TwoCase{"LowO3Loop90Cells", [](FeatureFixture& f) { f.add(O3, counted(f, 0.5, 0.7, 90)); }, false, true},
        TwoCase{"LowO3Loop91Cells", [](FeatureFixture& f) { f.add(O3, counted(f, 0.5, 0.7, 91)); }, false, false},
        // In all cases: two left-bottom bays on one side of the split at 72%
        // (curvature 3.8 and above) or 80% (below) of the box height.
        TwoCase{"LeftBottomBaysSplitAt3_8", [](FeatureFixture& f) { f.curvature(3.8).add(LB, f.at(0.6, 0.76)); }, true,
                true},
        TwoCase{"LeftBottomBaysSplitBelow3_8", [](FeatureFixture& f) { f.curvature(3.79).add(LB, f.at(0.6, 0.76)); },
                false, false},
        // Step 6: a low left-top bay of more than 10 cells below curvature 4.5.
        TwoCase{"LowLeftTop10Cells", [](FeatureFixture& f) { f.add(LT, counted(f, 0.5, 0.92, 10)); }, true, true},
        TwoCase{"LowLeftTop11Cells", [](FeatureFixture& f) { f.add(LT, counted(f, 0.5, 0.92, 11)); }, false, false},
        TwoCase{"LowLeftTop11CellsCurvature4_5",
                [](FeatureFixture& f) { f.curvature(4.5).add(LT, counted(f, 0.5, 0.92, 11)); }, true, true},
        // Step 7: three low diagonal bays below curvature 2.
        TwoCase{"LowDiagonalBaysAt2",
                [](FeatureFixture& f) { f.curvature(2.0).add(RB, f.at(0.5, 0.7)).add(LB, f.at(0.5, 0.85)); }, true,
                true},
        TwoCase{"LowDiagonalBaysBelow2",
                [](FeatureFixture& f) { f.curvature(1.99).add(RB, f.at(0.5, 0.7)).add(LB, f.at(0.5, 0.85)); }, false,
                false},
        // In all cases: a right bay in the top-left quarter.
        TwoCase{"RightBayTopLeft", [](FeatureFixture& f) { f.add(R, f.at(0.4, 0.4)); }, false, false}),
    [](const ::testing::TestParamInfo<TwoCase>& info) { return info.param.name; });

// The short-base road of step 5 needs exactly one left and one right bay, and
// a box at least 15 columns wide.
TEST(TwoTest, ShortBaseNeedsWideBox)
{
    for (int width : {14, 15}) {
        FeatureFixture f;
        f.box(3, 3 + width, 0, 47).curvature(3.0);
        f.add(L, f.at(0.7, 0.3)).add(R, f.at(0.4, 0.7)).add(RT, f.at(0.5, 0.85)).add(LB, f.at(0.6, 0.2));
        f.halves(12, 6, 3 + width);
        f.inkRow(47, 3, 3 + width); // at most 16 of 32 columns: the short base
        EXPECT_EQ(f.vecl().rh(1, f.area(), false), width == 15) << width;
    }
}
