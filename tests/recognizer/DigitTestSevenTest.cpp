// The test for 7 on built features. The base case has one left-bottom bay
// under a bar of ink across the top row of the box; at curvature 0 it reads
// as a 1 with a top bar (rule 8), at curvature 1 the test for 1 refuses it
// (not full height) and the rules after rule 8 decide.
#include "FeatureFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using enum Feature;

namespace {

void seven(FeatureFixture& f)
{
    f.add(LB, f.at(0.5, 0.5));
    f.inkRow(f.slot().box.y0, f.slot().box.x0, f.slot().box.x1);
}

// Replaces the raw grid's ink by one row of `columns` inked cells at row
// offset dy from the box's top.
void topInk(FeatureFixture& f, int dy, int columns)
{
    f.vecl().mAA1 = RecognitionGrid{};
    const RasterBox& b = f.slot().box;
    f.inkRow(b.y0 + dy, b.x0, b.x0 + columns - 1);
}

struct SevenCase {
    std::string name;
    std::function<void(FeatureFixture&)> change;
    bool asClassifier, skipFalsePositive; // answers with skipFalsePositive false, true
};

class SevenTest : public ::testing::TestWithParam<SevenCase> {};

} // namespace

TEST_P(SevenTest, Decides)
{
    const SevenCase& c = GetParam();
    FeatureFixture f;
    seven(f);
    c.change(f);
    EXPECT_EQ(f.vecl().rc(f.slot().strokeCount, f.area(), false), c.asClassifier);
    EXPECT_EQ(f.vecl().rc(f.slot().strokeCount, f.area(), true), c.skipFalsePositive);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SevenTest,
    ::testing::Values(
        SevenCase{"OneWithTopBar", [](FeatureFixture&) {}, true, true},
        SevenCase{"BarOnlyAtCurvature1", [](FeatureFixture& f) { f.curvature(1); }, true, true},
        // Rule 1 and rejection rule 1: no left-bottom bay, no 7.
        SevenCase{"NoBay", [](FeatureFixture& f) { f.list(LB).clear(); }, false, false},
        // Rules 5 to 7: any loop, wherever it lies.
        SevenCase{"LargeLoop", [](FeatureFixture& f) { f.add(O, f.span(0.4, 0.6, 0.4, 0.6)); }, false, false},
        SevenCase{"LoopO3OutsideBox", [](FeatureFixture& f) { f.add(O3, f.at(1.5, 0.5)); }, false, false},
        SevenCase{"LoopO4", [](FeatureFixture& f) { f.add(O4, f.at(0.5, 0.2)); }, false, false},
        SevenCase{"SmallLoopIgnored", [](FeatureFixture& f) { f.add(o, f.at(0.5, 0.2)); }, true, true},
        SevenCase{"O4xIgnored", [](FeatureFixture& f) { f.add(O4x, f.at(0.5, 0.2)); }, true, true},
        // Rule 8 fails on a top bar narrower than 21 columns; then rule 9
        // needs ink over more than 55% of the box width (26 columns) in its
        // top 10 rows.
        SevenCase{"Bar20Columns", [](FeatureFixture& f) { topInk(f, 0, 20); }, true, true},
        SevenCase{"Bar15Columns", [](FeatureFixture& f) { topInk(f, 9, 15); }, true, true},
        SevenCase{"Bar14Columns", [](FeatureFixture& f) { topInk(f, 9, 14); }, false, false},
        SevenCase{"BarBelowTopRows", [](FeatureFixture& f) { topInk(f, 10, 26); }, false, false},
        // Rule 10: ink in more than 20% of the box's columns in its 6 bottom rows.
        SevenCase{"Base5Columns", [](FeatureFixture& f) { f.curvature(1).inkRow(f.slot().box.y1 - 5, 3, 7); }, true,
                  true},
        SevenCase{"Base6Columns", [](FeatureFixture& f) { f.curvature(1).inkRow(f.slot().box.y1 - 5, 3, 8); }, false,
                  false},
        // Rule 11: a right bay strictly left of both left bays.
        SevenCase{"RightBayLeftOfBothLeftBays",
                  [](FeatureFixture& f) {
                      f.curvature(1).add(L, f.at(0.6, 0.5)).add(L, f.at(0.7, 0.6)).add(R, f.at(0.5, 0.7));
                  },
                  false, false},
        SevenCase{"RightBayUnderLeftBay",
                  [](FeatureFixture& f) {
                      f.curvature(1).add(L, f.at(0.6, 0.5)).add(L, f.at(0.7, 0.6)).add(R, f.at(0.6, 0.7));
                  },
                  true, true},
        // Rule 12: one left, one bottom and one left-bottom bay; curvature
        // 2.3 asks for ink in the top 5 rows, above 2.3 in the top 7.
        SevenCase{"ShapeAt2_3InkInRow6",
                  [](FeatureFixture& f) {
                      f.curvature(2.3).add(L, f.at(0.5, 0.3)).add(B, f.at(0.5, 0.5));
                      topInk(f, 6, 26);
                  },
                  false, false},
        SevenCase{"ShapeAbove2_3InkInRow6",
                  [](FeatureFixture& f) {
                      f.curvature(2.31).add(L, f.at(0.5, 0.3)).add(B, f.at(0.5, 0.5));
                      topInk(f, 6, 26);
                  },
                  true, true},
        SevenCase{"ShapeWithTwoBottomBays",
                  [](FeatureFixture& f) {
                      f.curvature(2.3).add(L, f.at(0.5, 0.3)).add(B, f.at(0.5, 0.5)).add(B, f.at(0.6, 0.5));
                      topInk(f, 6, 26);
                  },
                  true, true},
        // Rule 13: a right bay higher than a left bay and strictly left of it.
        SevenCase{"RightBayHighAndLeft",
                  [](FeatureFixture& f) { f.curvature(1).add(L, f.at(0.7, 0.6)).add(R, f.at(0.5, 0.45)); }, false,
                  false},
        SevenCase{"RightBayHighSameColumn",
                  [](FeatureFixture& f) { f.curvature(1).add(L, f.at(0.7, 0.6)).add(R, f.at(0.7, 0.45)); }, true, true},
        // Rejection rules only: a refused presence set, a bay outside its window.
        SevenCase{"RefusedPresence",
                  [](FeatureFixture& f) { f.curvature(1).add(R, f.at(0.7, 0.6)).add(RT, f.at(0.5, 0.5)); }, false,
                  true},
        SevenCase{"LeftBottomBayAtLeftEdge", [](FeatureFixture& f) { f.list(LB)[0] = f.at(0.05, 0.5); }, false, true}),
    [](const ::testing::TestParamInfo<SevenCase>& info) { return info.param.name; });

// Rule 8 asks the test for 1 without its top checks: the same bar that makes
// the test for 1 refuse the slot makes it a 7.
TEST(SevenTest, BarThatRefusesAOneMakesASeven)
{
    FeatureFixture f;
    seven(f);
    EXPECT_FALSE(f.vecl().ri(1, f.area(), false, false));
    EXPECT_TRUE(f.vecl().ri(1, f.area(), true, true));
    EXPECT_TRUE(f.vecl().rc(1, f.area(), false));
}
