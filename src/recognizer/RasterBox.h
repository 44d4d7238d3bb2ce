#pragma once

#include <ostream>

// A slot's box in grid cells, taken from the cells of its stroke points only.
// Kept in signed ints so that differences such as xb1 - xb0 of an empty box
// (0 - 100) stay negative instead of wrapping.
struct RasterBox {
    int x0 = 100;  // min x (X0)
    int x1 = 0;    // max x (X1)
    int y0 = 100;  // min y (Y0)
    int y1 = 0;    // max y (Y1)
    int xt = 0;    // max x of the points in the top half, rows 0..23 (XT)
    int xb0 = 100; // min x of the points in the bottom half, rows 24..47 (XB0)
    int xb1 = 0;   // max x of the points in the bottom half (XB1)

    bool operator==(const RasterBox&) const = default;

    friend std::ostream& operator<<(std::ostream& os, const RasterBox& b)
    {
        return os << "{x0 " << b.x0 << ", x1 " << b.x1 << ", y0 " << b.y0 << ", y1 " << b.y1 << ", xt " << b.xt
                  << ", xb0 " << b.xb0 << ", xb1 " << b.xb1 << '}';
    }
};
