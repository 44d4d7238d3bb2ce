#include "FeatureFixture.h"

#include <gtest/gtest.h>

#include <vector>

using enum Feature;

// The box is x 3..28, y 1..46 (DX 25, DY 45), so the rule limits fall on whole
// cells: the loop must reach x 13 / 18 and y 19 / 28 (two fifths in from each
// side), its centroid column lies in 12..19, its row in 19..28 (16..31 with at
// most one inner bay).
namespace {

constexpr double kGx0 = 12, kGx1 = 19, kGy0 = 19, kGy1 = 28, kHy0 = 16, kHy1 = 31;

// A loop with its box x0..x1, y0..y1 and its centroid at (cx, cy) (halves allowed).
TrapRecord loop(int x0, int x1, int y0, int y1, double cx = 15.5, double cy = 23.5)
{
    return TrapRecord(2, static_cast<int>(cx * 2), static_cast<int>(cy * 2), x0, x1, y0, y1);
}

TrapRecord goodLoop()
{
    return loop(6, 26, 3, 44);
}
TrapRecord offCentreLoop()
{
    return loop(6, 26, 3, 44, 8, 23.5);
} // centroid column left of the middle band

// A plain 0: one centred loop, ink in both bands, no bay.
FeatureFixture zero()
{
    FeatureFixture f;
    f.bandInk();
    return f;
}

} // namespace

TEST(DigitTestZero, AcceptsOneCentredLoopWithInkTopAndBottomForAnyStrokeCount)
{
    FeatureFixture f = zero();
    f.add(O, goodLoop());
    for (int strokes : {1, 2, 5}) {
        EXPECT_TRUE(f.vecl().rj(strokes, 1, false));
        EXPECT_TRUE(f.vecl().rj(strokes, 1, true));
    }
}

TEST(DigitTestZero, NeedsInkInTheBottomAndTopBandsInBothModes)
{
    for (bool skip : {false, true}) {
        FeatureFixture top;
        top.add(O, goodLoop()).inkRow(1, 3, 28);
        EXPECT_FALSE(top.vecl().rj(1, 1, skip));
        FeatureFixture bottom;
        bottom.add(O, goodLoop()).inkRow(46, 3, 28);
        EXPECT_FALSE(bottom.vecl().rj(1, 1, skip));
        // Four columns (4/32 = 0.125) are too few, five (0.156) enough.
        FeatureFixture narrow;
        narrow.add(O, goodLoop()).inkRow(1, 3, 6).inkRow(46, 3, 7);
        EXPECT_FALSE(narrow.vecl().rj(1, 1, skip));
        narrow.inkRow(1, 7, 7);
        EXPECT_TRUE(narrow.vecl().rj(1, 1, skip));
    }
}

// Rule 4 chooses the loop by the counts alone; the chosen loop is the good one
// or the test fails on its position. Run without the rejection rules, which
// would refuse the extra loops first.
TEST(DigitTestZero, ChoosesTheLoopByTheCountsOfTheLoopLists)
{
    struct Case {
        const char* name;
        int nO, nO3, nO4;
        Feature good; // the list whose first record is the good loop; the rest are off centre
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"one large loop decides", 1, 1, 1, O, true},
        {"one large loop decides even when off centre", 1, 1, 1, O3, false},
        {"no large loop: the one O3 loop", 0, 1, 0, O3, true},
        {"two large loops are passed over for O3", 2, 1, 0, O3, true},
        {"two large loops and no O3 loop: the one O4 loop", 2, 0, 1, O4, true},
        {"two O3 loops are passed over for O4", 0, 2, 1, O4, true},
        {"no loop at all", 0, 0, 0, O, false},
        {"two O4 loops and nothing else", 0, 0, 2, O4, false},
        {"three O3 loops", 0, 3, 0, O3, false},
        {"three large loops", 3, 0, 0, O, false},
    };
    for (const Case& c : cases) {
        FeatureFixture f = zero();
        for (auto [list, n] : {std::pair{O, c.nO}, {O3, c.nO3}, {O4, c.nO4}}) {
            for (int i = 0; i < n; ++i)
                f.add(list, i == 0 && list == c.good ? goodLoop() : offCentreLoop());
        }
        EXPECT_EQ(f.vecl().rj(1, 1, true), c.accepted) << c.name;
    }
}

TEST(DigitTestZero, LoopMustReachTheOuterTwoFifthsOnEverySide)
{
    struct Case {
        TrapRecord z;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {loop(13, 26, 3, 44), true}, {loop(14, 26, 3, 44), false}, // left edge at X0 + 10 passes
        {loop(6, 18, 3, 44), true},  {loop(6, 17, 3, 44), false},  // right edge at X1 - 10
        {loop(6, 26, 19, 44), true}, {loop(6, 26, 20, 44), false}, // top edge at Y0 + 18
        {loop(6, 26, 3, 28), true},  {loop(6, 26, 3, 27), false},  // bottom edge at Y1 - 18
    };
    for (const Case& c : cases) {
        FeatureFixture f = zero();
        f.add(O, c.z);
        EXPECT_EQ(f.vecl().rj(1, 1, false), c.accepted) << c.z;
    }
}

TEST(DigitTestZero, LoopCentroidInTheMiddleBands)
{
    struct Case {
        double cx, cy;
        int innerBays; // bays inside the inner window (one L, then one R)
        bool accepted;
    };
    const std::vector<Case> cases = {
        {kGx0, 23.5, 0, true},     {kGx0 - 0.5, 23.5, 0, false}, // rule 7, bounds pass
        {kGx1, 23.5, 0, true},     {kGx1 + 0.5, 23.5, 0, false},
        {15.5, kGy0, 2, true},     {15.5, kGy1, 2, true},      // on the narrow band: rule 8 not entered
        {15.5, kGy0 - 2, 1, true}, {15.5, kGy0 - 2, 2, false}, // wide band only with at most one inner bay
        {15.5, kGy1 + 2, 0, true}, {15.5, kGy1 + 2, 2, false},
        {15.5, kHy0, 0, true},     {15.5, kHy0 - 0.5, 0, false}, // outside the wide band
        {15.5, kHy1, 0, true},     {15.5, kHy1 + 0.5, 0, false},
    };
    for (const Case& c : cases) {
        FeatureFixture f = zero();
        f.add(O, loop(6, 26, 3, 44, c.cx, c.cy));
        if (c.innerBays > 0)
            f.add(L, f.at(0.2, 0.5));
        if (c.innerBays > 1)
            f.add(R, f.at(0.8, 0.5));
        EXPECT_EQ(f.vecl().rj(1, 1, true), c.accepted) << c.cx << ", " << c.cy << ", " << c.innerBays;
    }
}

TEST(DigitTestZero, AtMostOnePairOfOppositeDirectionsCrowdedInside)
{
    struct Case {
        std::vector<Feature> inner; // one bay of each, inside the inner window
        bool accepted;
    };
    const std::vector<Case> cases = {
        {{L, R}, true},             // p1 = 2
        {{L, R, T, B}, false},      // p1 = 2, p2 = 2
        {{L, LT}, true},            // p1 = 1, p3 = 1
        {{LT, RB, RT, LB}, false},  // p3 = 2, p4 = 2
        {{L, L, L, RT, LB}, false}, // p1 = 3, p4 = 2
        {{L, L, L, RT}, true},      // p1 = 3, p4 = 1
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        FeatureFixture f = zero();
        f.add(O, goodLoop());
        for (Feature b : cases[i].inner)
            f.add(b, f.at(0.3, 0.5));
        EXPECT_EQ(f.vecl().rj(1, 1, true), cases[i].accepted) << "case " << i;
    }
}

// Bays at the edge of the box (outside the inner window) that each list
// allows, so only the count and presence rules can refuse.
TEST(DigitTestZero, RejectionRulesOnCountsAndPresence)
{
    struct Case {
        const char* name;
        std::vector<std::pair<Feature, int>> bays;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"#T 2 and #B 1 (sum over 2)", {{T, 2}, {B, 1}}, false},
        {"#T 1 and #B 1", {{T, 1}, {B, 1}}, true},
        {"#R 2, #T 2, #RT 2", {{R, 2}, {T, 2}, {RT, 2}}, false},
        {"#R 2, #T 2, #RT 1", {{R, 2}, {T, 2}, {RT, 1}}, true},
        {"#L 2 and #R 2", {{L, 2}, {R, 2}}, false},
        {"#L 3 and #RB 1 (sum over 3)", {{L, 3}, {RB, 1}}, false},
        {"#L 2 and #RB 1", {{L, 2}, {RB, 1}}, true},
        {"P {L, R, T} allowed", {{L, 1}, {R, 1}, {T, 1}}, true},
        {"P {L, R, T, B} refused", {{L, 1}, {R, 1}, {T, 1}, {B, 1}}, false},
        {"P {L, R, T, LT, RB} allowed", {{L, 1}, {R, 1}, {T, 1}, {LT, 1}, {RB, 1}}, true},
        {"P {L, R, T, B, LT} refused", {{L, 1}, {R, 1}, {T, 1}, {B, 1}, {LT, 1}}, false},
    };
    for (const Case& c : cases) {
        FeatureFixture f = zero();
        f.add(O, goodLoop());
        const TrapRecord edge[kBayListCount] = {
            f.at(0.02, 0.5),  f.at(0.97, 0.5),  f.at(0.5, 0.02), f.at(0.5, 0.97),
            f.at(0.045, 0.5), f.at(0.952, 0.5), f.at(0.5, 0.04), f.at(0.5, 0.96),
        };
        for (auto [list, n] : c.bays)
            f.add(list, edge[static_cast<int>(list)], n);
        EXPECT_EQ(f.vecl().rj(1, 1, false), c.accepted) << c.name;
        EXPECT_TRUE(f.vecl().rj(1, 1, true)) << c.name;
    }
}

TEST(DigitTestZero, RejectionRulesOnPositions)
{
    struct Case {
        const char* name;
        Feature list;
        TrapRecord (*place)(FeatureFixture&);
    };
    const std::vector<Case> cases = {
        {"a left bay in the middle", L, [](FeatureFixture& f) { return f.at(0.5, 0.5); }},
        {"a left bay at the right edge", L, [](FeatureFixture& f) { return f.at(0.98, 0.3); }},
        {"a right bay in the middle", R, [](FeatureFixture& f) { return f.at(0.4, 0.45); }},
        {"a top bay low in the middle", T, [](FeatureFixture& f) { return f.at(0.45, 0.6); }},
        {"a bottom bay on the top row", B, [](FeatureFixture& f) { return f.at(0.5, 0.01); }},
        {"a second large loop off centre", O, [](FeatureFixture& f) { return f.at(0.2, 0.5); }},
        {"an O3 loop at the edge", O3, [](FeatureFixture& f) { return f.at(0.05, 0.5); }},
        {"an O4 loop at the edge", O4, [](FeatureFixture& f) { return f.at(0.5, 0.95); }},
    };
    for (const Case& c : cases) {
        FeatureFixture f = zero();
        f.add(O, goodLoop()).add(c.list, c.place(f));
        EXPECT_FALSE(f.vecl().rj(1, 1, false)) << c.name;
    }
    // The same middle left bay is judged by the rules alone with skipFalsePositive.
    FeatureFixture f = zero();
    f.add(O, goodLoop()).add(L, f.at(0.5, 0.5));
    EXPECT_TRUE(f.vecl().rj(1, 1, true));
}
