#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/Logger.h"

namespace {

AtomicFile::RenameFunction& renameFunction()
{
    static AtomicFile::RenameFunction function;
    return function;
}

int renameFile(const char* from, const char* to)
{
    if (renameFunction())
        return renameFunction()(from, to);
    return std::rename(from, to);
}

bool writeAll(int fd, const std::string& contents)
{
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= std::size_t(written);
    }
    return true;
}

// Makes a finished rename durable: the directory entry itself is synced.
void syncDirectory(const std::filesystem::path& directory)
{
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Writes, syncs and closes a file opened with the given flags.
bool writeFile(const std::filesystem::path& path, const std::string& contents, int flags)
{
    int fd = ::open(path.c_str(), flags | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = writeAll(fd, contents) && ::fsync(fd) == 0;
    int savedErrno = errno;
    if (::close(fd) != 0)
        ok = false;
    errno = savedErrno;
    return ok;
}

} // namespace

bool AtomicFile::write(const std::filesystem::path& path, const std::string& contents)
{
    std::filesystem::path directory = path.parent_path().empty() ? "." : path.parent_path();
    std::filesystem::path temporary =
        directory / ("." + path.filename().string() + ".tmp-" + std::to_string(::getpid()));
    if (!writeFile(temporary, contents, O_CREAT | O_TRUNC)) {
        Logger::error("cannot write " + temporary.string() + ": " + std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    if (renameFile(temporary.c_str(), path.c_str()) != 0) {
        Logger::error("cannot replace " + path.string() + ": " + std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    syncDirectory(directory);
    return true;
}

bool AtomicFile::writeNew(const std::filesystem::path& path, const std::string& contents)
{
    // O_EXCL fails when the name exists, so an earlier file is never replaced.
    int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0) {
        Logger::error("cannot create " + path.string() + ": " + std::strerror(errno));
        return false;
    }
    bool ok = writeAll(fd, contents) && ::fsync(fd) == 0;
    if (::close(fd) != 0)
        ok = false;
    if (!ok) {
        Logger::error("cannot write " + path.string() + ": " + std::strerror(errno));
        ::unlink(path.c_str());
        return false;
    }
    return true;
}

std::filesystem::path AtomicFile::moveAside(const std::filesystem::path& from, const std::filesystem::path& to)
{
    for (int attempt = 0; attempt < 1000; ++attempt) {
        std::filesystem::path candidate = to;
        if (attempt > 0)
            candidate += "-" + std::to_string(attempt);
        // link() fails when the target exists, so nothing is ever replaced;
        // the old name is removed only once the new one holds the bytes.
        if (::link(from.c_str(), candidate.c_str()) == 0) {
            ::unlink(from.c_str());
            syncDirectory(candidate.parent_path().empty() ? "." : candidate.parent_path());
            return candidate;
        }
        if (errno != EEXIST) {
            Logger::error("cannot move " + from.string() + " aside: " + std::strerror(errno));
            return {};
        }
    }
    Logger::error("cannot move " + from.string() + " aside: no free name");
    return {};
}

void AtomicFile::setRenameFunctionForTesting(RenameFunction rename)
{
    renameFunction() = std::move(rename);
}
