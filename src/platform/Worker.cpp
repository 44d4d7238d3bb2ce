#include "platform/Worker.h"

#include "platform/Logger.h"
#include "platform/MainThread.h"
#include "platform/MessageChannel.h"
#include "platform/TaskQueue.h"

namespace {

// The background worker whose thread is running (empty on other threads).
thread_local std::weak_ptr<Worker> tlCurrentWorker;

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
    if (mThread.joinable()) {
        // Only reached on the worker's own thread, at the end of its run.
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
    // The running thread keeps its worker alive, so a program always finds
    // its worker and shared properties; terminate() ends it.
    mThread = std::thread(run, shared_from_this(), mQueue, std::move(mProgram), mProgramId);
}

void Worker::run(std::shared_ptr<Worker> self, std::shared_ptr<TaskQueue> queue, Program program, std::string id)
{
    tlCurrentWorker = self;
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
    {
        std::lock_guard<std::mutex> lock(mMutex);
        if (mState == TERMINATED)
            return true;
        mState = TERMINATED;
    }
    closeChannels();
    mQueue->close();
    if (mThread.joinable()) {
        if (mThread.get_id() == std::this_thread::get_id()) {
            // The worker ends itself: its loop stops once this task returns.
            Logger::warning("worker " + mProgramId + " terminated from its own thread");
            mThread.detach();
        } else {
            mThread.join();
        }
    }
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
