#include "platform/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace {

std::string errorText(int error)
{
    return std::generic_category().message(error);
}

// A descriptor of the folder alone: it reads nothing in it and needs no
// right to write there.
int openDirectory(const std::filesystem::path& directory)
{
    return ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

} // namespace

DataDirectoryLock::DataDirectoryLock(const std::filesystem::path& directory)
{
    mFd = openFolder(directory);
    if (mFd >= 0)
        lock(directory);
}

DataDirectoryLock::~DataDirectoryLock()
{
    if (mFd >= 0)
        ::close(mFd);
}

int DataDirectoryLock::openFolder(const std::filesystem::path& directory)
{
    int fd = openDirectory(directory);
    if (fd < 0 && errno == ENOENT) {
        std::error_code error;
        std::filesystem::create_directories(directory, error);
        if (error) {
            notHeld(State::Unavailable, "cannot make the folder " + directory.string() + " (" + error.message() + ")");
            return -1;
        }
        fd = openDirectory(directory);
    }
    if (fd < 0) {
        const int error = errno;
        notHeld(State::Unavailable, "cannot open the folder " + directory.string() + " (" + errorText(error) + ")");
    }
    return fd;
}

void DataDirectoryLock::lock(const std::filesystem::path& directory)
{
    int result = 0;
    do
        result = ::flock(mFd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    const int error = errno;
    if (result == 0)
        mState = State::Held;
    else if (error == EWOULDBLOCK)
        notHeld(State::HeldElsewhere, "another copy of the game is using it");
    else
        notHeld(State::Unavailable, "cannot lock the folder " + directory.string() + " (" + errorText(error) + ")");
}

void DataDirectoryLock::notHeld(State state, const std::string& why)
{
    mState = state;
    mProblem = why;
    if (mFd >= 0)
        ::close(mFd);
    mFd = -1;
}
