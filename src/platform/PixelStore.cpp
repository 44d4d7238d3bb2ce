/*
 * Holds one Cairo ARGB32 surface per store and makes it at most once. surface() reads the atomic
 * pointer and, while it is null, make() takes mMaking, runs the source once and publishes the
 * result with a release store; surface() and made() pair that with acquire loads. owing() also
 * queues the store with PixelMaker, so another thread may run make() first; whoever comes second
 * blocks on the mutex and then finds the surface set. A failed or mismatched source leaves a blank
 * surface, so surface() returns non-null unless blank() throws.
 */
#include "platform/PixelStore.h"

#include <cairo.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/Logger.h"
#include "platform/PixelMaker.h"

namespace {

// Accepts only a healthy image surface in ARGB32 of exactly the expected size; make() discards
// anything else a source gives.
bool fits(cairo_surface_t* s, int width, int height)
{
    return cairo_surface_status(s) == CAIRO_STATUS_SUCCESS && cairo_surface_get_type(s) == CAIRO_SURFACE_TYPE_IMAGE &&
           cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32 && cairo_image_surface_get_width(s) == width &&
           cairo_image_surface_get_height(s) == height;
}

} // namespace

std::shared_ptr<PixelStore> PixelStore::owing(int width, int height, Source source)
{
    auto store = std::make_shared<PixelStore>(width, height, std::move(source));
    // Queued only after the shared_ptr exists, because the maker keeps a weak_ptr to it; with no
    // maker running the call returns at once and the pixels wait for the first surface().
    PixelMaker::owe(store);
    return store;
}

PixelStore::PixelStore(int width, int height, Source source)
    : mWidth(width), mHeight(height), mSource(std::move(source))
{
}

PixelStore::PixelStore(cairo_surface_t* surface)
    : mWidth(cairo_image_surface_get_width(surface)), mHeight(cairo_image_surface_get_height(surface)),
      mSurface(surface)
{
}

PixelStore::~PixelStore()
{
    if (cairo_surface_t* s = mSurface.load())
        cairo_surface_destroy(s);
}

cairo_surface_t* PixelStore::blank(int width, int height)
{
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        throw std::runtime_error("BitmapData: out of memory");
    }
    return s;
}

cairo_surface_t* PixelStore::surface()
{
    if (cairo_surface_t* s = mSurface.load(std::memory_order_acquire))
        return s;
    return make();
}

cairo_surface_t* PixelStore::make()
{
    // The maker's thread may be making them right now: wait for it.
    std::lock_guard<std::mutex> lock(mMaking);
    // A relaxed load is enough here: mSurface is only stored under mMaking, which this thread now
    // holds.
    if (cairo_surface_t* made = mSurface.load(std::memory_order_relaxed))
        return made;
    // The source goes once used, and with it whatever it held on to.
    const Source source = std::move(mSource);
    // If blank() throws below, mSurface stays null; a later call finds no source and goes straight
    // to the blank surface.
    mSource = nullptr;
    cairo_surface_t* s = source ? source() : nullptr;
    if (s && !fits(s, mWidth, mHeight)) {
        cairo_surface_destroy(s);
        s = nullptr;
    }
    if (!s) {
        Logger::error("the pixels of a " + std::to_string(mWidth) + " x " + std::to_string(mHeight) +
                      " bitmap could not be made; it stays transparent");
        s = blank(mWidth, mHeight);
    }
    mSurface.store(s, std::memory_order_release);
    return s;
}

std::shared_ptr<PixelStore> PixelStore::copy()
{
    return std::make_shared<PixelStore>(copySurface());
}

cairo_surface_t* PixelStore::copySurface()
{
    cairo_surface_t* from = surface();
    cairo_surface_flush(from);
    cairo_surface_t* to = blank(mWidth, mHeight);
    const unsigned char* src = cairo_image_surface_get_data(from);
    unsigned char* dst = cairo_image_surface_get_data(to);
    const int srcStride = cairo_image_surface_get_stride(from), dstStride = cairo_image_surface_get_stride(to);
    // Rows are copied one at a time because the two strides may differ; only width times 4 bytes
    // of each row are pixels.
    for (int y = 0; y < mHeight; ++y)
        std::memcpy(dst + y * dstStride, src + y * srcStride, static_cast<std::size_t>(mWidth) * 4);
    cairo_surface_mark_dirty(to);
    return to;
}
