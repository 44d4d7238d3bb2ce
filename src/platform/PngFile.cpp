/*
 * Encodes a Cairo surface to PNG bytes in memory through Cairo's stream writer, then hands the
 * whole byte string to AtomicFile, so nothing reaches the disk until encoding has succeeded.
 */
#include "platform/PngFile.h"

#include <cairo.h>

#include "platform/AtomicFile.h"
#include "platform/Logger.h"

namespace {

// Stream callback: appends each chunk that Cairo gives to the std::string passed as closure, and
// never reports a failure.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

std::string PngFile::encode(cairo_surface_t* surface)
{
    std::string bytes;
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
        return bytes;
    cairo_surface_flush(surface);
    // A partial encoding is dropped, so an empty string is the only failure signal that write()
    // checks.
    if (cairo_surface_write_to_png_stream(surface, appendBytes, &bytes) != CAIRO_STATUS_SUCCESS)
        bytes.clear();
    return bytes;
}

bool PngFile::write(cairo_surface_t* surface, const std::filesystem::path& path)
{
    const std::string bytes = encode(surface);
    if (bytes.empty()) {
        Logger::error("picture not written: " + path.string() + " could not be encoded as PNG");
        return false;
    }
    std::string failure;
    if (!AtomicFile::write(path, bytes, &failure)) {
        Logger::error("picture not written: " + failure);
        return false;
    }
    return true;
}
