#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "platform/Logger.h"

namespace {

AtomicFile::RenameFunction& renameFunction()
{
    static AtomicFile::RenameFunction function;
    return function;
}

// The name a write of `path` by this process gives its temporary file.
const std::string kTemporaryMark = ".tmp-";

std::string temporaryPrefix(const std::filesystem::path& path)
{
    return "." + path.filename().string() + kTemporaryMark;
}

// Past the file-size limit, write() fails with EFBIG instead of the
// process being ended.
void ignoreFileSizeSignal()
{
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGXFSZ, &ignore, nullptr);
    });
}

// True when no process of that id runs any more.
bool processEnded(pid_t pid)
{
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

int renameFile(const char* from, const char* to)
{
    if (renameFunction())
        return renameFunction()(from, to);
    return std::rename(from, to);
}

// Gives a finished temporary file its name, never over an existing file:
// link() fails when the name is taken; where a file system has no links,
// a rename that refuses to replace does the same.
int placeNewFile(const char* from, const char* to)
{
    if (renameFunction())
        return renameFunction()(from, to);
    if (::link(from, to) == 0) {
        ::unlink(from); // the file now has its name; the temporary one goes
        return 0;
    }
    if (errno != EPERM && errno != EOPNOTSUPP)
        return -1;
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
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

// Why the directory entry `path` may not be replaced, or empty when it may:
// nothing by that name, a regular file, or a symbolic link (the link itself
// is replaced; nothing is ever written through it). A device, a FIFO, a
// socket or a folder is never replaced: a name given for a picture or a
// store is not the place of those.
std::string whyNotReplaced(const std::filesystem::path& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return {}; // nothing there, or nothing that the write itself will not report
    if (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode))
        return {};
    const char* kind = S_ISDIR(info.st_mode)    ? "a folder"
                       : S_ISCHR(info.st_mode)  ? "a character device"
                       : S_ISBLK(info.st_mode)  ? "a block device"
                       : S_ISFIFO(info.st_mode) ? "a FIFO"
                       : S_ISSOCK(info.st_mode) ? "a socket"
                                                : "of an unknown kind";
    return std::string("it is ") + kind + ", not a regular file, and only a regular file is replaced";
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

bool AtomicFile::write(const std::filesystem::path& path, const std::string& contents, std::string* failure)
{
    const auto report = [&](const std::string& message) {
        if (failure)
            *failure = message;
        else
            Logger::error(message);
        return false;
    };
    const auto fail = [&](const std::string& what) { return report(what + ": " + std::strerror(errno)); };
    // Looked at before anything is written, so that a refused name gets not
    // even a temporary file beside it, and again just before the rename, in
    // case the name changed meanwhile.
    std::string refusal = whyNotReplaced(path);
    if (!refusal.empty())
        return report("cannot replace " + path.string() + ": " + refusal);
    ignoreFileSizeSignal();
    std::filesystem::path directory = path.parent_path().empty() ? "." : path.parent_path();
    std::filesystem::path temporary = directory / (temporaryPrefix(path) + std::to_string(::getpid()));
    if (!writeFile(temporary, contents, O_CREAT | O_TRUNC)) {
        fail("cannot write " + temporary.string());
        ::unlink(temporary.c_str());
        return false;
    }
    refusal = whyNotReplaced(path);
    if (!refusal.empty()) {
        ::unlink(temporary.c_str());
        return report("cannot replace " + path.string() + ": " + refusal);
    }
    if (renameFile(temporary.c_str(), path.c_str()) != 0) {
        fail("cannot replace " + path.string());
        ::unlink(temporary.c_str());
        return false;
    }
    syncDirectory(directory);
    return true;
}

bool AtomicFile::writeNew(const std::filesystem::path& path, const std::string& contents)
{
    ignoreFileSizeSignal();
    std::filesystem::path directory = path.parent_path().empty() ? "." : path.parent_path();
    std::filesystem::path temporary = directory / (temporaryPrefix(path) + std::to_string(::getpid()));
    if (!writeFile(temporary, contents, O_CREAT | O_TRUNC)) {
        Logger::error("cannot write " + temporary.string() + ": " + std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    if (placeNewFile(temporary.c_str(), path.c_str()) != 0) {
        Logger::error("cannot create " + path.string() + ": " + std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    syncDirectory(directory);
    return true;
}

AtomicFile::ReadResult AtomicFile::read(const std::filesystem::path& path, std::size_t maxBytes, std::string& contents)
{
    contents.clear();
    // Looked at before opening: opening a FIFO waits for a writer, and
    // opening some devices has effects of its own.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT)
            return ReadResult::Missing;
        if (errno == ELOOP)
            return ReadResult::NotARegularFile;
        Logger::error("cannot look at " + path.string() + ": " + std::strerror(errno));
        return ReadResult::Unreadable;
    }
    if (!S_ISREG(info.st_mode))
        return ReadResult::NotARegularFile;
    if (static_cast<unsigned long long>(info.st_size) > maxBytes)
        return ReadResult::TooLarge;
    // O_NONBLOCK: should the name have become a FIFO meanwhile, open does not wait.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        Logger::error("cannot open " + path.string() + ": " + std::strerror(errno));
        return ReadResult::Unreadable;
    }
    ReadResult result = ReadResult::Read;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result = ReadResult::NotARegularFile;
    } else {
        // One byte more than allowed tells a file that grew past the limit.
        contents.resize(maxBytes + 1);
        std::size_t got = 0;
        while (got < contents.size()) {
            ssize_t n = ::read(fd, contents.data() + got, contents.size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                Logger::error("cannot read " + path.string() + ": " + std::strerror(errno));
                result = ReadResult::Unreadable;
                break;
            }
            if (n == 0)
                break;
            got += std::size_t(n);
        }
        contents.resize(got);
        if (result == ReadResult::Read && got > maxBytes)
            result = ReadResult::TooLarge;
    }
    ::close(fd);
    if (result != ReadResult::Read)
        contents.clear();
    return result;
}

int AtomicFile::removeStaleTemporaries(const std::filesystem::path& path)
{
    const std::string prefix = temporaryPrefix(path);
    std::filesystem::path directory = path.parent_path().empty() ? "." : path.parent_path();
    std::error_code error;
    std::filesystem::directory_iterator entries(directory, error);
    if (error)
        return 0;
    int removed = 0;
    for (const auto& entry : entries) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix))
            continue;
        const std::string id = name.substr(prefix.size());
        if (id.empty() || id.size() > 9 || id.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const pid_t pid = static_cast<pid_t>(std::stol(id));
        // A file with this process's own id was left by an earlier process
        // of the same id: a write finishes before it returns, and callers
        // do not write one file from two threads.
        if (pid != ::getpid() && !processEnded(pid))
            continue;
        if (::unlink(entry.path().c_str()) == 0)
            ++removed;
    }
    if (removed > 0)
        Logger::info("removed " + std::to_string(removed) + " temporary file(s) of interrupted writes of " +
                     path.string());
    return removed;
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
        // A folder cannot be linked; it is renamed, again never over
        // anything that exists.
        if (errno == EPERM && ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, candidate.c_str(), RENAME_NOREPLACE) == 0) {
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
