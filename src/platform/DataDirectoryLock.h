#pragma once

#include <filesystem>
#include <string>

// One copy of the game per data folder. Every store is read once at start
// and written whole, so two copies on one folder would write each other's
// progress away; the first copy owns the folder and a second one must write
// nothing there.
//
// Ownership is an exclusive lock (flock) on the file "mathgame.lock" in the
// folder, taken by the constructor and held while the object lives. The
// system drops it when the process ends, however it ends, so a killed game
// never blocks the next one. The holder writes its process number into the
// file, only as a hint for the message of the second copy. The file stays
// when the lock goes: removing it would let two copies lock two different
// files of the same name.
class DataDirectoryLock {
public:
    static constexpr const char* FILE_NAME = "mathgame.lock";

    enum class State {
        Held,          // this process owns the folder
        HeldElsewhere, // another process owns it: nothing may be written there
        Unavailable,   // the folder cannot hold a lock file (read-only, not a folder, ...)
    };

    // Creates the folder when missing, then tries the lock once, without
    // waiting.
    explicit DataDirectoryLock(const std::filesystem::path& directory);
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

    State state() const { return mState; }
    bool held() const { return mState == State::Held; }
    // Why the lock is not held; empty when it is.
    const std::string& problem() const { return mProblem; }
    // The process that holds the lock elsewhere, as it wrote itself into the
    // lock file; 0 when not known.
    long holder() const { return mHolder; }
    const std::filesystem::path& file() const { return mFile; }

private:
    void unavailable(const std::string& why);
    void writeOwnProcessNumber() const;
    long readHolder() const;

    std::filesystem::path mFile;
    int mFd = -1;
    bool mWritable = false;
    State mState = State::Unavailable;
    std::string mProblem;
    long mHolder = 0;
};
