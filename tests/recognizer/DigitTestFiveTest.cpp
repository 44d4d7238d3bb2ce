// The test for 5 on built features, and its rescans of the 3x-dilated grid.
// The base case has a left bay low on the right (the bowl), a right bay high
// on the left and a right-bottom bay in the middle, with ink along the top
// and bottom rows of the box: nothing is rescanned.
#include "FeatureFixture.h"
#include "GridArt.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using enum Feature;

namespace {

void five(FeatureFixture& f)
{
    f.add(L, f.at(0.6, 0.75)).add(R, f.at(0.4, 0.3)).add(RB, f.at(0.5, 0.4));
    f.bandInk();
}

struct FiveCase {
    std::string name;
    std::function<void(FeatureFixture&)> change;
    bool asClassifier, skipFalsePositive; // answers with skipFalsePositive false, true
};

class FiveTest : public ::testing::TestWithParam<FiveCase> {};

// A record no scan makes, to see whether mV69 was replaced.
const TrapRecord kUntouched(7, 7, 7, 7, 7, 7, 7);

} // namespace

// Cases that decide without rescanning: mV69 and mV32 stay as they were.
TEST_P(FiveTest, DecidesWithoutWriting)
{
    const FiveCase& c = GetParam();
    FeatureFixture f;
    five(f);
    c.change(f);
    Vecl& v = f.vecl();
    v.mV69 = {kUntouched};
    v.mV32[30][40] = GridCellCode::OUTSIDE;
    EXPECT_EQ(v.re(1, f.area(), false), c.asClassifier);
    EXPECT_EQ(v.re(1, f.area(), true), c.skipFalsePositive);
    EXPECT_EQ(v.mV69, TrapList{kUntouched});
    EXPECT_EQ(v.mV32[30][40], GridCellCode::OUTSIDE);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FiveTest,
    ::testing::Values(
        FiveCase{"Accepted", [](FeatureFixture&) {}, true, true},
        FiveCase{"NoBay", [](FeatureFixture& f) { f.clearLists(); }, false, false},
        // Step 5.1: a left bay in the lower right part or a low left-top bay.
        FiveCase{"LeftBayOnTheLeft", [](FeatureFixture& f) { f.list(L)[0] = f.at(0.3, 0.75); }, false, false},
        FiveCase{"LeftBayOnTheLeftLowLeftTop",
                 [](FeatureFixture& f) {
                     f.list(L)[0] = f.at(0.3, 0.75);
                     f.add(LT, f.at(0.5, 0.8));
                 },
                 true, true},
        // Step 5.2: one or two right bays high on the left pass, three refuse.
        FiveCase{"TwoRightBays", [](FeatureFixture& f) { f.add(R, f.at(0.4, 0.35)); }, true, true},
        FiveCase{"ThreeRightBays", [](FeatureFixture& f) { f.add(R, f.at(0.4, 0.35)).add(R, f.at(0.4, 0.4)); }, false,
                 false},
        // In all cases (C1 to C8).
        FiveCase{"LeftBayHighOnTheRight", [](FeatureFixture& f) { f.add(L, f.at(0.8, 0.3)); }, false, false},
        FiveCase{"LeftBottomBayHighOnTheRight", [](FeatureFixture& f) { f.add(LB, f.at(0.6, 0.2)); }, false, false},
        FiveCase{"RightBayAtTheRightEdge", [](FeatureFixture& f) { f.add(R, f.at(0.9, 0.5)); }, false, false},
        FiveCase{"RightBottomBayAtTheRightEdge", [](FeatureFixture& f) { f.add(RB, f.at(0.9, 0.5)); }, false, false},
        FiveCase{"RightTopBayAtTheRightEdge", [](FeatureFixture& f) { f.add(RT, f.at(0.9, 0.5)); }, false, false},
        FiveCase{"NoInkAtTheBottom",
                 [](FeatureFixture& f) {
                     f.vecl().mAA1 = RecognitionGrid{};
                     f.inkRow(f.slot().box.y0, f.slot().box.x0, f.slot().box.x1);
                 },
                 false, false},
        FiveCase{"NoInkAtTheTop",
                 [](FeatureFixture& f) {
                     f.vecl().mAA1 = RecognitionGrid{};
                     f.inkRow(f.slot().box.y1, f.slot().box.x0, f.slot().box.x1);
                 },
                 false, false},
        FiveCase{"LoopHigh", [](FeatureFixture& f) { f.add(O4, f.at(0.5, 0.3)); }, false, false},
        // Rejection rules only: two bottom and two right-bottom bays (R2).
        FiveCase{"TwoBottomTwoRightBottomBays",
                 [](FeatureFixture& f) { f.add(B, f.at(0.5, 0.5)).add(B, f.at(0.6, 0.5)).add(RB, f.at(0.5, 0.45)); },
                 false, true}),
    [](const ::testing::TestParamInfo<FiveCase>& info) { return info.param.name; });

// The top band needs ink over strictly more than 40% of the box's columns.
TEST(FiveTest, TopBandAtFortyPercent)
{
    for (int columns : {10, 11}) {
        FeatureFixture f;
        f.box(3, 27, 1, 46); // 25 columns
        f.add(L, f.at(0.6, 0.75)).add(R, f.at(0.4, 0.3)).add(RB, f.at(0.5, 0.4));
        f.inkRow(1, 3, 2 + columns).inkRow(46, 3, 27);
        EXPECT_EQ(f.vecl().re(1, f.area(), false), columns == 11) << columns;
    }
}

namespace {

// A right-opening bay high on the left of the 3x-dilated grid (a C of ink);
// its right bay is [15, 75, 180, 5, 5, 5, 19] and its right-bottom bay
// [14, 94, 83, 5, 10, 5, 8].
void cShape(RecognitionGrid& g)
{
    gridart::row(g, 4, 4, 20);
    gridart::column(g, 4, 4, 20);
    gridart::row(g, 20, 4, 20);
}

// Marks of the loop finder on background cells of mV32, which the rescans
// clear before they scan.
void markBackground(RecognitionGrid& g)
{
    g[30][40] = GridCellCode::OUTSIDE;
    g[12][12] = GridCellCode::HOLE;
}

} // namespace

TEST(FiveTest, RightBayFoundByRescan)
{
    FeatureFixture f;
    five(f);
    f.list(R).clear(); // q = 0
    Vecl& v = f.vecl();
    cShape(v.mV32);
    markBackground(v.mV32);
    v.mV69 = {kUntouched};
    EXPECT_TRUE(v.re(1, f.area(), false));
    EXPECT_EQ(v.mV69, (TrapList{TrapRecord(15, 75, 180, 5, 5, 5, 19)}));
    EXPECT_EQ(v.mV32[30][40], GridCellCode::EMPTY);
    EXPECT_EQ(v.mV32[12][12], GridCellCode::EMPTY);
    EXPECT_EQ(v.mV32[4][4], GridCellCode::INK);
}

TEST(FiveTest, NoRightBayFoundByRescanRefusesAndTheWritesStay)
{
    FeatureFixture f;
    five(f);
    f.list(R).clear();
    Vecl& v = f.vecl();
    markBackground(v.mV32);
    v.mV69 = {kUntouched};
    EXPECT_FALSE(v.re(1, f.area(), false));
    EXPECT_TRUE(v.mV69.empty());
    EXPECT_EQ(v.mV32[30][40], GridCellCode::EMPTY);
}

// Without right and right-bottom bays both rescans run; mV69 keeps only the
// right-bottom scan's bays.
TEST(FiveTest, BothRescans)
{
    FeatureFixture f;
    five(f);
    f.list(R).clear();
    f.list(RB).clear();
    Vecl& v = f.vecl();
    cShape(v.mV32);
    EXPECT_TRUE(v.re(1, f.area(), false));
    EXPECT_EQ(v.mV69, (TrapList{TrapRecord(14, 94, 83, 5, 10, 5, 8)}));
}

// With a right bay but no right-bottom bay only the second rescan runs, and
// it clears the background first.
TEST(FiveTest, RightBottomRescanAlone)
{
    FeatureFixture f;
    five(f);
    f.list(RB).clear();
    Vecl& v = f.vecl();
    gridart::row(v.mV32, 10, 4, 24);    // a bar and a column: a pocket under
    gridart::column(v.mV32, 4, 10, 40); // the bar, open to the right-bottom
    markBackground(v.mV32);
    EXPECT_TRUE(v.re(1, f.area(), true));
    ASSERT_EQ(v.mV69.size(), 1u);
    EXPECT_EQ(v.mV69[0], TrapRecord(46, 373, 614, 5, 14, 11, 18));
    EXPECT_EQ(v.mV32[30][40], GridCellCode::EMPTY);
    EXPECT_EQ(v.mV32[12][12], GridCellCode::EMPTY);
}
