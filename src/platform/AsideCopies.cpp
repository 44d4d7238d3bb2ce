#include "platform/AsideCopies.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/Logger.h"
#include "platform/OpenFolder.h"

namespace {

constexpr std::size_t CHUNK = 64 * 1024;

// Every byte of `size` at the file's start into `data`, or false.
bool readAt(int fd, char* data, std::size_t size, off_t offset)
{
    while (size > 0) {
        const ssize_t n = ::pread(fd, data, size, offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= std::size_t(n);
        offset += n;
    }
    return true;
}

off_t sizeOf(int fd)
{
    struct stat info {};
    return ::fstat(fd, &info) == 0 ? info.st_size : -1;
}

// Whether the open file holds exactly `bytes`; read a chunk at a time, so
// a large file costs no memory.
bool sameAs(int fd, const std::string& bytes)
{
    if (sizeOf(fd) != static_cast<off_t>(bytes.size()))
        return false;
    std::vector<char> chunk(CHUNK);
    for (std::size_t at = 0; at < bytes.size(); at += CHUNK) {
        const std::size_t n = std::min(CHUNK, bytes.size() - at);
        if (!readAt(fd, chunk.data(), n, static_cast<off_t>(at)) || std::memcmp(chunk.data(), bytes.data() + at, n))
            return false;
    }
    return true;
}

bool sameAs(int fd, int other)
{
    const off_t size = sizeOf(fd);
    if (size < 0 || size != sizeOf(other))
        return false;
    std::vector<char> a(CHUNK), b(CHUNK);
    for (off_t at = 0; at < size; at += static_cast<off_t>(CHUNK)) {
        const std::size_t n = static_cast<std::size_t>(std::min<off_t>(static_cast<off_t>(CHUNK), size - at));
        if (!readAt(fd, a.data(), n, at) || !readAt(other, b.data(), n, at) || std::memcmp(a.data(), b.data(), n))
            return false;
    }
    return true;
}

// A regular file of the folder opened for reading, never through a link
// and never waiting on a FIFO; -1 when it is anything else.
int openRegular(const OpenFolder& folder, const std::string& name, bool followLink)
{
    const int fd = ::openat(folder.fd(), name.c_str(),
                            O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW));
    struct stat info {};
    if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A copy kept before beside `name` for which `same` holds, or "".
std::string earlierCopy(const OpenFolder& folder, const std::string& name, const std::function<bool(int)>& same)
{
    for (const std::string& entry : folder.names()) {
        if (!entry.starts_with(name + ".unknown-") && !entry.starts_with(name + ".corrupt-"))
            continue;
        const int fd = openRegular(folder, entry, false);
        if (fd < 0)
            continue;
        const bool found = same(fd);
        ::close(fd);
        if (found)
            return entry;
    }
    return {};
}

// Whether `name` is the very file that was read and has no other name: a
// link to it, or a rename of it, then keeps exactly those bytes.
bool plainFile(const OpenFolder& folder, const std::string& name, const std::optional<AtomicFile::FileId>& id)
{
    struct stat info {};
    return id && ::fstatat(folder.fd(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode) &&
           info.st_nlink == 1 && AtomicFile::FileId{info.st_dev, info.st_ino} == *id;
}

// The name tried at `attempt` for a copy kept as `aside`: aside, aside-1, ...
std::string candidate(const std::string& aside, int attempt)
{
    return attempt > 0 ? aside + "-" + std::to_string(attempt) : aside;
}

// Removes `name` once its bytes are kept elsewhere; false, logged, when it
// cannot be.
bool removeName(const OpenFolder& folder, const std::string& name)
{
    if (::unlinkat(folder.fd(), name.c_str(), 0) != 0) {
        Logger::error("cannot remove " + folder.shown(name).string() + ": " + std::strerror(errno));
        return false;
    }
    folder.sync();
    return true;
}

bool taken(const OpenFolder& folder, const std::string& name)
{
    struct stat info {};
    return ::fstatat(folder.fd(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
}

// `bytes` as a new regular file under the first free name from `aside` on.
std::string writeCopy(const OpenFolder& folder, const std::string& bytes, const std::string& aside)
{
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const std::string name = candidate(aside, attempt);
        if (taken(folder, name))
            continue;
        return AtomicFile::writeNew(folder, name, bytes) ? name : std::string();
    }
    Logger::error("no free name to keep " + folder.shown(aside).string());
    return {};
}

// A link to the plain file under the first free name from `aside` on.
std::string linkCopy(const OpenFolder& folder, const std::string& name, const std::string& aside)
{
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const std::string linked = candidate(aside, attempt);
        if (::linkat(folder.fd(), name.c_str(), folder.fd(), linked.c_str(), 0) == 0) {
            folder.sync();
            return linked;
        }
        if (errno != EEXIST)
            return {};
    }
    return {};
}

std::function<bool(int)> sameAsBytes(const std::string& bytes)
{
    return [&bytes](int fd) { return sameAs(fd, bytes); };
}

// Compares with the store's own file, when it is still the one found.
std::string earlierCopyOfFile(const OpenFolder& folder, const std::string& name,
                              const std::optional<AtomicFile::FileId>& id)
{
    if (!id)
        return {};
    const int fd = openRegular(folder, name, true);
    struct stat info {};
    std::string found;
    if (fd >= 0 && ::fstat(fd, &info) == 0 && AtomicFile::FileId{info.st_dev, info.st_ino} == *id)
        found = earlierCopy(folder, name, [fd](int other) { return sameAs(other, fd); });
    if (fd >= 0)
        ::close(fd);
    return found;
}

} // namespace

std::string AsideCopies::keep(const OpenFolder& folder, const std::string& name, const std::string& bytes,
                              const AtomicFile::FileId& id, const std::string& aside)
{
    if (std::string before = earlierCopy(folder, name, sameAsBytes(bytes)); !before.empty())
        return before;
    if (plainFile(folder, name, id))
        if (std::string linked = linkCopy(folder, name, aside); !linked.empty())
            return linked;
    return writeCopy(folder, bytes, aside);
}

std::string AsideCopies::setAside(const OpenFolder& folder, const std::string& name, const Found& found,
                                  const std::string& aside, bool& before)
{
    std::string kept =
        found.bytes ? earlierCopy(folder, name, sameAsBytes(*found.bytes)) : earlierCopyOfFile(folder, name, found.id);
    before = !kept.empty();
    if (before)
        return removeName(folder, name) ? kept : std::string();
    // A link, or a file with other names, read whole: its bytes are copied
    // and the name alone goes; whatever it points to is not touched.
    if (found.bytes && !plainFile(folder, name, found.id)) {
        kept = writeCopy(folder, *found.bytes, aside);
        return !kept.empty() && removeName(folder, name) ? kept : std::string();
    }
    // The plain file read, or what was not read (too large, not a file):
    // the entry itself moves, so nothing is lost and nothing is copied.
    return AtomicFile::moveAside(folder, name, aside);
}
