#include "recognizer/Vecl.h"

#include <limits>
#include <vector>

namespace {

// Ink at (x, y); cells outside the grid hold none.
bool inkAt(const RecognitionGrid& g, int x, int y)
{
    return inGrid(x, y) && g[x][y] == 1;
}

// Columns X0..X1 that hold ink in rows firstRow..lastRow, as a share of the
// grid's width (absolute) or of the box's width.
double bandShare(const Vecl& v, const RecognitionSlot& s, const RecognitionGrid& g, int firstRow, int lastRow,
                 bool absolute)
{
    int count = 0;
    for (int x = s.box.x0; x <= s.box.x1; ++x) {
        for (int y = firstRow; y <= lastRow; ++y) {
            if (inkAt(g, x, y)) {
                ++count;
                break;
            }
        }
    }
    const double denominator = absolute ? v.mV1 : static_cast<double>(s.box.x1 - s.box.x0 + 1);
    // A box of no width has no share: not-a-number, above no maxValue.
    return denominator == 0 ? std::numeric_limits<double>::quiet_NaN() : count / denominator;
}

// The top edge of a slot, read column by column from left to right.
struct TopProfile {
    bool wideEnough = false;       // X1 - X0 is at least 16
    int rises = 0;                 // columns higher than the column before them
    int descents = 0;              // columns exactly one row lower than the column before them
    int emptyColumns = 0;          // columns without ink in the top 12 rows of the box
    bool descentAfterRise = false; // a descent comes later than the first rise
};

TopProfile topProfile(const RecognitionSlot& s, const RecognitionGrid& g)
{
    TopProfile p;
    if (s.box.x1 - s.box.x0 < 16)
        return p;
    p.wideEnough = true;
    bool inRun = false;
    int previousTop = 0;
    for (int x = s.box.x0; x <= s.box.x1; ++x) {
        int top = -1;
        for (int y = s.box.y0; y <= s.box.y0 + 11; ++y) {
            if (inkAt(g, x, y)) {
                top = y;
                break;
            }
        }
        if (top < 0) {
            ++p.emptyColumns;
            inRun = false;
            continue;
        }
        if (inRun) {
            if (top < previousTop) {
                ++p.rises;
            } else if (top == previousTop + 1) {
                ++p.descents;
                if (p.rises > 0)
                    p.descentAfterRise = true;
            }
        }
        inRun = true;
        previousTop = top;
    }
    return p;
}

} // namespace

bool Vecl::ad(int area, const TrapRecord& trap, bool useOnlyAverage, bool absolutePosition, double minX, double maxX,
              double minY, double maxY) const
{
    double fx, fw, fy, fh;
    if (absolutePosition) {
        fx = 0;
        fw = mV1 - 1;
        fy = 0;
        fh = mV2 - 1;
    } else {
        const RecognitionSlot* s = slot(area);
        if (!s)
            return false;
        fx = s->box.x0;
        fw = static_cast<double>(s->box.x1 - s->box.x0);
        fy = s->box.y0;
        fh = static_cast<double>(s->box.y1 - s->box.y0);
    }
    const double left = fx + fw * minX;
    const double right = fx + fw * maxX;
    const double top = fy + fh * minY;
    const double bottom = fy + fh * maxY;
    if (useOnlyAverage) {
        // A record without cells has no centroid (not-a-number, never in a window).
        if (trap.n() == 0)
            return false;
        const double cx = trap.cx();
        const double cy = trap.cy();
        return left <= cx && cx <= right && top <= cy && cy <= bottom;
    }
    return left <= trap.x0() && trap.x1() <= right && top <= trap.y0() && trap.y1() <= bottom;
}

unsigned Vecl::bf(int area, const TrapList& traps, bool useOnlyAverage, bool absolutePosition, double minX, double maxX,
                  double minY, double maxY) const
{
    unsigned count = 0;
    for (std::size_t i = 0; i < traps.size(); ++i)
        if (ad(area, traps[i], useOnlyAverage, absolutePosition, minX, maxX, minY, maxY))
            ++count;
    return count;
}

bool Vecl::ae(int area, int depth, double maxValue, bool absolute) const
{
    const RecognitionSlot* s = slot(area);
    if (!s)
        return false;
    const int first = s->box.y0;
    return maxValue < bandShare(*this, *s, *grid(area), first, first + depth - 1, absolute);
}

bool Vecl::af(int area, int depth, double maxValue, bool absolute) const
{
    const RecognitionSlot* s = slot(area);
    if (!s)
        return false;
    const int last = s->box.y1;
    return maxValue < bandShare(*this, *s, *grid(area), last - depth, last, absolute);
}

bool Vecl::bb(int area) const
{
    const RecognitionSlot* s = slot(area);
    if (!s)
        return false;
    const TopProfile p = topProfile(*s, *grid(area));
    if (!p.wideEnough || p.rises > 0 || p.emptyColumns > 12)
        return false;
    return p.descents > 5;
}

bool Vecl::bc(int area) const
{
    const RecognitionSlot* s = slot(area);
    if (!s)
        return false;
    const TopProfile p = topProfile(*s, *grid(area));
    if (!p.wideEnough || p.rises > 1 || p.descentAfterRise)
        return false;
    return p.descents > 5;
}
