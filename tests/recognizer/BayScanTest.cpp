#include "GridArt.h"
#include "recognizer/Vecl.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using Scan = void (Vecl::*)(int, TrapList&, bool);

struct NamedScan {
    const char* name;
    Scan scan;
};

const NamedScan SCANS[] = {{"ca", &Vecl::ca}, {"cb", &Vecl::cb}, {"cc", &Vecl::cc}, {"cd", &Vecl::cd},
                           {"ce", &Vecl::ce}, {"cf", &Vecl::cf}, {"cg", &Vecl::cg}, {"ch", &Vecl::ch}};

// Row 8 from x = 8 to 24 over columns 8 and 24 down to row 40: an arch.
RecognitionGrid cap()
{
    RecognitionGrid g{};
    gridart::row(g, 8, 8, 24);
    gridart::column(g, 8, 8, 40);
    gridart::column(g, 24, 8, 40);
    return g;
}

// The same upside down: columns 8 and 24 from row 8 standing on row 40.
RecognitionGrid cup()
{
    RecognitionGrid g{};
    gridart::row(g, 40, 8, 24);
    gridart::column(g, 8, 8, 40);
    gridart::column(g, 24, 8, 40);
    return g;
}

TrapList runScan(Vecl& v, const NamedScan& s, const RecognitionGrid& g, bool cleanUp = true)
{
    v.mAA1 = g;
    TrapList out;
    (v.*s.scan)(1, out, cleanUp);
    return out;
}

} // namespace

struct ShapeCase {
    const char* shape;
    RecognitionGrid (*make)();
    std::vector<TrapList> perScan; // expected records of ca .. ch
};

void PrintTo(const ShapeCase& c, std::ostream* os)
{
    *os << c.shape;
}

class BayScanShapes : public testing::TestWithParam<ShapeCase> {};

TEST_P(BayScanShapes, YieldTheWorkedRecords)
{
    auto v = std::make_unique<Vecl>();
    const ShapeCase& c = GetParam();
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(runScan(*v, SCANS[i], c.make()), c.perScan[i]) << c.shape << " " << SCANS[i].name;
        EXPECT_EQ(v->mAA1, c.make()) << SCANS[i].name << " changed the grid";
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, BayScanShapes,
                         testing::Values(ShapeCase{"cap",
                                                   cap,
                                                   {{TrapRecord(15, 240, 135, 9, 23, 9, 9)},
                                                    {},
                                                    {},
                                                    {},
                                                    {TrapRecord(14, 150, 139, 9, 14, 9, 12)},
                                                    {},
                                                    {TrapRecord(14, 309, 150, 20, 23, 9, 14)},
                                                    {}}},
                                         ShapeCase{"cup",
                                                   cup,
                                                   {{},
                                                    {TrapRecord(15, 240, 585, 9, 23, 39, 39)},
                                                    {},
                                                    {},
                                                    {},
                                                    {TrapRecord(13, 136, 494, 9, 13, 36, 39)},
                                                    {},
                                                    {TrapRecord(14, 298, 533, 18, 23, 36, 39)}}}),
                         [](const testing::TestParamInfo<ShapeCase>& i) { return std::string(i.param.shape); });

TEST(BayScans, EmptyGridYieldsNothing)
{
    auto v = std::make_unique<Vecl>();
    for (const NamedScan& s : SCANS)
        EXPECT_TRUE(runScan(*v, s, RecognitionGrid{}).empty()) << s.name;
}

TEST(BayScans, SeedsGatherAlongTheFarSideAndKeepTheirColourWithoutCleanUp)
{
    auto v = std::make_unique<Vecl>();
    // Equal depth puts each seed at the end of walk A, so the seeds of the
    // cap's underside line row 9 from the right; ca marks with 3, cb with 2.
    TrapList out = runScan(*v, SCANS[0], cap(), false);
    ASSERT_EQ(out.size(), 1u);
    RecognitionGrid expected = cap();
    gridart::row(expected, 9, 9, 23, 3);
    EXPECT_EQ(v->mAA1, expected) << gridart::toArt(v->mAA1);

    out = runScan(*v, SCANS[1], cup(), false);
    ASSERT_EQ(out.size(), 1u);
    expected = cup();
    gridart::row(expected, 39, 9, 23, 2);
    EXPECT_EQ(v->mAA1, expected) << gridart::toArt(v->mAA1);
}

TEST(BayScans, GroupsOfFourSeedsOrFewerMakeNoRecordButAreCleared)
{
    auto v = std::make_unique<Vecl>();
    for (int inner = 1; inner <= 6; ++inner) {
        RecognitionGrid g{};
        gridart::row(g, 8, 8, 9 + inner);
        gridart::column(g, 8, 8, 40);
        gridart::column(g, 9 + inner, 8, 40);
        TrapList out = runScan(*v, SCANS[0], g);
        EXPECT_EQ(out.size(), inner > 4 ? 1u : 0u) << inner;
        EXPECT_EQ(v->mAA1, g);
        runScan(*v, SCANS[0], g, false);
        EXPECT_EQ(v->mAA1[9][9], 3) << "dropped groups keep their mark without clean-up";
    }
}

TEST(BayScans, AppendAfterExistingRecordsInColumnMajorOrder)
{
    auto v = std::make_unique<Vecl>();
    // Two caps side by side: two bottom bays, the left one first.
    RecognitionGrid g{};
    gridart::row(g, 20, 2, 14);
    gridart::column(g, 2, 20, 40);
    gridart::column(g, 14, 20, 40);
    gridart::row(g, 8, 17, 29);
    gridart::column(g, 17, 8, 40);
    gridart::column(g, 29, 8, 40);
    v->mAA1 = g;
    TrapList out{TrapRecord(99, 0, 0, 0, 0, 0, 0)};
    v->ca(1, out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].n(), 99);
    EXPECT_EQ(out[1], TrapRecord(11, 88, 231, 3, 13, 21, 21));
    EXPECT_EQ(out[2], TrapRecord(11, 253, 99, 18, 28, 9, 9));
}

TEST(BayScans, StartCellsOfInkAndWalksEndingOnTheBorderGiveNoSeed)
{
    auto v = std::make_unique<Vecl>();
    // A cap whose legs reach the bottom row: start cells under the legs are
    // ink; the others climb into the cap or to row 0.
    RecognitionGrid g = cap();
    gridart::column(g, 8, 8, 47);
    gridart::column(g, 24, 8, 47);
    EXPECT_EQ(runScan(*v, SCANS[0], g), TrapList{TrapRecord(15, 240, 135, 9, 23, 9, 9)});
    // A cap pressed against the left border: walk B slides out to column 0.
    RecognitionGrid flat{};
    gridart::row(flat, 8, 0, 10);
    EXPECT_TRUE(runScan(*v, SCANS[0], flat).empty());
}

TEST(BayScans, DiagonalStepsDoNotSlipBetweenCornerTouchingInk)
{
    auto v = std::make_unique<Vecl>();
    // A closed triangle whose long side is a staircase of cells touching
    // only at their corners: no walk may enter it, so no scan finds a bay
    // (the left-top scan would find one inside if diagonal steps slipped
    // through the corners).
    RecognitionGrid g{};
    gridart::column(g, 25, 5, 30);
    gridart::row(g, 30, 5, 25);
    for (int x = 5; x <= 25; ++x)
        g[x][30 - x] = 1;
    for (const NamedScan& s : SCANS) {
        EXPECT_TRUE(runScan(*v, s, g).empty()) << s.name;
        EXPECT_EQ(v->mAA1, g);
    }
}

TEST(BayScans, DilatedGridsAndUnknownCodes)
{
    auto v = std::make_unique<Vecl>();
    v->mV32 = cap();
    TrapList out;
    v->ca(Vecl::CO3, out);
    EXPECT_EQ(out, TrapList{TrapRecord(15, 240, 135, 9, 23, 9, 9)});
    EXPECT_EQ(v->mV32, cap());
    for (int code : {0, 7, -1}) {
        v->ca(code, out);
        EXPECT_EQ(out.size(), 1u);
    }
}

TEST(BayScans, RandomGridsAreLeftUnchangedAndRecordsAreWellFormed)
{
    auto v = std::make_unique<Vecl>();
    std::mt19937 rng(12345);
    for (int round = 0; round < 300; ++round) {
        RecognitionGrid g{};
        const int density = 5 + round % 40; // percent of ink
        std::uniform_int_distribution<int> pct(0, 99);
        for (auto& col : g)
            for (int& c : col)
                c = pct(rng) < density ? 1 : 0;
        const int code = 1 + round % 6;
        *v->grid(code) = g;
        for (const NamedScan& s : SCANS) {
            TrapList out;
            (v.get()->*s.scan)(code, out, true);
            ASSERT_EQ(*v->grid(code), g) << s.name << " round " << round;
            for (const TrapRecord& r : out) {
                EXPECT_GT(r.n(), 4);
                EXPECT_TRUE(r.x0() >= 1 && r.x1() <= 30 && r.y0() >= 1 && r.y1() <= 46) << r;
            }
        }
    }
}

TEST(BayScans, FillCountsTheEightConnectedSeedGroup)
{
    auto v = std::make_unique<Vecl>();
    RecognitionGrid g = gridart::fromArt(
        {
            "4...",
            ".4..",
            ".44.",
            "...4",
            "4...",
        },
        3, 5);
    TrapRecord r;
    v->bg(g, 3, 5, 0, r);
    EXPECT_EQ(r, TrapRecord(5, 3 + 4 + 4 + 5 + 6, 5 + 6 + 7 + 7 + 8, 3, 6, 5, 8));
    EXPECT_EQ(g[3][9], 4) << "a seed not connected stays";
}
