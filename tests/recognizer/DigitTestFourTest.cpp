// The test for 4 on built features: the consultation of the test for 9, the
// bands, the rescan for a left-bottom bay and the top profile. The base case
// has a top-opening bay and one left-bottom bay in the right part of the
// box, no ink in the raw grid and curvature 3.
#include "FeatureFixture.h"
#include "GridArt.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using enum Feature;

namespace {

void four(FeatureFixture& f)
{
    f.curvature(3.0);
    f.add(T, f.at(0.5, 0.5)).add(LB, f.at(0.5, 0.6));
}

// A closed top: the base case without its top bay, with a loop high in the
// box that the test for 9 takes for the loop of a 9.
void closedTop(FeatureFixture& f)
{
    f.list(T).clear();
    f.add(O, f.span(0.2, 0.8, 0.05, 0.5));
}

// Ink in the first rows of the box over `columns` columns.
void topInk(FeatureFixture& f, int rows, int columns)
{
    const RasterBox& b = f.slot().box;
    for (int y = b.y0; y < b.y0 + rows; ++y)
        f.inkRow(y, b.x0, b.x0 + columns - 1);
}

// A top edge falling one row every two columns over 24 of the box's 26 columns.
void fallingTop(FeatureFixture& f)
{
    const RasterBox& b = f.slot().box;
    for (int i = 0; i < 12; ++i)
        f.inkRow(b.y0 + i, b.x0 + 2 * i, b.x0 + 2 * i + 1);
}

struct FourCase {
    std::string name;
    std::function<void(FeatureFixture&)> change;
    bool asClassifier, skipFalsePositive; // answers with skipFalsePositive false, true
};

class FourTest : public ::testing::TestWithParam<FourCase> {};

const TrapRecord kUntouched(7, 7, 7, 7, 7, 7, 7);

} // namespace

// Cases that decide without rescanning: mV69 and mV32 stay as they were.
TEST_P(FourTest, DecidesWithoutWriting)
{
    const FourCase& c = GetParam();
    FeatureFixture f;
    four(f);
    c.change(f);
    Vecl& v = f.vecl();
    v.mV69 = {kUntouched};
    v.mV32[30][40] = GridCellCode::OUTSIDE;
    EXPECT_EQ(v.rf(1, f.area(), false), c.asClassifier);
    EXPECT_EQ(v.rf(1, f.area(), true), c.skipFalsePositive);
    EXPECT_EQ(v.mV69, TrapList{kUntouched});
    EXPECT_EQ(v.mV32[30][40], GridCellCode::OUTSIDE);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FourTest,
    ::testing::Values(
        FourCase{"Accepted", [](FeatureFixture&) {}, true, true},
        // Curvature 2.5 and above: the top band of 10 rows decides, without
        // the test for 9.
        FourCase{"Curvature2_5TopHalfInked",
                 [](FeatureFixture& f) {
                     f.curvature(2.5);
                     topInk(f, 1, 13);
                 },
                 false, false},
        FourCase{"Curvature2_5TopBelowShare",
                 [](FeatureFixture& f) {
                     f.curvature(2.5);
                     topInk(f, 1, 12);
                 },
                 true, true},
        FourCase{"Curvature2_5ClosedTop",
                 [](FeatureFixture& f) {
                     f.curvature(2.5);
                     closedTop(f);
                 },
                 false, false},
        // Below 2.5 the test for 9 is asked: not a 9, the band of 8 rows decides.
        FourCase{"Curvature2TopHalfInkedInRow8",
                 [](FeatureFixture& f) {
                     f.curvature(2);
                     topInk(f, 8, 13);
                 },
                 false, false},
        FourCase{"Curvature2TopHalfInkedInRow9",
                 [](FeatureFixture& f) {
                     f.curvature(2);
                     f.inkRow(f.slot().box.y0 + 8, 3, 15);
                 },
                 true, true},
        // A 9 (its loop high up) needs neither the band nor an open top.
        FourCase{"Curvature2ClosedTop",
                 [](FeatureFixture& f) {
                     f.curvature(2);
                     closedTop(f);
                     topInk(f, 1, 13);
                 },
                 true, true},
        FourCase{"Curvature2ClosedTopFallingEdge",
                 [](FeatureFixture& f) {
                     f.curvature(2);
                     closedTop(f);
                     fallingTop(f);
                 },
                 false, false},
        // Two left and two left-bottom bays: the rejection rules refuse them
        // (R1), and so does step 5 below curvature 2.5 when they are skipped.
        FourCase{"TwoLeftTwoLeftBottomCurvature2",
                 [](FeatureFixture& f) {
                     f.curvature(2).add(L, f.at(0.5, 0.5)).add(L, f.at(0.6, 0.5)).add(LB, f.at(0.2, 0.5));
                 },
                 false, false},
        FourCase{"TwoLeftTwoLeftBottomCurvature3",
                 [](FeatureFixture& f) { f.add(L, f.at(0.5, 0.5)).add(L, f.at(0.6, 0.5)).add(LB, f.at(0.2, 0.5)); },
                 false, true},
        // Step 6: ink at the bottom of the box.
        FourCase{"Base6Columns", [](FeatureFixture& f) { f.inkRow(f.slot().box.y1, 3, 8); }, false, false},
        FourCase{"Base5Columns", [](FeatureFixture& f) { f.inkRow(f.slot().box.y1, 3, 7); }, true, true},
        // Step 8: an open top (top or right-top bay in the middle band) or a 9.
        FourCase{"NoTopBay", [](FeatureFixture& f) { f.list(T).clear(); }, false, false},
        FourCase{"RightTopBayInstead",
                 [](FeatureFixture& f) {
                     f.list(T).clear();
                     f.add(RT, f.at(0.5, 0.5));
                 },
                 true, true},
        // In all cases (C1 to C10).
        FourCase{"LowTopBay", [](FeatureFixture& f) { f.add(T, f.at(0.5, 0.9)); }, false, false},
        FourCase{"HighBottomBay", [](FeatureFixture& f) { f.add(B, f.at(0.5, 0.2)); }, false, false},
        FourCase{"LowLoop", [](FeatureFixture& f) { f.add(O3, f.at(0.4, 0.7)); }, false, false}),
    [](const ::testing::TestParamInfo<FourCase>& info) { return info.param.name; });

namespace {

// The 3x-dilated grid of a 4: the stem, the bar and the slanted stroke
// (drawn upright); its one left-bottom bay is [26, 449, 861, 14, 19, 31, 37],
// in the right part of the box.
void fourShape(RecognitionGrid& g)
{
    gridart::column(g, 20, 4, 44);
    gridart::row(g, 30, 4, 28);
    gridart::column(g, 4, 10, 30);
}

} // namespace

// No left-bottom bay, or two, in the right part of the box: the 3x-dilated
// grid is rescanned, and must show exactly one.
TEST(FourTest, LeftBottomBayFoundByRescan)
{
    for (int bays : {0, 2}) {
        FeatureFixture f;
        four(f);
        f.list(LB).clear();
        for (int i = 0; i < bays; ++i)
            f.add(LB, f.at(0.5 + 0.1 * i, 0.6));
        Vecl& v = f.vecl();
        fourShape(v.mV32);
        v.mV32[12][12] = GridCellCode::HOLE;
        v.mV69 = {kUntouched};
        EXPECT_TRUE(v.rf(1, f.area(), false)) << bays;
        EXPECT_EQ(v.mV69, (TrapList{TrapRecord(26, 449, 861, 14, 19, 31, 37)})) << bays;
        EXPECT_EQ(v.mV32[12][12], GridCellCode::EMPTY) << bays;
    }
}

TEST(FourTest, NoLeftBottomBayFoundByRescanRefusesAndTheWritesStay)
{
    FeatureFixture f;
    four(f);
    f.list(LB).clear();
    Vecl& v = f.vecl();
    v.mV32[12][12] = GridCellCode::HOLE;
    v.mV69 = {kUntouched};
    EXPECT_FALSE(v.rf(1, f.area(), false));
    EXPECT_TRUE(v.mV69.empty());
    EXPECT_EQ(v.mV32[12][12], GridCellCode::EMPTY);
}
