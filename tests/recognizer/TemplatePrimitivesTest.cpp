/*
 * Tests the geometric primitives that the digit tests are built on, each called directly on a
 * `Vecl` whose slot box and grid `mAA1` are set by hand. `ad` decides whether a trap record, by
 * its centroid or its whole box, lies in a window given as fractions of the slot's box or of the
 * whole grid; `bf` counts the records of a list that pass such a window. `ae` and `af` compare the
 * share of inked columns in the top or bottom rows of the box with a threshold. `bb` and `bc`
 * judge the top edge column by column. The final test checks that an empty or unknown slot makes
 * these primitives false.
 */
#include "GridArt.h"
#include "recognizer/Vecl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Only the box of the chosen slot is set; the grid and the lists stay as a new `Vecl` has them.
std::unique_ptr<Vecl> withBox(RasterBox box, int area = 1)
{
    auto v = std::make_unique<Vecl>();
    v->slot(area)->box = box;
    return v;
}

// A record whose centroid is (cx, cy), built from two cells' sums; its box
// is the centroid's cell.
TrapRecord centroid(double cx, double cy)
{
    // The count is 2 and the sums are doubled, so half coordinates survive. For example,
    // `centroid(14.5, 20)` stores sums 29 and 40, giving a centroid of (14.5, 20), while its box
    // cell is column 14. This only works for whole or half values, because of the `int` casts.
    return TrapRecord(2, static_cast<int>(cx * 2), static_cast<int>(cy * 2), static_cast<int>(cx), static_cast<int>(cx),
                      static_cast<int>(cy), static_cast<int>(cy));
}

TrapRecord boxed(int x0, int x1, int y0, int y1)
{
    // With a count of 1 and sums equal to (x0, y0), the centroid is the box's top-left cell. The
    // whole-box cases below depend only on the box.
    return TrapRecord(1, x0, y0, x0, x1, y0, y1);
}

} // namespace

// `average` picks the centroid test over the whole-box test. `absolute` makes the fractions refer
// to the grid (columns 0..31, rows 0..47) instead of the slot's box.
struct WindowCase {
    const char* name;
    RasterBox box;
    int area;
    TrapRecord record;
    bool average;
    bool absolute;
    double minX, maxX, minY, maxY;
    bool expected;
};

void PrintTo(const WindowCase& c, std::ostream* os)
{
    *os << c.name;
}

class WindowTest : public testing::TestWithParam<WindowCase> {};

TEST_P(WindowTest, Decides)
{
    const WindowCase& c = GetParam();
    auto v = withBox(c.box);
    EXPECT_EQ(v->ad(c.area, c.record, c.average, c.absolute, c.minX, c.maxX, c.minY, c.maxY), c.expected);
}

// `BOX` is 20 columns wide and spans all 48 rows. `NARROW` has zero width at column 10, so any
// relative x range collapses to column 10.
const RasterBox BOX{4, 24, 0, 47, 0, 100, 0};
const RasterBox NARROW{10, 10, 5, 40, 0, 100, 0};

// Window bounds are inclusive. `CentroidOnCorner` at (14, 23.5) is accepted, since 4 + 0.5 × 20 =
// 14 and 0.5 × 47 = 23.5. For absolute windows, 0.5 × 31 = 15.5, so column 15 falls outside and
// 15.5 falls inside.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowTest,
    testing::Values(
        // Relative 0-0.5 x 0-0.5 of x 4..24, y 0..47 spans x 4..14, y 0..23.5.
        WindowCase{"CentroidInside", BOX, 1, centroid(10, 20), true, false, 0, 0.5, 0, 0.5, true},
        WindowCase{"CentroidRightOfWindow", BOX, 1, centroid(14.5, 20), true, false, 0, 0.5, 0, 0.5, false},
        WindowCase{"CentroidOnCorner", BOX, 1, centroid(14, 23.5), true, false, 0, 0.5, 0, 0.5, true},
        WindowCase{"CentroidBelow", BOX, 1, centroid(10, 24), true, false, 0, 0.5, 0, 0.5, false},
        // Whole boxes in 0-1 x 0-1: inside, touching the edges, beyond them.
        WindowCase{"BoxInside", BOX, 1, boxed(5, 20, 3, 40), false, false, 0, 1, 0, 1, true},
        WindowCase{"BoxTouchingEdges", BOX, 1, boxed(4, 24, 0, 47), false, false, 0, 1, 0, 1, true},
        WindowCase{"BoxBeyondLeft", BOX, 1, boxed(3, 20, 3, 40), false, false, 0, 1, 0, 1, false},
        WindowCase{"BoxWithCentroidInsideButEdgeOut", BOX, 1, boxed(10, 25, 3, 40), false, false, 0, 1, 0, 1, false},
        // Absolute 0.5-1 x 0-1 means columns 15.5..31 whatever the box.
        WindowCase{"AbsoluteLeftOfHalf", NARROW, 1, centroid(15, 20), true, true, 0.5, 1, 0, 1, false},
        WindowCase{"AbsoluteRightHalf", NARROW, 1, centroid(15.5, 2), true, true, 0.5, 1, 0, 1, true},
        WindowCase{"AbsoluteBadAreaStillAnswers", NARROW, 7, centroid(20, 2), true, true, 0.5, 1, 0, 1, true},
        // A box of zero width collapses the x range to X0.
        WindowCase{"ZeroWidthExact", NARROW, 1, centroid(10, 20), true, false, 0.2, 0.8, 0, 1, true},
        WindowCase{"ZeroWidthOff", NARROW, 1, centroid(10.5, 20), true, false, 0, 1, 0, 1, false},
        WindowCase{"ZeroWidthBox", NARROW, 1, boxed(10, 10, 6, 9), false, false, 0, 1, 0, 1, true},
        // Fractions beyond 0..1 reach past the box.
        WindowCase{"BeyondBox", BOX, 1, centroid(28, 20), true, false, 1, 1.5, 0, 1, true},
        // Relative windows need a slot; an empty record has no centroid.
        WindowCase{"RelativeBadArea", BOX, 4, centroid(10, 20), true, false, 0, 1, 0, 1, false},
        WindowCase{"RecordWithoutCells", BOX, 1, TrapRecord(), true, false, -10, 10, -10, 10, false}),
    [](const testing::TestParamInfo<WindowCase>& i) { return std::string(i.param.name); });

TEST(TemplatePrimitives, WindowCountCountsPassingRecords)
{
    auto v = withBox(BOX);
    // An empty list counts zero.
    EXPECT_EQ(v->bf(1, {}, true, false, 0, 1, 0, 1), 0u);
    const TrapList list{centroid(10, 20), centroid(14.5, 20), centroid(5, 5), centroid(30, 30)};
    // Only (10, 20) and (5, 5) lie in x 4..14, y 0..23.5. (14.5, 20) is just right of the window
    // and (30, 30) is far outside it.
    EXPECT_EQ(v->bf(1, list, true, false, 0, 0.5, 0, 0.5), 2u);
    // The absolute full window covers the whole grid, so all four records count, including (30,
    // 30), which lies outside the box.
    EXPECT_EQ(v->bf(1, list, true, true, 0, 1, 0, 1), 4u);
}

// `depth` sets how many rows are read; `maxValue` must be strictly exceeded; `absolute` divides
// the inked columns by the 32 grid columns instead of the box width.
struct BandCase {
    const char* name;
    bool top; // ae, else af
    int depth;
    double maxValue;
    bool absolute;
    bool expected;
};

void PrintTo(const BandCase& c, std::ostream* os)
{
    *os << c.name;
}

class BandTest : public testing::TestWithParam<BandCase> {};

// Box x 10..19, y 10..40. Row 10 holds ink over all ten columns, row 11 at
// x 10..14; row 39 over all ten, row 38 at x 10..11; row 40 none.
TEST_P(BandTest, Decides)
{
    const BandCase& c = GetParam();
    auto v = withBox({10, 19, 10, 40, 0, 100, 0});
    gridart::row(v->mAA1, 10, 10, 19);
    gridart::row(v->mAA1, 11, 10, 14);
    gridart::row(v->mAA1, 39, 10, 19);
    gridart::row(v->mAA1, 38, 10, 11);
    EXPECT_EQ(c.top ? v->ae(1, c.depth, c.maxValue, c.absolute) : v->af(1, c.depth, c.maxValue, c.absolute),
              c.expected);
}

// A column counts once however many of the read rows it inks. That is why af at depth 2 still sees
// only 10 columns (10 / 32 = 0.3125, not above it) even though rows 38 and 39 hold 12 cells. Both
// 0.3125 and 1.0 fail because the threshold must be exceeded.
INSTANTIATE_TEST_SUITE_P(Cases, BandTest,
                         testing::Values(
                             // Ten inked columns of ten: 10 / 32 = 0.3125 absolute, 1 of the box.
                             BandCase{"TopAbsoluteNeverAboveWidthShare", true, 1, 0.3125, true, false},
                             BandCase{"TopAbsoluteJustBelow", true, 1, 0.31, true, true},
                             BandCase{"TopRelativeReachesOne", true, 1, 0.99, false, true},
                             BandCase{"TopRelativeNotAboveOne", true, 1, 1.0, false, false},
                             // Depth 1 looks at the top row only; af depth 1 at the two bottom rows.
                             BandCase{"BottomDepthOneSeesRow39", false, 1, 0.99, false, true},
                             BandCase{"BottomDepthZeroSeesRow40Only", false, 0, 0.0, false, false},
                             BandCase{"BottomDepthTwoSameColumns", false, 2, 0.3125, true, false}),
                         [](const testing::TestParamInfo<BandCase>& i) { return std::string(i.param.name); });

TEST(TemplatePrimitives, TopBandDepthOneIgnoresTheSecondRow)
{
    auto v = withBox({10, 19, 10, 40, 0, 100, 0});
    gridart::row(v->mAA1, 11, 10, 14); // ink only in the second row
    // At depth 1 only row 10 is read, and it is empty here, so even a threshold of 0 is not
    // exceeded.
    EXPECT_FALSE(v->ae(1, 1, 0.0, false));
    // At depth 2, row 11 adds 5 of the 10 columns, giving 0.5: above 0.49 but not above 0.5.
    EXPECT_TRUE(v->ae(1, 2, 0.49, false));
    EXPECT_FALSE(v->ae(1, 2, 0.5, false));
}

namespace {

// Slot 1 with the top edge given column by column from x = 2 (-1: no ink in
// the column's top 12 rows); box y 0..47.
std::unique_ptr<Vecl> profile(const std::vector<int>& tops)
{
    // n tops give a box from x 2 to n + 1, so its width x1 − x0 is n − 1. For example, 17 tops
    // give width 16.
    auto v = withBox({2, 2 + static_cast<int>(tops.size()) - 1, 0, 47, 0, 100, 0});
    for (std::size_t i = 0; i < tops.size(); ++i) {
        const int x = 2 + static_cast<int>(i);
        if (tops[i] >= 0)
            v->mAA1[x][tops[i]] = 1;
        // Row 30 keeps every column inked; as stated above, it lies below the rows whose top edge
        // counts.
        v->mAA1[x][30] = 1; // ink lower down never counts
    }
    return v;
}

std::vector<int> concat(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<int> repeat(int value, int n)
{
    return std::vector<int>(static_cast<std::size_t>(n), value);
}

} // namespace

struct ProfileCase {
    const char* name;
    std::vector<int> tops;
    bool bb, bc;
};

void PrintTo(const ProfileCase& c, std::ostream* os)
{
    *os << c.name;
}

class ProfileTest : public testing::TestWithParam<ProfileCase> {};

TEST_P(ProfileTest, Decides)
{
    const ProfileCase& c = GetParam();
    auto v = profile(c.tops);
    EXPECT_EQ(v->bb(1), c.bb);
    EXPECT_EQ(v->bc(1), c.bc);
}

// Tops 0 to 6 make six one-row steps down.
const std::vector<int> SIX_DESCENTS{0, 1, 2, 3, 4, 5, 6};

// Six one-row descents are needed, and a box of width 15 fails both primitives. A single one-row
// rise spoils `bb` but not `bc`, while a rise followed by a descent, or two rises, spoils both. A
// rise right after an empty column, or a top at row 12, which counts as empty, does not break the
// pattern. Thirteen trailing empty columns spoil `bb` only; twelve do not.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileTest,
    testing::Values(
        ProfileCase{"SixDescents", concat(SIX_DESCENTS, repeat(6, 10)), true, true},
        ProfileCase{"FiveDescents", concat({0, 1, 2, 3, 4, 5}, repeat(5, 11)), false, false},
        ProfileCase{"NarrowBoxWidth15", concat(SIX_DESCENTS, repeat(6, 9)), false, false},
        ProfileCase{"DropsOfTwoAreNoDescents", concat({0, 2, 4, 6, 8, 10, 11}, repeat(11, 10)), false, false},
        ProfileCase{"RiseAtTheEnd", concat(SIX_DESCENTS, repeat(5, 10)), false, true},
        ProfileCase{"RiseThenDescent", concat(SIX_DESCENTS, concat({5, 6}, repeat(6, 8))), false, false},
        ProfileCase{"TwoRises", concat(SIX_DESCENTS, concat({5, 4}, repeat(4, 8))), false, false},
        ProfileCase{"RiseAfterEmptyColumnDoesNotCount", concat(SIX_DESCENTS, concat({-1}, repeat(0, 9))), true, true},
        ProfileCase{"TopBelowTwelveRowsIsEmpty", concat(SIX_DESCENTS, concat({12}, repeat(0, 9))), true, true},
        ProfileCase{"ThirteenEmptyColumns", concat(SIX_DESCENTS, repeat(-1, 13)), false, true},
        ProfileCase{"TwelveEmptyColumns", concat(SIX_DESCENTS, repeat(-1, 12)), true, true}),
    [](const testing::TestParamInfo<ProfileCase>& i) { return std::string(i.param.name); });

// A threshold of −1 would be exceeded by any share, so these false answers come from the slot
// (empty, or area 0, 4 or 9) and not from the threshold.
TEST(TemplatePrimitives, PrimitivesOfAnEmptyOrUnknownSlotAreFalse)
{
    auto v = std::make_unique<Vecl>(); // every box at min 100, max 0
    EXPECT_FALSE(v->ae(1, 2, 0.0));
    EXPECT_FALSE(v->af(1, 2, 0.0, false));
    EXPECT_FALSE(v->bb(1));
    EXPECT_FALSE(v->bc(2));
    EXPECT_FALSE(v->ae(0, 2, -1.0));
    EXPECT_FALSE(v->af(4, 2, -1.0));
    EXPECT_FALSE(v->bb(9));
}
