#pragma once

#include <filesystem>
#include <memory>
#include <string>

class OpenFolder;

// One copy of the game per data folder. Every store is read once at start
// and written whole, so two copies on one folder would write each other's
// progress away; the first copy owns the folder and a second one must write
// nothing there.
//
// Ownership is an exclusive lock (flock) on the folder itself, taken by the
// constructor and held while the object lives. The system drops it when the
// process ends, however it ends, so a killed game never blocks the next
// one. Locking the folder needs no file in it: whatever stands in the folder
// under any name changes nothing, nothing is ever written, and a read-only
// folder is locked like any other.
//
// The lock holds the folder, not its name: the folder it locked (folder())
// is the one the game's stores must then use, by its descriptor, so that
// the lock and the files are always the same folder. A folder that is not
// held is handed on read-only: whatever the reason the lock cannot be taken
// (a folder the game may write but not read cannot be locked), two copies
// must never both write there.
class DataDirectoryLock {
public:
    enum class State {
        Held,          // this process owns the folder
        HeldElsewhere, // another process owns it: nothing may be written there
        Unavailable,   // the folder cannot be made, opened or locked
    };

    // Creates the folder when missing, then tries the lock once, without
    // waiting.
    explicit DataDirectoryLock(const std::filesystem::path& directory);
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

    State state() const { return mState; }
    bool held() const { return mState == State::Held; }
    // Why the lock is not held, naming the call that failed; empty when it is.
    const std::string& problem() const { return mProblem; }
    // The folder as it was locked, for the stores to use; read-only, with
    // problem() as its reason, when not held; null when it could not be
    // opened at all.
    const std::shared_ptr<OpenFolder>& folder() const { return mFolder; }

private:
    void lock(const std::filesystem::path& directory);
    void notHeld(State state, const std::string& why);

    std::shared_ptr<OpenFolder> mFolder;
    int mFd = -1; // the folder opened for reading: what flock holds
    State mState = State::Unavailable;
    std::string mProblem;
};
