// The test for 1 on built features. The base case is a narrow box of full
// height with no bay and no loop, curvature 0.
#include "FeatureFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using enum Feature;

namespace {

// A record of `count` cells with its centroid at box fractions (fx, fy) and
// its box spanX by spanY cells from its centroid's cell.
TrapRecord record(FeatureFixture& f, double fx, double fy, int count = 1000, int spanX = 0, int spanY = 0)
{
    const double cx = f.gx(fx), cy = f.gy(fy);
    const int x0 = static_cast<int>(cx), y0 = static_cast<int>(cy);
    return TrapRecord(count, static_cast<int>(std::lround(cx * count)), static_cast<int>(std::lround(cy * count)), x0,
                      x0 + spanX, y0, y0 + spanY);
}

struct OneCase {
    std::string name;
    std::function<void(FeatureFixture&)> change;
    // Answers for (skipFalsePositive, skipTopCheck) = (false, false), (true, true).
    bool asClassifier, asTestFor7;
};

class OneTest : public ::testing::TestWithParam<OneCase> {};

} // namespace

TEST_P(OneTest, Decides)
{
    const OneCase& c = GetParam();
    FeatureFixture f;
    f.box(14, 17, 0, 47).curvature(0);
    c.change(f);
    EXPECT_EQ(f.vecl().ri(f.slot().strokeCount, f.area(), false, false), c.asClassifier);
    EXPECT_EQ(f.vecl().ri(f.slot().strokeCount, f.area(), true, true), c.asTestFor7);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OneTest,
    ::testing::Values(
        OneCase{"NarrowStroke", [](FeatureFixture&) {}, true, true},
        // A4 to A6 by the box width D.
        OneCase{"Width17", [](FeatureFixture& f) { f.box(5, 22, 0, 47); }, true, true},
        OneCase{"Width18", [](FeatureFixture& f) { f.box(5, 23, 0, 47); }, true, true},
        OneCase{"Width27", [](FeatureFixture& f) { f.box(2, 29, 0, 47); }, true, true},
        OneCase{"Width28", [](FeatureFixture& f) { f.box(2, 30, 0, 47); }, false, false},
        OneCase{"Width5WithLeftBay", [](FeatureFixture& f) { f.box(14, 19, 0, 47).add(L, f.at(0.5, 0.5)); }, true, true},
        OneCase{"Width6WithLeftBay", [](FeatureFixture& f) { f.box(14, 20, 0, 47).add(L, f.at(0.5, 0.5)); }, false,
                false},
        // Step 5: the height, by curvature.
        OneCase{"Curvature0_45Rows3To44", [](FeatureFixture& f) { f.curvature(0.45).box(14, 17, 3, 44); }, true, true},
        OneCase{"Curvature0_45Rows4To44", [](FeatureFixture& f) { f.curvature(0.45).box(14, 17, 4, 44); }, false,
                false},
        OneCase{"Curvature0_45Rows4To45", [](FeatureFixture& f) { f.curvature(0.45).box(14, 17, 4, 45); }, true, true},
        OneCase{"Curvature0_46Rows1To46", [](FeatureFixture& f) { f.curvature(0.46).box(14, 17, 1, 46); }, false,
                false},
        OneCase{"Curvature0_46Rows1To47", [](FeatureFixture& f) { f.curvature(0.46).box(14, 17, 1, 47); }, true, true},
        // Step 6: a top-opening or right-top bay in the upper 80%.
        OneCase{"RightTopBayHigh", [](FeatureFixture& f) { f.add(RT, f.at(0.5, 0.5)); }, false, false},
        // Step 7: a low left-top bay without a low right-top bay needs a second stroke.
        OneCase{"LowLeftTopOneStroke", [](FeatureFixture& f) { f.add(LT, f.at(0.5, 0.9)); }, false, false},
        OneCase{"LowLeftTopTwoStrokes", [](FeatureFixture& f) { f.strokes(2).add(LT, f.at(0.5, 0.9)); }, true, true},
        // Step 8: ink across the top (absolute: of 32 columns), only without skipTopCheck.
        OneCase{"Top21Columns", [](FeatureFixture& f) { f.box(3, 28, 0, 47).inkRow(1, 3, 23); }, false, true},
        OneCase{"Top20Columns", [](FeatureFixture& f) { f.box(3, 28, 0, 47).inkRow(1, 3, 22); }, true, true},
        OneCase{"Top5Rows23Columns", [](FeatureFixture& f) { f.box(3, 28, 0, 47).inkRow(4, 3, 25); }, false, true},
        OneCase{"Top5Rows22Columns", [](FeatureFixture& f) { f.box(3, 28, 0, 47).inkRow(4, 3, 24); }, true, true},
        // Step 8: a steadily falling top edge with a bay: asked above curvature 0.3.
        OneCase{"FallingTopCurvature0_3",
                [](FeatureFixture& f) {
                    f.curvature(0.3).box(3, 28, 0, 47).add(LB, f.at(0.5, 0.3));
                    for (int i = 0; i < 8; ++i) f.inkRow(i, 3 + i, 3 + i);
                },
                true, true},
        OneCase{"FallingTopCurvature0_31",
                [](FeatureFixture& f) {
                    f.curvature(0.31).box(3, 28, 0, 47).add(LB, f.at(0.5, 0.3));
                    for (int i = 0; i < 8; ++i) f.inkRow(i, 3 + i, 3 + i);
                },
                false, true},
        OneCase{"FallingTopNoBay",
                [](FeatureFixture& f) {
                    f.curvature(0.31).box(3, 28, 0, 47);
                    for (int i = 0; i < 8; ++i) f.inkRow(i, 3 + i, 3 + i);
                },
                true, true},
        // Step 9: a wide base (20 of 32 columns in the 16 bottom rows) unless
        // there is a low left-top bay.
        OneCase{"Base20Columns",
                [](FeatureFixture& f) { f.box(3, 28, 0, 47).add(LB, f.at(0.5, 0.3)).inkRow(40, 3, 22); }, false, false},
        OneCase{"Base19Columns",
                [](FeatureFixture& f) { f.box(3, 28, 0, 47).add(LB, f.at(0.5, 0.3)).inkRow(40, 3, 21); }, true, true},
        OneCase{"Base20ColumnsLowLeftTop",
                [](FeatureFixture& f) {
                    f.strokes(2).box(3, 28, 0, 47).add(LB, f.at(0.5, 0.3)).add(LT, f.at(0.5, 0.9)).inkRow(40, 3, 22);
                },
                true, true},
        // Step 10: a large low right bay reaching in past a third of the base.
        OneCase{"LowRightBayMinX13",
                [](FeatureFixture& f) {
                    f.curvature(1.01).box(10, 22, 0, 47).halves(22, 10, 22);
                    f.add(R, TrapRecord(11, 176, 473, 13, 19, 40, 45));
                },
                false, false},
        OneCase{"LowRightBayMinX14",
                [](FeatureFixture& f) {
                    f.curvature(1.01).box(10, 22, 0, 47).halves(22, 10, 22);
                    f.add(R, TrapRecord(11, 176, 473, 14, 19, 40, 45));
                },
                true, true},
        OneCase{"LowRightBayNarrowBase",
                [](FeatureFixture& f) {
                    f.curvature(1.01).box(10, 22, 0, 47).halves(22, 10, 21);
                    f.add(R, TrapRecord(11, 176, 473, 13, 19, 40, 45));
                },
                true, true},
        OneCase{"LowRightBayCount10",
                [](FeatureFixture& f) {
                    f.curvature(1.01).box(10, 22, 0, 47).halves(22, 10, 22);
                    f.add(R, TrapRecord(10, 160, 430, 13, 19, 40, 45));
                },
                true, true},
        OneCase{"LowRightBayCurvature1",
                [](FeatureFixture& f) {
                    f.curvature(1.0).box(10, 22, 0, 47).halves(22, 10, 22);
                    f.add(R, TrapRecord(11, 176, 473, 13, 19, 40, 45));
                },
                true, true},
        // Step 4: a long left-bottom bay beside left, right and left-top bays
        // (the bays pass the rejection rules only when skipped).
        OneCase{"LongLeftBottom11x13",
                [](FeatureFixture& f) {
                    f.box(3, 28, 0, 47).add(L, f.at(0.5, 0.9)).add(R, f.at(0.8, 0.5)).add(LT, f.at(0.5, 0.3));
                    f.add(LB, record(f, 0.5, 0.3, 1000, 11, 13));
                },
                false, false},
        OneCase{"LongLeftBottom10x13",
                [](FeatureFixture& f) {
                    f.box(3, 28, 0, 47).add(L, f.at(0.5, 0.9)).add(R, f.at(0.8, 0.5)).add(LT, f.at(0.5, 0.3));
                    f.add(LB, record(f, 0.5, 0.3, 1000, 10, 13));
                },
                true, true},
        OneCase{"LongLeftBottom11x12",
                [](FeatureFixture& f) {
                    f.box(3, 28, 0, 47).add(L, f.at(0.5, 0.9)).add(R, f.at(0.8, 0.5)).add(LT, f.at(0.5, 0.3));
                    f.add(LB, record(f, 0.5, 0.3, 1000, 11, 12));
                },
                true, true},
        // A1 and A2: the two- and three-bay templates. A left bay this far left
        // is vetoed by A3 when A1 does not accept first.
        OneCase{"TemplateA1", [](FeatureFixture& f) { f.box(3, 28, 0, 47).add(L, f.at(0.3, 0.3)).add(LB, f.at(0.5, 0.3)); },
                true, true},
        OneCase{"TemplateA1LeftBayLow",
                [](FeatureFixture& f) { f.box(3, 28, 0, 47).add(L, f.at(0.3, 0.6)).add(LB, f.at(0.5, 0.3)); }, false,
                false},
        OneCase{"TemplateA2",
                [](FeatureFixture& f) {
                    f.box(3, 28, 0, 47).add(R, f.at(0.8, 0.5)).add(B, f.at(0.5, 0.3)).add(LB, f.at(0.5, 0.3));
                },
                true, true},
        // Step 13: one 3x-dilated loop of two cells with one left, bottom and
        // left-bottom bay is the only loop allowed.
        OneCase{"TinyLoop",
                [](FeatureFixture& f) {
                    f.box(3, 28, 0, 47).add(L, f.at(0.5, 0.9)).add(B, f.at(0.5, 0.3)).add(LB, f.at(0.5, 0.3));
                    f.add(O3, record(f, 0.5, 0.5, 2, 1, 0));
                },
                true, true},
        OneCase{"LoopOfThreeCells",
                [](FeatureFixture& f) {
                    f.box(3, 28, 0, 47).add(L, f.at(0.5, 0.9)).add(B, f.at(0.5, 0.3)).add(LB, f.at(0.5, 0.3));
                    f.add(O3, record(f, 0.5, 0.5, 3, 2, 0));
                },
                false, false},
        // Step 14 decides alone once entered: a right bay high on the left
        // refuses although the box is narrow enough for A4.
        OneCase{"A3WithHighRightBay",
                [](FeatureFixture& f) { f.add(LB, f.at(0.5, 0.3)).add(R, f.at(0.5, 0.5)); }, false, false}),
    [](const ::testing::TestParamInfo<OneCase>& info) { return info.param.name; });

// A perfectly vertical stroke has a box of zero width: every relative window
// collapses to the column X0, so exclusion windows that cannot meet their
// list's record window in a box of any width do fire. Rows R33 and R35 of
// the top-opening bays: a bay low in the box passes R33 and, with its
// centroid on column X0, is caught by R35.
TEST(OneTest, ZeroWidthBoxFiresExclusionWindows)
{
    auto lowTopBays = [](FeatureFixture& f, double fx) { f.add(T, f.at(fx, 0.9)).add(RT, f.at(fx, 0.9)); };
    FeatureFixture wide;
    wide.box(14, 17, 0, 47);
    lowTopBays(wide, 0.8);
    EXPECT_TRUE(wide.vecl().ri(1, wide.area(), false));

    FeatureFixture line;
    line.box(15, 15, 0, 47);
    lowTopBays(line, 0);
    EXPECT_EQ(line.list(T)[0].cx(), 15.0);
    EXPECT_FALSE(line.vecl().ri(1, line.area(), false));
    EXPECT_TRUE(line.vecl().ri(1, line.area(), true)); // without the rejection rows A4 accepts
}
