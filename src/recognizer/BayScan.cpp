#include "recognizer/BayScan.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

const BayScan::Direction BayScan::BOTTOM{0, -1, -1, 0, 3};
const BayScan::Direction BayScan::TOP{0, 1, -1, 0, 2};
const BayScan::Direction BayScan::RIGHT{-1, 0, 0, -1, 3};
const BayScan::Direction BayScan::LEFT{1, 0, 0, -1, 2};
const BayScan::Direction BayScan::RIGHT_BOTTOM{-1, -1, -1, 1, 3};
const BayScan::Direction BayScan::RIGHT_TOP{-1, 1, -1, -1, 2};
const BayScan::Direction BayScan::LEFT_BOTTOM{1, -1, -1, -1, 3};
const BayScan::Direction BayScan::LEFT_TOP{1, 1, 1, -1, 2};

namespace {

// The eight neighbours of a cell, in the order the fills look at them.
constexpr int NEIGHBOURS[8][2] = {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}};

constexpr int LAST_X = GRID_COLUMNS - 1;
constexpr int LAST_Y = GRID_ROWS - 1;

struct Point {
    int x, y;
};

// The grid as the walks see it: passable (0) or wall (anything else), in
// bytes, framed by a wall on every side so that no step needs a bounds check
// (a cell outside the grid counts as a wall, as the rules say). Column-major
// like the grid. Seeds are written here only; the grid itself is touched
// only when a seed has to keep a colour other than 0.
class Board {
public:
    static constexpr int COLUMN = GRID_ROWS + 2;  // cells per framed column
    static constexpr std::uint8_t PASSABLE = 0;   // an empty cell
    static constexpr std::uint8_t WALL = 1;       // ink, any mark, the frame (a bool of "not empty")
    static constexpr std::uint8_t SEED = 2;       // a seed of this scan, not yet collected

    // Takes the grid's walls; the cells that already hold a seed code go to
    // `seeds` (the collection phase gathers them with this scan's own).
    Board(const RecognitionGrid& g, std::vector<Point>& seeds) {
        cells_.fill(WALL);
        int seedCodes = 0;
        for (int x = 0; x <= LAST_X; ++x) {
            std::uint8_t* column = &cells_[index(x, 0)];
            const int* source = g[x].data();
            for (int y = 0; y <= LAST_Y; ++y) {
                column[y] = static_cast<std::uint8_t>(source[y] != GridCellCode::EMPTY);
                seedCodes += source[y] == GridCellCode::SEED;
            }
        }
        if (seedCodes == 0) return;
        for (int x = 0; x <= LAST_X; ++x)
            for (int y = 0; y <= LAST_Y; ++y)
                if (g[x][y] == GridCellCode::SEED) {
                    cells_[index(x, y)] = SEED;
                    seeds.push_back({x, y});
                }
    }

    static constexpr int CELLS = (GRID_COLUMNS + 2) * COLUMN;  // cells, frame included

    static int index(int x, int y) { return (x + 1) * COLUMN + (y + 1); }
    std::uint8_t at(int i) const { return cells_[i]; }
    std::uint8_t& operator()(int x, int y) { return cells_[index(x, y)]; }

private:
    std::array<std::uint8_t, CELLS> cells_;
};

// The walks of one scan. Where an advance or a leg ends depends only on the
// cell it starts from and on the board, so each end found is remembered for
// every cell passed on the way; a new seed changes the board and starts a
// new generation, which forgets them all. Each cell is then walked through
// about once per generation instead of once per start cell.
class Walker {
public:
    Walker(Board& b, const BayScan::Direction& d, std::vector<Point>& seeds)
        : b_(b),
          d_(d),
          seeds_(seeds),
          depthStep_(offset(d.dx, d.dy)),
          sideStep_{offset(d.l1x, d.l1y), offset(-d.l1x, -d.l1y)} {
        for (Memo& m : memo_) m.generation.fill(0);
    }

    void seedFrom(Point s) {
        const int start = Board::index(s.x, s.y);
        if (b_.at(start) != Board::PASSABLE) return;
        const Point p0 = pointOf(advance(start));
        if (onBorderOf(p0, d_.dx, d_.dy)) return;
        // Walk B is not needed when walk A already ends outside the inside.
        const Point a = walk(p0, FIRST);
        if (!inside(a)) return;
        const Point b = walk(p0, SECOND);
        if (!inside(b)) return;
        const Point seed = depth(b) > depth(a) ? b : a;
        b_(seed.x, seed.y) = Board::SEED;
        seeds_.push_back(seed);
        ++generation_;
    }

private:
    // What is remembered: where advancing ends (ADVANCE) and where a leg in
    // L1 (FIRST) or in L2 = -L1 (SECOND) ends, per board cell.
    enum Kind { FIRST = 0, SECOND = 1, ADVANCE = 2 };
    struct Memo {
        std::array<std::uint8_t, Board::CELLS> generation;  // generation the end was found in; 0 never
        std::array<std::int16_t, Board::CELLS> end;         // board index where the walk ends
    };

    static int offset(int dx, int dy) { return dx * Board::COLUMN + dy; }
    static Point pointOf(int i) { return {i / Board::COLUMN - 1, i % Board::COLUMN - 1}; }

    // A step is allowed onto an empty cell of the grid; a diagonal step also
    // needs one of the two cells beside the corner empty.
    bool allowed(int i, int dx, int dy) const {
        if (b_.at(i + offset(dx, dy)) != Board::PASSABLE) return false;
        if (dx != 0 && dy != 0)
            return b_.at(i + offset(dx, 0)) == Board::PASSABLE || b_.at(i + offset(0, dy)) == Board::PASSABLE;
        return true;
    }

    // Follows `next` from cell i until a cell whose end is known or from
    // which `next` has nowhere to go, and files the end for every cell passed.
    template <typename Next>
    int follow(Kind kind, int i, Next next) {
        Memo& m = memo_[kind];
        std::array<std::int16_t, 2 * (GRID_COLUMNS + GRID_ROWS)> passed;
        std::size_t n = 0;
        int end;
        for (;;) {
            if (m.generation[i] == generation_) {
                end = m.end[i];
                break;
            }
            const int to = next(i);
            if (to < 0) {
                end = i;
                break;
            }
            passed[n++] = static_cast<std::int16_t>(i);
            i = to;
        }
        m.generation[i] = generation_;
        m.end[i] = static_cast<std::int16_t>(end);
        for (std::size_t k = 0; k < n; ++k) {
            m.generation[passed[k]] = generation_;
            m.end[passed[k]] = static_cast<std::int16_t>(end);
        }
        return end;
    }

    // Steps in D as long as the step is allowed.
    int advance(int i) {
        return follow(ADVANCE, i, [this](int c) { return allowed(c, d_.dx, d_.dy) ? c + depthStep_ : -1; });
    }

    // As long as a step sideways is allowed, takes it and advances.
    int leg(int i, Kind side) {
        const int lx = side == FIRST ? d_.l1x : -d_.l1x;
        const int ly = side == FIRST ? d_.l1y : -d_.l1y;
        return follow(side, i, [&](int c) { return allowed(c, lx, ly) ? advance(c + sideStep_[side]) : -1; });
    }

    // A leg to one side, and then, if the walk may go on, one back the other way.
    Point walk(Point p0, Kind side) {
        const Point p = pointOf(leg(Board::index(p0.x, p0.y), side));
        const int lx = side == FIRST ? d_.l1x : -d_.l1x;
        const int ly = side == FIRST ? d_.l1y : -d_.l1y;
        if (!mayGoOn(p, lx, ly)) return p;
        return pointOf(leg(Board::index(p.x, p.y), side == FIRST ? SECOND : FIRST));
    }

    // The point lies on a border that (dx, dy) points to.
    static bool onBorderOf(Point p, int dx, int dy) {
        return (dx < 0 && p.x == 0) || (dx > 0 && p.x == LAST_X) || (dy < 0 && p.y == 0) ||
               (dy > 0 && p.y == LAST_Y);
    }

    static bool inside(Point p) { return p.x >= 1 && p.x <= LAST_X - 1 && p.y >= 1 && p.y <= LAST_Y - 1; }

    bool diagonal() const { return d_.dx != 0 && d_.dy != 0; }

    bool mayGoOn(Point p, int lx, int ly) const {
        if (diagonal()) return inside(p);
        return !onBorderOf(p, lx, ly) && !onBorderOf(p, d_.dx, d_.dy);
    }

    // Grows with distance from the opening.
    int depth(Point p) const { return p.x * d_.dx + p.y * d_.dy; }

    Board& b_;
    const BayScan::Direction& d_;
    std::vector<Point>& seeds_;
    const int depthStep_;                // board offset of a step in D
    const std::array<int, 2> sideStep_;  // board offsets of a step in L1 and in L2
    std::uint8_t generation_ = 1;        // at most one seed per start cell: never wraps
    std::array<Memo, 3> memo_;
};

// Column-major order of cells, the order in which the rules visit them.
bool columnMajorBefore(const Point& a, const Point& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; }

}  // namespace

void BayScan::run(RecognitionGrid& grid, const Direction& dir, TrapList& results, bool cleanUp, int minCells) {
    // At most one seed per start cell, plus any seed codes already in the grid.
    std::vector<Point> seeds;
    seeds.reserve(2 * (GRID_COLUMNS + GRID_ROWS));
    Board board(grid, seeds);
    Walker walker(board, dir, seeds);
    // Start cells: the row the opening faces, then the column it faces.
    if (dir.dy != 0) {
        const int y = dir.dy < 0 ? LAST_Y : 0;
        for (int x = 1; x <= LAST_X - 1; ++x) walker.seedFrom({x, y});
    }
    if (dir.dx != 0) {
        const int x = dir.dx < 0 ? LAST_X : 0;
        for (int y = 1; y <= LAST_Y - 1; ++y) walker.seedFrom({x, y});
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
        if (board(first.x, first.y) != Board::SEED) continue;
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
                if (cell != Board::SEED) continue;
                cell = Board::WALL;
                stack.push_back({p.x + n[0], p.y + n[1]});
            }
        }
        if (record.n() > minCells) results.push_back(record);
    }
}

TrapRecord& BayScan::fill(RecognitionGrid& grid, int x, int y, int color, TrapRecord& counter) {
    if (!inGrid(x, y)) return counter;
    std::vector<Point> stack{{x, y}};
    grid[x][y] = color;
    counter.add(x, y);
    while (!stack.empty()) {
        const Point p = stack.back();
        stack.pop_back();
        for (const auto& n : NEIGHBOURS) {
            const int nx = p.x + n[0];
            const int ny = p.y + n[1];
            if (!inGrid(nx, ny) || grid[nx][ny] != 4) continue;
            grid[nx][ny] = color;
            counter.add(nx, ny);
            stack.push_back({nx, ny});
        }
    }
    return counter;
}
