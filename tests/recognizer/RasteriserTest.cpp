#include "GridArt.h"
#include "recognizer/RecognizerLog.h"
#include "recognizer/Vecl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace {

struct Cell {
    int x, y;
};

// A recognizer with slot `area` holding strokes inside the unpadded box
// (minX, minY) .. (maxX, maxY), rasterised.
std::unique_ptr<Vecl> rasterise(std::vector<Stroke> strokes, double minX, double minY, double maxX, double maxY,
                                int area = 1)
{
    auto v = std::make_unique<Vecl>();
    v->mf();
    RecognitionSlot& s = *v->slot(area);
    s.strokes = std::move(strokes);
    s.strokeCount = static_cast<int>(s.strokes.size());
    s.minX = minX;
    s.minY = minY;
    s.maxX = maxX;
    s.maxY = maxY;
    v->mc();
    return v;
}

std::vector<Cell> inkCells(const RecognitionGrid& g)
{
    std::vector<Cell> cells;
    for (int x = 0; x < GRID_COLUMNS; ++x)
        for (int y = 0; y < GRID_ROWS; ++y)
            if (g[x][y] == 1)
                cells.push_back({x, y});
    return cells;
}

bool operator==(const Cell& a, const Cell& b)
{
    return a.x == b.x && a.y == b.y;
}
void PrintTo(const Cell& c, std::ostream* os)
{
    *os << '(' << c.x << ", " << c.y << ')';
}

// Single-point strokes place exactly their own cells.
Stroke dot(double x, double y)
{
    return {x, y, x, y};
}

} // namespace

struct MappingCase {
    const char* name;
    double minX, minY, maxX, maxY;
    std::vector<Stroke> strokes;
    std::vector<Cell> cells; // every ink cell, column-major
    RasterBox box;
};

void PrintTo(const MappingCase& c, std::ostream* os)
{
    *os << c.name;
}

class RasteriserMapping : public testing::TestWithParam<MappingCase> {};

TEST_P(RasteriserMapping, PlacesCellsAndBox)
{
    const MappingCase& c = GetParam();
    auto v = rasterise(c.strokes, c.minX, c.minY, c.maxX, c.maxY);
    EXPECT_EQ(inkCells(v->mAA1), c.cells) << gridart::toArt(v->mAA1);
    EXPECT_EQ(v->mSlots[0].box, c.box);
    EXPECT_EQ(v->mSlots[0].ink, static_cast<int>(c.cells.size()));
    EXPECT_EQ(v->mSlots[0].curvature, 0);
}

std::vector<Cell> columnCells(int x, int y0, int y1)
{
    std::vector<Cell> cells;
    for (int y = y0; y <= y1; ++y)
        cells.push_back({x, y});
    return cells;
}

std::vector<Cell> rowCells(int y, int x0, int x1)
{
    std::vector<Cell> cells;
    for (int x = x0; x <= x1; ++x)
        cells.push_back({x, y});
    return cells;
}

std::vector<Cell> diagonalCells(int n, int offY)
{
    std::vector<Cell> cells;
    for (int i = 0; i < n; ++i)
        cells.push_back({i, i + offY});
    return cells;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, RasteriserMapping,
    testing::Values(
        // 10 x 20: s = 2.35, offX = int(3.75) = 3, offY = 0.
        MappingCase{"TenByTwenty",
                    100,
                    200,
                    110,
                    220,
                    {dot(100, 200), dot(110, 220), dot(105, 210)},
                    {{3, 0}, {14, 23}, {26, 47}},
                    RasterBox{3, 26, 0, 47, 14, 26, 26}},
        // Zero width: column 15, rows 0..47.
        MappingCase{"ZeroWidth",
                    50,
                    0,
                    50,
                    100,
                    {{50, 0, 50, 100}},
                    columnCells(15, 0, 47),
                    RasterBox{15, 15, 0, 47, 15, 15, 15}},
        // Zero height: row 23, columns 0..31 (row 23 is the top half).
        MappingCase{
            "ZeroHeight", 0, 7, 62, 7, {{0, 7, 62, 7}}, rowCells(23, 0, 31), RasterBox{0, 31, 23, 23, 31, 100, 0}},
        // Coincident points: everything at cell (0, 0).
        MappingCase{"Coincident",
                    5,
                    5,
                    5,
                    5,
                    {{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}},
                    {{0, 0}},
                    RasterBox{0, 0, 0, 0, 0, 100, 0}},
        // Square: s = 31 / w, offY = int(8) = 8; the diagonal is drawn cell by cell.
        MappingCase{"Square", 0, 0, 10, 10, {{0, 0, 10, 10}}, diagonalCells(32, 8), RasterBox{0, 31, 8, 39, 0, 31, 31}},
        // A point on row 24 belongs to the bottom half (s = 1 here).
        MappingCase{"RowTwentyFour",
                    0,
                    0,
                    31,
                    47,
                    {dot(0, 0), dot(31, 47), dot(5, 23), dot(7, 24)},
                    {{0, 0}, {5, 23}, {7, 24}, {31, 47}},
                    RasterBox{0, 31, 0, 47, 5, 7, 31}},
        // Points less than a cell apart on both axes draw only their own cells.
        MappingCase{"CloseSteps",
                    0,
                    0,
                    31,
                    47,
                    {{2, 2, 3, 3, 3.5, 4, 4.5, 4.9}},
                    {{2, 2}, {3, 3}, {3, 4}, {4, 4}},
                    RasterBox{2, 4, 2, 4, 4, 100, 0}},
        // A shallow line between two far points: one cell per column.
        MappingCase{"ShallowLine",
                    0,
                    0,
                    31,
                    47,
                    {{1, 10, 9, 12}},
                    {{1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 11}, {6, 11}, {7, 11}, {8, 11}, {9, 12}},
                    RasterBox{1, 9, 10, 12, 9, 100, 0}}),
    [](const testing::TestParamInfo<MappingCase>& i) { return std::string(i.param.name); });

TEST(Rasteriser, CurvatureOfARightAngleTurn)
{
    // s = 1: four unit steps right, then two down. The first mean that sees
    // the turn averages three zero errors with (1, -1); so does the next.
    auto v = rasterise({{0, 0, 1, 0, 2, 0, 3, 0, 4, 0, 4, 1, 4, 2}}, 0, 0, 31, 47);
    EXPECT_DOUBLE_EQ(v->mSlots[0].curvature, 2 * std::sqrt(0.125));
}

TEST(Rasteriser, NoCurvatureForFivePointsOrStraightStrokes)
{
    // Five points with a sharp turn: no mean is taken before the sixth point.
    EXPECT_EQ(rasterise({{0, 0, 4, 0, 8, 0, 8, 4, 8, 8}}, 0, 0, 31, 47)->mSlots[0].curvature, 0);
    // A long straight stroke with uneven steps in one direction.
    EXPECT_EQ(rasterise({{0, 0, 1, 1, 3, 3, 4, 4, 8, 8, 9, 9, 20, 20, 25, 25}}, 0, 0, 31, 47)->mSlots[0].curvature, 0);
    // Curvature is summed over strokes: a bent stroke twice gives twice its value.
    const double one = rasterise({{0, 0, 1, 0, 2, 0, 3, 0, 4, 0, 4, 1, 4, 2}}, 0, 0, 31, 47)->mSlots[0].curvature;
    const double two =
        rasterise({{0, 0, 1, 0, 2, 0, 3, 0, 4, 0, 4, 1, 4, 2}, {0, 0, 1, 0, 2, 0, 3, 0, 4, 0, 4, 1, 4, 2}}, 0, 0, 31,
                  47)
            ->mSlots[0]
            .curvature;
    EXPECT_DOUBLE_EQ(two, 2 * one);
}

TEST(Rasteriser, SlotsAreScaledByTheirOwnBoxesAndEmptySlotsStayReset)
{
    auto v = std::make_unique<Vecl>();
    v->mf();
    RecognitionSlot& a = v->mSlots[0];
    a.strokes = {{0, 0, 0, 100}};
    a.strokeCount = 1;
    a.minX = 0, a.minY = 0, a.maxX = 0, a.maxY = 100;
    RecognitionSlot& c = v->mSlots[2];
    c.strokes = {{300, 50, 362, 50}};
    c.strokeCount = 1;
    c.minX = 300, c.minY = 50, c.maxX = 362, c.maxY = 50;
    v->mc();
    EXPECT_EQ(inkCells(v->mAA1), columnCells(15, 0, 47));
    EXPECT_EQ(inkCells(v->mAA3), rowCells(23, 0, 31));
    EXPECT_TRUE(inkCells(v->mAA2).empty());
    EXPECT_EQ(v->mSlots[1].box, RasterBox{});
    EXPECT_EQ(v->mSlots[1].ink, 0);
}

TEST(Rasteriser, BadPointsNeverLeaveTheGridOrHang)
{
    std::vector<std::string> log;
    RecognizerLog::setSink([&](const std::string& m) { log.push_back(m); });
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // A non-finite point is dropped; the stroke goes on from the last good point.
    auto v = rasterise({{0, 0, nan, 5, 4, inf, 10, 0}}, 0, 0, 31, 47);
    EXPECT_EQ(inkCells(v->mAA1), rowCells(0, 0, 10));
    // Points far outside the area's box are held at the grid's edge.
    v = rasterise({{0, 0, 1e300, 1e300, -1e300, 20, 5, -4}}, 0, 0, 31, 47);
    EXPECT_EQ(v->mAA1[31][47], 1);
    EXPECT_EQ(v->mAA1[0][20], 1);
    EXPECT_EQ(v->mSlots[0].box.x1, 31);
    // A box that is not finite leaves the character blank.
    v = rasterise({{0, 0, 5, 5}}, 0, 0, nan, 47);
    EXPECT_TRUE(inkCells(v->mAA1).empty());
    // A box of negative extent (min above max) still stays in the grid.
    v = rasterise({{0, 0, 5, 5, 10, 0}}, 10, 10, 0, 0);
    EXPECT_FALSE(log.empty());
    RecognizerLog::setSink({});
}

TEST(Rasteriser, LoadTakesTheUnpaddedBoxFromTheAreaRecord)
{
    auto v = std::make_unique<Vecl>();
    v->mf();
    AreaRecord r;
    r.vectors = {{100, 200, 110, 220}};
    r.topLeftX = 88;
    r.topLeftY = 188;
    r.bottomRightX = 122;
    r.bottomRightY = 232;
    v->load(1, r);
    v->mc();
    EXPECT_EQ(v->mSlots[0].box, (RasterBox{3, 26, 0, 47, 3, 26, 26}));
}

TEST(Rasteriser, RandomStrokesAndBoxesStayInTheGrid)
{
    RecognizerLog::setSink([](const std::string&) {});
    std::mt19937 rng(4242);
    std::uniform_real_distribution<double> coord(-50, 400);
    std::uniform_int_distribution<int> count(0, 40);
    for (int round = 0; round < 300; ++round) {
        std::vector<Stroke> strokes(static_cast<std::size_t>(1 + round % 3));
        for (Stroke& s : strokes)
            for (int i = count(rng); i > 0; --i)
                s.push_back(coord(rng));
        // Half the rounds use the strokes' own box, the rest any box at all.
        double minX = coord(rng), minY = coord(rng), maxX = coord(rng), maxY = coord(rng);
        if (round % 2 == 0) {
            minX = minY = 1e9;
            maxX = maxY = -1e9;
            for (const Stroke& s : strokes)
                for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
                    minX = std::min(minX, s[i]), maxX = std::max(maxX, s[i]);
                    minY = std::min(minY, s[i + 1]), maxY = std::max(maxY, s[i + 1]);
                }
        }
        auto v = rasterise(strokes, minX, minY, maxX, maxY, 1 + round % 3);
        const RecognitionSlot& s = *v->slot(1 + round % 3);
        EXPECT_GE(s.ink, 0);
        EXPECT_LE(s.ink, GRID_COLUMNS * GRID_ROWS);
        EXPECT_TRUE(std::isfinite(s.curvature));
        if (s.ink > 0) {
            EXPECT_TRUE(s.box.x0 >= 0 && s.box.x1 <= 31 && s.box.y0 >= 0 && s.box.y1 <= 47) << s.box;
        }
    }
    RecognizerLog::setSink({});
}
