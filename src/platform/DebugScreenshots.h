#pragma once

#include <filesystem>
#include <string>

class BitmapData;

// Debug screenshots: PNG files "screen<n>.png" in a directory the user can
// find (--screenshot-dir, else the data directory). An existing screenshot
// is never overwritten: a taken name moves on to the next number.
class DebugScreenshots {
public:
    static std::filesystem::path directory();
    // An empty path returns to the default. A relative path is resolved
    // against the current folder now; false, with the reason in `whyNot`,
    // when that cannot be done. The choice is then left as it was.
    static bool setDirectory(const std::filesystem::path& directory, std::string* whyNot = nullptr);

    // Writes the bitmap as "screen<counter>.png", or under the next free
    // number, and moves counter past the number used. Returns the file
    // written, or an empty path (logged) when nothing could be written; the
    // counter then stays.
    static std::filesystem::path save(const BitmapData& bitmap, int& counter);

};
