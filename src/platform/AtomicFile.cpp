#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>

#include "platform/Logger.h"
#include "platform/OpenFolder.h"

namespace {

AtomicFile::RenameFunction& renameFunction()
{
    static AtomicFile::RenameFunction function;
    return function;
}

// The name a write of `name` by this process gives its temporary file.
const std::string kTemporaryMark = ".tmp-";

std::string temporaryPrefix(const std::string& name)
{
    return "." + name + kTemporaryMark;
}

std::string temporaryName(const std::string& name)
{
    return temporaryPrefix(name) + std::to_string(::getpid());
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

std::string errorText(int error)
{
    return std::strerror(error);
}

// The reason of a failed call in `folder`; a folder deleted while the game
// runs is named as such, since "No such file" alone would puzzle.
std::string reasonIn(const OpenFolder& folder, int error)
{
    if (folder.deleted())
        return "the folder " + folder.path().string() + " was deleted while the game ran (" + errorText(error) + ")";
    return errorText(error);
}

std::string readOnlyReason(const OpenFolder& folder)
{
    return "nothing is changed in the folder " + folder.path().string() + ": " + folder.readOnlyBecause();
}

int renameFile(const OpenFolder& folder, const std::string& from, const std::string& to)
{
    if (renameFunction())
        return renameFunction()(folder.shown(from).c_str(), folder.shown(to).c_str());
    return ::renameat(folder.fd(), from.c_str(), folder.fd(), to.c_str());
}

// Gives a finished temporary file its name, never over an existing file:
// link() fails when the name is taken; where a file system has no links,
// a rename that refuses to replace does the same.
int placeNewFile(const OpenFolder& folder, const std::string& from, const std::string& to)
{
    if (renameFunction())
        return renameFunction()(folder.shown(from).c_str(), folder.shown(to).c_str());
    if (::linkat(folder.fd(), from.c_str(), folder.fd(), to.c_str(), 0) == 0) {
        ::unlinkat(folder.fd(), from.c_str(), 0); // the file now has its name; the temporary one goes
        return 0;
    }
    if (errno != EPERM && errno != EOPNOTSUPP)
        return -1;
    return ::renameat2(folder.fd(), from.c_str(), folder.fd(), to.c_str(), RENAME_NOREPLACE);
}

bool writeAll(int fd, const char* data, std::size_t left)
{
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

// Writes, syncs and closes a new file of the folder. An earlier file of the
// name (a temporary file this process id left) is removed first, and the
// new one is made exclusively, never through a link planted there.
bool writeFile(const OpenFolder& folder, const std::string& name, const std::string& contents)
{
    ::unlinkat(folder.fd(), name.c_str(), 0);
    int fd = ::openat(folder.fd(), name.c_str(), O_CREAT | O_EXCL | O_NOFOLLOW | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = writeAll(fd, contents.data(), contents.size()) && ::fsync(fd) == 0;
    int savedErrno = errno;
    if (::close(fd) != 0)
        ok = false;
    errno = savedErrno;
    return ok;
}

// Why the entry `name` may not be replaced, or empty when it may:
// nothing by that name, a regular file, or a symbolic link (the link itself
// is replaced; nothing is ever written through it). A device, a FIFO, a
// socket or a folder is never replaced: a name given for a picture or a
// store is not the place of those.
std::string whyNotReplaced(const OpenFolder& folder, const std::string& name)
{
    struct stat info {};
    if (::fstatat(folder.fd(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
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

// The folder of a path and the file's name in it.
struct PathInFolder {
    std::shared_ptr<OpenFolder> folder;
    std::string name;
    std::string why; // when the folder cannot be opened
};

PathInFolder split(const std::filesystem::path& path)
{
    PathInFolder result;
    result.name = path.filename().string();
    const std::filesystem::path directory = path.parent_path().empty() ? "." : path.parent_path();
    result.folder = OpenFolder::open(directory, false, &result.why);
    return result;
}

// Hands the failure to the caller when asked to, else logs it; false.
bool fail(std::string* failure, const std::string& message)
{
    if (failure)
        *failure = message;
    else
        Logger::error(message);
    return false;
}

// Writes the temporary file of `name`; on failure removes it and returns why.
std::string writeTemporary(const OpenFolder& folder, const std::string& temporary, const std::string& contents)
{
    ignoreFileSizeSignal();
    if (writeFile(folder, temporary, contents))
        return {};
    const int error = errno;
    ::unlinkat(folder.fd(), temporary.c_str(), 0);
    return "cannot write " + folder.shown(temporary).string() + ": " + reasonIn(folder, error);
}

std::atomic<unsigned> probeCounter{0};

} // namespace

bool AtomicFile::write(const OpenFolder& folder, const std::string& name, const std::string& contents,
                       std::string* failure)
{
    const std::string shown = folder.shown(name).string();
    if (folder.readOnly())
        return fail(failure, "cannot write " + shown + ": " + readOnlyReason(folder));
    // Looked at before anything is written, so that a refused name gets not
    // even a temporary file beside it, and again just before the rename, in
    // case the name changed meanwhile.
    std::string refusal = whyNotReplaced(folder, name);
    if (!refusal.empty())
        return fail(failure, "cannot replace " + shown + ": " + refusal);
    const std::string temporary = temporaryName(name);
    if (const std::string why = writeTemporary(folder, temporary, contents); !why.empty())
        return fail(failure, why);
    refusal = whyNotReplaced(folder, name);
    if (!refusal.empty()) {
        ::unlinkat(folder.fd(), temporary.c_str(), 0);
        return fail(failure, "cannot replace " + shown + ": " + refusal);
    }
    if (renameFile(folder, temporary, name) != 0) {
        const int error = errno;
        ::unlinkat(folder.fd(), temporary.c_str(), 0);
        return fail(failure, "cannot replace " + shown + ": " + reasonIn(folder, error));
    }
    folder.sync();
    return true;
}

bool AtomicFile::write(const std::filesystem::path& path, const std::string& contents, std::string* failure)
{
    const PathInFolder place = split(path);
    if (!place.folder)
        return fail(failure, "cannot write " + path.string() + ": " + place.why);
    return write(*place.folder, place.name, contents, failure);
}

bool AtomicFile::writeNew(const OpenFolder& folder, const std::string& name, const std::string& contents,
                          std::string* failure)
{
    if (folder.readOnly())
        return fail(failure, "cannot create " + folder.shown(name).string() + ": " + readOnlyReason(folder));
    const std::string temporary = temporaryName(name);
    if (const std::string why = writeTemporary(folder, temporary, contents); !why.empty())
        return fail(failure, why);
    if (placeNewFile(folder, temporary, name) != 0) {
        const int error = errno;
        ::unlinkat(folder.fd(), temporary.c_str(), 0);
        return fail(failure, "cannot create " + folder.shown(name).string() + ": " + reasonIn(folder, error));
    }
    folder.sync();
    return true;
}

bool AtomicFile::writeNew(const std::filesystem::path& path, const std::string& contents)
{
    const PathInFolder place = split(path);
    if (!place.folder)
        return fail(nullptr, "cannot create " + path.string() + ": " + place.why);
    return writeNew(*place.folder, place.name, contents);
}

AtomicFile::ReadResult AtomicFile::read(const OpenFolder& folder, const std::string& name, std::size_t maxBytes,
                                        std::string& contents, FileId* id)
{
    contents.clear();
    const std::string shown = folder.shown(name).string();
    // Looked at before opening: opening a FIFO waits for a writer, and
    // opening some devices has effects of its own.
    struct stat info {};
    if (::fstatat(folder.fd(), name.c_str(), &info, 0) != 0) {
        if (errno == ENOENT)
            return ReadResult::Missing;
        if (errno == ELOOP)
            return ReadResult::NotARegularFile;
        Logger::error("cannot look at " + shown + ": " + std::strerror(errno));
        return ReadResult::Unreadable;
    }
    if (!S_ISREG(info.st_mode))
        return ReadResult::NotARegularFile;
    if (id)
        *id = {info.st_dev, info.st_ino};
    if (static_cast<unsigned long long>(info.st_size) > maxBytes)
        return ReadResult::TooLarge;
    // O_NONBLOCK: should the name have become a FIFO meanwhile, open does not wait.
    int fd = ::openat(folder.fd(), name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        Logger::error("cannot open " + shown + ": " + std::strerror(errno));
        return ReadResult::Unreadable;
    }
    ReadResult result = ReadResult::Read;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result = ReadResult::NotARegularFile;
    } else {
        if (id)
            *id = {info.st_dev, info.st_ino};
        // One byte more than allowed tells a file that grew past the limit.
        contents.resize(maxBytes + 1);
        std::size_t got = 0;
        while (got < contents.size()) {
            ssize_t n = ::read(fd, contents.data() + got, contents.size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                Logger::error("cannot read " + shown + ": " + std::strerror(errno));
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

AtomicFile::ReadResult AtomicFile::read(const std::filesystem::path& path, std::size_t maxBytes, std::string& contents)
{
    contents.clear();
    const PathInFolder place = split(path);
    if (!place.folder)
        return ReadResult::Missing;
    return read(*place.folder, place.name, maxBytes, contents);
}

int AtomicFile::removeStaleTemporaries(const OpenFolder& folder, const std::string& name)
{
    if (folder.readOnly())
        return 0;
    const std::string prefix = temporaryPrefix(name);
    int removed = 0;
    for (const std::string& entry : folder.names()) {
        if (!entry.starts_with(prefix))
            continue;
        const std::string id = entry.substr(prefix.size());
        if (id.empty() || id.size() > 9 || id.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const pid_t pid = static_cast<pid_t>(std::stol(id));
        // A file with this process's own id was left by an earlier process
        // of the same id: a write finishes before it returns, and callers
        // do not write one file from two threads.
        if (pid != ::getpid() && !processEnded(pid))
            continue;
        if (::unlinkat(folder.fd(), entry.c_str(), 0) == 0)
            ++removed;
    }
    if (removed > 0)
        Logger::info("removed " + std::to_string(removed) + " temporary file(s) of interrupted writes of " +
                     folder.shown(name).string());
    return removed;
}

std::string AtomicFile::moveAside(const OpenFolder& folder, const std::string& from, const std::string& to)
{
    const std::string shown = folder.shown(from).string();
    if (folder.readOnly()) {
        Logger::error("cannot move " + shown + " aside: " + readOnlyReason(folder));
        return {};
    }
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const std::string candidate = attempt > 0 ? to + "-" + std::to_string(attempt) : to;
        // Never over an existing entry. Where a file system cannot rename
        // without replacing, a link (which fails when the name is taken)
        // and the removal of the old name do the same for all but folders.
        int result = ::renameat2(folder.fd(), from.c_str(), folder.fd(), candidate.c_str(), RENAME_NOREPLACE);
        if (result != 0 && errno == EINVAL) {
            result = ::linkat(folder.fd(), from.c_str(), folder.fd(), candidate.c_str(), 0);
            if (result == 0)
                ::unlinkat(folder.fd(), from.c_str(), 0);
        }
        if (result == 0) {
            folder.sync();
            return candidate;
        }
        if (errno != EEXIST) {
            Logger::error("cannot move " + shown + " aside: " + reasonIn(folder, errno));
            return {};
        }
    }
    Logger::error("cannot move " + shown + " aside: no free name");
    return {};
}

std::string AtomicFile::whyNotWritable(const OpenFolder& folder)
{
    if (folder.readOnly())
        return readOnlyReason(folder);
    ignoreFileSizeSignal();
    const std::string name = ".mathgame-probe-" + std::to_string(::getpid()) + "-" + std::to_string(probeCounter++);
    const int fd = ::openat(folder.fd(), name.c_str(), O_CREAT | O_EXCL | O_NOFOLLOW | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0)
        return "cannot create a file in " + folder.path().string() + " (" + reasonIn(folder, errno) + ")";
    // A block's worth, synced: room on the disk is what a save needs.
    const std::string block(4096, '\n');
    const bool written = writeAll(fd, block.data(), block.size()) && ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    ::unlinkat(folder.fd(), name.c_str(), 0);
    if (!written)
        return "cannot write a file in " + folder.path().string() + " (" + reasonIn(folder, error) + ")";
    return {};
}

void AtomicFile::setRenameFunctionForTesting(RenameFunction rename)
{
    renameFunction() = std::move(rename);
}
