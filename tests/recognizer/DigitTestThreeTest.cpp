// The test for 3 on built features: the curvature gate, the rejections that
// hold in all cases and the three templates, whose rows are absolute grid
// rows (13.5, 23.5, 33.5).
#include "FeatureFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using enum Feature;

namespace {

// A 3 of two left bays (upper and lower arc), one right bay between them
// reaching in to the left, one left-top and one left-bottom bay.
void three(FeatureFixture& f)
{
    f.curvature(5.0);
    f.add(L, f.span(0.2, 0.9, 0.1, 0.3, 0.55, 0.2)).add(L, f.span(0.2, 0.9, 0.7, 0.9, 0.55, 0.8));
    f.add(R, f.span(0.4, 0.95, 0.45, 0.55, 0.7, 0.5));
    f.add(LT, f.at(0.5, 0.6)).add(LB, f.at(0.5, 0.4));
}

// A record of 10 cells whose centroid row is cy (a grid row, in tenths),
// with the given left and right edges.
TrapRecord bayAtRow(double cy, int minX, int maxX)
{
    return TrapRecord(10, 150, static_cast<int>(std::lround(cy * 10)), minX, maxX, static_cast<int>(cy) - 1,
                      static_cast<int>(cy) + 1);
}

TrapRecord counted(FeatureFixture& f, double fx, double fy, int count)
{
    const double cx = f.gx(fx), cy = f.gy(fy);
    return TrapRecord(count, static_cast<int>(std::lround(cx * count)), static_cast<int>(std::lround(cy * count)),
                      static_cast<int>(cx) - 1, static_cast<int>(cx) + 1, static_cast<int>(cy) - 1,
                      static_cast<int>(cy) + 1);
}

struct ThreeCase {
    std::string name;
    std::function<void(FeatureFixture&)> change;
    bool asClassifier, skipFalsePositive; // answers with skipFalsePositive false, true
};

class ThreeTest : public ::testing::TestWithParam<ThreeCase> {};

} // namespace

TEST_P(ThreeTest, Decides)
{
    const ThreeCase& c = GetParam();
    FeatureFixture f;
    three(f);
    c.change(f);
    EXPECT_EQ(f.vecl().rg(f.slot().strokeCount, f.area(), false), c.asClassifier);
    EXPECT_EQ(f.vecl().rg(f.slot().strokeCount, f.area(), true), c.skipFalsePositive);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ThreeTest,
    ::testing::Values(
        ThreeCase{"Accepted", [](FeatureFixture&) {}, true, true},
        ThreeCase{"CurvatureAtGate", [](FeatureFixture& f) { f.curvature(2.41); }, true, true},
        ThreeCase{"CurvatureBelowGate", [](FeatureFixture& f) { f.curvature(2.409); }, false, false},
        // In all cases: a right bay in the bottom fifth of the box.
        ThreeCase{"RightBayLow", [](FeatureFixture& f) { f.list(R)[0] = f.at(0.7, 0.85); }, false, false},
        // Loops in both dilated grids block every template.
        ThreeCase{"LoopsInO3AndO4", [](FeatureFixture& f) { f.add(O3, f.at(0.5, 0.5)).add(O4, f.at(0.5, 0.5)); }, false,
                  false},
        ThreeCase{"LoopInO3Only", [](FeatureFixture& f) { f.add(O3, f.at(0.5, 0.5)); }, true, true},
        // Step 6: a large right-bottom bay high on the left, with several strokes.
        ThreeCase{"HighRightBottom21CellsTwoStrokes",
                  [](FeatureFixture& f) { f.strokes(2).add(RB, counted(f, 0.3, 0.22, 21)); }, false, false},
        ThreeCase{"HighRightBottom20CellsTwoStrokes",
                  [](FeatureFixture& f) { f.strokes(2).add(RB, counted(f, 0.3, 0.22, 20)); }, true, true},
        ThreeCase{"HighRightBottom21CellsOneStroke",
                  [](FeatureFixture& f) { f.strokes(1).add(RB, counted(f, 0.3, 0.22, 21)); }, true, true},
        // Count rows: two left bays and two right bays never make a 3.
        ThreeCase{"TwoRightBays", [](FeatureFixture& f) { f.add(R, f.span(0.4, 0.95, 0.45, 0.55, 0.7, 0.55)); }, false,
                  false}),
    [](const ::testing::TestParamInfo<ThreeCase>& info) { return info.param.name; });

namespace {

struct TemplateCase {
    std::string name;
    std::function<void(FeatureFixture&)> bays; // the left, left-top and left-bottom bays
    double ry;                                 // the right bay's centroid row
    int rx;                                    // its left edge
    bool accepted;
};

class ThreeTemplateTest : public ::testing::TestWithParam<TemplateCase> {};

// Template A: two left bays at rows a and b (right edge 20), one left-top
// and one left-bottom bay.
std::function<void(FeatureFixture&)> leftBays(double a, double b)
{
    return [=](FeatureFixture& f) {
        f.add(L, bayAtRow(a, 5, 20)).add(L, bayAtRow(b, 5, 20));
        f.add(LT, bayAtRow(40, 5, 20)).add(LB, bayAtRow(5, 5, 20));
    };
}

// Template B: one left bay at row l; left-bottom bays at rows a and b.
std::function<void(FeatureFixture&)> leftBottomBays(double l, double a, int aMaxX, double b, int bMaxX)
{
    return [=](FeatureFixture& f) {
        f.add(L, bayAtRow(l, 5, 20)).add(LB, bayAtRow(a, 5, aMaxX)).add(LB, bayAtRow(b, 5, bMaxX));
    };
}

// Template C: one left bay at row l; left-top bays at rows a and b.
std::function<void(FeatureFixture&)> leftTopBays(double l, double a, int aMaxX, double b, int bMaxX)
{
    return [=](FeatureFixture& f) {
        f.add(L, bayAtRow(l, 5, 20)).add(LT, bayAtRow(a, 5, aMaxX)).add(LT, bayAtRow(b, 5, bMaxX));
    };
}

} // namespace

TEST_P(ThreeTemplateTest, Decides)
{
    const TemplateCase& c = GetParam();
    FeatureFixture f;
    f.curvature(5.0);
    c.bays(f);
    f.add(R, bayAtRow(c.ry, c.rx, 25));
    EXPECT_EQ(f.vecl().rg(1, f.area(), true), c.accepted);
}

INSTANTIATE_TEST_SUITE_P(Cases, ThreeTemplateTest,
                         ::testing::Values(
                             // A: the left bays straddle one of the rows 23.5, 13.5, 33.5; the
                             // right bay lies strictly between them and reaches their right edges.
                             TemplateCase{"AAcross23_5", leftBays(10, 30), 20, 20, true},
                             TemplateCase{"AAcross13_5", leftBays(10, 20), 15, 20, true},
                             TemplateCase{"AAcross33_5", leftBays(25, 40), 30, 20, true},
                             TemplateCase{"AAcrossNone", leftBays(14, 22), 18, 20, false},
                             TemplateCase{"ALeftBayOnSplitRow", leftBays(23.5, 30), 27, 20, false},
                             TemplateCase{"ARightBayNotReachingIn", leftBays(10, 30), 20, 21, false},
                             TemplateCase{"ARightBayLevelWithLeftBay", leftBays(10, 30), 10, 20, false},
                             // B: a low left bay; the highest left-bottom bay of the upper half above it.
                             TemplateCase{"BHighestLeftBottomBay", leftBottomBays(30, 10, 20, 20, 5), 15, 20, true},
                             TemplateCase{"BRightBayLevelWithLeftBay", leftBottomBays(30, 10, 20, 20, 20), 30, 20,
                                          false},
                             TemplateCase{"BRightBayBetween", leftBottomBays(30, 10, 20, 20, 20), 20, 20, true},
                             TemplateCase{"BLeftBayOnCentreRow", leftBottomBays(23.5, 10, 20, 20, 20), 15, 20, false},
                             // C: a high left bay; the lowest left-top bay of the lower half below it.
                             TemplateCase{"CLowestLeftTopBay", leftTopBays(10, 30, 5, 40, 20), 35, 20, true},
                             TemplateCase{"CRightBayLevelWithLeftBay", leftTopBays(10, 30, 20, 40, 20), 10, 20, false},
                             TemplateCase{"CLeftBayOnCentreRow", leftTopBays(23.5, 30, 20, 40, 20), 35, 20, false}),
                         [](const ::testing::TestParamInfo<TemplateCase>& info) { return info.param.name; });
