#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ColorTransform.h"
#include "platform/Matrix.h"
#include "platform/PixelStore.h"
#include "platform/Point.h"
#include "platform/Rectangle.h"

typedef struct _cairo_surface cairo_surface_t;
class DisplayObject;

// A raster image: premultiplied ARGB32 pixels in a Cairo image surface.
// Colours in and out are unpremultiplied 0xAARRGGBB. An opaque bitmap
// (transparent == false) keeps alpha at 255. Share it between Bitmaps with
// std::shared_ptr. Rectangles are clipped to the bitmap. Sizes must be 1 to
// 8192 per side (std::invalid_argument otherwise). After dispose() the
// bitmap is 0 x 0 and every operation does nothing.
//
// A clone shares its original's pixels until either writes; every write
// gives the writer pixels of its own first. Pixels are made when first read
// or written: a fill colour is written then, a source (a decoder) called
// then, and a colour transform of pixels not yet made waits with them.
class BitmapData {
public:
    static constexpr int MAX_SIDE = 8192;

    BitmapData(int width, int height, bool transparent = true, std::uint32_t fillColor = 0xFFFFFFFF);
    // A transparent bitmap whose pixels `source` makes when they are first
    // used (see PixelStore).
    BitmapData(int width, int height, PixelStore::Source source);
    ~BitmapData();
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    bool transparent() const { return mTransparent; }
    Rectangle rect() const { return Rectangle(0, 0, mWidth, mHeight); }

    // 0xRRGGBB (unpremultiplied); 0 outside.
    std::uint32_t getPixel(int x, int y) const;
    // 0xAARRGGBB (unpremultiplied); 0 outside.
    std::uint32_t getPixel32(int x, int y) const;
    void setPixel(int x, int y, std::uint32_t rgb);
    void setPixel32(int x, int y, std::uint32_t argb);
    void fillRect(const Rectangle& r, std::uint32_t argb);
    // The pixels of r ∩ bitmap, row by row (fewer than r's area when r
    // reaches outside).
    std::vector<std::uint32_t> getVector(const Rectangle& r) const;
    // Writes r ∩ bitmap row by row from the vector; stops early (and logs)
    // when the vector is too short.
    void setVector(const Rectangle& r, const std::vector<std::uint32_t>& pixels);
    // Copies src's srcRect to destPoint (replace; with mergeAlpha: over).
    void copyPixels(const BitmapData& src, const Rectangle& srcRect, const Point& destPoint, bool mergeAlpha = false);
    // Draws a display object (ignoring its own transform and colour, keeping
    // its descendants') through the matrix and colour transform.
    void draw(const DisplayObject& source, const Matrix& matrix = Matrix(), const ColorTransform& ct = ColorTransform(),
              const std::optional<Rectangle>& clipRect = std::nullopt, bool smoothing = false);
    void draw(const BitmapData& source, const Matrix& matrix = Matrix(), const ColorTransform& ct = ColorTransform(),
              const std::optional<Rectangle>& clipRect = std::nullopt, bool smoothing = false);
    void colorTransform(const Rectangle& r, const ColorTransform& ct);
    std::shared_ptr<BitmapData> clone() const;
    // Locking defers nothing here (pixels are always current); kept for
    // callers that bracket bulk changes.
    void lock() { ++mLockDepth; }
    void unlock()
    {
        if (mLockDepth > 0)
            --mLockDepth;
    }
    void dispose();
    bool disposed() const { return mPixels == nullptr; }
    // Whether the pixels are made, not still owed to a source.
    bool pixelsMade() const { return mPixels && mPixels->made(); }

    // Writes the bitmap as PNG through a temporary file renamed into place,
    // so a failed write leaves no truncated picture; false (and a log line)
    // on failure.
    bool savePng(const std::string& path) const;
    // Reads a PNG file; null (and a log line) on failure.
    static std::shared_ptr<BitmapData> loadPng(const std::string& path);

    // Raw access for the renderer and bulk code: premultiplied ARGB32; null
    // once disposed. The read-only surface may be shared with clones: never
    // draw into it.
    cairo_surface_t* surface() const;
    // The surface to draw into, this bitmap's own.
    cairo_surface_t* surfaceForWriting();
    // Pixels to write (this bitmap's own) and to read (maybe shared).
    std::uint32_t* pixelsPremultiplied();
    const std::uint32_t* pixelsPremultiplied() const;
    int strideWords() const;
    // Call after writing through pixelsPremultiplied() or surfaceForWriting().
    void markDirty();
    // Grows on every change (renderers compare it); no two bitmaps of the
    // process share a version. Writing pixels as they are is no change.
    std::uint64_t version() const { return mVersion; }
    // The part of the bitmap changed after `version` (a version it had),
    // in its pixels; it may be larger than what changed, never smaller.
    // Empty when nothing changed.
    Rectangle changedSince(std::uint64_t version) const;

private:
    BitmapData(int width, int height, bool transparent, std::shared_ptr<PixelStore> pixels);
    // Gives this bitmap pixels no other bitmap shares, before a write.
    void ownPixels();
    // A change of pixels x0 <= x < x1, y0 <= y < y1 (the whole bitmap
    // without arguments).
    void changed();
    void changed(int x0, int y0, int x1, int y1);
    // The version and its record of a change, without touching the pixels.
    void newVersion(int x0, int y0, int x1, int y1);
    struct Change {
        std::uint64_t version; // the version it made
        int x0, y0, x1, y1;
    };
    // The latest changes; the oldest are merged into one as more come.
    std::vector<Change> mChanges;
    int mWidth;
    int mHeight;
    bool mTransparent;
    std::shared_ptr<PixelStore> mPixels;
    int mLockDepth = 0;
    std::uint64_t mVersion;
};
