#pragma once

#include <array>

// The recognizer's raster: 32 columns of 48 cells, addressed [x][y] with x to
// the right and y downwards. Scans visit x in the outer loop; tie-breaks and
// the order of records depend on that.
constexpr int GRID_COLUMNS = 32; // columns of every RecognitionGrid
constexpr int GRID_ROWS = 48;    // rows of every RecognitionGrid

using RecognitionGrid = std::array<std::array<int, GRID_ROWS>, GRID_COLUMNS>;

// Values a grid cell holds.
struct GridCellCode {
    static constexpr int EMPTY = 0;   // empty
    static constexpr int INK = 1;     // ink (in a dilated grid: ink after dilation)
    static constexpr int OUTSIDE = 2; // outside background / cell just thickened / fill of top-ish bay scans
    static constexpr int HOLE = 3;    // hole cell / fill of bottom-ish bay scans
    static constexpr int SEED = 4;    // bay seed, only while a bay scan runs
};

inline bool inGrid(int x, int y)
{
    return x >= 0 && x < GRID_COLUMNS && y >= 0 && y < GRID_ROWS;
}
