/*
 * Exercises the per-slot classifier `ma` and its gate `gateRefuses` on feature lists filled
 * directly by `FeatureFixture`, with no strokes or grid. Each test builds a fixture, sets its ink
 * and adds trap records to chosen lists, then asks `vecl()` for a verdict on slot 1. The tests
 * check three things: each gate limit sits between the last accepted and the first refused count,
 * a refusal or a failure to match leaves every list checked here empty, and when two digit tests
 * accept, the earlier one decides.
 */
#include "FeatureFixture.h"

#include <gtest/gtest.h>

#include <vector>

using enum Feature;

namespace {

// Checks the eight bay lists and the five loop lists together, so a test can confirm that `ma`
// left none of them filled.
bool allListsEmpty(Vecl& v)
{
    for (const TrapList* l : {&v.mGrL, &v.mGrR, &v.mGrT, &v.mGrB, &v.mGrLT, &v.mGrRB, &v.mGrRT, &v.mGrLB, &v.mV68,
                              &v.mV67, &v.mV66, &v.mV65, &v.mV64}) {
        if (!l->empty())
            return false;
    }
    return true;
}

// A plain 0 (see the tests of the test for 0): one centred loop and ink in
// the top and bottom bands.
void makeZero(FeatureFixture& f)
{
    f.add(O, f.span(0.1, 0.9, 0.05, 0.95)).bandInk();
}

} // namespace

TEST(SlotClassifier, GateLimits)
{
    struct Case {
        const char* name;
        int ink;
        std::vector<std::pair<Feature, int>> lists;
        bool refused;
    };
    // Each limit is tested as a pair: the last value that passes and the first that is refused,
    // for example ink 200 against 201. The last two cases show a separate limit on all bays
    // together: 4+4+1+1+1+1 = 12 passes, but one more right-top bay makes 13 and is refused,
    // although no single list reaches its own limit.
    const std::vector<Case> cases = {
        {"ink 200", 200, {}, false},
        {"ink 201", 201, {}, true},
        {"4 left bays", 100, {{L, 4}}, false},
        {"5 left bays", 100, {{L, 5}}, true},
        {"4 right bays", 100, {{R, 4}}, false},
        {"5 right bays", 100, {{R, 5}}, true},
        {"4 right-bottom bays", 100, {{RB, 4}}, false},
        {"5 right-bottom bays", 100, {{RB, 5}}, true},
        {"3 top bays", 100, {{T, 3}}, false},
        {"4 top bays", 100, {{T, 4}}, true},
        {"4 bottom bays", 100, {{B, 4}}, true},
        {"4 left-top bays", 100, {{LT, 4}}, true},
        {"4 right-top bays", 100, {{RT, 4}}, true},
        {"3 left-bottom bays", 100, {{LB, 3}}, false},
        {"4 left-bottom bays", 100, {{LB, 4}}, true},
        {"2 large loops", 100, {{O, 2}}, false},
        {"3 large loops", 100, {{O, 3}}, true},
        {"3 O3 and 3 O4 loops", 100, {{O3, 3}, {O4, 3}}, false},
        {"4 O3 loops", 100, {{O3, 4}}, true},
        {"4 O4 loops", 100, {{O4, 4}}, true},
        {"many small loops and O4x loops", 100, {{o, 9}, {O4x, 9}}, false},
        {"12 bays in all", 100, {{L, 4}, {R, 4}, {T, 1}, {B, 1}, {LT, 1}, {RB, 1}}, false},
        {"13 bays in all", 100, {{L, 4}, {R, 4}, {T, 1}, {B, 1}, {LT, 1}, {RB, 1}, {RT, 1}}, true},
    };
    for (const Case& c : cases) {
        FeatureFixture f;
        f.ink(c.ink);
        // Every record sits at the centre of the box, so cases differ only in how many records
        // each list holds.
        for (auto [list, n] : c.lists)
            f.add(list, f.at(0.5, 0.5), n);
        EXPECT_EQ(f.vecl().gateRefuses(1), c.refused) << c.name;
    }
}

// Ink 200 is still inside the gate, so the zero is read as 0; at 201 the same features give 10. A
// left bay plus a small loop matches no digit and also gives 10. All three outcomes leave the
// lists empty.
TEST(SlotClassifier, GateRefusalAndNoAcceptanceBothGiveTenAndEmptyLists)
{
    FeatureFixture f;
    makeZero(f);
    f.ink(200);
    EXPECT_EQ(f.vecl().ma(1, 1), 0);
    EXPECT_TRUE(allListsEmpty(f.vecl()));

    FeatureFixture heavy;
    makeZero(heavy);
    heavy.ink(201);
    EXPECT_EQ(heavy.vecl().ma(1, 1), 10);
    EXPECT_TRUE(allListsEmpty(heavy.vecl()));

    FeatureFixture nothing;
    nothing.add(L, nothing.at(0.1, 0.5)).add(o, nothing.at(0.5, 0.5));
    EXPECT_EQ(nothing.vecl().ma(1, 1), 10);
    EXPECT_TRUE(allListsEmpty(nothing.vecl()));
}

TEST(SlotClassifier, TheEarlierTestDecides)
{
    // A loop whose centroid lies a little below the middle of the box and one
    // right-top bay high up: both the test for 0 and the test for 6 accept.
    FeatureFixture f;
    f.add(O, f.span(0.1, 0.9, 0.35, 0.9, 0.5, 0.55)).add(RT, f.at(0.5, 0.25)).bandInk();
    // These two asserts confirm that both tests accept these features, so the final expectation
    // checks the order in which `ma` tries them rather than a single match.
    ASSERT_TRUE(f.vecl().rj(1, 1, false));
    ASSERT_TRUE(f.vecl().rd(1, 1, false));
    EXPECT_EQ(f.vecl().ma(1, 1), 0);
}

TEST(SlotClassifier, ReadsSixAndEightFromTheirFeatures)
{
    FeatureFixture six;
    six.add(O, six.span(0.2, 0.8, 0.45, 0.95, 0.5, 0.7)).add(RT, six.at(0.5, 0.3));
    EXPECT_EQ(six.vecl().ma(1, 1), 6);

    FeatureFixture eight;
    eight.add(O, eight.span(0.2, 0.8, 0.15, 0.35)).add(O, eight.span(0.2, 0.8, 0.65, 0.85));
    eight.add(L, eight.at(0.1, 0.5)).add(R, eight.at(0.9, 0.5));
    // The first argument is the stroke count, which `SlotPipeline` fills from the slot's
    // `strokeCount`. The eight is classified as if drawn in two strokes.
    EXPECT_EQ(eight.vecl().ma(2, 1), 8);
}
