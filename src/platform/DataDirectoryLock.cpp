#include "platform/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace {

std::string errorText(int error)
{
    return std::generic_category().message(error);
}

// Never follows a link planted under the lock file's name, and never blocks
// on a FIFO of that name.
constexpr int OPEN_FLAGS = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;

} // namespace

DataDirectoryLock::DataDirectoryLock(const std::filesystem::path& directory) : mFile(directory / FILE_NAME)
{
    std::error_code error;
    if (!std::filesystem::is_directory(directory, error)) {
        std::filesystem::create_directories(directory, error);
        if (error || !std::filesystem::is_directory(directory, error)) {
            unavailable("the folder cannot be made" + (error ? " (" + error.message() + ")" : std::string()));
            return;
        }
    }
    mFd = ::open(mFile.c_str(), O_RDWR | O_CREAT | OPEN_FLAGS, 0644);
    mWritable = mFd >= 0;
    // In a read-only folder an existing lock file can still be locked.
    if (mFd < 0 && (errno == EACCES || errno == EROFS))
        mFd = ::open(mFile.c_str(), O_RDONLY | OPEN_FLAGS);
    if (mFd < 0) {
        unavailable("cannot open " + mFile.string() + " (" + errorText(errno) + ")");
        return;
    }
    struct stat info {};
    if (::fstat(mFd, &info) != 0 || !S_ISREG(info.st_mode)) {
        unavailable(mFile.string() + " is not a regular file");
        return;
    }
    int result = 0;
    do
        result = ::flock(mFd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result != 0) {
        if (errno == EWOULDBLOCK) {
            mState = State::HeldElsewhere;
            mHolder = readHolder();
            mProblem = "another copy of the game" +
                       (mHolder > 0 ? " (process " + std::to_string(mHolder) + ")" : std::string()) + " is using it";
            ::close(mFd);
            mFd = -1;
            return;
        }
        unavailable("cannot lock " + mFile.string() + " (" + errorText(errno) + ")");
        return;
    }
    mState = State::Held;
    writeOwnProcessNumber();
}

DataDirectoryLock::~DataDirectoryLock()
{
    if (mFd >= 0)
        ::close(mFd);
}

void DataDirectoryLock::unavailable(const std::string& why)
{
    mState = State::Unavailable;
    mProblem = why;
    if (mFd >= 0)
        ::close(mFd);
    mFd = -1;
}

// Only a hint for the other copy's message: a failed write changes nothing.
void DataDirectoryLock::writeOwnProcessNumber() const
{
    if (!mWritable)
        return;
    const std::string text = std::to_string(static_cast<long>(::getpid())) + "\n";
    if (::ftruncate(mFd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(mFd, text.data(), text.size(), 0);
    }
}

long DataDirectoryLock::readHolder() const
{
    char text[24] = {};
    const ssize_t length = ::pread(mFd, text, sizeof text - 1, 0);
    if (length <= 0)
        return 0;
    char* end = nullptr;
    const long pid = std::strtol(text, &end, 10);
    return end != text && (*end == '\n' || *end == '\0') && pid > 0 ? pid : 0;
}
