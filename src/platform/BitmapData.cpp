/*
 * Holds a bitmap's pixels as premultiplied 32-bit words in a cairo image surface kept by a
 * PixelStore, while every public call takes and returns unpremultiplied ARGB. A store can be
 * shared between clones: each writer first calls ownPixels, which copies the store when it is
 * shared, so one bitmap never changes another's pixels. A store may also owe its pixels, made only
 * on first use, and colour changes made before then are chained onto that deferred work. Every
 * change takes a new version from ChangeCounter and records the changed rectangle, so changedSince
 * can tell a viewer which area to redraw.
 */
#include "platform/BitmapData.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/ChangeCounter.h"
#include "platform/DisplayObject.h"
#include "platform/PngFile.h"
#include "platform/RenderContext.h"
#include "platform/Runtime.h"

namespace {

// The values are rounded to nearest: 0x80FF0000 (alpha 128, red 255) gives red (255*128+127)/255 =
// 128, so the result is 0x80800000. Full alpha is returned unchanged, and zero alpha gives 0,
// dropping the colour.
std::uint32_t premultiply(std::uint32_t argb)
{
    std::uint32_t a = argb >> 24;
    if (a == 255)
        return argb;
    if (a == 0)
        return 0;
    auto m = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (m((argb >> 16) & 0xFF) << 16) | (m((argb >> 8) & 0xFF) << 8) | m(argb & 0xFF);
}

// The inverse of premultiply, clamped to 255. The premultiplied value 0x80800000 gives red
// (128*255+64)/128 = 255, so it comes back as 0x80FF0000. A zero-alpha pixel can only come back as
// 0.
std::uint32_t unpremultiply(std::uint32_t p)
{
    std::uint32_t a = p >> 24;
    if (a == 255)
        return p;
    if (a == 0)
        return 0;
    auto u = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (u((p >> 16) & 0xFF) << 16) | (u((p >> 8) & 0xFF) << 8) | u(p & 0xFF);
}

struct IntRect {
    int x0, y0, x1, y1; // half-open
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// Whole pixels are counted from the floors of x and width, clipped to the bitmap. For example x
// -2.5 and width 4 on a 10-wide bitmap give x0 max(0,-3) = 0 and x1 min(10,-3+4) = 1. A width or
// height that is not greater than 0, including NaN, gives an empty rectangle.
IntRect clipRect(const Rectangle& r, int w, int h)
{
    auto fl = [](double v) { return static_cast<long long>(std::floor(v)); };
    long long x0 = std::max<long long>(0, fl(r.x)), y0 = std::max<long long>(0, fl(r.y));
    long long x1 = std::min<long long>(w, fl(r.x) + fl(r.width));
    long long y1 = std::min<long long>(h, fl(r.y) + fl(r.height));
    if (!(r.width > 0) || !(r.height > 0))
        return {0, 0, 0, 0};
    return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(std::max(x0, x1)),
            static_cast<int>(std::max(y0, y1))};
}

// The colour change of the pixels of c (premultiplied, `stride` words a row).
void transformPixels(std::uint32_t* px, int stride, const IntRect& c, const ColorTransform& ct, bool transparent)
{
    for (int y = c.y0; y < c.y1; ++y)
        for (int x = c.x0; x < c.x1; ++x) {
            // The transform works on straight colour, so each pixel is unpremultiplied first, and
            // alpha is forced back to full when the bitmap is opaque.
            std::uint32_t v = ct.apply(unpremultiply(px[y * stride + x]));
            if (!transparent)
                v |= 0xFF000000u;
            px[y * stride + x] = premultiply(v);
        }
}

// Pixels of one colour, written when they are first used. The memory is
// had now (the system hands out its pages when they are first written), so
// a bitmap too large for it fails here and not on its first drawing.
PixelStore::Source filledLater(int width, int height, std::uint32_t argb)
{
    // Only the blank surface is allocated here. The fill runs later inside the returned source,
    // which returns a new reference to the surface and keeps its own reference in the closure.
    std::shared_ptr<cairo_surface_t> blank(PixelStore::blank(width, height), cairo_surface_destroy);
    return [blank, height, value = premultiply(argb)] {
        cairo_surface_t* s = blank.get();
        auto* px = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s));
        const int stride = cairo_image_surface_get_stride(s) / 4;
        std::fill(px, px + static_cast<std::size_t>(stride) * height, value);
        cairo_surface_mark_dirty(s);
        return cairo_surface_reference(s);
    };
}

} // namespace

BitmapData::BitmapData(int width, int height, bool transparent, std::shared_ptr<PixelStore> pixels)
    : mWidth(width), mHeight(height), mTransparent(transparent), mPixels(std::move(pixels)),
      mVersion(ChangeCounter::next())
{
    // The size is checked before mPixels is used, so an out-of-range size throws even from the
    // delegating constructors.
    if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE)
        throw std::invalid_argument("BitmapData: invalid size " + std::to_string(width) + " x " +
                                    std::to_string(height));
}

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor)
    : BitmapData(width, height, transparent, std::shared_ptr<PixelStore>())
{
    // An opaque bitmap always gets full alpha, so only a transparent bitmap can ask for fill 0.
    if (!transparent)
        fillColor |= 0xFF000000u;
    // A zero fill takes the blank store directly. Any other colour is written when the pixels are
    // first used.
    mPixels = fillColor == 0 ? std::make_shared<PixelStore>(PixelStore::blank(width, height))
                             : PixelStore::owing(width, height, filledLater(width, height, fillColor));
    // This records a full-bitmap change, so the filled contents carry a version of their own.
    changed();
}

BitmapData::BitmapData(int width, int height, PixelStore::Source source)
    : BitmapData(width, height, true, PixelStore::owing(width, height, std::move(source)))
{
}

BitmapData::~BitmapData() = default;

cairo_surface_t* BitmapData::surface() const
{
    return mPixels ? mPixels->surface() : nullptr;
}

cairo_surface_t* BitmapData::surfaceForWriting()
{
    ownPixels();
    return surface();
}

void BitmapData::ownPixels()
{
    // The store is shared after clone() or a deferred colorTransform. Copying it here is what
    // keeps a write from showing through in the other bitmap.
    if (mPixels && mPixels.use_count() > 1)
        mPixels = mPixels->copy();
}

std::uint32_t* BitmapData::pixelsPremultiplied()
{
    ownPixels();
    // The mutable pointer is obtained only after ownPixels, so writes through it reach this
    // bitmap's own store.
    return const_cast<std::uint32_t*>(std::as_const(*this).pixelsPremultiplied());
}

const std::uint32_t* BitmapData::pixelsPremultiplied() const
{
    cairo_surface_t* s = surface();
    if (!s)
        return nullptr;
    // Flushing makes pending cairo drawing reach memory before the words are read directly.
    cairo_surface_flush(s);
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s));
}

int BitmapData::strideWords() const
{
    cairo_surface_t* s = surface();
    return s ? cairo_image_surface_get_stride(s) / 4 : 0;
}

void BitmapData::changed()
{
    changed(0, 0, mWidth, mHeight);
}

void BitmapData::changed(int x0, int y0, int x1, int y1)
{
    // Marking the surface dirty tells cairo that its memory was written directly. This is skipped
    // while the store has not made its surface yet.
    if (mPixels && mPixels->made())
        cairo_surface_mark_dirty(mPixels->surface());
    newVersion(x0, y0, x1, y1);
}

void BitmapData::newVersion(int x0, int y0, int x1, int y1)
{
    // Enough to tell a window's picture what changed between its frames.
    constexpr std::size_t kKeptChanges = 16;
    mVersion = ChangeCounter::next();
    if (mChanges.size() == kKeptChanges) {
        // Once 16 changes are kept, the oldest is folded into the next one, which keeps the newer
        // version and the union of both rectangles. A caller asking about a version between those
        // two therefore gets a larger area, but never a smaller one.
        Change& merged = mChanges[1];
        const Change& oldest = mChanges[0];
        merged = {merged.version, std::min(merged.x0, oldest.x0), std::min(merged.y0, oldest.y0),
                  std::max(merged.x1, oldest.x1), std::max(merged.y1, oldest.y1)};
        mChanges.erase(mChanges.begin());
    }
    mChanges.push_back({mVersion, x0, y0, x1, y1});
}

Rectangle BitmapData::changedSince(std::uint64_t version) const
{
    Rectangle out;
    // The walk runs from the newest change and stops at the first entry not newer than the given
    // version, combining the rectangles it passes.
    for (auto it = mChanges.rbegin(); it != mChanges.rend() && it->version > version; ++it)
        out = out.unionWith(Rectangle(it->x0, it->y0, it->x1 - it->x0, it->y1 - it->y0));
    return out;
}

void BitmapData::markDirty()
{
    changed();
}

std::uint32_t BitmapData::getPixel32(int x, int y) const
{
    if (!mPixels || x < 0 || y < 0 || x >= mWidth || y >= mHeight)
        return 0;
    // Index words by the stride, which can be wider than the width.
    return unpremultiply(pixelsPremultiplied()[y * strideWords() + x]);
}

std::uint32_t BitmapData::getPixel(int x, int y) const
{
    return getPixel32(x, y) & 0xFFFFFF;
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb)
{
    if (!mPixels || x < 0 || y < 0 || x >= mWidth || y >= mHeight)
        return;
    // An opaque bitmap stores every pixel with alpha 255, whatever alpha was given.
    if (!mTransparent)
        argb |= 0xFF000000u;
    pixelsPremultiplied()[y * strideWords() + x] = premultiply(argb);
    changed(x, y, x + 1, y + 1);
}

void BitmapData::setPixel(int x, int y, std::uint32_t rgb)
{
    if (!mPixels || x < 0 || y < 0 || x >= mWidth || y >= mHeight)
        return;
    std::uint32_t* p = pixelsPremultiplied() + y * strideWords() + x;
    // The stored alpha is kept and only the colour is replaced. A pixel with alpha 0 stays 0,
    // because premultiply drops the colour at zero alpha.
    std::uint32_t a = unpremultiply(*p) & 0xFF000000u;
    *p = premultiply(a | (rgb & 0xFFFFFF));
    changed(x, y, x + 1, y + 1);
}

void BitmapData::fillRect(const Rectangle& r, std::uint32_t argb)
{
    IntRect c = clipRect(r, mWidth, mHeight);
    if (!mPixels || c.empty())
        return;
    if (!mTransparent)
        argb |= 0xFF000000u;
    std::uint32_t v = premultiply(argb);
    std::uint32_t* px = pixelsPremultiplied();
    int s = strideWords();
    // Whole rows are filled between the clipped columns, so nothing outside the bitmap is touched.
    for (int y = c.y0; y < c.y1; ++y)
        std::fill(px + y * s + c.x0, px + y * s + c.x1, v);
    changed(c.x0, c.y0, c.x1, c.y1);
}

std::vector<std::uint32_t> BitmapData::getVector(const Rectangle& r) const
{
    std::vector<std::uint32_t> out;
    IntRect c = clipRect(r, mWidth, mHeight);
    if (!mPixels || c.empty())
        return out;
    // The values come out row by row over the clipped area, so a rectangle partly outside the
    // bitmap yields fewer than width*height values.
    out.reserve(static_cast<std::size_t>(c.x1 - c.x0) * (c.y1 - c.y0));
    const std::uint32_t* px = pixelsPremultiplied();
    int s = strideWords();
    for (int y = c.y0; y < c.y1; ++y)
        for (int x = c.x0; x < c.x1; ++x)
            out.push_back(unpremultiply(px[y * s + x]));
    return out;
}

void BitmapData::setVector(const Rectangle& r, const std::vector<std::uint32_t>& pixels)
{
    IntRect c = clipRect(r, mWidth, mHeight);
    if (!mPixels || c.empty())
        return;
    std::uint32_t* px = pixelsPremultiplied();
    int s = strideWords();
    std::size_t i = 0;
    bool differs = false;
    for (int y = c.y0; y < c.y1; ++y)
        for (int x = c.x0; x < c.x1; ++x) {
            // A vector shorter than the clipped area is logged. The pixels already written stay,
            // and a change is recorded only if one of them differed.
            if (i >= pixels.size()) {
                Runtime::log("BitmapData::setVector: vector shorter than the rectangle");
                if (differs)
                    changed(c.x0, c.y0, c.x1, c.y1);
                return;
            }
            std::uint32_t v = pixels[i++];
            if (!mTransparent)
                v |= 0xFF000000u;
            v = premultiply(v);
            // A change is recorded only when some pixel actually differs, so rewriting the same
            // values keeps the version.
            differs = differs || px[y * s + x] != v;
            px[y * s + x] = v;
        }
    if (differs)
        changed(c.x0, c.y0, c.x1, c.y1);
}

void BitmapData::copyPixels(const BitmapData& src, const Rectangle& srcRect, const Point& destPoint, bool mergeAlpha)
{
    if (!mPixels || !src.mPixels)
        return;
    // Clip the source rectangle to the source, then shift to the destination
    // and clip there.
    IntRect s = clipRect(srcRect, src.mWidth, src.mHeight);
    if (s.empty())
        return;
    // The destination is shifted by as much as the source rectangle was clipped. With srcRect.x
    // -3, s.x0 0 and destPoint.x 5, dx is 5+3 = 8, so source column 0 lands at column 8.
    int dx = static_cast<int>(std::floor(destPoint.x)) + (s.x0 - static_cast<int>(std::floor(srcRect.x)));
    int dy = static_cast<int>(std::floor(destPoint.y)) + (s.y0 - static_cast<int>(std::floor(srcRect.y)));
    IntRect d = clipRect(Rectangle(dx, dy, s.x1 - s.x0, s.y1 - s.y0), mWidth, mHeight);
    if (d.empty())
        return;
    // The offsets map each destination pixel back to its source: source x = destination x + ox.
    int ox = s.x0 - dx, oy = s.y0 - dy;
    std::vector<std::uint32_t> tmp; // source and destination may be the same bitmap
    const std::uint32_t* sp = src.pixelsPremultiplied();
    int ss = src.strideWords();
    // Copying into itself reads from a snapshot of the whole buffer, so overlapping areas see the
    // old pixels.
    if (&src == this) {
        tmp.assign(sp, sp + static_cast<std::size_t>(ss) * src.mHeight);
        sp = tmp.data();
    }
    std::uint32_t* dp = pixelsPremultiplied();
    int ds = strideWords();
    for (int y = d.y0; y < d.y1; ++y)
        for (int x = d.x0; x < d.x1; ++x) {
            std::uint32_t v = sp[(y + oy) * ss + x + ox];
            if (!src.mTransparent)
                v |= 0xFF000000u;
            if (mergeAlpha && (v >> 24) != 255) {
                // This is source-over in premultiplied form, done per byte including alpha: each
                // result is the source channel plus the destination channel times (255 - source
                // alpha)/255, rounded and capped at 255.
                std::uint32_t inv = 255 - (v >> 24), o = dp[y * ds + x], res = 0;
                for (int sh = 0; sh < 32; sh += 8) {
                    std::uint32_t c = ((v >> sh) & 0xFF) + (((o >> sh) & 0xFF) * inv + 127) / 255;
                    res |= std::min<std::uint32_t>(255, c) << sh;
                }
                v = res;
            }
            if (!mTransparent)
                v = (mergeAlpha ? v : unpremultiply(v)) | 0xFF000000u;
            dp[y * ds + x] = v;
        }
    changed(d.x0, d.y0, d.x1, d.y1);
}

static void paintBitmap(cairo_t* cr, const BitmapData& source, const ColorTransform& ct, bool smoothing)
{
    if (ct.isAlphaOnly()) {
        cairo_set_source_surface(cr, source.surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), smoothing ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
        cairo_paint_with_alpha(cr, std::clamp(ct.alphaMultiplier, 0.0, 1.0));
        return;
    }
    auto copy = source.clone();
    copy->colorTransform(copy->rect(), ct);
    cairo_set_source_surface(cr, copy->surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), smoothing ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
}

void BitmapData::draw(const DisplayObject& source, const Matrix& m, const ColorTransform& ct,
                      const std::optional<Rectangle>& clip, bool smoothing)
{
    if (!mPixels)
        return;
    // surfaceForWriting unshares the store before cairo draws into it.
    cairo_t* cr = cairo_create(surfaceForWriting());
    if (clip) {
        cairo_rectangle(cr, clip->x, clip->y, clip->width, clip->height);
        cairo_clip(cr);
    }
    RenderContext ctx;
    ctx.cr = cr;
    ctx.matrix = m;
    ctx.color = ct;
    ctx.clip = clip ? clip->intersection(rect()) : rect();
    // The source is rendered fresh for this bitmap instead of from a cached picture.
    ctx.allowCache = false;
    source.renderAt(ctx);
    cairo_destroy(cr);
    // Drawing can leave translucent pixels, so an opaque bitmap has alpha forced back to full on
    // every pixel afterwards.
    if (!mTransparent) {
        std::uint32_t* px = pixelsPremultiplied();
        int s = strideWords();
        for (int y = 0; y < mHeight; ++y)
            for (int x = 0; x < mWidth; ++x)
                px[y * s + x] |= 0xFF000000u;
    }
    changed();
}

void BitmapData::draw(const BitmapData& source, const Matrix& m, const ColorTransform& ct,
                      const std::optional<Rectangle>& clip, bool smoothing)
{
    if (!mPixels || !source.mPixels)
        return;
    std::shared_ptr<BitmapData> keep;
    const BitmapData* src = &source;
    // When drawing a bitmap into itself, the clone shares the store. surfaceForWriting then copies
    // the store for this bitmap, so the clone still holds the old pixels to paint from.
    if (&source == this) {
        keep = clone();
        src = keep.get();
    }
    cairo_t* cr = cairo_create(surfaceForWriting());
    if (clip) {
        cairo_rectangle(cr, clip->x, clip->y, clip->width, clip->height);
        cairo_clip(cr);
    }
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_set_matrix(cr, &cm);
    // The target keeps OVER blending, so painted pixels are composited onto the existing ones.
    paintBitmap(cr, *src, ct, smoothing);
    cairo_destroy(cr);
    changed();
}

void BitmapData::colorTransform(const Rectangle& r, const ColorTransform& ct)
{
    IntRect c = clipRect(r, mWidth, mHeight);
    if (!mPixels || c.empty())
        return;
    // Pixels that are already made are changed in place, after ownPixels has unshared them.
    if (mPixels->made()) {
        transformPixels(pixelsPremultiplied(), strideWords(), c, ct, mTransparent);
    } else {
        // Pixels nobody has looked at yet: the change waits with them.
        mPixels = PixelStore::owing(
            mWidth, mHeight, [base = mPixels, c, ct, transparent = mTransparent]() -> cairo_surface_t* {
                // This runs only when the pixels are first needed: it copies the earlier store's
                // surface and transforms the copy, so the earlier store, which other bitmaps may
                // share, stays unchanged.
                cairo_surface_t* s = base->copySurface();
                transformPixels(reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s)),
                                cairo_image_surface_get_stride(s) / 4, c, ct, transparent);
                cairo_surface_mark_dirty(s);
                return s;
            });
    }
    changed(c.x0, c.y0, c.x1, c.y1);
}

std::shared_ptr<BitmapData> BitmapData::clone() const
{
    if (!mPixels)
        return nullptr;
    // The clone shares the same store. Whichever of the two bitmaps writes first gets its own copy
    // through ownPixels.
    std::shared_ptr<BitmapData> c(new BitmapData(mWidth, mHeight, mTransparent, mPixels));
    // A full-bitmap change is recorded, so that viewers of the clone treat all of it as new.
    c->newVersion(0, 0, mWidth, mHeight);
    return c;
}

void BitmapData::dispose()
{
    // A disposed bitmap has no store and a size of 0 by 0. Pixel calls then return early, and the
    // new version tells viewers that something changed.
    mPixels.reset();
    mWidth = mHeight = 0;
    mVersion = ChangeCounter::next();
}

bool BitmapData::savePng(const std::string& path) const
{
    if (!mPixels) {
        Runtime::log("savePng: bitmap disposed: " + path);
        return false;
    }
    return PngFile::write(surface(), path);
}

std::shared_ptr<BitmapData> BitmapData::loadPng(const std::string& path)
{
    // On failure, cairo returns a surface in an error state instead of null. That surface is still
    // destroyed.
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        Runtime::log("loadPng: cannot read " + path + ": " + cairo_status_to_string(cairo_surface_status(s)));
        cairo_surface_destroy(s);
        return nullptr;
    }
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    bool alpha = cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32;
    std::shared_ptr<BitmapData> bd;
    try {
        // The size check of the constructor throws for a PNG that is too large or empty, and the
        // error is logged here.
        bd = std::make_shared<BitmapData>(w, h, true, 0);
    } catch (const std::exception& e) {
        Runtime::log(std::string("loadPng: ") + e.what() + ": " + path);
        cairo_surface_destroy(s);
        return nullptr;
    }
    cairo_t* cr = cairo_create(bd->surfaceForWriting());
    cairo_set_source_surface(cr, s, 0, 0);
    // SOURCE copies the PNG's pixels, alpha included, instead of blending them over the blank
    // bitmap.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    (void)alpha;
    // The pixels were written by cairo, so they are marked dirty and a full change is recorded.
    bd->changed();
    return bd;
}
