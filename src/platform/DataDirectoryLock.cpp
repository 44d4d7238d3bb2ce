/*
 * Takes an exclusive, non-blocking flock on the data folder and records the outcome in mState. The
 * constructor first opens the folder, creating it when missing. It then opens a second descriptor
 * for reading, because that is the one flock can hold, and calls lock. Each failure goes through
 * notHeld, which closes that descriptor and makes the opened folder read-only, giving the reason.
 */
#include "platform/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/OpenFolder.h"

namespace {

std::string errorText(int error)
{
    return std::generic_category().message(error);
}

} // namespace

DataDirectoryLock::DataDirectoryLock(const std::filesystem::path& directory)
{
    std::string why;
    mFolder = OpenFolder::open(directory, true, &why);
    if (!mFolder) {
        notHeld(State::Unavailable, why);
        return;
    }
    // flock needs a descriptor opened for reading: the one for lookups
    // cannot be locked.
    mFd = mFolder->openForReading();
    if (mFd < 0) {
        // errno is saved before the message is built, because the string work could change it.
        const int error = errno;
        notHeld(State::Unavailable,
                "cannot open the folder " + directory.string() + " to lock it (" + errorText(error) + ")");
        return;
    }
    lock(directory);
}

DataDirectoryLock::~DataDirectoryLock()
{
    if (mFd >= 0)
        ::close(mFd);
}

void DataDirectoryLock::lock(const std::filesystem::path& directory)
{
    int result = 0;
    // The call is retried only when a signal interrupts it. With LOCK_NB, a lock held by another
    // process fails at once with EWOULDBLOCK instead of waiting.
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
    if (mFolder)
        mFolder->setReadOnly("it is not locked for this copy of the game (" + why + ")");
}
