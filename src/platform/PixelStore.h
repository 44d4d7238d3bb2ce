#pragma once

#include <functional>
#include <memory>

typedef struct _cairo_surface cairo_surface_t;

// The pixels behind one or more BitmapData: a premultiplied ARGB32 Cairo
// image surface. Bitmaps share a store until one of them writes; the writer
// then takes a copy of its own. A store may owe its pixels to a source (a
// decoder, a deferred colour change) that makes them when they are first
// asked for, so a picture nobody looks at costs neither time nor memory.
// Main thread only.
class PixelStore {
public:
    // Gives a new ARGB32 surface of the store's size (the store owns it), or
    // null when it cannot.
    using Source = std::function<cairo_surface_t*()>;

    // Owes its pixels to `source`, called once, on the first surface().
    PixelStore(int width, int height, Source source);
    // Takes an ARGB32 image surface it owns from now on.
    explicit PixelStore(cairo_surface_t* surface);
    ~PixelStore();
    PixelStore(const PixelStore&) = delete;
    PixelStore& operator=(const PixelStore&) = delete;

    // Transparent pixels (all zero); std::runtime_error when the memory
    // cannot be had.
    static cairo_surface_t* blank(int width, int height);

    // The pixels, made now when they are still owed. A source that gives
    // none, or pixels of another size or format, leaves transparent ones
    // (logged).
    cairo_surface_t* surface();
    bool made() const { return mSurface != nullptr; }
    // A new store with a copy of these pixels.
    std::shared_ptr<PixelStore> copy();
    // A new surface with a copy of these pixels; the caller owns it.
    cairo_surface_t* copySurface();

private:
    void make();

    int mWidth;
    int mHeight;
    Source mSource;
    cairo_surface_t* mSurface = nullptr;
};
