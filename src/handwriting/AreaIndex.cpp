/*
 * Keeps each area under a stable id while its position in the owner's list changes: mEntries holds
 * boxes and ranks by id, mIdAt maps positions to ids, and renumber keeps each entry's index
 * pointing back after every insert, erase or move. Grid lists are filled by enter and emptied by
 * withdraw, both idle until the grid is on, so find scans every area or only the point's cell plus
 * mLarge.
 */
#include "handwriting/AreaIndex.h"

#include <algorithm>
#include <cmath>

void AreaIndex::clear()
{
    mEntries.clear();
    mFreeIds.clear();
    mIdAt.clear();
    mCells.clear();
    mLarge.clear();
    mGridOn = false;
}

// Example: x = 130 gives cell 2 and x = -1 gives cell -1; the result is false from GRID_LIMIT
// cells out.
bool AreaIndex::cellOf(double x, double y, std::int64_t& cx, std::int64_t& cy)
{
    const double gx = std::floor(x / CELL), gy = std::floor(y / CELL);
    // Written so that NaN is outside too.
    if (!(std::abs(gx) < GRID_LIMIT && std::abs(gy) < GRID_LIMIT))
        return false;
    cx = static_cast<std::int64_t>(gx);
    cy = static_cast<std::int64_t>(gy);
    return true;
}

// Each cell number keeps its low 32 bits; both lie within ±2^30, so distinct cells never share a
// key.
std::uint64_t AreaIndex::key(std::int64_t cx, std::int64_t cy)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cx)) << 32) | static_cast<std::uint32_t>(cy);
}

// Example: x 10..200 and y 0..63 span cells 0..3 by 0..0, four cells. Corners out of order, a NaN
// corner or more than MAX_CELLS cells fail, and enter then puts the area in mLarge.
bool AreaIndex::cellsOf(const Entry& entry, CellRange& cells)
{
    if (!cellOf(entry.left, entry.top, cells.x0, cells.y0) || !cellOf(entry.right, entry.bottom, cells.x1, cells.y1))
        return false;
    return cells.x0 <= cells.x1 && cells.y0 <= cells.y1 &&
           (cells.x1 - cells.x0 + 1) * (cells.y1 - cells.y0 + 1) <= MAX_CELLS;
}

bool AreaIndex::holds(const Entry& entry, double x, double y)
{
    return entry.left <= x && x <= entry.right && entry.top <= y && y <= entry.bottom;
}

void AreaIndex::enter(std::size_t id)
{
    if (!mGridOn)
        return;
    Entry& entry = mEntries[id];
    CellRange cells;
    entry.inGrid = cellsOf(entry, cells);
    if (!entry.inGrid) {
        mLarge.push_back(id);
        return;
    }
    for (std::int64_t cx = cells.x0; cx <= cells.x1; ++cx)
        for (std::int64_t cy = cells.y0; cy <= cells.y1; ++cy)
            mCells[key(cx, cy)].push_back(id);
}

// Recomputes the cells from the stored box, so it must run before the box changes, as update does.
// take swaps in the last id, which is fine because find goes by rank, not by order in a cell;
// empty cells are erased.
void AreaIndex::withdraw(std::size_t id)
{
    if (!mGridOn)
        return;
    auto take = [id](std::vector<std::size_t>& ids) {
        auto it = std::find(ids.begin(), ids.end(), id);
        if (it != ids.end()) {
            *it = ids.back();
            ids.pop_back();
        }
    };
    const Entry& entry = mEntries[id];
    CellRange cells;
    if (!entry.inGrid) {
        take(mLarge);
        return;
    }
    cellsOf(entry, cells);
    for (std::int64_t cx = cells.x0; cx <= cells.x1; ++cx)
        for (std::int64_t cy = cells.y0; cy <= cells.y1; ++cy) {
            auto cell = mCells.find(key(cx, cy));
            if (cell == mCells.end())
                continue;
            take(cell->second);
            if (cell->second.empty())
                mCells.erase(cell);
        }
}

void AreaIndex::setBox(Entry& entry, const AreaRecord& area)
{
    entry.left = area.topLeftX;
    entry.top = area.topLeftY;
    entry.right = area.bottomRightX;
    entry.bottom = area.bottomRightY;
}

void AreaIndex::release(std::size_t id)
{
    withdraw(id);
    mFreeIds.push_back(id);
}

// Stops at mIdAt.size(), so eraseSwapping of the last position renumbers nothing.
void AreaIndex::renumber(std::size_t from, std::size_t to)
{
    for (std::size_t i = from; i < to && i < mIdAt.size(); ++i)
        mEntries[mIdAt[i]].index = i;
}

// The grid turns on with the 33rd area and stays on until clear, even if areas are erased later.
// The new area's enter was idle at that point, so the loop enters it exactly once.
void AreaIndex::insert(std::size_t index, const AreaRecord& area, Rank rank)
{
    std::size_t id = mEntries.size();
    if (mFreeIds.empty()) {
        mEntries.emplace_back();
    } else {
        id = mFreeIds.back();
        mFreeIds.pop_back();
    }
    mEntries[id].rank = rank;
    setBox(mEntries[id], area);
    enter(id);
    mIdAt.insert(mIdAt.begin() + static_cast<std::ptrdiff_t>(index), id);
    renumber(index, mIdAt.size());
    if (!mGridOn && mIdAt.size() > GRID_FROM) {
        mGridOn = true;
        for (std::size_t each : mIdAt)
            enter(each);
    }
}

void AreaIndex::erase(std::size_t index)
{
    release(mIdAt[index]);
    mIdAt.erase(mIdAt.begin() + static_cast<std::ptrdiff_t>(index));
    renumber(index, mIdAt.size());
}

void AreaIndex::eraseSwapping(std::size_t index)
{
    release(mIdAt[index]);
    mIdAt[index] = mIdAt.back();
    mIdAt.pop_back();
    renumber(index, index + 1);
}

// Example: from 5 to 2 rotates positions 2..5, the area at 5 landing at 2 and those at 2..4 moving
// to 3..5.
void AreaIndex::move(std::size_t from, std::size_t to)
{
    const auto at = [this](std::size_t i) { return mIdAt.begin() + static_cast<std::ptrdiff_t>(i); };
    if (to < from)
        std::rotate(at(to), at(from), at(from + 1));
    else if (from < to)
        std::rotate(at(from), at(from + 1), at(to + 1));
    renumber(std::min(from, to), std::max(from, to) + 1);
}

void AreaIndex::update(std::size_t index, const AreaRecord& area)
{
    const std::size_t id = mIdAt[index];
    withdraw(id);
    setBox(mEntries[id], area);
    enter(id);
}

void AreaIndex::setRank(std::size_t index, Rank rank)
{
    mEntries[mIdAt[index]].rank = rank;
}

// Rank is checked before the box to reject most entries cheaply. In grid mode a box holding the
// point, edges included, covers the point's cell, so that cell and mLarge suffice.
std::size_t AreaIndex::find(double x, double y) const
{
    const Entry* first = nullptr;
    auto consider = [&](std::size_t id) {
        const Entry& entry = mEntries[id];
        if ((!first || entry.rank < first->rank) && holds(entry, x, y))
            first = &entry;
    };
    if (!mGridOn) {
        for (std::size_t id : mIdAt)
            consider(id);
        return first ? first->index : NONE;
    }
    std::int64_t cx = 0, cy = 0;
    if (cellOf(x, y, cx, cy)) {
        const auto cell = mCells.find(key(cx, cy));
        if (cell != mCells.end())
            for (std::size_t id : cell->second)
                consider(id);
    }
    for (std::size_t id : mLarge)
        consider(id);
    return first ? first->index : NONE;
}
