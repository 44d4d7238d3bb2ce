#pragma once

#include <filesystem>
#include <string>

typedef struct _cairo_surface cairo_surface_t;

// Pictures written so that no failure (a full disk, a folder that cannot be
// written, the program ended mid-write) leaves a truncated PNG under the
// final name: the image is encoded in memory, written to a temporary file
// in the same folder and renamed into place (AtomicFile).
class PngFile {
public:
    // The PNG bytes of an image surface; empty when it cannot be encoded.
    static std::string encode(cairo_surface_t* surface);

    // Writes the surface as `path`, replacing a regular file that was there
    // (never a device, a FIFO or a folder; see AtomicFile). False, logged
    // with the reason, when any step fails: an earlier file of that name is
    // then untouched and the temporary file removed.
    static bool write(cairo_surface_t* surface, const std::filesystem::path& path);
};
