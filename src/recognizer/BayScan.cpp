#include "recognizer/BayScan.h"
#include "recognizer/RecognizerLog.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace {

// The eight neighbours of a cell, in the order the fills look at them.
constexpr int NEIGHBOURS[8][2] = {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}};

constexpr int LAST_X = GRID_COLUMNS - 1;
constexpr int LAST_Y = GRID_ROWS - 1;

struct Point {
    int x, y;
};

// A cell's place on the board (below), pointer-sized so that a step is a
// plain offset in the address of the cell it reads.
using Index = std::ptrdiff_t;

// The grid as the walks see it: passable (0) or wall (anything else), in
// bytes, framed by a wall on every side so that no step needs a bounds check
// (a cell outside the grid counts as a wall, as the rules say). Column-major
// like the grid. Seeds are written here only; the grid itself is touched
// only when a seed has to keep a colour other than 0.
class Board {
public:
    static constexpr int COLUMN = GRID_ROWS + 2; // cells per framed column
    static constexpr std::uint8_t PASSABLE = 0;  // an empty cell
    static constexpr std::uint8_t WALL = 1;      // ink, any mark, the frame (a bool of "not empty")
    static constexpr std::uint8_t SEED = 2;      // a seed of this scan, not yet collected

    // Takes the grid's walls; the cells that already hold a seed code go to
    // `seeds` (the collection phase gathers them with this scan's own).
    Board(const RecognitionGrid& g, std::vector<Point>& seeds)
    {
        cells_.fill(WALL);
        int seedCodes = 0;
        for (int x = 0; x <= LAST_X; ++x) {
            std::uint8_t* column = &cells_[index(x, 0)];
            const int* source = g[x].data();
            for (int y = 0; y <= LAST_Y; ++y)
                column[y] = source[y] != GridCellCode::EMPTY;
            for (int y = 0; y <= LAST_Y; ++y)
                seedCodes += source[y] == GridCellCode::SEED;
        }
        if (seedCodes == 0)
            return;
        for (int x = 0; x <= LAST_X; ++x)
            for (int y = 0; y <= LAST_Y; ++y)
                if (g[x][y] == GridCellCode::SEED) {
                    cells_[index(x, y)] = SEED;
                    seeds.push_back({x, y});
                }
    }

    static constexpr int CELLS = (GRID_COLUMNS + 2) * COLUMN; // cells, frame included

    // Where a cell lies, as bits: on the grid's left, right, top or bottom
    // border, or not inside (on a border or in the frame). Looked up, as the
    // walks ask it at every end of a leg.
    static constexpr std::uint8_t LEFT_BORDER = 1, RIGHT_BORDER = 2, TOP_BORDER = 4, BOTTOM_BORDER = 8;
    static constexpr std::uint8_t NOT_INSIDE = 16;
    static std::uint8_t borders(Index i);

    // The borders that the direction (dx, dy) points to.
    static constexpr std::uint8_t bordersTowards(int dx, int dy)
    {
        return (dx < 0 ? LEFT_BORDER : 0) | (dx > 0 ? RIGHT_BORDER : 0) | (dy < 0 ? TOP_BORDER : 0) |
               (dy > 0 ? BOTTOM_BORDER : 0);
    }

    static Index index(int x, int y) { return Index{x + 1} * COLUMN + (y + 1); }
    std::uint8_t at(Index i) const { return cells_[i]; }
    std::uint8_t& operator()(int x, int y) { return cells_[index(x, y)]; }

private:
    std::array<std::uint8_t, CELLS> cells_;
};

constexpr std::array<std::uint8_t, Board::CELLS> bordersOfAll()
{
    std::array<std::uint8_t, Board::CELLS> out{};
    for (int x = -1; x <= LAST_X + 1; ++x)
        for (int y = -1; y <= LAST_Y + 1; ++y) {
            int b = (x == 0 ? Board::LEFT_BORDER : 0) | (x == LAST_X ? Board::RIGHT_BORDER : 0) |
                    (y == 0 ? Board::TOP_BORDER : 0) | (y == LAST_Y ? Board::BOTTOM_BORDER : 0);
            if (x < 1 || x > LAST_X - 1 || y < 1 || y > LAST_Y - 1)
                b |= Board::NOT_INSIDE;
            out[static_cast<std::size_t>((x + 1) * Board::COLUMN + (y + 1))] = static_cast<std::uint8_t>(b);
        }
    return out;
}

constexpr std::array<std::uint8_t, Board::CELLS> BORDERS = bordersOfAll(); // Board::borders of every cell

std::uint8_t Board::borders(Index i)
{
    return BORDERS[static_cast<std::size_t>(i)];
}

// The board of a grid, and the seed codes found in it. The worker scans one
// grid in eight directions in a row, and with clean-up a scan leaves the
// grid as it found it, so the board of the last grid scanned on the thread
// is kept and used again while the grid compares equal, cell for cell.
Board boardFor(const RecognitionGrid& g, std::vector<Point>& seeds)
{
    struct Last {
        RecognitionGrid grid;         // the grid as it was scanned
        std::vector<Point> seedCodes; // the seed codes found in it
        std::optional<Board> board;   // its board, before any seed of a scan
    };
    thread_local Last last;
    if (!last.board || std::memcmp(last.grid.data(), g.data(), sizeof g) != 0) {
        last.grid = g;
        last.seedCodes.clear();
        last.board.emplace(g, last.seedCodes);
    }
    seeds.insert(seeds.end(), last.seedCodes.begin(), last.seedCodes.end());
    return *last.board;
}

// The walks of one scan on the board; one class per direction, so that
// every step is a fixed offset.
template <const BayScan::Direction& d_>
class Walker {
public:
    Walker(Board& b, std::vector<Point>& seeds) : b_(b), seeds_(seeds) {}

    // The seed phase: every start cell in order, the row the opening faces,
    // then the column it faces.
    void seedAll()
    {
        if constexpr (d_.dy != 0) {
            constexpr int y = d_.dy < 0 ? LAST_Y : 0;
            for (int x = 1; x <= LAST_X - 1; ++x)
                seedFrom({x, y});
        }
        if constexpr (d_.dx != 0) {
            constexpr int x = d_.dx < 0 ? LAST_X : 0;
            for (int y = 1; y <= LAST_Y - 1; ++y)
                seedFrom({x, y});
        }
    }

    void seedFrom(Point s)
    {
        const Index start = Board::index(s.x, s.y);
        if (b_.at(start) != Board::PASSABLE)
            return;
        const Index p0 = advance(start);
        if (onBorderOf(p0, d_.dx, d_.dy))
            return;
        // Walk B is not needed when walk A already ends outside the inside.
        const Index a = walk<+1>(p0);
        if (!inside(a))
            return;
        const Index b = walk<-1>(p0);
        if (!inside(b))
            return;
        const Point seed = depth(pointOf(b)) > depth(pointOf(a)) ? pointOf(b) : pointOf(a);
        b_(seed.x, seed.y) = Board::SEED;
        seeds_.push_back(seed);
    }

private:
    static constexpr Index offset(int dx, int dy) { return Index{dx} * Board::COLUMN + dy; }
    static constexpr Index depthStep_ = offset(d_.dx, d_.dy); // board offset of a step in D
    static Point pointOf(Index i)
    {
        const auto u = static_cast<std::size_t>(i); // never negative: a board cell
        return {static_cast<int>(u / Board::COLUMN) - 1, static_cast<int>(u % Board::COLUMN) - 1};
    }

    // A step is allowed onto an empty cell of the grid; a diagonal step also
    // needs one of the two cells beside the corner empty.
    bool allowed(Index i, int dx, int dy) const
    {
        if (b_.at(i + offset(dx, dy)) != Board::PASSABLE)
            return false;
        if (dx != 0 && dy != 0)
            return b_.at(i + offset(dx, 0)) == Board::PASSABLE || b_.at(i + offset(0, dy)) == Board::PASSABLE;
        return true;
    }

    // Steps in D as long as the step is allowed.
    Index advance(Index i) const
    {
        while (allowed(i, d_.dx, d_.dy))
            i += depthStep_;
        return i;
    }

    // As long as a step sideways (in L1 for side +1, in L2 for side -1) is
    // allowed, takes it and advances.
    template <int side>
    Index leg(Index i) const
    {
        constexpr int lx = side * d_.l1x, ly = side * d_.l1y;
        while (allowed(i, lx, ly))
            i = advance(i + offset(lx, ly));
        return i;
    }

    // A leg to one side, and then, if the walk may go on, one back the other way.
    template <int side>
    Index walk(Index p0) const
    {
        const Index end = leg<side>(p0);
        if (!mayGoOn(end, side * d_.l1x, side * d_.l1y))
            return end;
        return leg<-side>(end);
    }

    // The cell lies on a border of the grid that (dx, dy) points to.
    static bool onBorderOf(Index i, int dx, int dy) { return Board::borders(i) & Board::bordersTowards(dx, dy); }

    static bool inside(Index i) { return !(Board::borders(i) & Board::NOT_INSIDE); }

    static constexpr bool diagonal() { return d_.dx != 0 && d_.dy != 0; }

    bool mayGoOn(Index i, int lx, int ly) const
    {
        if (diagonal())
            return inside(i);
        return !onBorderOf(i, lx, ly) && !onBorderOf(i, d_.dx, d_.dy);
    }

    // Grows with distance from the opening.
    int depth(Point p) const { return p.x * d_.dx + p.y * d_.dy; }

    Board& b_;
    std::vector<Point>& seeds_;
};

// The seed phase in direction `dir`; false for a direction that is none of the eight.
bool seedPhase(Board& board, const BayScan::Direction& dir, std::vector<Point>& seeds)
{
    auto is = [&dir](const BayScan::Direction& d) {
        return dir.dx == d.dx && dir.dy == d.dy && dir.l1x == d.l1x && dir.l1y == d.l1y;
    };
    if (is(BayScan::BOTTOM))
        Walker<BayScan::BOTTOM>(board, seeds).seedAll();
    else if (is(BayScan::TOP))
        Walker<BayScan::TOP>(board, seeds).seedAll();
    else if (is(BayScan::RIGHT))
        Walker<BayScan::RIGHT>(board, seeds).seedAll();
    else if (is(BayScan::LEFT))
        Walker<BayScan::LEFT>(board, seeds).seedAll();
    else if (is(BayScan::RIGHT_BOTTOM))
        Walker<BayScan::RIGHT_BOTTOM>(board, seeds).seedAll();
    else if (is(BayScan::RIGHT_TOP))
        Walker<BayScan::RIGHT_TOP>(board, seeds).seedAll();
    else if (is(BayScan::LEFT_BOTTOM))
        Walker<BayScan::LEFT_BOTTOM>(board, seeds).seedAll();
    else if (is(BayScan::LEFT_TOP))
        Walker<BayScan::LEFT_TOP>(board, seeds).seedAll();
    else
        return false;
    return true;
}

// Column-major order of cells, the order in which the rules visit them.
bool columnMajorBefore(const Point& a, const Point& b)
{
    return a.x != b.x ? a.x < b.x : a.y < b.y;
}

} // namespace

void BayScan::run(RecognitionGrid& grid, const Direction& dir, TrapList& results, bool cleanUp, int minCells)
{
    // At most one seed per start cell, plus any seed codes already in the grid.
    std::vector<Point> seeds;
    seeds.reserve(2 * (GRID_COLUMNS + GRID_ROWS));
    Board board = boardFor(grid, seeds);
    if (!seedPhase(board, dir, seeds)) {
        RecognizerLog::write("bay scan: unknown direction of opening");
        return;
    }
    // Collection: the groups of seeds in the column-major order of their
    // first cells, as a sweep over the whole grid would meet them. A record
    // depends only on its group's cells, so the order of the fill is free.
    // Every seed takes the fill colour in the grid; with clean-up that is
    // the 0 it was (only seed codes found in the grid actually change).
    std::sort(seeds.begin(), seeds.end(), columnMajorBefore);
    const int color = cleanUp ? 0 : dir.fillColor;
    std::vector<Point> stack;
    for (const Point first : seeds) {
        if (board(first.x, first.y) != Board::SEED)
            continue;
        TrapRecord record;
        board(first.x, first.y) = Board::WALL;
        stack.push_back(first);
        while (!stack.empty()) {
            const Point p = stack.back();
            stack.pop_back();
            record.add(p.x, p.y);
            grid[p.x][p.y] = color;
            for (const auto& n : NEIGHBOURS) {
                std::uint8_t& cell = board(p.x + n[0], p.y + n[1]);
                if (cell != Board::SEED)
                    continue;
                cell = Board::WALL;
                stack.push_back({p.x + n[0], p.y + n[1]});
            }
        }
        if (record.n() > minCells)
            results.push_back(record);
    }
}

TrapRecord& BayScan::fill(RecognitionGrid& grid, int x, int y, int color, TrapRecord& counter)
{
    if (!inGrid(x, y))
        return counter;
    std::vector<Point> stack{{x, y}};
    grid[x][y] = color;
    counter.add(x, y);
    while (!stack.empty()) {
        const Point p = stack.back();
        stack.pop_back();
        for (const auto& n : NEIGHBOURS) {
            const int nx = p.x + n[0];
            const int ny = p.y + n[1];
            if (!inGrid(nx, ny) || grid[nx][ny] != 4)
                continue;
            grid[nx][ny] = color;
            counter.add(nx, ny);
            stack.push_back({nx, ny});
        }
    }
    return counter;
}
