#include "FeatureFixture.h"

#include <gtest/gtest.h>

#include <vector>

using enum Feature;

// The box is x 3..28, y 1..46 (DX 25, DY 45): a box fraction fy is row 1 + 45 fy.
namespace {

// A loop centred at the box fraction (0.5, fy).
TrapRecord loopAt(FeatureFixture& f, double fy)
{
    return f.span(0.2, 0.8, fy - 0.1, fy + 0.1);
}

// Two loops, upper (row fraction 0.25) and lower (0.75), and no bay.
FeatureFixture twoLoops()
{
    FeatureFixture f;
    f.add(O, loopAt(f, 0.25)).add(O, loopAt(f, 0.75));
    return f;
}

// A plain 8: two loops with a waist bay on either side.
FeatureFixture eight()
{
    FeatureFixture f = twoLoops();
    f.add(L, f.at(0.1, 0.5)).add(R, f.at(0.9, 0.5));
    return f;
}

// A record with n cells and its centroid exactly at grid row cy (cy * n whole).
TrapRecord rowRecord(int n, double cx, double cy)
{
    return TrapRecord(n, static_cast<int>(cx * n), static_cast<int>(cy * n), static_cast<int>(cx) - 1,
                      static_cast<int>(cx) + 1, static_cast<int>(cy) - 1, static_cast<int>(cy) + 1);
}

} // namespace

TEST(DigitTestEight, AcceptsTwoLoopsWithAWaistOnEitherSideForAnyStrokeCount)
{
    for (int strokes : {1, 2}) {
        FeatureFixture f = eight();
        EXPECT_TRUE(f.vecl().rb(strokes, 1, false));
        EXPECT_TRUE(f.vecl().rb(strokes, 1, true));
        f.list(L).clear(); // the right waist alone suffices
        EXPECT_TRUE(f.vecl().rb(strokes, 1, false));
    }
}

TEST(DigitTestEight, RefusedWithoutBaysWithoutLoopsOrWithTopAndBottomBays)
{
    struct Case {
        const char* name;
        FeatureFixture (*build)();
        bool strict, skipping; // answers with skipFalsePositive false and true
    };
    const std::vector<Case> cases = {
        {"no bay at all (presence {} refused; rule 6)", [] { return twoLoops(); }, false, false},
        {"no loop",
         [] {
             FeatureFixture f;
             f.add(L, f.at(0.1, 0.5)).add(R, f.at(0.9, 0.5));
             return f;
         },
         false, false},
        {"one small loop only",
         [] {
             FeatureFixture f;
             f.add(L, f.at(0.1, 0.5)).add(o, rowRecord(40, 15.5, 12));
             return f;
         },
         false, false},
        {"a top and a bottom bay in the box",
         [] {
             FeatureFixture f = eight();
             f.add(T, f.at(0.5, 0.1)).add(B, f.at(0.5, 0.9));
             return f;
         },
         false, false},
        {"a top bay outside the box and a bottom bay",
         [] {
             FeatureFixture f = eight();
             f.add(T, f.at(0.5, -0.1)).add(B, f.at(0.5, 0.9));
             return f;
         },
         false, true},
        {"three O3 loops",
         [] {
             FeatureFixture f = eight();
             f.add(O3, f.at(0.5, 0.5), 3);
             return f;
         },
         false, false},
        {"two O3 loops in the middle tenth are ignored",
         [] {
             FeatureFixture f = eight();
             f.add(O3, f.at(0.5, 0.5), 2);
             return f;
         },
         true, true},
        {"the lower loop in the middle tenth",
         [] {
             FeatureFixture f;
             f.add(O, loopAt(f, 0.25)).add(O, loopAt(f, 0.52)).add(L, f.at(0.1, 0.5));
             return f;
         },
         false, false},
    };
    for (const Case& c : cases) {
        FeatureFixture f = c.build();
        EXPECT_EQ(f.vecl().rb(1, 1, false), c.strict) << c.name;
        EXPECT_EQ(f.vecl().rb(1, 1, true), c.skipping) << c.name;
    }
}

// The waist band runs from the highest upper loop to the lowest lower loop;
// a bay on its edge is no waist.
TEST(DigitTestEight, WaistBayLiesStrictlyBetweenTheOuterLoops)
{
    struct Case {
        const char* name;
        std::vector<double> loopRows; // grid rows of the loop centroids
        double bayRow;                // grid row of the one left bay (in the left middle band)
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"between", {12, 35}, 24, true},
        {"on the upper loop's row", {16, 35}, 16, false},
        {"just below it", {16, 35}, 16.5, true},
        {"on the lower loop's row", {12, 30}, 30, false},
        {"higher of two upper loops counts", {5, 18, 35}, 14, true},
        {"lower of two lower loops counts", {12, 28, 40}, 33, true},
    };
    for (const Case& c : cases) {
        FeatureFixture f;
        for (double row : c.loopRows)
            f.add(O, rowRecord(10, 15.5, row));
        f.add(L, rowRecord(10, 5, c.bayRow));
        EXPECT_EQ(f.vecl().rb(1, 1, false), c.accepted) << c.name;
    }
}

// Rule 8 looks at as many first records of L as lie in the left middle band,
// whichever records those are.
TEST(DigitTestEight, WaistExaminesTheFirstRecordsCountedInTheMiddleBand)
{
    FeatureFixture f = twoLoops();
    f.add(L, f.at(0.8, 0.5));  // a waist bay, but right of the band
    f.add(L, f.at(0.1, 0.27)); // in the band, above the upper loop's row: no waist
    EXPECT_TRUE(f.vecl().rb(1, 1, false));

    FeatureFixture g = twoLoops();
    g.add(L, g.at(0.8, 0.1)); // neither in the band nor a waist bay
    g.add(L, g.at(0.1, 0.5)); // in the band and a waist bay, but not looked at
    EXPECT_FALSE(g.vecl().rb(1, 1, false));
}

TEST(DigitTestEight, OneSidedBaysMustBeALoneMiddleBay)
{
    FeatureFixture f = twoLoops();
    f.add(R, f.at(0.9, 0.5));
    EXPECT_TRUE(f.vecl().rb(1, 1, false));
    f.add(RT, f.at(0.8, 0.4)); // a second middle bay on the right
    EXPECT_FALSE(f.vecl().rb(1, 1, false));

    FeatureFixture g = twoLoops();
    g.add(LB, g.at(0.2, 0.6));
    EXPECT_TRUE(g.vecl().rb(1, 1, false));
    g.add(T, g.at(0.5, 0.1)); // a top bay as well
    EXPECT_FALSE(g.vecl().rb(1, 1, false));
}

TEST(DigitTestEight, OneSmallLoopStandsInForAMissingLoop)
{
    struct Case {
        const char* name;
        int cells;
        double smallRow;   // grid row of the small loop
        bool upperPresent; // the large upper loop
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"30 cells in the lower window", 30, 35, true, true},
        {"29 cells", 29, 35, true, false},
        {"in the middle tenth", 30, 23.5, true, false},
        {"as the only loop", 30, 35, false, false},
    };
    for (const Case& c : cases) {
        FeatureFixture f;
        if (c.upperPresent)
            f.add(O, loopAt(f, 0.25));
        f.add(o, rowRecord(c.cells, 15.5, c.smallRow));
        f.add(L, f.at(0.1, 0.5)).add(R, f.at(0.9, 0.5));
        EXPECT_EQ(f.vecl().rb(1, 1, false), c.accepted) << c.name;
    }
    // A diagonal middle bay besides the left and right ones is one too many
    // only together with a top bay.
    FeatureFixture f;
    f.add(O, loopAt(f, 0.25)).add(o, rowRecord(30, 15.5, 35));
    f.add(L, f.at(0.1, 0.5)).add(R, f.at(0.9, 0.5)).add(LT, f.at(0.2, 0.4));
    EXPECT_TRUE(f.vecl().rb(1, 1, true));
    f.add(T, f.at(0.5, 0.05));
    EXPECT_FALSE(f.vecl().rb(1, 1, true));
}

TEST(DigitTestEight, RejectionRulesOnCountsAndEdges)
{
    struct Case {
        const char* name;
        Feature list;
        double fx, fy;
        int copies;
    };
    const std::vector<Case> cases = {
        {"two more left bays with the right one doubled", L, 0.1, 0.5, 1},
        {"a left-top bay at the very left", LT, 0.02, 0.5, 1},
        {"a large loop at the top edge", O, 0.5, 0.05, 1},
        {"an O4 loop at the bottom edge", O4, 0.5, 0.9, 1},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        FeatureFixture f = eight();
        if (i == 0)
            f.add(R, f.at(0.9, 0.5));
        f.add(cases[i].list, f.at(cases[i].fx, cases[i].fy), cases[i].copies);
        EXPECT_FALSE(f.vecl().rb(1, 1, false)) << cases[i].name;
    }
}
