/*
 * Holds a directory as an O_PATH descriptor, so later work reaches the same directory even if its
 * path is renamed. Listing and syncing reopen it readable through openat on ".", since an O_PATH
 * descriptor allows neither. The descriptor is closed when the last shared owner releases the
 * object.
 */
#include "platform/OpenFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace {

int openPath(const std::filesystem::path& path)
{
    return ::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

} // namespace

std::shared_ptr<OpenFolder> OpenFolder::open(const std::filesystem::path& path, bool make, std::string* why)
{
    int fd = openPath(path);
    // Only a missing folder is made; create_directories also makes missing parents, and a failure
    // of the second open falls to the check below.
    if (fd < 0 && errno == ENOENT && make) {
        std::error_code error;
        std::filesystem::create_directories(path, error);
        if (error) {
            if (why)
                *why = "cannot make the folder " + path.string() + " (" + error.message() + ")";
            return nullptr;
        }
        fd = openPath(path);
    }
    if (fd < 0) {
        // errno is saved before the message is built, since its allocations may change it.
        const int failure = errno;
        if (why)
            *why = "cannot open the folder " + path.string() + " (" + std::strerror(failure) + ")";
        return nullptr;
    }
    return std::shared_ptr<OpenFolder>(new OpenFolder(fd, path));
}

OpenFolder::OpenFolder(int fd, std::filesystem::path path) : mFd(fd), mPath(std::move(path))
{
}

OpenFolder::~OpenFolder()
{
    ::close(mFd);
}

int OpenFolder::openForReading() const
{
    return ::openat(mFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

std::vector<std::string> OpenFolder::names() const
{
    std::vector<std::string> result;
    const int fd = openForReading();
    // On success fdopendir takes over fd; on failure fd is still ours and is closed below.
    DIR* listing = fd < 0 ? nullptr : ::fdopendir(fd);
    if (!listing) {
        if (fd >= 0)
            ::close(fd);
        return result;
    }
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        // Names come in whatever order readdir yields; nothing sorts them.
        if (name != "." && name != "..")
            result.push_back(name);
    }
    ::closedir(listing); // closes fd too
    return result;
}

void OpenFolder::sync() const
{
    const int fd = openForReading();
    // A failed open or fsync is ignored: sync reports nothing.
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool OpenFolder::deleted() const
{
    struct stat info {};
    // A link count of zero means the directory was removed while still held open; a failed fstat
    // counts as not deleted.
    return ::fstat(mFd, &info) == 0 && info.st_nlink == 0;
}
