#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// A folder held by its descriptor. Every file named relative to it is looked
// up, read and written in that very folder, whatever its name names later:
// a folder renamed while the game runs is still the one written, one
// deleted fails every write (it is never made again by name), and a copy
// put back under the old name is not written. The descriptor is opened for
// lookups only (O_PATH), so a folder that may be searched but not listed or
// not written still opens.
//
// A folder may be marked read-only: nothing in it is then to be changed,
// for a reason its users report (another copy of the game may be writing
// there).
class OpenFolder {
public:
    // Opens `path`, making it and its parents first when `make` and it is
    // missing. Null, with the failed call and its reason in `why`, when it
    // cannot be opened as a folder.
    static std::shared_ptr<OpenFolder> open(const std::filesystem::path& path, bool make, std::string* why);

    ~OpenFolder();
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;

    int fd() const { return mFd; }
    // The name the folder was opened by: for messages only.
    const std::filesystem::path& path() const { return mPath; }
    // A file of the folder as messages show it.
    std::filesystem::path shown(const std::string& name) const { return mPath / name; }

    // The names in the folder; empty when it cannot be listed.
    std::vector<std::string> names() const;
    // Makes the folder's entries durable; best effort (a folder that cannot
    // be read cannot be synced).
    void sync() const;
    // True once the folder was deleted: it has no name left, and nothing
    // can be made in it any more.
    bool deleted() const;
    // A descriptor opened for reading, for listing, syncing and locking;
    // -1 with errno set when the folder may not be read.
    int openForReading() const;

    void setReadOnly(const std::string& why) { mReadOnlyBecause = why; }
    bool readOnly() const { return !mReadOnlyBecause.empty(); }
    // Why nothing may be changed in the folder; empty when it may be.
    const std::string& readOnlyBecause() const { return mReadOnlyBecause; }

private:
    OpenFolder(int fd, std::filesystem::path path);

    int mFd = -1;
    std::filesystem::path mPath;
    std::string mReadOnlyBecause;
};
