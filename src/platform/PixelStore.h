#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

typedef struct _cairo_surface cairo_surface_t;

// The pixels behind one or more BitmapData: a premultiplied ARGB32 Cairo
// image surface. Bitmaps share a store until one of them writes; the writer
// then takes a copy of its own. A store may owe its pixels to a source (a
// decoder, a deferred colour change) that makes them when they are first
// asked for, so that a start does not wait for pictures it does not show.
//
// Main thread only, but for the making of owed pixels, which a PixelMaker
// does ahead on a thread of its own: the making is guarded, so whoever asks
// for the pixels while it runs waits for it, and a source must touch
// nothing but what it holds. Made pixels of a shared store are never
// written (a writer copies them first), so both threads may read them.
class PixelStore {
public:
    // Gives a new ARGB32 surface of the store's size (the store owns it), or
    // null when it cannot. Called on any thread (see above).
    using Source = std::function<cairo_surface_t*()>;

    // A store owing its pixels to `source`, made ahead by the running
    // PixelMaker (if any), else on the first surface().
    static std::shared_ptr<PixelStore> owing(int width, int height, Source source);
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
    bool made() const { return mSurface.load(std::memory_order_acquire) != nullptr; }
    // A new store with a copy of these pixels.
    std::shared_ptr<PixelStore> copy();
    // A new surface with a copy of these pixels; the caller owns it.
    cairo_surface_t* copySurface();

private:
    cairo_surface_t* make();

    const int mWidth;
    const int mHeight;
    std::mutex mMaking; // guards mSource and the making
    Source mSource;
    std::atomic<cairo_surface_t*> mSurface = nullptr; // set once, when made
};
