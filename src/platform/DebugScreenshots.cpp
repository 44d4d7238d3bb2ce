/*
 * Keeps one process-wide choice of screenshot folder behind a mutex, and writes PNG screenshots
 * there under the first free numbered name. directory() falls back to the data directory while no
 * folder is chosen. save encodes the image first, so a failed encoding creates no folder; it then
 * probes names upward from the caller's counter.
 */
#include "platform/DebugScreenshots.h"

#include <mutex>

#include "platform/AtomicFile.h"
#include "platform/BitmapData.h"
#include "platform/DataDirectory.h"
#include "platform/Logger.h"
#include "platform/PngFile.h"

namespace {

std::mutex& directoryMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::filesystem::path& chosenDirectory()
{
    static std::filesystem::path directory;
    return directory;
}

} // namespace

std::filesystem::path DebugScreenshots::directory()
{
    {
        std::lock_guard<std::mutex> lock(directoryMutex());
        if (!chosenDirectory().empty())
            return chosenDirectory();
    }
    return DataDirectory::path();
}

bool DebugScreenshots::setDirectory(const std::filesystem::path& directory, std::string* whyNot)
{
    std::filesystem::path chosen;
    if (!directory.empty()) {
        // A relative path is made absolute now, so a later change of the current folder does not
        // move the screenshots. When this fails, the earlier choice stays untouched.
        chosen = DataDirectory::absolute(directory, whyNot);
        if (chosen.empty())
            return false;
    }
    std::lock_guard<std::mutex> lock(directoryMutex());
    chosenDirectory() = chosen;
    return true;
}

std::filesystem::path DebugScreenshots::save(const BitmapData& bitmap, int& counter)
{
    std::string png = PngFile::encode(bitmap.surface());
    if (png.empty()) {
        Logger::error("screenshot not written: the image could not be encoded");
        return {};
    }
    std::filesystem::path folder = directory();
    if (!DataDirectory::ensureExists(folder))
        return {};
    // At most 10000 names are tried, starting at counter. For example, with counter 3 and
    // screen3.png and screen4.png present, screen5.png is written and counter becomes 6.
    for (int n = counter, tries = 0; tries < 10000; ++n, ++tries) {
        std::filesystem::path file = folder / ("screen" + std::to_string(n) + ".png");
        std::error_code error;
        if (std::filesystem::exists(file, error))
            continue;
        if (!AtomicFile::writeNew(file, png)) {
            if (std::filesystem::exists(file, error))
                continue; // taken meanwhile
            return {};
        }
        counter = n + 1;
        Logger::info("screenshot written: " + file.string());
        return file;
    }
    Logger::error("screenshot not written: no free name in " + folder.string());
    return {};
}
