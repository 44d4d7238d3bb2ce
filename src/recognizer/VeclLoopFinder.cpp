#include "recognizer/RecognizerLog.h"
#include "recognizer/Vecl.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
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
constexpr ColumnMask ALL_ROWS = (ColumnMask{1} << GRID_ROWS) - 1;            // every row of a column
constexpr ColumnMask EDGE_ROWS = ColumnMask{1} | ColumnMask{1} << (GRID_ROWS - 1);  // rows 0 and 47

// The cells of g that hold `code`.
GridMask cellsHolding(const RecognitionGrid& g, int code) {
    GridMask m{};
    for (int x = 0; x < GRID_COLUMNS; ++x)
        for (int y = 0; y < GRID_ROWS; ++y)
            if (g[x][y] == code) m[x] |= ColumnMask{1} << y;
    return m;
}

// The marked cells and their up to eight neighbours.
GridMask grown(const GridMask& m) {
    GridMask out;
    for (int x = 0; x < GRID_COLUMNS; ++x) {
        ColumnMask c = m[x];
        if (x > 0) c |= m[x - 1];
        if (x < GRID_COLUMNS - 1) c |= m[x + 1];
        out[x] = (c | c << 1 | c >> 1) & ALL_ROWS;
    }
    return out;
}

// The cells of `open` that a cell of `seed` reaches within one column
// through open cells (both directions, doubling the reach at every round).
ColumnMask filledColumn(ColumnMask seed, ColumnMask open) {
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

// The open cells 8-connected through open cells to a border cell: grows from
// the open border cells, sweeping the columns forwards and backwards until a
// round adds nothing.
GridMask outsideOf(const GridMask& open) {
    GridMask out;
    for (int x = 0; x < GRID_COLUMNS; ++x)
        out[x] = open[x] & (x == 0 || x == GRID_COLUMNS - 1 ? ALL_ROWS : EDGE_ROWS);
    bool changed = true;
    auto relax = [&](int x) {
        ColumnMask near = out[x];
        if (x > 0) near |= out[x - 1];
        if (x < GRID_COLUMNS - 1) near |= out[x + 1];
        near |= near << 1 | near >> 1;
        const ColumnMask reached = filledColumn(out[x] | (near & open[x]), open[x]);
        if (reached != out[x]) {
            out[x] = reached;
            changed = true;
        }
    };
    while (changed) {
        changed = false;
        for (int x = 0; x < GRID_COLUMNS; ++x) relax(x);
        for (int x = GRID_COLUMNS - 1; x >= 0; --x) relax(x);
    }
    return out;
}

bool has(const GridMask& m, int x, int y) { return (m[x] >> y) & 1; }

// One dilated copy: thickened ink 1, outside 2, every other cell as in the
// raw grid (holes stay 0 for the hole fills). Returns the holes.
GridMask buildCopy(RecognitionGrid& copy, const RecognitionGrid& raw, const GridMask& ink, const GridMask& open) {
    GridMask empty;
    for (int x = 0; x < GRID_COLUMNS; ++x) empty[x] = open[x] & ~ink[x];
    const GridMask outside = outsideOf(empty);
    GridMask holes;
    for (int x = 0; x < GRID_COLUMNS; ++x) {
        for (int y = 0; y < GRID_ROWS; ++y)
            copy[x][y] = has(ink, x, y) ? GridCellCode::INK : has(outside, x, y) ? GridCellCode::OUTSIDE : raw[x][y];
        holes[x] = empty[x] & ~outside[x];
    }
    return holes;
}

// L's box contains the loop's box strictly on all four sides.
bool contains(const TrapRecord& l, const TrapRecord& loop) {
    return l.x0() < loop.x0() && loop.x1() < l.x1() && l.y0() < loop.y0() && loop.y1() < l.y1();
}

bool containedInAny(const TrapList& list, const TrapRecord& loop) {
    for (const TrapRecord& l : list)
        if (contains(l, loop)) return true;
    return false;
}

}  // namespace

void Vecl::cm(int area) {
    const RecognitionGrid* raw = area >= 1 && area <= 3 ? grid(area) : nullptr;
    if (!raw) {
        RecognizerLog::write("loop finder for slot " + std::to_string(area) + ": no such slot");
        return;
    }
    // Dilation: a pass makes ink every empty cell next to ink. A cell that
    // already holds 2 turns into ink with the first pass, as a cell just
    // marked by it does; any other mark stays as it is in every copy.
    const GridMask open = cellsHolding(*raw, GridCellCode::EMPTY);
    const GridMask marked = cellsHolding(*raw, GridCellCode::OUTSIDE);
    GridMask ink = cellsHolding(*raw, GridCellCode::INK);
    std::array<GridMask, 4> dilated;  // ink after 1, 2, 3 and 4 passes
    for (std::size_t pass = 0; pass < dilated.size(); ++pass) {
        const GridMask near = grown(ink);
        for (int x = 0; x < GRID_COLUMNS; ++x) ink[x] |= (open[x] & near[x]) | (pass == 0 ? marked[x] : 0);
        dilated[pass] = ink;
    }
    // The copies with their outsides marked (as cl marks them); what is
    // left empty are the holes.
    const GridMask holes1 = buildCopy(mV31, *raw, dilated[0], open);
    const GridMask holes3 = buildCopy(mV32, *raw, dilated[2], open);
    const GridMask holes4 = buildCopy(mV33, *raw, dilated[3], open);
    // Holes, met in column-major order, at each cell in the order mV31, mV32,
    // mV33; only cells of a hole can still be empty.
    for (int x = 1; x <= GRID_COLUMNS - 2; ++x) {
        ColumnMask rows = (holes1[x] | holes3[x] | holes4[x]) & ALL_ROWS & ~EDGE_ROWS;
        while (rows) {
            const int y = std::countr_zero(rows);
            rows &= rows - 1;
            if (mV31[x][y] == 0) {
                TrapRecord r;
                ck(mV31, x, y, r);
                (r.n() > mV62 ? mV68 : mV67).push_back(r);
            }
            if (mV32[x][y] == 0) {
                TrapRecord r;
                ck(mV32, x, y, r);
                if (r.n() > mV61 && cj(r, 3)) mV66.push_back(r);
            }
            if (mV33[x][y] == 0) {
                TrapRecord r;
                ck(mV33, x, y, r);
                if (r.n() > mV61 && cj(r, 3)) {
                    mV65.push_back(r);
                    if (cj(r, 4)) mV64.push_back(r);
                }
            }
        }
    }
}

void Vecl::cl(RecognitionGrid& area) {
    // The set of cells marked is the outside, however it is found.
    const GridMask outside = outsideOf(cellsHolding(area, GridCellCode::EMPTY));
    for (int x = 0; x < GRID_COLUMNS; ++x)
        for (int y = 0; y < GRID_ROWS; ++y)
            if (has(outside, x, y)) area[x][y] = GridCellCode::OUTSIDE;
}

TrapRecord& Vecl::ck(RecognitionGrid& area, int x, int y, TrapRecord& pixelCounter) {
    if (!inGrid(x, y)) return pixelCounter;
    std::vector<Cell> stack{{x, y}};
    area[x][y] = 3;
    pixelCounter.add(x, y);
    while (!stack.empty()) {
        const Cell c = stack.back();
        stack.pop_back();
        for (const auto& n : NEIGHBOURS) {
            const int nx = c.x + n[0];
            const int ny = c.y + n[1];
            if (!inGrid(nx, ny) || area[nx][ny] != 0) continue;
            area[nx][ny] = 3;
            pixelCounter.add(nx, ny);
            stack.push_back({nx, ny});
        }
    }
    return pixelCounter;
}

bool Vecl::cj(const TrapRecord& loop, int depth) const {
    if (containedInAny(mV68, loop)) return false;
    if (depth < 4) return true;
    return !containedInAny(mV66, loop);
}
