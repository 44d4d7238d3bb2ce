#pragma once

#include "recognizer/RecognitionGrid.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

// Test fixtures for recognizer grids: shapes drawn as ASCII art or as
// straight runs of ink. In art, '#' is ink (1), '.' or ' ' empty (0) and a
// digit the cell code it names.
namespace gridart {

// Paints the art with its top-left character at cell (left, top).
inline void paint(RecognitionGrid& g, std::initializer_list<std::string_view> rows, int left = 0, int top = 0)
{
    int y = top;
    for (std::string_view row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            const int x = left + static_cast<int>(i);
            const char c = row[i];
            const int v = c == '#' ? 1 : (c >= '0' && c <= '9') ? c - '0' : 0;
            if (!inGrid(x, y))
                throw std::out_of_range("art outside the grid");
            g[x][y] = v;
        }
        ++y;
    }
}

inline RecognitionGrid fromArt(std::initializer_list<std::string_view> rows, int left = 0, int top = 0)
{
    RecognitionGrid g{};
    paint(g, rows, left, top);
    return g;
}

// Ink on row y from x0 to x1 (inclusive).
inline void row(RecognitionGrid& g, int y, int x0, int x1, int v = 1)
{
    for (int x = x0; x <= x1; ++x)
        g.at(x).at(y) = v;
}

// Ink on column x from y0 to y1 (inclusive).
inline void column(RecognitionGrid& g, int x, int y0, int y1, int v = 1)
{
    for (int y = y0; y <= y1; ++y)
        g.at(x).at(y) = v;
}

// Outline of the rectangle x0..x1 by y0..y1.
inline void outline(RecognitionGrid& g, int x0, int y0, int x1, int y1)
{
    row(g, y0, x0, x1);
    row(g, y1, x0, x1);
    column(g, x0, y0, y1);
    column(g, x1, y0, y1);
}

// The grid as art, one string per row ('#' ink, '.' empty, digits otherwise).
inline std::string toArt(const RecognitionGrid& g)
{
    std::string s;
    for (int y = 0; y < GRID_ROWS; ++y) {
        for (int x = 0; x < GRID_COLUMNS; ++x) {
            const int v = g[x][y];
            s += v == 0 ? '.' : v == 1 ? '#' : static_cast<char>('0' + v % 10);
        }
        s += '\n';
    }
    return s;
}

} // namespace gridart
