#pragma once
// Decodes an embedded PNG into a Cairo image surface (premultiplied ARGB32).

#include <cairo.h>

#include <cstddef>

class PngDecoder {
public:
    PngDecoder() = delete;

    // A new ARGB32 surface the caller destroys, or null when the bytes are
    // no PNG. Pictures without alpha come out opaque.
    static cairo_surface_t* decodeToSurface(const unsigned char* data, std::size_t size);
    // The picture's size from its header, without decoding it; false when
    // the bytes do not start like a PNG.
    static bool readSize(const unsigned char* data, std::size_t size, int& width, int& height);
};
