#include "recognizer/RecognizerLog.h"
#include "recognizer/Vecl.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Cell {
    int x, y;
};

constexpr int NEIGHBOURS[8][2] = {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}};

// Grids as bit masks: one 64-bit word per column, bit y for row y. The
// dilations and the outside marking work on whole columns at once.
using ColumnMask = std::uint64_t;
using GridMask = std::array<ColumnMask, GRID_COLUMNS>;
constexpr ColumnMask ALL_ROWS = (ColumnMask{1} << GRID_ROWS) - 1;                  // every row of a column
constexpr ColumnMask EDGE_ROWS = ColumnMask{1} | ColumnMask{1} << (GRID_ROWS - 1); // rows 0 and 47

// The rows of a column that hold `code`. The comparisons go into bytes
// first (a loop the compiler runs several cells at a time), then each 8
// bytes of 0 or 1 become 8 bits with one multiplication: the constant puts
// byte k's bit at bit 56 + k, and no two products overlap, so nothing carries.
ColumnMask rowsHolding(const std::array<int, GRID_ROWS>& column, int code)
{
    static_assert(GRID_ROWS % 8 == 0, "whole groups of 8 rows");
    std::array<std::uint8_t, GRID_ROWS> holds;
    for (int y = 0; y < GRID_ROWS; ++y)
        holds[y] = column[y] == code;
    ColumnMask rows = 0;
    for (int first = 0; first < GRID_ROWS; first += 8) {
        std::uint64_t bytes;
        std::memcpy(&bytes, &holds[first], sizeof bytes);
        rows |= ((bytes * 0x0102040810204080u) >> 56) << first;
    }
    return rows;
}

// The cells of g that hold `code`.
GridMask cellsHolding(const RecognitionGrid& g, int code)
{
    GridMask m;
    for (int x = 0; x < GRID_COLUMNS; ++x)
        m[x] = rowsHolding(g[x], code);
    return m;
}

// The marked cells and their up to eight neighbours.
GridMask grown(const GridMask& m)
{
    GridMask out;
    for (int x = 0; x < GRID_COLUMNS; ++x) {
        ColumnMask c = m[x];
        if (x > 0)
            c |= m[x - 1];
        if (x < GRID_COLUMNS - 1)
            c |= m[x + 1];
        out[x] = (c | c << 1 | c >> 1) & ALL_ROWS;
    }
    return out;
}

// The cells of `open` that a cell of `seed` reaches within one column
// through open cells (both directions, doubling the reach at every round).
ColumnMask filledColumn(ColumnMask seed, ColumnMask open)
{
    ColumnMask up = seed & open, down = up;
    ColumnMask upThrough = open, downThrough = open;
    for (int shift = 1; shift < 64; shift *= 2) {
        up |= upThrough & (up << shift);
        upThrough &= upThrough << shift;
        down |= downThrough & (down >> shift);
        downThrough &= downThrough >> shift;
    }
    return up | down;
}

// The open cells 8-connected through open cells to a cell of `seed`:
// sweeps the columns forwards and backwards until a round adds nothing.
// Every column is kept closed within itself, so a column whose neighbours
// bring nothing new needs no fill.
GridMask flooded(const GridMask& seed, const GridMask& open)
{
    GridMask out;
    for (int x = 0; x < GRID_COLUMNS; ++x)
        out[x] = seed[x] ? filledColumn(seed[x], open[x]) : 0;
    bool changed = true;
    auto relax = [&](int x) {
        ColumnMask near = out[x];
        if (x > 0)
            near |= out[x - 1];
        if (x < GRID_COLUMNS - 1)
            near |= out[x + 1];
        near |= near << 1 | near >> 1;
        const ColumnMask reached = near & open[x] & ~out[x];
        if (!reached)
            return;
        out[x] = filledColumn(out[x] | reached, open[x]);
        changed = true;
    };
    while (changed) {
        changed = false;
        for (int x = 0; x < GRID_COLUMNS; ++x)
            relax(x);
        for (int x = GRID_COLUMNS - 1; x >= 0; --x)
            relax(x);
    }
    return out;
}

// The open cells 8-connected through open cells to a border cell. `known`
// may hold cells already known to be outside (of a copy with more ink) to
// start from.
GridMask outsideOf(const GridMask& open, const GridMask& known = {})
{
    GridMask border;
    for (int x = 0; x < GRID_COLUMNS; ++x)
        border[x] = (open[x] & (x == 0 || x == GRID_COLUMNS - 1 ? ALL_ROWS : EDGE_ROWS)) | known[x];
    return flooded(border, open);
}

// Calls f(y) for every row set in a column, from the top.
template <typename F>
void forEachRow(ColumnMask rows, F f)
{
    while (rows) {
        f(std::countr_zero(rows));
        rows &= rows - 1;
    }
}

// The rows of a column whose number has bit b set.
constexpr ColumnMask rowsWithBit(int b)
{
    ColumnMask m = 0;
    for (int y = 0; y < GRID_ROWS; ++y)
        if ((y >> b) & 1)
            m |= ColumnMask{1} << y;
    return m;
}

// Sets the rows of a column that `rows` marks to `code`, a run of
// consecutive rows at a time.
void setRows(std::array<int, GRID_ROWS>& column, ColumnMask rows, int code)
{
    while (rows) {
        const int first = std::countr_zero(rows);
        const int count = std::countr_one(rows >> first);
        std::fill_n(column.begin() + first, count, code);
        rows &= ~(((ColumnMask{1} << count) - 1) << first);
    }
}

// The record of a set of cells, as filling them cell by cell would count it;
// a column's row sum comes from bit counts, bit by bit of the row numbers.
TrapRecord recordOf(const GridMask& cells)
{
    static constexpr std::array<ColumnMask, 6> ROW_BIT{rowsWithBit(0), rowsWithBit(1), rowsWithBit(2),
                                                       rowsWithBit(3), rowsWithBit(4), rowsWithBit(5)};
    TrapRecord r;
    for (int x = 0; x < GRID_COLUMNS; ++x) {
        const ColumnMask c = cells[x];
        if (!c)
            continue;
        const int n = std::popcount(c);
        int sumY = 0;
        for (std::size_t b = 0; b < ROW_BIT.size(); ++b)
            sumY += std::popcount(c & ROW_BIT[b]) << b;
        r[TrapRecord::N] += n;
        r[TrapRecord::SX] += n * x;
        r[TrapRecord::SY] += sumY;
        r[TrapRecord::X0] = std::min(r[TrapRecord::X0], x);
        r[TrapRecord::X1] = std::max(r[TrapRecord::X1], x);
        r[TrapRecord::Y0] = std::min(r[TrapRecord::Y0], std::countr_zero(c));
        r[TrapRecord::Y1] = std::max(r[TrapRecord::Y1], 63 - std::countl_zero(c));
    }
    return r;
}

bool has(const GridMask& m, int x, int y)
{
    return (m[x] >> y) & 1;
}

// One dilated copy: thickened ink 1, outside 2, every other cell as in the
// raw grid (holes stay 0 for the hole fills). Returns the holes; `outside`
// comes in as the outside of a copy with more ink (which lies within this
// copy's outside) and goes out as this copy's.
GridMask buildCopy(RecognitionGrid& copy, const RecognitionGrid& raw, const GridMask& rawInk, const GridMask& ink,
                   const GridMask& open, GridMask& outside)
{
    GridMask empty;
    for (int x = 0; x < GRID_COLUMNS; ++x)
        empty[x] = open[x] & ~ink[x];
    outside = outsideOf(empty, outside);
    GridMask holes;
    copy = raw;
    for (int x = 0; x < GRID_COLUMNS; ++x) {
        auto& column = copy[x];
        setRows(column, ink[x] & ~rawInk[x], GridCellCode::INK);
        setRows(column, outside[x], GridCellCode::OUTSIDE);
        holes[x] = empty[x] & ~outside[x];
    }
    return holes;
}

// Takes the hole of `holes` that contains (x, y) out of it, fills it with 3
// in the copy and returns its record: what ck does, a column at a time.
TrapRecord takeHole(RecognitionGrid& copy, GridMask& holes, int x, int y)
{
    GridMask seed{};
    seed[x] = ColumnMask{1} << y;
    const GridMask hole = flooded(seed, holes);
    for (int hx = 0; hx < GRID_COLUMNS; ++hx) {
        holes[hx] &= ~hole[hx];
        setRows(copy[hx], hole[hx], GridCellCode::HOLE);
    }
    return recordOf(hole);
}

// L's box contains the loop's box strictly on all four sides.
bool contains(const TrapRecord& l, const TrapRecord& loop)
{
    return l.x0() < loop.x0() && loop.x1() < l.x1() && l.y0() < loop.y0() && loop.y1() < l.y1();
}

bool containedInAny(const TrapList& list, const TrapRecord& loop)
{
    for (const TrapRecord& l : list)
        if (contains(l, loop))
            return true;
    return false;
}

} // namespace

void Vecl::cm(int area)
{
    const RecognitionGrid* raw = area >= 1 && area <= 3 ? grid(area) : nullptr;
    if (!raw) {
        RecognizerLog::write("loop finder for slot " + std::to_string(area) + ": no such slot");
        return;
    }
    // Dilation: a pass makes ink every empty cell next to ink. A cell that
    // already holds 2 turns into ink with the first pass, as a cell just
    // marked by it does; any other mark stays as it is in every copy.
    GridMask open{}, marked{}, rawInk{};
    for (int x = 0; x < GRID_COLUMNS; ++x) {
        const auto& column = (*raw)[x];
        const ColumnMask empty = rowsHolding(column, GridCellCode::EMPTY);
        const ColumnMask inked = rowsHolding(column, GridCellCode::INK);
        open[x] = empty;
        rawInk[x] = inked;
        if ((empty | inked) == ALL_ROWS)
            continue; // a raw grid holds only 0 and 1, as a rule
        marked[x] = rowsHolding(column, GridCellCode::OUTSIDE);
    }
    GridMask ink = rawInk;
    std::array<GridMask, 4> dilated; // ink after 1, 2, 3 and 4 passes
    for (std::size_t pass = 0; pass < dilated.size(); ++pass) {
        const GridMask near = grown(ink);
        for (int x = 0; x < GRID_COLUMNS; ++x)
            ink[x] |= (open[x] & near[x]) | (pass == 0 ? marked[x] : 0);
        dilated[pass] = ink;
    }
    // The copies with their outsides marked (as cl marks them); what is
    // left empty are the holes.
    // From the most ink to the least: each outside contains the one before.
    GridMask outside{};
    GridMask holes4 = buildCopy(mV33, *raw, rawInk, dilated[3], open, outside);
    GridMask holes3 = buildCopy(mV32, *raw, rawInk, dilated[2], open, outside);
    GridMask holes1 = buildCopy(mV31, *raw, rawInk, dilated[0], open, outside);
    // Holes, met in column-major order, at each cell in the order mV31, mV32,
    // mV33; a cell still empty in a copy belongs to a hole not yet filled.
    for (int x = 1; x <= GRID_COLUMNS - 2; ++x) {
        forEachRow((holes1[x] | holes3[x] | holes4[x]) & ALL_ROWS & ~EDGE_ROWS, [&](int y) {
            if (has(holes1, x, y)) {
                const TrapRecord r = takeHole(mV31, holes1, x, y);
                (r.n() > mV62 ? mV68 : mV67).push_back(r);
            }
            if (has(holes3, x, y)) {
                const TrapRecord r = takeHole(mV32, holes3, x, y);
                if (r.n() > mV61 && cj(r, 3))
                    mV66.push_back(r);
            }
            if (has(holes4, x, y)) {
                const TrapRecord r = takeHole(mV33, holes4, x, y);
                if (r.n() > mV61 && cj(r, 3)) {
                    mV65.push_back(r);
                    if (cj(r, 4))
                        mV64.push_back(r);
                }
            }
        });
    }
}

void Vecl::cl(RecognitionGrid& area)
{
    // The set of cells marked is the outside, however it is found.
    const GridMask outside = outsideOf(cellsHolding(area, GridCellCode::EMPTY));
    for (int x = 0; x < GRID_COLUMNS; ++x)
        for (int y = 0; y < GRID_ROWS; ++y)
            if (has(outside, x, y))
                area[x][y] = GridCellCode::OUTSIDE;
}

TrapRecord& Vecl::ck(RecognitionGrid& area, int x, int y, TrapRecord& pixelCounter)
{
    if (!inGrid(x, y))
        return pixelCounter;
    std::vector<Cell> stack{{x, y}};
    area[x][y] = 3;
    pixelCounter.add(x, y);
    while (!stack.empty()) {
        const Cell c = stack.back();
        stack.pop_back();
        for (const auto& n : NEIGHBOURS) {
            const int nx = c.x + n[0];
            const int ny = c.y + n[1];
            if (!inGrid(nx, ny) || area[nx][ny] != 0)
                continue;
            area[nx][ny] = 3;
            pixelCounter.add(nx, ny);
            stack.push_back({nx, ny});
        }
    }
    return pixelCounter;
}

bool Vecl::cj(const TrapRecord& loop, int depth) const
{
    if (containedInAny(mV68, loop))
        return false;
    if (depth < 4)
        return true;
    return !containedInAny(mV66, loop);
}
