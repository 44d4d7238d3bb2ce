/*
 * Tests the loop finder by calling md, writing a raw grid into one area and running cm, then
 * reading five loop lists and the three thicker copies mV31, mV32 and mV33 off the Vecl. Each
 * record's fields, as the expected values show, are the cell count, the sum of the x values, the
 * sum of the y values, then min x, max x, min y and max y. Cases cover an outline whose right side
 * gets a growing gap, dots and straight strokes, the 40-cell limit between O and o, holes too
 * small for the thicker copies, the containment check cj, an outline on the grid's edge, unknown
 * slot numbers and random grids.
 */
#include "GridArt.h"
#include "recognizer/Vecl.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

namespace {

// The five loop lists of one call.
struct Loops {
    // Filled in the order mV68, mV67, mV66, mV65, mV64, which findLoops keeps.
    TrapList O, o, O3, O4, O4x;
    // The defaulted comparison checks all five lists, so EXPECT_EQ on a Loops fails if any record
    // differs in any list.
    bool operator==(const Loops&) const = default;
};

// Lets googletest print a Loops when an expectation fails; it is found by argument lookup because
// it sits in the same namespace as Loops.
void PrintTo(const Loops& l, std::ostream* os)
{
    auto list = [&](const char* n, const TrapList& t) {
        *os << n << " {";
        for (const TrapRecord& r : t)
            *os << r;
        *os << "} ";
    };
    list("O", l.O);
    list("o", l.o);
    list("O3", l.O3);
    list("O4", l.O4);
    list("O4x", l.O4x);
}

// The Vecl is reused across cases; each call runs md first and writes the raw grid into the chosen
// area, 1 unless given.
Loops findLoops(Vecl& v, const RecognitionGrid& raw, int area = 1)
{
    v.md();
    *v.grid(area) = raw;
    v.cm(area);
    // Returns copies of the five lists, so the next call cannot change what a test compares.
    return {v.mV68, v.mV67, v.mV66, v.mV65, v.mV64};
}

// Used to check that no cell of a thicker copy is still 0 after cm.
bool holds(const RecognitionGrid& g, int value)
{
    for (const auto& col : g)
        for (int c : col)
            if (c == value)
                return true;
    return false;
}

// Ink at x = 6 and x = 25 for y = 4..43 and at y = 4 and y = 43 for x = 6..25,
// with the cells (25, 20) .. (25, 19 + gap) of the right side left empty.
RecognitionGrid rectangle(int gap)
{
    RecognitionGrid g{};
    gridart::outline(g, 6, 4, 25, 43);
    // With gap 0 the loop body never runs and the outline stays closed; gap 3 empties (25, 20),
    // (25, 21) and (25, 22).
    for (int y = 20; y <= 19 + gap; ++y)
        g[25][y] = 0;
    return g;
}

// The 1x hole: the interior 7..24 by 5..42 shrunk one cell on each side to 8..23 by 6..41, so 16 ×
// 36 = 576 cells, x sum 248 × 36 = 8928 and y sum 846 × 16 = 13536.
const TrapRecord LARGE(576, 8928, 13536, 8, 23, 6, 41);
// The same interior shrunk by three cells: 10..21 by 8..39, 12 × 32 = 384 cells.
const TrapRecord HOLE3(384, 5952, 9024, 10, 21, 8, 39);
// Shrunk by four cells: 11..20 by 9..38, 10 × 30 = 300 cells.
const TrapRecord HOLE4(300, 4650, 7050, 11, 20, 9, 38);

} // namespace

struct GapCase {
    int gap;
    Loops loops;
};

void PrintTo(const GapCase& c, std::ostream* os)
{
    *os << "gap " << c.gap;
}

class LoopFinderGaps : public testing::TestWithParam<GapCase> {};

TEST_P(LoopFinderGaps, ThickerCopiesCloseWiderGaps)
{
    auto v = std::make_unique<Vecl>();
    const GapCase& c = GetParam();
    EXPECT_EQ(findLoops(*v, rectangle(c.gap)), c.loops);
    EXPECT_EQ(v->mAA1, rectangle(c.gap)) << "the raw grid is only read";
    EXPECT_FALSE(holds(v->mV31, 0) || holds(v->mV32, 0) || holds(v->mV33, 0));
}

// A gap of up to two cells keeps the 1x loop, three to six only the 3x and 4x ones, seven and
// eight only the 4x one, which then also appears in O4x, and nine none.
INSTANTIATE_TEST_SUITE_P(
    Rectangle, LoopFinderGaps,
    testing::Values(GapCase{0, {{LARGE}, {}, {}, {}, {}}}, GapCase{1, {{LARGE}, {}, {}, {}, {}}},
                    GapCase{2, {{LARGE}, {}, {}, {}, {}}}, GapCase{3, {{}, {}, {HOLE3}, {HOLE4}, {}}},
                    GapCase{4, {{}, {}, {HOLE3}, {HOLE4}, {}}}, GapCase{5, {{}, {}, {HOLE3}, {HOLE4}, {}}},
                    GapCase{6, {{}, {}, {HOLE3}, {HOLE4}, {}}}, GapCase{7, {{}, {}, {}, {HOLE4}, {HOLE4}}},
                    GapCase{8, {{}, {}, {}, {HOLE4}, {HOLE4}}}, GapCase{9, {{}, {}, {}, {}, {}}}),
    [](const testing::TestParamInfo<GapCase>& i) { return "gap" + std::to_string(i.param.gap); });

TEST(LoopFinder, EmptyGridHasNoLoopsAndAllOutside)
{
    auto v = std::make_unique<Vecl>();
    EXPECT_EQ(findLoops(*v, RecognitionGrid{}), Loops{});
    for (const RecognitionGrid* g : {&v->mV31, &v->mV32, &v->mV33})
        for (const auto& col : *g)
            for (int c : col)
                ASSERT_EQ(c, 2);
}

TEST(LoopFinder, DotsAndStraightStrokesHaveNoHoles)
{
    auto v = std::make_unique<Vecl>();
    RecognitionGrid dot{};
    dot[15][20] = 1;
    EXPECT_EQ(findLoops(*v, dot), Loops{});
    // (14, 19) is one cell away on a diagonal, and the 3x and 4x checks likewise sit three and
    // four cells away on both axes, so the reach is counted per axis.
    EXPECT_EQ(v->mV31[14][19], 1);
    EXPECT_EQ(v->mV31[13][20], 2) << "1x reaches one cell";
    EXPECT_EQ(v->mV32[12][23], 1);
    EXPECT_EQ(v->mV32[11][20], 2) << "3x reaches three cells";
    EXPECT_EQ(v->mV33[11][24], 1);
    EXPECT_EQ(v->mV33[10][20], 2) << "4x reaches four cells";
    RecognitionGrid stroke{};
    gridart::column(stroke, 15, 2, 45);
    EXPECT_EQ(findLoops(*v, stroke), Loops{});
}

TEST(LoopFinder, SmallOutlineGivesASmallLoopOnly)
{
    auto v = std::make_unique<Vecl>();
    RecognitionGrid g{};
    // Interior 11..13 by 11..15; shrunk by one it is x 12 and y 12..14, three cells with x sum 36
    // and y sum 39, listed in o because it is at most 40 cells.
    gridart::outline(g, 10, 10, 14, 16);
    EXPECT_EQ(findLoops(*v, g), (Loops{{}, {TrapRecord(3, 36, 39, 12, 12, 12, 14)}, {}, {}, {}}));
}

TEST(LoopFinder, FortyCellsIsSmallFortyOneIsLarge)
{
    auto v = std::make_unique<Vecl>();
    // A narrow outline whose 1x hole is one column, rows 4 .. y1 - 2.
    for (int y1 : {45, 46}) {
        RecognitionGrid g{};
        gridart::outline(g, 10, 2, 14, y1);
        const Loops l = findLoops(*v, g);
        // The interior runs over rows 3..y1 - 1, and one row is lost at each end: y1 = 45 gives 40
        // cells and a y sum of 47 × 40 / 2 = 940.
        const int cells = y1 - 5;
        const TrapRecord hole(cells, 12 * cells, (4 + y1 - 2) * cells / 2, 12, 12, 4, y1 - 2);
        if (cells > 40)
            EXPECT_EQ(l, (Loops{{hole}, {}, {}, {}, {}}));
        else
            EXPECT_EQ(l, (Loops{{}, {hole}, {}, {}, {}}));
    }
}

TEST(LoopFinder, ThickHolesOfOneCellAreDropped)
{
    auto v = std::make_unique<Vecl>();
    // Interior 7 x 7: the 3x copy keeps one cell; interior 7 x 8 keeps two.
    RecognitionGrid g{};
    // Interior 11..17 each way; the 1x hole 12..16 holds 25 cells, while the 3x hole is the single
    // cell (14, 14).
    gridart::outline(g, 10, 10, 18, 18);
    Loops l = findLoops(*v, g);
    EXPECT_EQ(l.o, TrapList{TrapRecord(25, 350, 350, 12, 16, 12, 16)});
    EXPECT_TRUE(l.O3.empty());
    g = RecognitionGrid{};
    // One row taller, the 3x hole becomes x 14, y 14..15, two cells, and is kept; the 4x copy
    // leaves nothing.
    gridart::outline(g, 10, 10, 18, 19);
    l = findLoops(*v, g);
    EXPECT_EQ(l.O3, TrapList{TrapRecord(2, 28, 29, 14, 14, 14, 15)});
    EXPECT_TRUE(l.O4.empty());
}

TEST(LoopFinder, NestingNeedsStrictContainment)
{
    auto v = std::make_unique<Vecl>();
    v->md();
    v->mV68 = {LARGE}; // box 8..23 x 6..41
    // A box strictly inside LARGE on all four sides gives false; each case below touches one edge
    // of LARGE and gives true.
    EXPECT_FALSE(v->cj(TrapRecord(4, 0, 0, 9, 22, 7, 40), 3));
    EXPECT_TRUE(v->cj(TrapRecord(4, 0, 0, 8, 22, 7, 40), 3)) << "shared min x";
    EXPECT_TRUE(v->cj(TrapRecord(4, 0, 0, 9, 23, 7, 40), 3)) << "shared max x";
    EXPECT_TRUE(v->cj(TrapRecord(4, 0, 0, 9, 22, 6, 40), 3)) << "shared min y";
    EXPECT_TRUE(v->cj(TrapRecord(4, 0, 0, 9, 22, 7, 41), 3)) << "shared max y";
    v->mV68.clear();
    // HOLE4 lies strictly inside HOLE3, so only the depth argument changes the answer between the
    // two checks.
    v->mV66 = {HOLE3}; // box 10..21 x 8..39
    EXPECT_TRUE(v->cj(HOLE4, 3)) << "depth 3 looks at large loops only";
    EXPECT_FALSE(v->cj(HOLE4, 4));
}

TEST(LoopFinder, LargeHolesFillWithoutDeepRecursion)
{
    auto v = std::make_unique<Vecl>();
    RecognitionGrid g{};
    // The interior 1..30 by 1..46 shrunk by one gives 28 × 44 = 1232 cells, far above the 40-cell
    // limit.
    gridart::outline(g, 0, 0, 31, 47);
    const Loops l = findLoops(*v, g, 3);
    ASSERT_EQ(l.O.size(), 1u);
    EXPECT_EQ(l.O[0].n(), 28 * 44);
    EXPECT_EQ(l.O3.size(), 0u) << "inside the large loop";
}

TEST(LoopFinder, UnknownSlotChangesNothing)
{
    auto v = std::make_unique<Vecl>();
    // Slots 0 and 4 are outside 1..3; the marked cell and the empty O list show that cm changed
    // neither.
    v->mV31[3][3] = 7;
    v->cm(4);
    v->cm(0);
    EXPECT_EQ(v->mV31[3][3], 7);
    EXPECT_TRUE(v->mV68.empty());
}

TEST(LoopFinder, RandomGridsLeaveNoEmptyCellAndWellFormedRecords)
{
    auto v = std::make_unique<Vecl>();
    // The fixed seed makes the 200 grids the same on every run; density cycles from 2 to 31
    // percent and the area from 1 to 3.
    std::mt19937 rng(777);
    std::uniform_int_distribution<int> pct(0, 99);
    for (int round = 0; round < 200; ++round) {
        RecognitionGrid g{};
        const int density = 2 + round % 30;
        for (auto& col : g)
            for (int& c : col)
                c = pct(rng) < density ? 1 : 0;
        const Loops l = findLoops(*v, g, 1 + round % 3);
        ASSERT_FALSE(holds(v->mV31, 0) || holds(v->mV32, 0) || holds(v->mV33, 0)) << round;
        for (const TrapList* list : {&l.O, &l.o, &l.O3, &l.O4, &l.O4x})
            for (const TrapRecord& r : *list)
                ASSERT_TRUE(r.n() >= 1 && r.x0() >= 1 && r.x1() <= 30) << r;
        for (const TrapRecord& r : l.O)
            EXPECT_GT(r.n(), 40);
        for (const TrapRecord& r : l.o)
            EXPECT_LE(r.n(), 40);
        // Every O4x record in these cases also sits in O4, so O4x can never be the longer list.
        EXPECT_LE(l.O4x.size(), l.O4.size());
    }
}
