/*
 * Chooses and hands out the folder where the program's files live. Two pieces of shared state sit
 * behind one mutex: an override path set by setOverride, and a folder (or a reason there is none)
 * handed over with useFolder. path tries the override, then the environment, then the current
 * folder, and creates nothing. folder prefers the handed-over folder and otherwise opens path's
 * result anew on each call.
 */
#include "platform/DataDirectory.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "platform/AtomicFile.h"
#include "platform/Logger.h"
#include "platform/OpenFolder.h"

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

// The folder given by useFolder, or none with the reason; given at all
// when either is set.
std::shared_ptr<OpenFolder>& givenFolder()
{
    static std::shared_ptr<OpenFolder> folder;
    return folder;
}

std::string& whyNoGivenFolder()
{
    static std::string why;
    return why;
}

bool folderGiven()
{
    // Either a folder or a reason counts as given, so useFolder(nullptr, "reason") makes folder()
    // fail with that reason instead of falling back to path().
    return givenFolder() || !whyNoGivenFolder().empty();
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
    // The reason gains the variable's name, e.g. "HOME: cannot resolve the relative path ...".
    if (result.empty() && whyNone)
        *whyNone = std::string(variable) + ": " + why;
    return result;
}

} // namespace

std::filesystem::path DataDirectory::absolute(const std::filesystem::path& name, std::string* whyNot)
{
    // An absolute name comes back as it is, neither checked for existence nor normalised.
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
        // The override is copied out under the lock. The environment is read afresh on each later
        // call, so changing a variable changes the answer.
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
    // A relative HOME is resolved against the current folder; if that fails, the empty result is
    // returned rather than trying the current-folder fallback.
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
        // Returns before taking the lock, so a failed resolution leaves the previous override in
        // place; an empty directory clears it.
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
    // Checks again after creating, so a path that exists but is no directory fails here.
    if (error || !std::filesystem::is_directory(directory, error)) {
        Logger::error("cannot create the directory " + directory.string() + ": " + error.message());
        return false;
    }
    return true;
}

std::shared_ptr<OpenFolder> DataDirectory::folder(std::string* whyNone)
{
    {
        std::lock_guard<std::mutex> lock(overrideMutex());
        // The lock covers only this check: path() takes the same non-recursive mutex, so the
        // lookup and open below must run after it is released.
        if (folderGiven()) {
            if (!givenFolder() && whyNone)
                *whyNone = whyNoGivenFolder();
            return givenFolder();
        }
    }
    std::string why;
    const std::filesystem::path directory = path(&why);
    // Without a given folder, each call opens a new OpenFolder; it reaches the same directory only
    // while path() keeps giving the same answer.
    std::shared_ptr<OpenFolder> opened = directory.empty() ? nullptr : OpenFolder::open(directory, true, &why);
    if (!opened && whyNone)
        *whyNone = why;
    return opened;
}

void DataDirectory::useFolder(std::shared_ptr<OpenFolder> folder, const std::string& whyNone)
{
    std::lock_guard<std::mutex> lock(overrideMutex());
    givenFolder() = std::move(folder);
    whyNoGivenFolder() = whyNone;
}

std::filesystem::path DataDirectory::folderPath()
{
    {
        std::lock_guard<std::mutex> lock(overrideMutex());
        // When useFolder gave a reason but no folder, this still falls back to path(), whose
        // failure gives an empty path.
        if (givenFolder())
            return givenFolder()->path();
    }
    return path();
}

std::string DataDirectory::whyNotWritable()
{
    std::string why;
    const std::shared_ptr<OpenFolder> stores = folder(&why);
    return stores ? AtomicFile::whyNotWritable(*stores) : why;
}
