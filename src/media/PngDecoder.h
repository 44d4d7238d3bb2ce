#pragma once
// Decodes an embedded PNG into a Cairo image surface (premultiplied ARGB32).

#include <cairo.h>

#include <cstddef>

class PngDecoder {
public:
    PngDecoder() = delete;

    // A new surface the caller destroys, or null when the bytes are no PNG.
    static cairo_surface_t* decodeToSurface(const unsigned char* data, std::size_t size);
};
