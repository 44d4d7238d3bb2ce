// The test for 9 on built features: a loop high in the box over one
// left-bottom bay, then one change per case.
#include "FeatureFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using enum Feature;

namespace {

// An accepted 9: one large loop in the upper part of the box (centroid row
// about 13, above the grid's centre row), one left-bottom bay under it, ink
// across the top row of the box, curvature 2.
void nine(FeatureFixture& f)
{
    f.curvature(2.0);
    f.add(O, f.span(0.2, 0.8, 0.05, 0.5));
    f.add(LB, f.at(0.3, 0.6));
    f.inkRow(f.slot().box.y0, f.slot().box.x0, f.slot().box.x1);
}

// A record with its centroid at box fractions (fx, fy) and the given spans of
// its own box (x1 - x0, y1 - y0).
TrapRecord spanned(FeatureFixture& f, double fx, double fy, int spanX, int spanY)
{
    TrapRecord r = FeatureFixture::centredAt(f.gx(fx), f.gy(fy), 0, 0);
    r[TrapRecord::X1] = r.x0() + spanX;
    r[TrapRecord::Y1] = r.y0() + spanY;
    return r;
}

struct NineCase {
    std::string name;
    std::function<void(FeatureFixture&)> change;
    // Expected answers for (skipFalsePositive, skipProbably4Check) =
    // (false, false), (true, false), (true, true).
    bool asClassifier, skipFalsePositive, asTestFor4;
};

class NineTest : public ::testing::TestWithParam<NineCase> {};

} // namespace

TEST_P(NineTest, Decides)
{
    const NineCase& c = GetParam();
    FeatureFixture f;
    nine(f);
    c.change(f);
    Vecl& v = f.vecl();
    EXPECT_EQ(v.ra(1, f.area(), false, false), c.asClassifier);
    EXPECT_EQ(v.ra(1, f.area(), true, false), c.skipFalsePositive);
    EXPECT_EQ(v.ra(1, f.area(), true, true), c.asTestFor4);
    // The stroke count never matters.
    EXPECT_EQ(v.ra(3, f.area(), false, false), c.asClassifier);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NineTest,
    ::testing::Values(
        NineCase{"Accepted", [](FeatureFixture&) {}, true, true, true},
        // Curvature gate, before any count and in both modes, unless the test
        // for 4 asks.
        NineCase{"CurvatureAtGate", [](FeatureFixture& f) { f.curvature(1.3); }, true, true, true},
        NineCase{"CurvatureBelowGate", [](FeatureFixture& f) { f.curvature(1.29); }, false, false, true},
        NineCase{"CurvatureZero", [](FeatureFixture& f) { f.curvature(0); }, false, false, true},
        // Rule 7: the top band of the box must hold ink over more than 48.5%
        // of its width, unless the test for 4 asks.
        NineCase{"NoInkInTopBand", [](FeatureFixture& f) { f.vecl().mAA1 = RecognitionGrid{}; }, false, false, true},
        NineCase{"TopBandHalfWidth",
                 [](FeatureFixture& f) {
                     f.vecl().mAA1 = RecognitionGrid{};
                     f.inkRow(f.slot().box.y0 + 9, 3, 15);  // 13 of 26 columns: 0.5
                 },
                 true, true, true},
        NineCase{"TopBandBelowShare",
                 [](FeatureFixture& f) {
                     f.vecl().mAA1 = RecognitionGrid{};
                     f.inkRow(f.slot().box.y0 + 9, 3, 14);  // 12 of 26: 0.46
                 },
                 false, false, true},
        // Rule 11: three bays in the upper 70% at curvature below 2.5 (the
        // bays themselves pass the rejection rules only when skipped).
        NineCase{"UpperBaysAtLowCurvature",
                 [](FeatureFixture& f) {
                     f.curvature(2.49);
                     f.add(T, f.at(0.5, 0.3)).add(LT, f.at(0.5, 0.35)).add(RT, f.at(0.8, 0.3));
                 },
                 false, false, true},
        NineCase{"UpperBaysAtCurvature2_5",
                 [](FeatureFixture& f) {
                     f.curvature(2.5);
                     f.add(T, f.at(0.5, 0.3)).add(LT, f.at(0.5, 0.35)).add(RT, f.at(0.8, 0.3));
                 },
                 false, true, true},
        // Rule 10: right-bottom, two left-bottom and right-top bays high up
        // refuse below curvature 3 (strictly).
        NineCase{"HighDiagonalBaysBelow3",
                 [](FeatureFixture& f) {
                     f.curvature(2.99);
                     f.add(L, f.at(0.5, 0.55)).add(LB, f.at(0.3, 0.5)).add(RB, f.at(0.7, 0.3)).add(RT, f.at(0.8, 0.3));
                 },
                 false, false, false},
        NineCase{"HighDiagonalBaysAt3",
                 [](FeatureFixture& f) {
                     f.curvature(3);
                     f.add(L, f.at(0.5, 0.55)).add(LB, f.at(0.3, 0.5)).add(RB, f.at(0.7, 0.3)).add(RT, f.at(0.8, 0.3));
                 },
                 true, true, true},
        // Rule 1: a right-opening bay low in the middle must be a thin slit.
        NineCase{"SlitSpan0", [](FeatureFixture& f) { f.add(R, spanned(f, 0.45, 0.8, 0, 3)); }, true, true, true},
        NineCase{"SlitSpan1Tall", [](FeatureFixture& f) { f.add(R, spanned(f, 0.45, 0.8, 1, 12)); }, true, true, true},
        NineCase{"SlitSpan1Short", [](FeatureFixture& f) { f.add(R, spanned(f, 0.45, 0.8, 1, 11)); }, false, false, false},
        NineCase{"SlitSpan2", [](FeatureFixture& f) { f.add(R, spanned(f, 0.45, 0.8, 2, 20)); }, false, false, false},
        // Rule 13: small loops low in the box, by spans.
        NineCase{"SmallLoop9x8", [](FeatureFixture& f) { f.add(o, spanned(f, 0.5, 0.85, 9, 8)); }, false, false, false},
        NineCase{"SmallLoop10x7", [](FeatureFixture& f) { f.add(o, spanned(f, 0.5, 0.85, 10, 7)); }, false, false, false},
        NineCase{"SmallLoop0x10", [](FeatureFixture& f) { f.add(o, spanned(f, 0.5, 0.85, 0, 10)); }, false, false, false},
        NineCase{"SmallLoop9x7", [](FeatureFixture& f) { f.add(o, spanned(f, 0.5, 0.85, 9, 7)); }, true, true, true},
        NineCase{"SmallLoop8x9", [](FeatureFixture& f) { f.add(o, spanned(f, 0.5, 0.85, 8, 9)); }, true, true, true},
        // Rules 12 and 15: the loop's centroid row must lie above 23.5.
        NineCase{"LoopCentroidOnCentreRow",
                 [](FeatureFixture& f) {
                     f.list(O).clear();
                     f.add(O, f.span(0.2, 0.8, 0.34, 0.66));  // centroid row 1 + 45 * 0.5 = 23.5
                 },
                 false, false, false},
        NineCase{"LoopCentroidJustAbove",
                 [](FeatureFixture& f) {
                     f.list(O).clear();
                     f.add(O, f.span(0.2, 0.8, 0.32, 0.64));  // centroid row 23.05
                 },
                 false, true, true},
        NineCase{"SameLoopInO3", [](FeatureFixture& f) { std::swap(f.list(O), f.list(O3)); }, true, true, true},
        NineCase{"SameLoopInO4", [](FeatureFixture& f) { std::swap(f.list(O), f.list(O4)); }, true, true, true},
        NineCase{"TwoLoops", [](FeatureFixture& f) { f.add(O, f.span(0.2, 0.8, 0.05, 0.5)); }, false, false, false},
        NineCase{"NoLoop", [](FeatureFixture& f) { f.list(O).clear(); }, false, false, false},
        // Rules 16 and 17: the left side.
        NineCase{"NoBayAtAll", [](FeatureFixture& f) { f.list(LB).clear(); }, false, false, false},
        NineCase{"TwoLeftBottomBaysNoLeft", [](FeatureFixture& f) { f.add(LB, f.at(0.4, 0.7)); }, false, false, false},
        NineCase{"LeftAndLeftTopOnly",
                 [](FeatureFixture& f) {
                     f.list(LB).clear();
                     f.add(L, f.at(0.5, 0.7)).add(LT, f.at(0.5, 0.8));
                 },
                 true, true, true},
        NineCase{"LeftOnly",
                 [](FeatureFixture& f) {
                     f.list(LB).clear();
                     f.add(L, f.at(0.5, 0.7));
                 },
                 false, false, false}),
    [](const ::testing::TestParamInfo<NineCase>& info) { return info.param.name; });
