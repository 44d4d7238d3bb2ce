#include "recognizer/RecognizerLog.h"
#include "recognizer/Vecl.h"

#include <string>
#include <vector>

namespace {

struct Cell {
    int x, y;
};

constexpr int NEIGHBOURS[8][2] = {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}};

// Marks with 2 every empty cell that has ink among its up to eight neighbours.
void markDilation(RecognitionGrid& g) {
    for (int x = 0; x < GRID_COLUMNS; ++x) {
        for (int y = 0; y < GRID_ROWS; ++y) {
            if (g[x][y] != 0) continue;
            for (const auto& n : NEIGHBOURS) {
                const int nx = x + n[0];
                const int ny = y + n[1];
                if (inGrid(nx, ny) && g[nx][ny] == 1) {
                    g[x][y] = 2;
                    break;
                }
            }
        }
    }
}

// One dilation pass on `source`; the cells it marked become ink in each of `targets`.
void dilate(RecognitionGrid& source, std::initializer_list<RecognitionGrid*> targets) {
    markDilation(source);
    for (int x = 0; x < GRID_COLUMNS; ++x) {
        for (int y = 0; y < GRID_ROWS; ++y) {
            if (source[x][y] != 2) continue;
            for (RecognitionGrid* t : targets) (*t)[x][y] = 1;
        }
    }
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
    mV31 = *raw;
    mV32 = *raw;
    mV33 = *raw;
    dilate(mV33, {&mV31, &mV32, &mV33});
    dilate(mV33, {&mV32, &mV33});
    dilate(mV33, {&mV32, &mV33});
    dilate(mV33, {&mV33});
    cl(mV31);
    cl(mV32);
    cl(mV33);
    for (int x = 1; x <= GRID_COLUMNS - 2; ++x) {
        for (int y = 1; y <= GRID_ROWS - 2; ++y) {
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
    // Flood from every empty border cell through empty cells; the set of
    // cells reached is the outside, whatever the order of the visits.
    std::vector<Cell> stack;
    auto seed = [&](int x, int y) {
        if (area[x][y] != 0) return;
        area[x][y] = 2;
        stack.push_back({x, y});
    };
    for (int x = 0; x < GRID_COLUMNS; ++x) {
        seed(x, 0);
        seed(x, GRID_ROWS - 1);
    }
    for (int y = 1; y < GRID_ROWS - 1; ++y) {
        seed(0, y);
        seed(GRID_COLUMNS - 1, y);
    }
    while (!stack.empty()) {
        const Cell c = stack.back();
        stack.pop_back();
        for (const auto& n : NEIGHBOURS) {
            const int nx = c.x + n[0];
            const int ny = c.y + n[1];
            if (inGrid(nx, ny)) seed(nx, ny);
        }
    }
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
