#include "platform/DataDirectory.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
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

// A folder named by an environment variable, made absolute; the reason
// names the variable when that fails.
std::filesystem::path resolved(const char* variable, const std::filesystem::path& folder, std::string* whyNone)
{
    std::string why;
    std::filesystem::path result = DataDirectory::absolute(folder, &why);
    if (result.empty() && whyNone)
        *whyNone = std::string(variable) + ": " + why;
    return result;
}

} // namespace

std::filesystem::path DataDirectory::absolute(const std::filesystem::path& name, std::string* whyNot)
{
    if (name.is_absolute())
        return name;
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::absolute(name, error);
    if (error || resolved.empty()) {
        if (whyNot)
            *whyNot = "cannot resolve the relative path \"" + name.string() +
                      "\": the current folder cannot be found (" +
                      (error ? error.message() : std::string("unknown error")) + ")";
        return {};
    }
    return resolved;
}

std::filesystem::path DataDirectory::path(std::string* whyNone)
{
    {
        std::lock_guard<std::mutex> lock(overrideMutex());
        if (!overridePath().empty())
            return overridePath();
    }
    std::string fromEnvironment = environment("MATHGAME_DATA_DIR");
    if (!fromEnvironment.empty())
        return resolved("MATHGAME_DATA_DIR", fromEnvironment, whyNone);
    // The XDG rules ignore a relative XDG_DATA_HOME.
    std::string xdg = environment("XDG_DATA_HOME");
    if (!xdg.empty() && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "mathgame";
    std::string home = environment("HOME");
    if (!home.empty())
        return resolved("HOME", std::filesystem::path(home) / ".local" / "share" / "mathgame", whyNone);
    std::error_code error;
    std::filesystem::path current = std::filesystem::current_path(error);
    if (error || current.empty()) {
        if (whyNone)
            *whyNone = "MATHGAME_DATA_DIR, XDG_DATA_HOME and HOME are unset and the current folder cannot be found (" +
                       (error ? error.message() : std::string("unknown error")) + ")";
        return {};
    }
    return current / "mathgame-data";
}

bool DataDirectory::setOverride(const std::filesystem::path& directory, std::string* whyNot)
{
    std::filesystem::path chosen;
    if (!directory.empty()) {
        chosen = absolute(directory, whyNot);
        if (chosen.empty())
            return false;
    }
    std::lock_guard<std::mutex> lock(overrideMutex());
    overridePath() = chosen;
    return true;
}

bool DataDirectory::ensureExists(const std::filesystem::path& directory)
{
    std::error_code error;
    if (std::filesystem::is_directory(directory, error))
        return true;
    std::filesystem::create_directories(directory, error);
    if (error || !std::filesystem::is_directory(directory, error)) {
        Logger::error("cannot create the directory " + directory.string() + ": " + error.message());
        return false;
    }
    return true;
}

std::string DataDirectory::whyNotWritable(const std::filesystem::path& directory)
{
    std::error_code error;
    if (directory.empty())
        return "no folder is named";
    std::filesystem::create_directories(directory, error);
    if (error)
        return "cannot make the folder " + directory.string() + " (" + error.message() + ")";
    std::string probe = (directory / ".mathgame-probe-XXXXXX").string();
    const int fd = ::mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0) {
        const int failure = errno;
        return "cannot create a file in " + directory.string() + " (" + std::strerror(failure) + ")";
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}
