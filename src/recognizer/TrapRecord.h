#pragma once

#include <array>
#include <cstddef>
#include <ostream>
#include <vector>

// One connected region of a grid (a bay or a hole): seven ints, filled cell
// by cell by the flood fills. Built by hand in tests as
// TrapRecord{count, sumX, sumY, minX, maxX, minY, maxY}.
struct TrapRecord {
    static constexpr std::size_t N = 0;  // index of the cell count
    static constexpr std::size_t SX = 1; // index of the sum of x
    static constexpr std::size_t SY = 2; // index of the sum of y
    static constexpr std::size_t X0 = 3; // index of min x
    static constexpr std::size_t X1 = 4; // index of max x
    static constexpr std::size_t Y0 = 5; // index of min y
    static constexpr std::size_t Y1 = 6; // index of max y

    std::array<int, 7> f{0, 0, 0, 100, 0, 100, 0}; // the seven fields; fresh = no cell yet

    TrapRecord() = default;
    TrapRecord(int n, int sumX, int sumY, int minX, int maxX, int minY, int maxY)
        : f{n, sumX, sumY, minX, maxX, minY, maxY}
    {
    }

    int& operator[](std::size_t i) { return f[i]; }
    int operator[](std::size_t i) const { return f[i]; }

    int n() const { return f[N]; }
    int x0() const { return f[X0]; }
    int x1() const { return f[X1]; }
    int y0() const { return f[Y0]; }
    int y1() const { return f[Y1]; }
    // Centroid, divided as doubles (not meaningful for a record without cells).
    double cx() const { return static_cast<double>(f[SX]) / static_cast<double>(f[N]); }
    double cy() const { return static_cast<double>(f[SY]) / static_cast<double>(f[N]); }

    // Adds the cell (x, y): count, sums and extremes.
    void add(int x, int y)
    {
        f[N] += 1;
        f[SX] += x;
        f[SY] += y;
        if (x < f[X0])
            f[X0] = x;
        if (x > f[X1])
            f[X1] = x;
        if (y < f[Y0])
            f[Y0] = y;
        if (y > f[Y1])
            f[Y1] = y;
    }

    bool operator==(const TrapRecord&) const = default;

    friend std::ostream& operator<<(std::ostream& os, const TrapRecord& r)
    {
        os << '[';
        for (std::size_t i = 0; i < r.f.size(); ++i)
            os << (i ? ", " : "") << r.f[i];
        return os << ']';
    }
};

// A feature list: records in the order the scan appended them.
using TrapList = std::vector<TrapRecord>;
