#include "recognizer/BayScan.h"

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

constexpr int LAST_X = GRID_COLUMNS - 1;
constexpr int LAST_Y = GRID_ROWS - 1;

struct Point {
    int x, y;
};

class Walker {
public:
    Walker(RecognitionGrid& g, const BayScan::Direction& d) : g_(g), d_(d) {}

    void seedFrom(Point s) {
        if (cell(s) != 0) return;
        const Point p0 = advance(s);
        if (onBorderOf(p0, d_.dx, d_.dy)) return;
        const Point a = walk(p0, d_.l1x, d_.l1y);
        const Point b = walk(p0, -d_.l1x, -d_.l1y);
        if (!inside(a) || !inside(b)) return;
        const Point seed = depth(b) > depth(a) ? b : a;
        g_[seed.x][seed.y] = 4;
    }

private:
    int cell(Point p) const { return g_[p.x][p.y]; }
    bool empty(int x, int y) const { return inGrid(x, y) && g_[x][y] == 0; }

    // A step is allowed onto an empty cell of the grid; a diagonal step also
    // needs one of the two cells beside the corner empty.
    bool allowed(Point p, int dx, int dy) const {
        if (!empty(p.x + dx, p.y + dy)) return false;
        if (dx != 0 && dy != 0) return empty(p.x + dx, p.y) || empty(p.x, p.y + dy);
        return true;
    }

    Point advance(Point p) const {
        while (allowed(p, d_.dx, d_.dy)) p = {p.x + d_.dx, p.y + d_.dy};
        return p;
    }

    Point leg(Point p, int lx, int ly) const {
        while (allowed(p, lx, ly)) p = advance({p.x + lx, p.y + ly});
        return p;
    }

    // A leg in (lx, ly), and then, if the walk may go on, one back the other way.
    Point walk(Point p0, int lx, int ly) const {
        const Point p = leg(p0, lx, ly);
        if (!mayGoOn(p, lx, ly)) return p;
        return leg(p, -lx, -ly);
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

    RecognitionGrid& g_;
    const BayScan::Direction& d_;
};

}  // namespace

void BayScan::run(RecognitionGrid& grid, const Direction& dir, TrapList& results, bool cleanUp, int minCells) {
    Walker walker(grid, dir);
    // Start cells: the row the opening faces, then the column it faces.
    if (dir.dy != 0) {
        const int y = dir.dy < 0 ? LAST_Y : 0;
        for (int x = 1; x <= LAST_X - 1; ++x) walker.seedFrom({x, y});
    }
    if (dir.dx != 0) {
        const int x = dir.dx < 0 ? LAST_X : 0;
        for (int y = 1; y <= LAST_Y - 1; ++y) walker.seedFrom({x, y});
    }
    const int color = cleanUp ? 0 : dir.fillColor;
    for (int x = 0; x <= LAST_X; ++x) {
        for (int y = 0; y <= LAST_Y; ++y) {
            if (grid[x][y] != 4) continue;
            TrapRecord record;
            fill(grid, x, y, color, record);
            if (record.n() > minCells) results.push_back(record);
        }
    }
}

TrapRecord& BayScan::fill(RecognitionGrid& grid, int x, int y, int color, TrapRecord& counter) {
    static constexpr int NEIGHBOURS[8][2] = {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}};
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
