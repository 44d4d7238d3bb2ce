#include "platform/Worker.h"

#include <condition_variable>

#include "platform/Logger.h"
#include "platform/MainThread.h"
#include "platform/MessageChannel.h"
#include "platform/TaskQueue.h"

namespace {

// The background worker whose thread is running (empty on other threads).
thread_local std::weak_ptr<Worker> tlCurrentWorker;

// Worker threads started and not yet at the end of their run.
std::mutex gRunningMutex;
std::condition_variable gRunningChanged;
int gRunning = 0;

} // namespace

Worker::Worker(std::string programId, Program program, bool primordial)
    : mProgramId(std::move(programId)), mProgram(std::move(program)), mPrimordial(primordial)
{
    if (primordial)
        mState = RUNNING;
    else
        mQueue = std::make_shared<TaskQueue>();
}

Worker::~Worker()
{
    terminate();
    std::lock_guard<std::mutex> lock(mJoinMutex);
    if (mThread.joinable()) {
        // Only reached on the worker's own thread, which held the last
        // reference: its run ends right after this, and counts itself out.
        mThread.detach();
    }
}

std::shared_ptr<Worker> Worker::primordial()
{
    static std::shared_ptr<Worker> worker(new Worker("primordial", nullptr, true));
    return worker;
}

std::shared_ptr<Worker> Worker::current()
{
    if (auto worker = tlCurrentWorker.lock())
        return worker;
    return primordial();
}

std::shared_ptr<MessageChannel> Worker::createMessageChannel(const std::shared_ptr<Worker>& receiver)
{
    if (!receiver) {
        Logger::error("createMessageChannel: no receiving worker");
        return nullptr;
    }
    std::shared_ptr<MessageChannel> channel(new MessageChannel(receiver->mQueue));
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mChannels.push_back(channel);
    }
    if (receiver.get() != this) {
        std::lock_guard<std::mutex> lock(receiver->mMutex);
        receiver->mChannels.push_back(channel);
    }
    return channel;
}

void Worker::setSharedProperty(const std::string& key, std::any value)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mSharedProperties[key] = std::move(value);
}

std::any Worker::getSharedProperty(const std::string& key) const
{
    std::lock_guard<std::mutex> lock(mMutex);
    auto it = mSharedProperties.find(key);
    return it == mSharedProperties.end() ? std::any() : it->second;
}

void Worker::start()
{
    std::lock_guard<std::mutex> lock(mMutex);
    if (mPrimordial || mState != NEW)
        return;
    mState = RUNNING;
    {
        std::lock_guard<std::mutex> running(gRunningMutex);
        ++gRunning;
    }
    // The running thread keeps its worker alive, so a program always finds
    // its worker and shared properties; terminate() ends it.
    std::lock_guard<std::mutex> join(mJoinMutex);
    try {
        mThread = std::thread(run, shared_from_this(), mQueue, std::move(mProgram), mProgramId);
    } catch (...) {
        std::lock_guard<std::mutex> running(gRunningMutex);
        --gRunning;
        throw;
    }
}

void Worker::run(std::shared_ptr<Worker> self, std::shared_ptr<TaskQueue> queue, Program program, std::string id)
{
    tlCurrentWorker = self;
    self->mThreadId = std::this_thread::get_id();
    auto onError = [&id](const char* what) { Logger::error("worker " + id + ": an event handler failed: " + what); };
    std::shared_ptr<void> root;
    try {
        root = program();
        queue->runUntilClosed(onError);
    } catch (const std::exception& e) {
        Logger::error("worker " + id + " could not start its program: " + e.what());
    }
    queue->close();
    // The program's objects belong to this thread: they end here.
    root.reset();
    program = nullptr;
    tlCurrentWorker.reset();
    // When nobody else keeps the worker, it ends here, on its own thread.
    self.reset();
    // The last thing this thread does with the program's state; notified
    // under the lock, so that a waiter that returns finds nothing in use.
    std::lock_guard<std::mutex> running(gRunningMutex);
    --gRunning;
    gRunningChanged.notify_all();
}

bool Worker::waitForRunningThreads(std::chrono::milliseconds limit)
{
    std::unique_lock<std::mutex> running(gRunningMutex);
    return gRunningChanged.wait_for(running, limit, [] { return gRunning == 0; });
}

void Worker::closeChannels()
{
    std::vector<std::weak_ptr<MessageChannel>> channels;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        channels.swap(mChannels);
    }
    for (auto& weak : channels)
        if (auto channel = weak.lock())
            channel->close();
}

bool Worker::terminate()
{
    if (mPrimordial)
        return false;
    bool ending = false;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        ending = mState != TERMINATED;
        mState = TERMINATED;
    }
    if (ending) {
        closeChannels();
        mQueue->close();
    }
    if (onOwnThread()) {
        // The loop stops once the running task returns; the thread is
        // joined by whoever ends the worker from another thread.
        if (ending)
            Logger::warning("worker " + mProgramId + " terminated from its own thread");
        return true;
    }
    // Also when the worker was terminated before: its thread may still be
    // tearing the program down.
    std::lock_guard<std::mutex> join(mJoinMutex);
    if (mThread.joinable())
        mThread.join();
    return true;
}

std::string Worker::state() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mState;
}

bool Worker::post(std::function<void()> task)
{
    if (mPrimordial)
        return MainThread::post(std::move(task));
    return mQueue->post(std::move(task));
}
