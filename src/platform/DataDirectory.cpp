#include "platform/DataDirectory.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "platform/Logger.h"

namespace {

std::mutex& overrideMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::filesystem::path& overridePath()
{
    static std::filesystem::path path;
    return path;
}

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

} // namespace

std::filesystem::path DataDirectory::path()
{
    {
        std::lock_guard<std::mutex> lock(overrideMutex());
        if (!overridePath().empty())
            return overridePath();
    }
    std::string fromEnvironment = environment("MATHGAME_DATA_DIR");
    if (!fromEnvironment.empty())
        return fromEnvironment;
    // The XDG rules ignore a relative XDG_DATA_HOME.
    std::string xdg = environment("XDG_DATA_HOME");
    if (!xdg.empty() && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "mathgame";
    std::string home = environment("HOME");
    if (!home.empty())
        return std::filesystem::path(home) / ".local" / "share" / "mathgame";
    return std::filesystem::current_path() / "mathgame-data";
}

void DataDirectory::setOverride(const std::filesystem::path& directory)
{
    std::lock_guard<std::mutex> lock(overrideMutex());
    overridePath() = directory.empty() ? directory : std::filesystem::absolute(directory);
}

bool DataDirectory::ensureExists(const std::filesystem::path& directory)
{
    std::error_code error;
    if (std::filesystem::is_directory(directory, error))
        return true;
    std::filesystem::create_directories(directory, error);
    if (error || !std::filesystem::is_directory(directory)) {
        Logger::error("cannot create the directory " + directory.string() + ": " + error.message());
        return false;
    }
    return true;
}
