#include "FeatureFixture.h"

#include <gtest/gtest.h>

#include <vector>

using enum Feature;

// The box is x 3..28, y 1..46 (DX 25, DY 45).
namespace {

// A low loop: centroid row 32.5 (below the grid's centre row), box from row 21 down.
TrapRecord lowLoop(FeatureFixture& f)
{
    return f.span(0.2, 0.8, 0.45, 0.95, 0.5, 0.7);
}

// A loop with its box rows y0..y1 and its centroid row cy.
TrapRecord loopAtRow(int y0, int y1, double cy)
{
    return TrapRecord(2, 31, static_cast<int>(cy * 2), 8, 23, y0, y1);
}

// A plain 6: the low loop and one right-top bay (rule 18).
FeatureFixture six()
{
    FeatureFixture f;
    f.add(O, lowLoop(f)).add(RT, f.at(0.5, 0.3));
    return f;
}

// A 6 accepted by rule 17: the low loop, one top bay and one right-top bay in
// the lower 70 % of the box.
FeatureFixture sixByRule17()
{
    FeatureFixture f;
    f.add(O, lowLoop(f)).add(T, f.at(0.3, 0.5)).add(RT, f.at(0.5, 0.4));
    return f;
}

} // namespace

TEST(DigitTestSix, AcceptsALowLoopAndOneRightTopBayForAnyStrokeCount)
{
    FeatureFixture f = six();
    for (int strokes : {1, 3}) {
        EXPECT_TRUE(f.vecl().rd(strokes, 1, false));
        EXPECT_TRUE(f.vecl().rd(strokes, 1, true));
    }
    // Rule 18 wants exactly one right-top bay.
    f.add(RT, f.at(0.5, 0.3));
    EXPECT_FALSE(f.vecl().rd(1, 1, false));
    EXPECT_FALSE(f.vecl().rd(1, 1, true));
}

TEST(DigitTestSix, NothingAtAllIsRefusedInBothModes)
{
    FeatureFixture f;
    EXPECT_FALSE(f.vecl().rd(1, 1, false));
    EXPECT_FALSE(f.vecl().rd(1, 1, true));
    // Small loops never make the lower loop.
    f.add(RT, f.at(0.5, 0.3)).add(o, f.at(0.5, 0.7));
    EXPECT_FALSE(f.vecl().rd(1, 1, true));
}

TEST(DigitTestSix, PresenceOutsideTheTableIsRefusedOnlyByTheRejectionRules)
{
    FeatureFixture f = sixByRule17();
    f.add(B, f.at(0.2, 0.8)).add(LT, f.at(0.3, 0.3)); // P = {T, B, LT, RT}
    EXPECT_FALSE(f.vecl().rd(1, 1, false));
    EXPECT_TRUE(f.vecl().rd(1, 1, true));
}

TEST(DigitTestSix, LowerLoopNeedsItsCentroidBelowTheCentreRowAndItsBoxLow)
{
    struct Case {
        Feature list;
        TrapRecord loop;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {O, loopAtRow(16, 40, 23.5), false}, // centroid on the centre row: strict
        {O, loopAtRow(16, 40, 24), true},
        {O, loopAtRow(15, 40, 28), false}, // box top above 33 % of the box (row 15.85)
        {O3, loopAtRow(16, 40, 24), true},
        {O4, loopAtRow(16, 40, 24), false}, // O4 needs its box below 35 % (row 16.75)
        {O4, loopAtRow(17, 40, 24), true},
    };
    for (const Case& c : cases) {
        FeatureFixture f;
        f.add(RT, f.at(0.5, 0.3)).add(c.list, c.loop);
        EXPECT_EQ(f.vecl().rd(1, 1, true), c.accepted) << c.loop;
    }
}

TEST(DigitTestSix, TwoO4LoopsPassRule11ButNeedAnotherLowerLoop)
{
    FeatureFixture f;
    f.add(RT, f.at(0.5, 0.3)).add(O4, loopAtRow(20, 40, 30), 2).add(O4x, loopAtRow(20, 40, 30));
    EXPECT_FALSE(f.vecl().rd(1, 1, true));
    f.add(O3, loopAtRow(20, 40, 30));
    EXPECT_TRUE(f.vecl().rd(1, 1, true));
    f.add(O4x, loopAtRow(20, 40, 30)); // two O4x loops: rule 11
    EXPECT_FALSE(f.vecl().rd(1, 1, true));
}

TEST(DigitTestSix, SmallLoopNearTheTopMustBeShortAndNarrow)
{
    struct Case {
        double cy; // centroid row; row 7.75 lies in the top 30 % of the box
        int width, height;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {7.75, 2, 9, false}, {7.75, 10, 8, false}, {7.75, 9, 8, true}, {7.75, 10, 7, false},
        {7.75, 10, 6, true}, {7.75, 20, 6, true},  {30, 2, 9, true}, // outside the window: passed over
    };
    for (const Case& c : cases) {
        FeatureFixture f = six();
        const int x0 = 10, y0 = static_cast<int>(c.cy) - 3;
        f.add(o, TrapRecord(4, 62, static_cast<int>(c.cy * 4), x0, x0 + c.width, y0, y0 + c.height));
        EXPECT_EQ(f.vecl().rd(1, 1, true), c.accepted) << c.width << " x " << c.height;
    }
}

// One bay added to a 6 accepted by rule 17: each of rules 1 to 12 refuses it
// in one place and lets it be in another.
TEST(DigitTestSix, RulesOnBayAndLoopPositions)
{
    struct Case {
        const char* name;
        Feature list;
        double fx, fy;
        int copies;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"left bay on the right", L, 0.5, 0.5, 1, false},
        {"left bay on the left", L, 0.2, 0.5, 1, true},
        {"bottom bay low right", B, 0.7, 0.7, 1, false},
        {"bottom bay low left", B, 0.2, 0.8, 1, true},
        {"right-bottom bay low right", RB, 0.7, 0.8, 1, false},
        {"right-bottom bay in the middle", RB, 0.4, 0.6, 1, true},
        {"second right-top bay at the top", RT, 0.5, 0.1, 1, false},
        {"second right-top bay high", RT, 0.5, 0.25, 1, true},
        {"left-bottom bay on the right", LB, 0.7, 0.5, 1, false},
        {"left-bottom bay on the left", LB, 0.2, 0.7, 1, true},
        {"two left-top bays", LT, 0.3, 0.3, 2, false},
        {"one left-top bay", LT, 0.3, 0.3, 1, true},
        {"left-top bay at the bottom", LT, 0.3, 0.9, 1, false},
        {"right bay at the right", R, 0.7, 0.5, 1, false},
        {"two right bays high in the middle", R, 0.62, 0.3, 2, false},
        {"one right bay high in the middle", R, 0.62, 0.3, 1, true},
        {"second large loop", O, 0.5, 0.7, 1, false},
        {"O3 loop high", O3, 0.5, 0.2, 1, false},
        {"O4 loop just below 34.9 %", O4, 0.5, 0.36, 1, true},
    };
    for (const Case& c : cases) {
        FeatureFixture f = sixByRule17();
        f.add(c.list, f.at(c.fx, c.fy), c.copies);
        EXPECT_EQ(f.vecl().rd(1, 1, true), c.accepted) << c.name;
    }
}

TEST(DigitTestSix, ARightBayLowOnTheLeftDecidesByTheRightBaysBelow)
{
    struct Case {
        const char* name;
        double rtRow; // fraction of the box height of the one right-top bay
        bool withRB;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"right-top bay high, no right-bottom bay", 0.25, false, false},
        {"right-top bay high, a right-bottom bay", 0.25, true, true},
        {"right-top bay low", 0.35, false, true},
    };
    for (const Case& c : cases) {
        FeatureFixture f;
        f.add(O, lowLoop(f)).add(R, f.at(0.4, 0.3)).add(RT, f.at(0.5, c.rtRow));
        if (c.withRB)
            f.add(RB, f.at(0.4, 0.6));
        EXPECT_EQ(f.vecl().rd(1, 1, false), c.accepted) << c.name;
    }
}

// Characters that the rules alone accept (or not), refused by one rejection rule.
TEST(DigitTestSix, RejectionRulesOnCountsAndPositions)
{
    using Place = TrapRecord (*)(FeatureFixture&);
    struct Case {
        const char* name;
        std::vector<std::pair<Feature, Place>> add;
        bool byRulesAlone;
    };
    const Place rightLow = [](FeatureFixture& f) { return f.at(0.3, 0.6); };
    const std::vector<Case> cases = {
        {"#R + #LT over 2",
         {{R, rightLow}, {R, rightLow}, {LT, [](FeatureFixture& f) { return f.at(0.3, 0.3); }}},
         true},
        {"a right bay right of 64.9 %", {{R, [](FeatureFixture& f) { return f.at(0.66, 0.6); }}}, false},
        {"a left bay right of 32.3 %", {{L, [](FeatureFixture& f) { return f.at(0.31, 0.5); }}}, false},
        {"a large loop high up", {{O, [](FeatureFixture& f) { return f.at(0.5, 0.4); }}}, false},
    };
    for (const Case& c : cases) {
        FeatureFixture f = six();
        for (auto [list, place] : c.add)
            f.add(list, place(f));
        EXPECT_FALSE(f.vecl().rd(1, 1, false)) << c.name;
        EXPECT_EQ(f.vecl().rd(1, 1, true), c.byRulesAlone) << c.name;
    }
    // No right and no right-top bay, only a right-bottom one: rule 9 of the
    // rejection rules (P = {RB} is not allowed either).
    FeatureFixture f;
    f.add(O, lowLoop(f)).add(RB, f.at(0.4, 0.6));
    EXPECT_FALSE(f.vecl().rd(1, 1, false));
}

// A bottom bay must lie low on the left or high in the middle (rejection rule
// 47, the second window tried only for a record outside the first).
TEST(DigitTestSix, BottomBayLowLeftOrHighMiddle)
{
    struct Case {
        double fx, fy;
        bool accepted;
    };
    for (const Case& c : std::vector<Case>{{0.2, 0.8, true}, {0.5, 0.08, true}, {0.97, 0.05, false}}) {
        FeatureFixture f = sixByRule17();
        f.add(B, f.at(c.fx, c.fy));
        EXPECT_TRUE(f.vecl().rd(1, 1, true)) << c.fx << ", " << c.fy;
        EXPECT_EQ(f.vecl().rd(1, 1, false), c.accepted) << c.fx << ", " << c.fy;
    }
}
