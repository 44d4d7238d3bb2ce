#include "media/PngDecoder.h"

#include <cstring>

namespace {

struct Reader {
    const unsigned char* data;
    std::size_t size;
    std::size_t pos;
};

cairo_status_t readChunk(void* closure, unsigned char* out, unsigned int length)
{
    auto* r = static_cast<Reader*>(closure);
    if (r->size - r->pos < length)
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, r->data + r->pos, length);
    r->pos += length;
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

cairo_surface_t* PngDecoder::decodeToSurface(const unsigned char* data, std::size_t size)
{
    if (!data || size == 0)
        return nullptr;
    Reader r{data, size, 0};
    cairo_surface_t* s = cairo_image_surface_create_from_png_stream(readChunk, &r);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    return s;
}
