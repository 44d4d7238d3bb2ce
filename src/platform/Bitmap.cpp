/*
 * Draws a shared BitmapData through cairo at the render context's matrix and colour transform, and
 * answers bounds, hit tests and change versions from that bitmap's pixels. A transform that
 * changes alpha alone is applied while painting. Any other colour transform is rendered from a
 * transformed copy kept in renderCache, which is made again only when the bitmap, its version or
 * the transform differ.
 */
#include "platform/Bitmap.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/RenderContext.h"

namespace {
// A colour-transformed copy of the bitmap, kept while data and transform
// stay the same.
struct TintCache {
    // Together with version and ct, this is the key of the cached copy: a different bitmap, any
    // new pixel version or another transform leads to a new copy.
    const BitmapData* data = nullptr;
    std::uint64_t version = 0;
    ColorTransform ct;
    std::shared_ptr<BitmapData> copy;
};
} // namespace

Bitmap::Bitmap(std::shared_ptr<BitmapData> data, std::string pixelSnapping, bool smoothing)
    : mData(std::move(data)), mPixelSnapping(std::move(pixelSnapping)), mSmoothing(smoothing)
{
}

Bitmap::~Bitmap() = default;

void Bitmap::setBitmapData(std::shared_ptr<BitmapData> data)
{
    mData = std::move(data);
    invalidate();
}

void Bitmap::setSmoothing(bool v)
{
    mSmoothing = v;
    invalidate();
}

void Bitmap::setPixelSnapping(const std::string& v)
{
    mPixelSnapping = v;
    invalidate();
}

std::uint64_t Bitmap::contentVersion() const
{
    return mData ? mData->version() : 0;
}

Rectangle Bitmap::contentChangedSince(std::uint64_t version) const
{
    return mData ? mData->changedSince(version) : Rectangle();
}

bool Bitmap::hasContent() const
{
    return mData && !mData->disposed();
}

// The bounds are the whole pixel grid from the origin; the strokes flag does not apply to a
// bitmap.
Rectangle Bitmap::contentBounds(bool) const
{
    if (!hasContent())
        return {};
    return Rectangle(0, 0, mData->width(), mData->height());
}

// The test is half-open: a 4 by 3 bitmap is hit for 0 <= lx < 4 and 0 <= ly < 3, so points on its
// right and bottom edges miss.
bool Bitmap::hitTestContent(double lx, double ly, bool) const
{
    return hasContent() && lx >= 0 && ly >= 0 && lx < mData->width() && ly < mData->height();
}

void Bitmap::renderContent(RenderContext& ctx) const
{
    if (!hasContent())
        return;
    const Matrix& m = ctx.matrix;
    cairo_t* cr = ctx.cr;
    bool axisAligned = m.b == 0 && m.c == 0;
    bool unscaled = axisAligned && m.a == 1 && m.d == 1;
    Matrix dm = m;
    // Only the translation is rounded, so tx 10.4 becomes 10. "auto" does this only at scale 1
    // without rotation, while "always" rounds even a scaled or rotated matrix.
    if ((mPixelSnapping == "auto" && unscaled) || mPixelSnapping == "always") {
        dm.tx = std::round(dm.tx);
        dm.ty = std::round(dm.ty);
    }
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, dm.a, dm.b, dm.c, dm.d, dm.tx, dm.ty);
    cairo_set_matrix(cr, &cm);

    cairo_surface_t* src = mData->surface();
    const ColorTransform& ct = ctx.color;
    double alpha = 1.0;
    if (ct.isAlphaOnly()) {
        alpha = std::clamp(ct.alphaMultiplier, 0.0, 1.0);
    } else {
        // The whole transform is applied to a clone once, so later frames with the same pixels and
        // transform only paint the cached copy.
        auto cache = std::static_pointer_cast<TintCache>(renderCache);
        if (!cache || cache->data != mData.get() || cache->version != mData->version() || !cache->ct.equals(ct)) {
            cache = std::make_shared<TintCache>();
            cache->data = mData.get();
            cache->version = mData->version();
            cache->ct = ct;
            cache->copy = mData->clone();
            cache->copy->colorTransform(cache->copy->rect(), ct);
            renderCache = cache;
        }
        src = cache->copy->surface();
    }
    // A scaled matrix, or an offset such as 10.5 left unrounded under "never", takes the filtered
    // path below instead.
    bool integerBlit = unscaled && dm.tx == std::floor(dm.tx) && dm.ty == std::floor(dm.ty);
    if (integerBlit) {
        // Whole-pixel copy: no filtering; an opaque bitmap replaces pixels.
        cairo_identity_matrix(cr);
        cairo_set_source_surface(cr, src, dm.tx, dm.ty);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        // SOURCE replaces the covered rectangle outright, which is only right when no pixel is
        // translucent and no alpha is applied. The operator goes back to OVER so that later
        // drawing blends normally.
        if (alpha >= 1.0 && !mData->transparent()) {
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            cairo_rectangle(cr, dm.tx, dm.ty, mData->width(), mData->height());
            cairo_fill(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
            return;
        }
    } else {
        cairo_set_source_surface(cr, src, 0, 0);
        // The pattern uses the full matrix set above. Smoothing chooses bilinear filtering for
        // scaled or fractional placement, and otherwise nearest.
        cairo_pattern_set_filter(cairo_get_source(cr), mSmoothing ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    }
    if (alpha >= 1.0)
        cairo_paint(cr);
    else
        cairo_paint_with_alpha(cr, alpha);
}
