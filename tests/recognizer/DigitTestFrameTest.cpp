/*
 * Tests the shared vocabulary of the digit tests through Probe, which re-exposes DigitTest's
 * protected members. It checks which list each Feature reads, the counts and presence derived from
 * those lists, and the window quantifiers on empty and filled lists. It also checks a slot's
 * curvature, box and bands, and the ink shares that top and bottom measure over the grid or the
 * box.
 */
#include "FeatureFixture.h"

#include "recognizer/DigitTest.h"

#include <gtest/gtest.h>

#include <cmath>

using enum Feature;

namespace {

// Opens the frame's vocabulary to the tests.
class Probe : public DigitTest {
public:
    using DigitTest::allIn;
    using DigitTest::bottom;
    using DigitTest::count;
    using DigitTest::countIn;
    using DigitTest::counts;
    using DigitTest::DigitTest;
    using DigitTest::k;
    using DigitTest::noneIn;
    using DigitTest::notAllIn;
    using DigitTest::presence;
    using DigitTest::top;
    using DigitTest::X0;
    using DigitTest::XB0;
    using DigitTest::XT;
    // Spans box fractions 0 to 1 on both axes, so counting in it takes every record of a list.
    static constexpr TrapWindow whole = c(0, 1, 0, 1);
};

} // namespace

TEST(DigitTestFrame, EachFeatureNamesItsOwnList)
{
    FeatureFixture f;
    Vecl& v = f.vecl();
    // Listed in Feature order; list i gets i + 1 records, so each count shows which list that
    // Feature reads.
    TrapList* members[] = {&v.mGrL,  &v.mGrR, &v.mGrT, &v.mGrB, &v.mGrLT, &v.mGrRB, &v.mGrRT,
                           &v.mGrLB, &v.mV68, &v.mV67, &v.mV66, &v.mV65,  &v.mV64};
    for (std::size_t i = 0; i < std::size(members); ++i)
        members[i]->resize(i + 1, f.at(0.5, 0.5));
    const Probe p(v, 1, 1);
    for (std::size_t i = 0; i < std::size(members); ++i)
        EXPECT_EQ(p.count(static_cast<Feature>(i)), i + 1);
    const DigitTest::Counts n = p.counts();
    EXPECT_EQ(n.L, 1u);
    EXPECT_EQ(n.LB, 8u);
    EXPECT_EQ(n.O, 9u);
    EXPECT_EQ(n.o, 10u);
    EXPECT_EQ(n.O4x, 13u);
}

TEST(DigitTestFrame, PresenceCountsEmptinessOnly)
{
    FeatureFixture f;
    f.add(R, f.at(0.5, 0.5), 5).add(LB, f.at(0.5, 0.5)).add(O, f.at(0.5, 0.5));
    // Five R records count no more than one, and the O loop stays out of the bay set.
    EXPECT_EQ(Probe(f.vecl(), 1, 1).presence(), bays(R, LB));
}

TEST(DigitTestFrame, QuantifiersOverEmptyAndFilledLists)
{
    FeatureFixture f;
    const Probe p(f.vecl(), 1, 1);
    const TrapWindow left = TrapWindow::c(0, 0.5, 0, 1);
    // On an empty list allIn and noneIn both hold vacuously.
    EXPECT_TRUE(p.allIn(L, left));
    EXPECT_FALSE(p.notAllIn(L, left));
    EXPECT_TRUE(p.noneIn(L, left));
    EXPECT_EQ(p.countIn(L, left), 0u);
    f.add(L, f.at(0.2, 0.5)).add(L, f.at(0.8, 0.5)).add(L, f.at(0.3, 0.5));
    EXPECT_FALSE(p.allIn(L, left));
    EXPECT_TRUE(p.notAllIn(L, left));
    // Records at 0.2 and 0.3 lie in the left half and 0.8 does not, giving 2 of 3.
    EXPECT_EQ(p.countIn(L, left), 2u);
    EXPECT_EQ(p.countIn(L, Probe::whole), 3u);
}

TEST(DigitTestFrame, CurvatureBoxAndBandsOfTheSlot)
{
    FeatureFixture f(2);
    f.curvature(2.4).box(4, 14, 0, 47).halves(12, 5, 13);
    const Probe p(f.vecl(), 1, 2);
    EXPECT_EQ(p.k(), 2.4);
    EXPECT_EQ(p.X0(), 4);
    EXPECT_EQ(p.XT(), 12);
    EXPECT_EQ(p.XB0(), 5);
    EXPECT_TRUE(std::isnan(Probe(f.vecl(), 1, 4).k()));
    // Ten ink columns on the top row: 10 / 32 of the grid, 10 / 11 of the box.
    f.inkRow(0, 4, 13);
    // Grid share 10 / 32 = 0.3125 passes 0.31 but not 0.32; box share 10 / 11 = 0.909 passes 0.9
    // but not 0.91.
    EXPECT_FALSE(p.top(1, 0.32));
    EXPECT_TRUE(p.top(1, 0.31));
    EXPECT_TRUE(p.top(1, 0.9, true));
    EXPECT_FALSE(p.top(1, 0.91, true));
    // The bottom row has no ink, so even a share of zero fails: the comparison is strict.
    EXPECT_FALSE(p.bottom(1, 0.0));
}
