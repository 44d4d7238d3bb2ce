#include "platform/PixelMaker.h"

#include <exception>
#include <string>

#include "platform/Logger.h"
#include "platform/PixelStore.h"

namespace {

// The running maker, under its own lock: stores are owed from any thread
// and a maker may end meanwhile.
std::mutex gCurrentMutex;
PixelMaker* gCurrent = nullptr;

} // namespace

PixelMaker::PixelMaker()
{
    {
        std::lock_guard<std::mutex> lock(gCurrentMutex);
        if (gCurrent) {
            Logger::error("a second pixel maker was made; only the first makes pixels ahead");
            return;
        }
        gCurrent = this;
    }
    mThread = std::thread([this] { run(); });
}

PixelMaker::~PixelMaker()
{
    {
        std::lock_guard<std::mutex> lock(gCurrentMutex);
        if (gCurrent == this)
            gCurrent = nullptr;
    }
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mStop = true;
        mOwed.clear();
    }
    mWork.notify_all();
    if (mThread.joinable())
        mThread.join();
}

void PixelMaker::owe(const std::shared_ptr<PixelStore>& store)
{
    std::lock_guard<std::mutex> current(gCurrentMutex);
    if (!gCurrent)
        return;
    {
        std::lock_guard<std::mutex> lock(gCurrent->mMutex);
        gCurrent->mOwed.push_back(store);
    }
    gCurrent->mWork.notify_one();
}

void PixelMaker::waitUntilIdle()
{
    std::unique_lock<std::mutex> lock(mMutex);
    mIdle.wait(lock, [this] { return mStop || !mThread.joinable() || (mOwed.empty() && !mBusy); });
}

std::size_t PixelMaker::made() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mMade;
}

void PixelMaker::run()
{
    std::unique_lock<std::mutex> lock(mMutex);
    while (true) {
        if (mOwed.empty())
            mIdle.notify_all();
        mWork.wait(lock, [this] { return mStop || !mOwed.empty(); });
        if (mStop)
            break;
        std::shared_ptr<PixelStore> store = mOwed.front().lock();
        mOwed.pop_front();
        if (!store || store->made())
            continue;
        mBusy = true;
        lock.unlock();
        bool madeHere = false;
        try {
            madeHere = !store->made() && store->surface();
        } catch (const std::exception& e) {
            // Out of memory: the main thread meets the same when it shows it.
            Logger::warning(std::string("pixels not made ahead: ") + e.what());
        }
        // The last holder may be this thread: the store goes here, not
        // under the lock.
        store.reset();
        lock.lock();
        mBusy = false;
        mMade += madeHere ? 1 : 0;
    }
    mIdle.notify_all();
}
