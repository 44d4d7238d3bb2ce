/*
 * Records vector drawing calls as segments in fill groups and replays them through Cairo to
 * render, hit-test and measure the drawing. Each drawing call appends segments to the last group
 * (group() creates an unfilled one if there is none), moves the pen and calls changed(), which
 * raises the version, drops the cached bounds and invalidates the owner. beginFill,
 * beginBitmapFill and endFill each open a new group starting with a Move to the pen, so a fill
 * covers only the segments recorded after it began. render fills each group with the even-odd rule
 * and then strokes each line style the group uses, as separate runs. hitTest replays the same
 * paths on a per-thread scratch context, and bounds computes fill and stroke extents lazily,
 * including the extremes of curves.
 */
#include "platform/Graphics.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/BitmapData.h"
#include "platform/DisplayObject.h"
#include "platform/RenderContext.h"

namespace {

// 4/3*(sqrt(2)-1): with handles this fraction of the radius long, a cubic closely follows a
// quarter of a circle or ellipse; drawRoundRect and drawEllipse scale it by each axis radius.
constexpr double kKappa = 0.5522847498307936; // cubic handle length of a quarter circle

enum class Op { Move, Line, Quad, Cubic, Close };

struct Seg {
    Op op;
    double x, y;     // end point
    double c1x, c1y; // first control point
    double c2x, c2y; // second control point (cubic)
    // Indexes Data::lines. Moves always carry -1, and strokePath groups segments by this value.
    int line;        // line style index, -1: not stroked
};

struct LineStyle {
    double thickness;
    std::uint32_t color;
    double alpha;
    cairo_line_cap_t cap;
    cairo_line_join_t join;
    double miter;
};

enum class FillKind { None, Solid, Bitmap };

struct FillStyle {
    FillKind kind = FillKind::None;
    std::uint32_t color = 0;
    double alpha = 1;
    std::shared_ptr<BitmapData> bitmap;
    Matrix matrix;
    bool repeat = true;
    bool smooth = false;
};

struct Group {
    FillStyle fill;
    std::vector<Seg> segs;
};

// An axis-aligned box grown point by point; `any` stays false until the first add, which is how
// bounds() tells an empty drawing from a box at the origin.
struct Extent {
    double l = 0, t = 0, r = 0, b = 0;
    bool any = false;
    void add(double x, double y, double pad = 0)
    {
        if (!any) {
            l = x - pad;
            r = x + pad;
            t = y - pad;
            b = y + pad;
            any = true;
            return;
        }
        l = std::min(l, x - pad);
        r = std::max(r, x + pad);
        t = std::min(t, y - pad);
        b = std::max(b, y + pad);
    }
};

// Extremes of a 1D cubic Bezier with control values p0..p3 on t in (0, 1).
void cubicExtrema(double p0, double p1, double p2, double p3, double out[2], int& n)
{
    n = 0;
    // a, b and c are the derivative of the cubic divided by 3, so its zeros are a*t^2 + b*t + c =
    // 0. Example: 0, 1, 1, 0 gives a = 0, b = -2, c = 1, so the linear branch yields t = 0.5,
    // where cubicAt returns 0.75.
    double a = -p0 + 3 * p1 - 3 * p2 + p3, b = 2 * (p0 - 2 * p1 + p2), c = p1 - p0;
    if (std::abs(a) < 1e-12) {
        if (std::abs(b) > 1e-12) {
            double t = -c / b;
            // Ends are excluded because callers add the endpoints themselves.
            if (t > 0 && t < 1)
                out[n++] = t;
        }
        return;
    }
    double disc = b * b - 4 * a * c;
    // No real root means the curve is monotonic on this axis, and its endpoints already bound it.
    if (disc < 0)
        return;
    double sq = std::sqrt(disc);
    for (double t : {(-b + sq) / (2 * a), (-b - sq) / (2 * a)})
        if (t > 0 && t < 1)
            out[n++] = t;
}

double cubicAt(double p0, double p1, double p2, double p3, double t)
{
    double u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

// The segment's cubic control points (a quad is raised to a cubic).
void asCubic(const Seg& s, double px, double py, double c[4])
{
    if (s.op == Op::Quad) {
        // Degree elevation: each cubic handle lies two thirds of the way from an end to the quad
        // control point. Example: (0,0), control (3,3), end (6,0) gives handles (2,2) and (4,2).
        c[0] = px + 2.0 / 3.0 * (s.c1x - px);
        c[1] = py + 2.0 / 3.0 * (s.c1y - py);
        c[2] = s.x + 2.0 / 3.0 * (s.c1x - s.x);
        c[3] = s.y + 2.0 / 3.0 * (s.c1y - s.y);
    } else {
        c[0] = s.c1x;
        c[1] = s.c1y;
        c[2] = s.c2x;
        c[3] = s.c2y;
    }
}

void addSegExtent(Extent& e, const Seg& s, double px, double py, double pad)
{
    // Control points are not added, so the box is tight: only the ends and the per-axis extremes
    // count. pad grows a square around each point.
    e.add(px, py, pad);
    e.add(s.x, s.y, pad);
    if (s.op == Op::Quad || s.op == Op::Cubic) {
        double c[4];
        asCubic(s, px, py, c);
        double ts[2];
        int n;
        cubicExtrema(px, c[0], c[2], s.x, ts, n);
        for (int i = 0; i < n; ++i)
            e.add(cubicAt(px, c[0], c[2], s.x, ts[i]), cubicAt(py, c[1], c[3], s.y, ts[i]), pad);
        cubicExtrema(py, c[1], c[3], s.y, ts, n);
        for (int i = 0; i < n; ++i)
            e.add(cubicAt(px, c[0], c[2], s.x, ts[i]), cubicAt(py, c[1], c[3], s.y, ts[i]), pad);
    }
}

void pathSeg(cairo_t* cr, const Seg& s, double px, double py)
{
    switch (s.op) {
        case Op::Move:
            cairo_move_to(cr, s.x, s.y);
            break;
        case Op::Line:
            cairo_line_to(cr, s.x, s.y);
            break;
        case Op::Quad:
        case Op::Cubic: {
            double c[4];
            asCubic(s, px, py, c);
            cairo_curve_to(cr, c[0], c[1], c[2], c[3], s.x, s.y);
            break;
        }
        case Op::Close:
            cairo_close_path(cr);
            break;
    }
}

void fillPath(cairo_t* cr, const Group& g)
{
    double px = 0, py = 0;
    // `open` is false at the start and after a Close, and the next drawing segment then first
    // moves to the last pen position, so Cairo has a current point to draw from.
    bool open = false;
    for (const Seg& s : g.segs) {
        if (s.op == Op::Close) {
            cairo_close_path(cr);
            open = false;
            continue;
        }
        if (s.op != Op::Move && !open)
            cairo_move_to(cr, px, py);
        pathSeg(cr, s, px, py);
        open = true;
        px = s.x;
        py = s.y;
    }
}

// Appends the segments stroked with style `style` as runs.
void strokePath(cairo_t* cr, const Group& g, int style)
{
    double px = 0, py = 0, sx = 0, sy = 0;
    bool inRun = false, runFromStart = false;
    for (const Seg& s : g.segs) {
        if (s.op == Op::Move) {
            inRun = false;
            px = sx = s.x;
            py = sy = s.y;
            continue;
        }
        if (s.op == Op::Close) {
            // Only a run that began at its subpath's start and ends back there is closed, so the
            // corners join. A partial outline stays open and gets end caps; drawRect's outline,
            // drawn in one style, is closed.
            if (inRun && runFromStart && px == sx && py == sy)
                cairo_close_path(cr);
            inRun = false;
            continue;
        }
        if (s.line == style) {
            if (!inRun) {
                cairo_move_to(cr, px, py);
                runFromStart = (px == sx && py == sy);
                inRun = true;
            }
            pathSeg(cr, s, px, py);
        } else {
            inRun = false;
            runFromStart = false;
        }
        // Close segments skip this update because of the continue above, so the pen stays at the
        // last drawn end.
        px = s.x;
        py = s.y;
    }
}

std::uint32_t channelMix(std::uint32_t rgb, double alpha, const ColorTransform& ct, double& outAlpha)
{
    // Packs alpha into the top byte, rounded: alpha 0.5 becomes 128. ct.apply then transforms the
    // ARGB value, and the result is split back into rgb and a 0..1 alpha.
    std::uint32_t a = static_cast<std::uint32_t>(std::clamp(alpha, 0.0, 1.0) * 255.0 + 0.5);
    std::uint32_t c = ct.apply((a << 24) | (rgb & 0xFFFFFF));
    outAlpha = ((c >> 24) & 0xFF) / 255.0;
    return c & 0xFFFFFF;
}

void setSolid(cairo_t* cr, std::uint32_t rgb, double alpha, const ColorTransform& ct)
{
    double a;
    // The identity transform skips the packing, so the alpha keeps its full double precision.
    std::uint32_t c = ct.isIdentity() ? rgb : channelMix(rgb, alpha, ct, a);
    if (ct.isIdentity())
        a = alpha;
    cairo_set_source_rgba(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0, a);
}

// cairo_in_fill and cairo_in_stroke test path geometry, not pixels, so a 1x1 surface is enough.
// One context per thread is reused, and callers must reset its matrix and path.
cairo_t* scratchContext()
{
    static thread_local cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    static thread_local cairo_t* cr = cairo_create(surf);
    return cr;
}

} // namespace

struct Graphics::Data {
    std::vector<LineStyle> lines;
    std::vector<Group> groups;
    int currentLine = -1;
    bool fillOpen = false;
    // Set by beginBitmapFill and reset only when clear() or copyFrom replaces the whole Data, so
    // version() may keep summing group bitmaps after such fills are gone.
    bool bitmapFill = false; // some group fills with a bitmap
    // Where the next beginFill or endFill group starts, and where the drawing calls leave it.
    double penX = 0, penY = 0;
    // Mutable so that const bounds() can fill the cache; changed() clears it.
    mutable bool boundsValid = false;
    mutable Extent fillExt, strokeExt;

    Group& group()
    {
        // Segments drawn before any fill go into a group with FillKind::None; they are stroked but
        // never filled.
        if (groups.empty())
            groups.emplace_back();
        return groups.back();
    }
};

Graphics::Graphics(DisplayObject* owner) : mOwner(owner), mData(std::make_unique<Data>())
{
}

Graphics::~Graphics() = default;

void Graphics::changed()
{
    ++mVersion;
    mData->boundsValid = false;
    // A Graphics with no owner still counts versions.
    if (mOwner)
        mOwner->invalidate();
}

std::uint64_t Graphics::version() const
{
    if (!mData->bitmapFill)
        return mVersion;
    // A bitmap's versions are unique and only grow: the sum moves whenever
    // one of the fills' pixels change.
    std::uint64_t v = mVersion;
    for (const Group& g : mData->groups)
        if (g.fill.bitmap)
            v += g.fill.bitmap->version();
    return v;
}

void Graphics::clear()
{
    *mData = Data();
    changed();
}

void Graphics::beginFill(std::uint32_t color, double alpha)
{
    // Closes an open fill first, so its segments stay in their own group with their own style.
    endFill();
    FillStyle f;
    f.kind = FillKind::Solid;
    // The top byte is dropped; alpha comes only from the argument, clamped to 0..1.
    f.color = color & 0xFFFFFF;
    f.alpha = std::clamp(alpha, 0.0, 1.0);
    mData->groups.push_back(Group{f, {}});
    mData->groups.back().segs.push_back(Seg{Op::Move, mData->penX, mData->penY, 0, 0, 0, 0, -1});
    mData->fillOpen = true;
    changed();
}

void Graphics::beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const Matrix& matrix, bool repeat, bool smooth)
{
    endFill();
    FillStyle f;
    // A null bitmap still opens a fill group, but that group is never filled.
    f.kind = bitmap ? FillKind::Bitmap : FillKind::None;
    f.bitmap = std::move(bitmap);
    f.matrix = matrix;
    f.repeat = repeat;
    f.smooth = smooth;
    mData->bitmapFill = mData->bitmapFill || f.bitmap;
    mData->groups.push_back(Group{f, {}});
    mData->groups.back().segs.push_back(Seg{Op::Move, mData->penX, mData->penY, 0, 0, 0, 0, -1});
    mData->fillOpen = true;
    changed();
}

void Graphics::endFill()
{
    if (!mData->fillOpen)
        return;
    mData->fillOpen = false;
    // The fresh group is unfilled, so segments drawn from here on are only stroked.
    mData->groups.emplace_back();
    mData->groups.back().segs.push_back(Seg{Op::Move, mData->penX, mData->penY, 0, 0, 0, 0, -1});
    changed();
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha, bool, const std::string&,
                         const std::string& caps, const std::string& joints, double miterLimit)
{
    // NaN ends stroking for later segments; segments already drawn keep their style.
    if (std::isnan(thickness)) {
        mData->currentLine = -1;
        return;
    }
    LineStyle l;
    l.thickness = std::clamp(thickness, 0.0, 255.0);
    l.color = color & 0xFFFFFF;
    l.alpha = std::clamp(alpha, 0.0, 1.0);
    // Any caps value other than "none" or "square", including the empty default, gives round caps;
    // joints work the same way.
    l.cap = caps == "none" ? CAIRO_LINE_CAP_BUTT : caps == "square" ? CAIRO_LINE_CAP_SQUARE : CAIRO_LINE_CAP_ROUND;
    l.join = joints == "miter"   ? CAIRO_LINE_JOIN_MITER
             : joints == "bevel" ? CAIRO_LINE_JOIN_BEVEL
                                 : CAIRO_LINE_JOIN_ROUND;
    l.miter = std::max(1.0, miterLimit);
    // Each call appends a style even if it equals an earlier one, so segments already recorded
    // keep the index they were drawn with.
    mData->lines.push_back(l);
    mData->currentLine = static_cast<int>(mData->lines.size()) - 1;
}

void Graphics::moveTo(double x, double y)
{
    // Moves carry no line style, so they are never stroked.
    mData->group().segs.push_back(Seg{Op::Move, x, y, 0, 0, 0, 0, -1});
    mData->penX = x;
    mData->penY = y;
    changed();
}

void Graphics::lineTo(double x, double y)
{
    mData->group().segs.push_back(Seg{Op::Line, x, y, 0, 0, 0, 0, mData->currentLine});
    mData->penX = x;
    mData->penY = y;
    changed();
}

void Graphics::curveTo(double cx, double cy, double ax, double ay)
{
    mData->group().segs.push_back(Seg{Op::Quad, ax, ay, cx, cy, 0, 0, mData->currentLine});
    mData->penX = ax;
    mData->penY = ay;
    changed();
}

void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double ax, double ay)
{
    mData->group().segs.push_back(Seg{Op::Cubic, ax, ay, c1x, c1y, c2x, c2y, mData->currentLine});
    mData->penX = ax;
    mData->penY = ay;
    changed();
}

void Graphics::drawRect(double x, double y, double w, double h)
{
    auto& s = mData->group().segs;
    int l = mData->currentLine;
    s.push_back(Seg{Op::Move, x, y, 0, 0, 0, 0, -1});
    s.push_back(Seg{Op::Line, x + w, y, 0, 0, 0, 0, l});
    s.push_back(Seg{Op::Line, x + w, y + h, 0, 0, 0, 0, l});
    s.push_back(Seg{Op::Line, x, y + h, 0, 0, 0, 0, l});
    // The fourth side returns to the start, so strokePath sees a run that begins and ends at the
    // subpath start, and the Close joins its corners.
    s.push_back(Seg{Op::Line, x, y, 0, 0, 0, 0, l});
    s.push_back(Seg{Op::Close, x, y, 0, 0, 0, 0, l});
    mData->penX = x;
    mData->penY = y;
    changed();
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh)
{
    if (std::isnan(eh))
        eh = ew;
    // Diameters are halved and clamped to half the size. Example: w 100, h 40, ew 60 with eh NaN
    // gives rx 30 and ry 20, because 30 is capped at 40/2.
    double rx = std::clamp(ew / 2, 0.0, std::abs(w) / 2), ry = std::clamp(eh / 2, 0.0, std::abs(h) / 2);
    if (rx <= 0 || ry <= 0) {
        // A zero or negative radius on either axis leaves no corner to round.
        drawRect(x, y, w, h);
        return;
    }
    auto& s = mData->group().segs;
    int l = mData->currentLine;
    double kx = rx * kKappa, ky = ry * kKappa, r = x + w, b = y + h;
    // Starts at the bottom of the right edge and goes through the four corners, each a cubic
    // quarter ellipse with handles kx and ky long, joined by straight edges.
    s.push_back(Seg{Op::Move, r, b - ry, 0, 0, 0, 0, -1});
    s.push_back(Seg{Op::Cubic, r - rx, b, r, b - ry + ky, r - rx + kx, b, l});
    s.push_back(Seg{Op::Line, x + rx, b, 0, 0, 0, 0, l});
    s.push_back(Seg{Op::Cubic, x, b - ry, x + rx - kx, b, x, b - ry + ky, l});
    s.push_back(Seg{Op::Line, x, y + ry, 0, 0, 0, 0, l});
    s.push_back(Seg{Op::Cubic, x + rx, y, x, y + ry - ky, x + rx - kx, y, l});
    s.push_back(Seg{Op::Line, r - rx, y, 0, 0, 0, 0, l});
    s.push_back(Seg{Op::Cubic, r, y + ry, r - rx + kx, y, r, y + ry - ky, l});
    s.push_back(Seg{Op::Line, r, b - ry, 0, 0, 0, 0, l});
    s.push_back(Seg{Op::Close, r, b - ry, 0, 0, 0, 0, l});
    mData->penX = r;
    mData->penY = b - ry;
    changed();
}

void Graphics::drawCircle(double x, double y, double radius)
{
    drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius);
}

void Graphics::drawEllipse(double x, double y, double w, double h)
{
    auto& s = mData->group().segs;
    int l = mData->currentLine;
    // Example: drawCircle(0, 0, 10) gives x -10 and w 20, so rx is 10, the path starts at (10, 0)
    // and the handles are about 5.52 long.
    double rx = w / 2, ry = h / 2, cx = x + rx, cy = y + ry, kx = rx * kKappa, ky = ry * kKappa;
    s.push_back(Seg{Op::Move, cx + rx, cy, 0, 0, 0, 0, -1});
    s.push_back(Seg{Op::Cubic, cx, cy + ry, cx + rx, cy + ky, cx + kx, cy + ry, l});
    s.push_back(Seg{Op::Cubic, cx - rx, cy, cx - kx, cy + ry, cx - rx, cy + ky, l});
    s.push_back(Seg{Op::Cubic, cx, cy - ry, cx - rx, cy - ky, cx - kx, cy - ry, l});
    s.push_back(Seg{Op::Cubic, cx + rx, cy, cx + kx, cy - ry, cx + rx, cy - ky, l});
    s.push_back(Seg{Op::Close, cx + rx, cy, 0, 0, 0, 0, l});
    mData->penX = cx + rx;
    mData->penY = cy;
    changed();
}

void Graphics::copyFrom(const Graphics& other)
{
    // Copying onto itself is skipped, since it would only raise the version.
    if (&other == this)
        return;
    *mData = *other.mData;
    changed();
}

bool Graphics::empty() const
{
    for (const auto& g : mData->groups)
        for (const auto& s : g.segs)
            if (s.op != Op::Move && s.op != Op::Close)
                return false;
    return true;
}

Rectangle Graphics::bounds(bool withStrokes) const
{
    if (!mData->boundsValid) {
        Extent f, st;
        for (const auto& g : mData->groups) {
            // Each group's pen starts at the origin. A group made by group() has no leading Move,
            // so a first lineTo draws from (0,0), as fillPath does.
            double px = 0, py = 0;
            for (const auto& s : g.segs) {
                if (s.op == Op::Close)
                    continue;
                if (s.op != Op::Move) {
                    addSegExtent(f, s, px, py, 0);
                    // Half the thickness pads each point, so a hairline of thickness 0 adds
                    // nothing beyond the fill box.
                    double pad = s.line >= 0 ? mData->lines[s.line].thickness / 2 : 0;
                    addSegExtent(st, s, px, py, pad);
                }
                px = s.x;
                py = s.y;
            }
        }
        mData->fillExt = f;
        mData->strokeExt = st;
        mData->boundsValid = true;
    }
    const Extent& e = withStrokes ? mData->strokeExt : mData->fillExt;
    if (!e.any)
        return {};
    return Rectangle(e.l, e.t, e.r - e.l, e.b - e.t);
}

bool Graphics::hitTestContent(double x, double y, bool shapeFlag) const
{
    if (empty())
        return false;
    // Without shapeFlag, any point inside the stroked bounds is a hit, even over empty space.
    if (!shapeFlag)
        return bounds(true).contains(x, y);
    return hitTest(x, y);
}

bool Graphics::hitTest(double x, double y) const
{
    Rectangle b = bounds(true);
    // A cheap rejection by the stroked bounds before building any paths.
    if (x < b.x || y < b.y || x > b.right() || y > b.bottom())
        return false;
    cairo_t* cr = scratchContext();
    // Tests in the drawing's local coordinates, the same space as bounds().
    cairo_identity_matrix(cr);
    for (const auto& g : mData->groups) {
        if (g.fill.kind != FillKind::None) {
            cairo_new_path(cr);
            fillPath(cr, g);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            if (cairo_in_fill(cr, x, y))
                return true;
        }
        for (int i = 0; i < static_cast<int>(mData->lines.size()); ++i) {
            cairo_new_path(cr);
            strokePath(cr, g, i);
            const LineStyle& l = mData->lines[i];
            // At least one unit wide, so hairlines and very thin lines can still be hit.
            cairo_set_line_width(cr, std::max(1.0, l.thickness));
            cairo_set_line_cap(cr, l.cap);
            cairo_set_line_join(cr, l.join);
            cairo_set_miter_limit(cr, l.miter);
            if (cairo_in_stroke(cr, x, y))
                return true;
        }
    }
    // Leaves the shared scratch context without a path for the next test.
    cairo_new_path(cr);
    return false;
}

void Graphics::render(RenderContext& ctx) const
{
    cairo_t* cr = ctx.cr;
    const ColorTransform& ct = ctx.color;
    // Which line styles each group uses, to skip empty stroke passes.
    std::vector<char> used(mData->lines.size());
    for (const auto& g : mData->groups) {
        bool hasSeg = false;
        // Reset for each group, so only styles used by this group's segments cost a stroke pass.
        std::fill(used.begin(), used.end(), 0);
        for (const auto& s : g.segs) {
            if (s.op != Op::Move && s.op != Op::Close)
                hasSeg = true;
            if (s.line >= 0 && s.op != Op::Move && s.op != Op::Close)
                used[s.line] = 1;
        }
        if (!hasSeg)
            continue;
        if (g.fill.kind == FillKind::Solid) {
            cairo_new_path(cr);
            fillPath(cr, g);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            setSolid(cr, g.fill.color, g.fill.alpha, ct);
            cairo_fill(cr);
        } else if (g.fill.kind == FillKind::Bitmap && g.fill.bitmap && g.fill.bitmap->surface()) {
            cairo_new_path(cr);
            fillPath(cr, g);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_pattern_t* p = cairo_pattern_create_for_surface(g.fill.bitmap->surface());
            cairo_matrix_t pm;
            // A Cairo pattern matrix maps user space to pattern space, so the inverse of the
            // fill's placement matrix is set.
            Matrix inv = g.fill.matrix.inverted();
            cairo_matrix_init(&pm, inv.a, inv.b, inv.c, inv.d, inv.tx, inv.ty);
            cairo_pattern_set_matrix(p, &pm);
            cairo_pattern_set_extend(p, g.fill.repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
            cairo_pattern_set_filter(p, g.fill.smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
            cairo_set_source(cr, p);
            // cairo_fill takes no opacity, so the fill is clipped to the path and painted with the
            // alpha; save and restore drop the clip again.
            if (ct.alphaMultiplier < 1) {
                cairo_save(cr);
                cairo_clip(cr);
                cairo_paint_with_alpha(cr, std::max(0.0, ct.alphaMultiplier));
                cairo_restore(cr);
            } else {
                cairo_fill(cr);
            }
            cairo_pattern_destroy(p);
        }
        // Strokes come after the group's fill, so lines lie over the fill.
        for (int i = 0; i < static_cast<int>(used.size()); ++i) {
            if (!used[i])
                continue;
            const LineStyle& l = mData->lines[i];
            cairo_new_path(cr);
            strokePath(cr, g, i);
            setSolid(cr, l.color, l.alpha, ct);
            cairo_set_line_cap(cr, l.cap);
            cairo_set_line_join(cr, l.join);
            cairo_set_miter_limit(cr, l.miter);
            if (l.thickness <= 0) {
                // A hairline: one device pixel whatever the scale.
                double ux = 1, uy = 1;
                // Turns one device pixel into user units. Example: at scale 2, ux is 0.5, so a
                // width of 0.5 units strokes one device pixel; taking the larger magnitude handles
                // flipped or uneven scales.
                cairo_device_to_user_distance(cr, &ux, &uy);
                cairo_set_line_width(cr, std::max(std::abs(ux), std::abs(uy)));
            } else {
                cairo_set_line_width(cr, l.thickness);
            }
            cairo_stroke(cr);
        }
    }
    // Leaves the context's cairo_t without a path for whatever draws next.
    cairo_new_path(cr);
}
