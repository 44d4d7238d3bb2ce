#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

class PixelStore;

// Makes the pixels that bitmaps still owe (pictures to decode, colour
// changes and fills waiting for their first use) on a thread of its own,
// oldest first, while the main thread goes on. A screen built at start-up
// but shown later then finds its pixels made: the first showing of a level
// does not decode its background while the child waits, and the first
// frame does not wait for a picture the start-up made early.
//
// Only stores owed while a maker runs are made ahead (one maker at a time);
// the others are made on first use as before. The main thread never waits
// for the maker, except for a store the maker is making at that moment.
// The destructor stops after the store in hand and joins the thread.
class PixelMaker {
public:
    PixelMaker();
    ~PixelMaker();
    PixelMaker(const PixelMaker&) = delete;
    PixelMaker& operator=(const PixelMaker&) = delete;

    // A store owing pixels (PixelStore::owing): made ahead when a maker
    // runs, else left to its first use. Any thread.
    static void owe(const std::shared_ptr<PixelStore>& store);

    // Blocks until every store owed so far is made (or gone); for checks
    // and benchmarks.
    void waitUntilIdle();
    // Stores this maker made (not those made before it came to them).
    std::size_t made() const;

private:
    void run();

    // Guards everything below; the queue holds the stores the maker has
    // not come to yet, without keeping them alive.
    mutable std::mutex mMutex;
    std::condition_variable mWork;
    std::condition_variable mIdle;
    std::deque<std::weak_ptr<PixelStore>> mOwed;
    bool mBusy = false;
    bool mStop = false;
    std::size_t mMade = 0;
    std::thread mThread;
};
