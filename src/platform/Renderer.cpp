// Drawing of the display tree through Cairo.
//
// Vector drawing and text are costly to rasterise, so a leaf whose content,
// scale, rotation and colour stay the same from one frame to the next is
// drawn once into a private image and then only composited. At rest the
// image is exact (it was drawn at the same sub-pixel offset); while the
// object moves, the image is placed at the nearest whole-pixel offset (at
// most half a pixel off) and redrawn exactly once the object stops. Content
// that changes every frame (animated scale or colour) is drawn directly.
#include <cairo.h>

#include <cmath>

#include "platform/DisplayObject.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/FrameDamage.h"
#include "platform/RenderContext.h"

namespace {

constexpr double kMaxCachePixels = 2048.0 * 2048.0;
constexpr double kMaxCacheSide = 8192.0; // Cairo images stop at 32767 per side

// What the cached pixels depend on besides the translation.
struct Key {
    double a = 0, b = 0, c = 0, d = 0;
    ColorTransform ct;
    std::uint64_t version = 0;
    bool operator==(const Key& o) const
    {
        return a == o.a && b == o.b && c == o.c && d == o.d && version == o.version && ct.equals(o.ct);
    }
};

struct RasterCache {
    Key lastSeen;                      // key of the previous render (cached or not)
    double lastTx = 0, lastTy = 0;     // translation of the previous render
    Key cachedKey;                     // key of the image below
    double cachedTx = 0, cachedTy = 0; // translation it was drawn at
    cairo_surface_t* image = nullptr;
    int x0 = 0, y0 = 0; // device position of the image at cachedTx, cachedTy
    ~RasterCache()
    {
        if (image)
            cairo_surface_destroy(image);
    }
};

void setCairoMatrix(cairo_t* cr, const Matrix& m)
{
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_set_matrix(cr, &cm);
}

Key keyOf(const Matrix& m, const ColorTransform& ct, std::uint64_t version)
{
    Key k;
    k.a = m.a;
    k.b = m.b;
    k.c = m.c;
    k.d = m.d;
    k.ct = ct;
    k.version = version;
    return k;
}

} // namespace

void DisplayObject::render(RenderContext& ctx) const
{
    if (!mVisible)
        return;
    RenderContext inner = ctx;
    inner.matrix = Matrix::multiply(matrix(), ctx.matrix);
    inner.color = ColorTransform::concatenated(ctx.color, mColor);
    if (inner.color.alphaMultiplier <= 0 && inner.color.alphaOffset <= 0)
        return;
    renderAt(inner);
    ctx.drawn = inner.drawn;
}

void DisplayObject::renderAt(RenderContext& ctx) const
{
    if (!hasContent())
        return;
    const Matrix& m = ctx.matrix;
    // A collapsed transform draws nothing (and would break the Cairo context).
    if (!(std::abs(m.a * m.d - m.b * m.c) > 1e-12) || !std::isfinite(m.tx) || !std::isfinite(m.ty))
        return;
    Rectangle dev = m.transformRect(contentBounds(true));
    dev.inflate(2, 2);
    if (!dev.intersects(ctx.clip))
        return;
    if (ctx.collect) {
        ctx.collect->drawn(*this, dev, ctx);
        return;
    }
    ++ctx.drawn;

    if (!ctx.allowCache || !cacheableContent() || dev.width * dev.height > kMaxCachePixels ||
        dev.width > kMaxCacheSide || dev.height > kMaxCacheSide) {
        setCairoMatrix(ctx.cr, m);
        renderContent(ctx);
        return;
    }
    auto cache = std::static_pointer_cast<RasterCache>(renderCache);
    if (!cache) {
        cache = std::make_shared<RasterCache>();
        renderCache = cache;
    }
    Key key = keyOf(m, ctx.color, contentVersion());
    bool stable = key == cache->lastSeen;
    bool resting = stable && m.tx == cache->lastTx && m.ty == cache->lastTy;
    cache->lastSeen = key;
    cache->lastTx = m.tx;
    cache->lastTy = m.ty;
    bool usable = cache->image && key == cache->cachedKey;
    bool exact = usable && m.tx - cache->cachedTx == std::round(m.tx - cache->cachedTx) &&
                 m.ty - cache->cachedTy == std::round(m.ty - cache->cachedTy);
    if (!usable || (!exact && resting)) {
        if (!stable) {
            setCairoMatrix(ctx.cr, m);
            renderContent(ctx);
            return;
        }
        // Same look as last frame: draw it once into the cache.
        if (cache->image)
            cairo_surface_destroy(cache->image);
        int x0 = static_cast<int>(std::floor(dev.x)), y0 = static_cast<int>(std::floor(dev.y));
        int w = static_cast<int>(std::ceil(dev.right())) - x0, h = static_cast<int>(std::ceil(dev.bottom())) - y0;
        cache->image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, w), std::max(1, h));
        cache->x0 = x0;
        cache->y0 = y0;
        cache->cachedTx = m.tx;
        cache->cachedTy = m.ty;
        cache->cachedKey = key;
        cairo_t* cr = cairo_create(cache->image);
        RenderContext inner = ctx;
        inner.cr = cr;
        inner.matrix = m;
        inner.matrix.tx -= x0;
        inner.matrix.ty -= y0;
        inner.clip = Rectangle(0, 0, w, h);
        inner.allowCache = false;
        setCairoMatrix(cr, inner.matrix);
        renderContent(inner);
        cairo_destroy(cr);
        cairo_surface_flush(cache->image);
    }
    double px = cache->x0 + std::round(m.tx - cache->cachedTx);
    double py = cache->y0 + std::round(m.ty - cache->cachedTy);
    if (ctx.approximate && (px - cache->x0 != m.tx - cache->cachedTx || py - cache->y0 != m.ty - cache->cachedTy))
        ctx.approximate->push_back(dev);
    cairo_identity_matrix(ctx.cr);
    cairo_set_source_surface(ctx.cr, cache->image, px, py);
    cairo_paint(ctx.cr);
}

void DisplayObjectContainer::renderAt(RenderContext& ctx) const
{
    DisplayObject::renderAt(ctx);
    for (const auto& c : mChildren)
        c->render(ctx);
}
