#include "recognizer/RecognizerLog.h"
#include "recognizer/Vecl.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

namespace {

// Number to int by truncation towards zero. Not-a-number and infinities give
// 0 and values beyond the int range are held at its ends, where a plain cast
// would be undefined.
int toInt(double v)
{
    if (!std::isfinite(v))
        return 0;
    if (v >= 2147483647.0)
        return std::numeric_limits<int>::max();
    if (v <= -2147483648.0)
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// A scaled point (grid units, before the offsets).
struct Scaled {
    double x;
    double y;
};

// How one slot's board pixels become grid units.
struct Mapping {
    double minX = 0;
    double minY = 0;
    double s = 0;            // uniform scale
    int offX = 0;            // columns added to centre the character
    int offY = 0;            // rows added to centre the character
    bool coincident = false; // every point at one place: all map to cell (0, 0)
};

// Scaled points are kept within one cell of the grid so that a point far
// outside the area's box (which the board never sends) cannot make a line
// walk for ever; points inside the box are never affected.
constexpr double SCALED_MIN = -1.0;
constexpr double SCALED_MAX_X = GRID_COLUMNS;
constexpr double SCALED_MAX_Y = GRID_ROWS;

} // namespace

namespace {

class SlotRasteriser {
public:
    SlotRasteriser(Vecl& v, RecognitionSlot& slot, RecognitionGrid& grid) : v_(v), slot_(slot), grid_(grid) {}

    void run()
    {
        if (!std::isfinite(slot_.minX) || !std::isfinite(slot_.minY) || !std::isfinite(slot_.maxX) ||
            !std::isfinite(slot_.maxY)) {
            RecognizerLog::write("area box is not finite; character left blank");
            return;
        }
        makeMapping();
        for (const Stroke& stroke : slot_.strokes)
            drawStroke(stroke);
    }

private:
    void makeMapping()
    {
        const double w = slot_.maxX - slot_.minX;
        const double h = slot_.maxY - slot_.minY;
        m_.minX = slot_.minX;
        m_.minY = slot_.minY;
        if (w == 0 && h == 0) {
            // Both scales would be infinite and every mapped coordinate
            // not-a-number, which the conversion to a cell turns into 0.
            m_.coincident = true;
            return;
        }
        // A zero extent makes its scale infinite, so the other axis decides.
        const double inf = std::numeric_limits<double>::infinity();
        const double sx = w == 0 ? inf : (v_.mV1 - 1) / w;
        const double sy = h == 0 ? inf : (v_.mV2 - 1) / h;
        if (sx < sy) {
            m_.s = sx;
            m_.offY = toInt(((v_.mV2 - 1) - m_.s * h) / 2);
            m_.offX = 0;
        } else {
            m_.s = sy;
            m_.offX = toInt(((v_.mV1 - 1) - m_.s * w) / 2);
            m_.offY = 0;
        }
    }

    // The scaled point of (x, y); false for a point that cannot be placed.
    bool scale(double x, double y, Scaled& q) const
    {
        if (!std::isfinite(x) || !std::isfinite(y)) {
            RecognizerLog::write("stroke point is not finite; dropped");
            return false;
        }
        if (m_.coincident) {
            q = {0, 0};
            return true;
        }
        q = {(x - m_.minX) * m_.s, (y - m_.minY) * m_.s};
        if (!std::isfinite(q.x) || !std::isfinite(q.y)) {
            RecognizerLog::write("stroke point scales beyond range; dropped");
            return false;
        }
        if (q.x < SCALED_MIN || q.x > SCALED_MAX_X || q.y < SCALED_MIN || q.y > SCALED_MAX_Y) {
            RecognizerLog::write("stroke point outside its area; held at the grid's edge");
            q.x = q.x < SCALED_MIN ? SCALED_MIN : q.x > SCALED_MAX_X ? SCALED_MAX_X : q.x;
            q.y = q.y < SCALED_MIN ? SCALED_MIN : q.y > SCALED_MAX_Y ? SCALED_MAX_Y : q.y;
        }
        return true;
    }

    // Sets the cell of the scaled position (ux, uy); returns the cell.
    void setCell(double ux, double uy, int& cx, int& cy)
    {
        cx = toInt(ux) + m_.offX;
        cy = toInt(uy) + m_.offY;
        if (!inGrid(cx, cy)) {
            RecognizerLog::write("cell (" + std::to_string(cx) + ", " + std::to_string(cy) +
                                 ") outside the grid; clamped");
            cx = cx < 0 ? 0 : cx >= GRID_COLUMNS ? GRID_COLUMNS - 1 : cx;
            cy = cy < 0 ? 0 : cy >= GRID_ROWS ? GRID_ROWS - 1 : cy;
        }
        grid_[static_cast<std::size_t>(cx)][static_cast<std::size_t>(cy)] = 1;
    }

    void setCell(double ux, double uy)
    {
        int cx, cy;
        setCell(ux, uy, cx, cy);
    }

    void addToBox(int cx, int cy)
    {
        RasterBox& b = slot_.box;
        if (cx < b.x0)
            b.x0 = cx;
        if (cx > b.x1)
            b.x1 = cx;
        if (cy < b.y0)
            b.y0 = cy;
        if (cy > b.y1)
            b.y1 = cy;
        if (cy <= v_.mV3) {
            if (cx > b.xt)
                b.xt = cx;
        } else {
            if (cx < b.xb0)
                b.xb0 = cx;
            if (cx > b.xb1)
                b.xb1 = cx;
        }
    }

    void placePoint(const Scaled& q)
    {
        int cx, cy;
        setCell(q.x, q.y, cx, cy);
        addToBox(cx, cy);
    }

    // The cells strictly between p and q, one per step along the longer axis.
    void drawLine(const Scaled& p, const Scaled& q)
    {
        const double dx = q.x - p.x;
        const double dy = q.y - p.y;
        const double adx = std::fabs(dx);
        const double ady = std::fabs(dy);
        double ux = p.x;
        double uy = p.y;
        if (adx > ady && adx > 1) {
            while (std::fabs(q.x - ux) > 1) {
                ux = dx < 0 ? ux - 1 : ux + 1;
                uy = uy + dy / adx;
                setCell(ux, uy);
            }
        } else if (ady > 1) {
            while (std::fabs(q.y - uy) > 1) {
                uy = dy < 0 ? uy - 1 : uy + 1;
                ux = ux + dx / ady;
                setCell(ux, uy);
            }
        }
    }

    void drawStroke(const Stroke& stroke)
    {
        const std::size_t points = stroke.size() / 2;
        Scaled p{};
        bool started = false;
        // Curvature state: previous step, its length and the last three
        // prediction errors (e1 the most recent).
        Scaled dPrev{0, 0};
        double lPrev = 0;
        Scaled e1{0, 0}, e2{0, 0}, e3{0, 0};
        int k = 0; // index of the current point among the stroke's placed points
        for (std::size_t i = 0; i < points; ++i) {
            Scaled q;
            if (!scale(stroke[2 * i], stroke[2 * i + 1], q))
                continue;
            if (!started) {
                placePoint(q);
                p = q;
                started = true;
                continue;
            }
            ++k;
            if (!m_.coincident)
                drawLine(p, q);
            placePoint(q);
            if (!m_.coincident) {
                const Scaled d{q.x - p.x, q.y - p.y};
                const double len = std::sqrt(d.x * d.x + d.y * d.y);
                const double r = lPrev == 0 ? 0 : len / lPrev;
                const Scaled e{p.x + dPrev.x * r - q.x, p.y + dPrev.y * r - q.y};
                if (k >= 5) {
                    const Scaled mean{(e3.x + e2.x + e1.x + e.x) / 4, (e3.y + e2.y + e1.y + e.y) / 4};
                    const double size = std::sqrt(mean.x * mean.x + mean.y * mean.y);
                    if (size > 0.01)
                        slot_.curvature += size;
                }
                e3 = e2;
                e2 = e1;
                e1 = e;
                dPrev = d;
                lPrev = len;
            }
            p = q;
        }
    }

    Vecl& v_;
    RecognitionSlot& slot_;
    RecognitionGrid& grid_;
    Mapping m_;
};

// How many of the indices 0, 1, 2, ... lie below `bound`, at most `cells`.
int cellsBelow(double bound, int cells)
{
    int n = 0;
    while (n < cells && n < bound)
        ++n;
    return n;
}

} // namespace

void Vecl::mc()
{
    for (RecognitionSlot& s : mSlots) {
        s.ink = 0;
        s.box = RasterBox{};
    }
    for (int area = 1; area <= 3; ++area) {
        SlotRasteriser(*this, *slot(area), *grid(area)).run();
    }
    // The ink cells of each raw grid, over mV1 columns of mV2 rows.
    const int columns = cellsBelow(mV1, GRID_COLUMNS);
    const int rows = cellsBelow(mV2, GRID_ROWS);
    for (int k = 1; k <= 3; ++k) {
        const RecognitionGrid& g = *grid(k);
        int ink = 0;
        for (int x = 0; x < columns; ++x)
            for (int y = 0; y < rows; ++y)
                ink += g[x][y] == 1;
        mSlots[static_cast<std::size_t>(k - 1)].ink += ink;
    }
}
