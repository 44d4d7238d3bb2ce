#include "media/PngDecoder.h"

#include <cstdint>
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

const cairo_user_data_key_t kOwner{};

// The pixels of an opaque (RGB24) surface as ARGB32, in place: the pad byte
// becomes full alpha, and the new surface keeps the old one (which owns the
// memory) alive.
cairo_surface_t* asArgb32(cairo_surface_t* rgb)
{
    cairo_surface_flush(rgb);
    unsigned char* data = cairo_image_surface_get_data(rgb);
    const int w = cairo_image_surface_get_width(rgb), h = cairo_image_surface_get_height(rgb);
    const int stride = cairo_image_surface_get_stride(rgb);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x)
            row[x] |= 0xFF000000u;
    }
    cairo_surface_t* argb = cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, w, h, stride);
    if (cairo_surface_status(argb) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(argb, &kOwner, rgb, [](void* s) {
            cairo_surface_destroy(static_cast<cairo_surface_t*>(s));
        }) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(argb);
        cairo_surface_destroy(rgb);
        return nullptr;
    }
    return argb;
}

// Any other format (16-bit pictures may come as floats) painted into ARGB32.
cairo_surface_t* paintedArgb32(cairo_surface_t* other)
{
    cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(other),
                                                       cairo_image_surface_get_height(other));
    cairo_t* cr = cairo_create(argb);
    cairo_set_source_surface(cr, other, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(other);
    if (cairo_surface_status(argb) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(argb);
        return nullptr;
    }
    return argb;
}

std::uint32_t bigEndian(const unsigned char* p)
{
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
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
    // Cairo keeps the PNG's bytes with the pixels; nobody asks for them, and
    // a surface holding them must not be written.
    cairo_surface_set_mime_data(s, CAIRO_MIME_TYPE_PNG, nullptr, 0, nullptr, nullptr);
    switch (cairo_image_surface_get_format(s)) {
        case CAIRO_FORMAT_ARGB32:
            return s;
        case CAIRO_FORMAT_RGB24:
            return asArgb32(s);
        default:
            return paintedArgb32(s);
    }
}

bool PngDecoder::readSize(const unsigned char* data, std::size_t size, int& width, int& height)
{
    // The signature, then the first chunk: its length, "IHDR", width, height.
    static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!data || size < 24 || std::memcmp(data, kSignature, sizeof kSignature) != 0 ||
        std::memcmp(data + 12, "IHDR", 4) != 0)
        return false;
    const std::uint32_t w = bigEndian(data + 16), h = bigEndian(data + 20);
    if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF)
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}
