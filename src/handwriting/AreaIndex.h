#pragma once

#include "recognizer/AreaRecord.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

// Finds the first area whose padded box holds a point without looking at
// every area: a grid of square cells, each listing the areas whose boxes
// meet it. A box too large for the grid (more than MAX_CELLS cells, or far
// out) is kept in a short list that every search looks at. A few areas (a
// written answer) are simply looked at one by one; the grid is built once
// there are more than GRID_FROM.
//
// "First" is by rank, the area's place in the order of the list (see
// StrokeRecorder), so the list itself may be kept in any order. The index
// mirrors the positions of its owner's list: every change of that list, an
// area added, removed or moved, its box or rank changed, is told to it.
class AreaIndex {
public:
    static constexpr std::size_t NONE = std::numeric_limits<std::size_t>::max();
    static constexpr double CELL = 64;             // cell side, board pixels: about half a written digit
    static constexpr std::int64_t MAX_CELLS = 256; // cells a box may cover in the grid
    static constexpr double GRID_LIMIT = 1 << 30;  // cells from the origin the grid reaches, each way
    static constexpr std::size_t GRID_FROM = 32;   // areas that are looked at one by one

    // An area's place in the order: by edge, then by tie.
    struct Rank {
        double edge = 0;       // the left edge, or infinity while the area belongs to the open stroke
        std::uint64_t tie = 0; // unique; among equal edges the later placed area has the larger one
        bool operator<(const Rank& other) const { return edge < other.edge || (edge == other.edge && tie < other.tie); }
    };

    void clear();
    // An area with this box and rank now stands at `index`; those from there
    // on move one up.
    void insert(std::size_t index, const AreaRecord& area, Rank rank);
    // The area at `index` is gone; those after it move one down.
    void erase(std::size_t index);
    // The area at `index` is gone and the last one takes its position.
    void eraseSwapping(std::size_t index);
    // The area at `from` now stands at `to`, those between moving one place
    // towards `from` (as std::rotate moves them).
    void move(std::size_t from, std::size_t to);
    // The area at `index` has a new box.
    void update(std::size_t index, const AreaRecord& area);
    void setRank(std::size_t index, Rank rank);
    Rank rank(std::size_t index) const { return mEntries[mIdAt[index]].rank; }

    // The position of the lowest-ranked area whose box holds the point,
    // edges included, or NONE.
    std::size_t find(double x, double y) const;

private:
    struct Entry {
        double left = 0, top = 0, right = 0, bottom = 0;
        Rank rank;
        std::size_t index = 0; // the area's position in the list
        bool inGrid = false;
    };
    struct CellRange {
        std::int64_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    };

    static bool cellOf(double x, double y, std::int64_t& cx, std::int64_t& cy);
    static std::uint64_t key(std::int64_t cx, std::int64_t cy);
    // The cells the entry's box covers; false when it is too large for the grid.
    static bool cellsOf(const Entry& entry, CellRange& cells);
    static bool holds(const Entry& entry, double x, double y);

    void enter(std::size_t id);
    void withdraw(std::size_t id);
    void release(std::size_t id);
    static void setBox(Entry& entry, const AreaRecord& area);
    void renumber(std::size_t from, std::size_t to);

    std::vector<Entry> mEntries; // by id; ids of removed areas are reused
    std::vector<std::size_t> mFreeIds;
    std::vector<std::size_t> mIdAt;                                     // the id of the area at each position
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> mCells; // ids by cell
    std::vector<std::size_t> mLarge;                                    // ids of areas kept outside the grid
    bool mGridOn = false;                                               // once more than GRID_FROM areas
};
