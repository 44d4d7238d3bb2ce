/*
 * Keeps one mutex-guarded deque of tasks and a closed flag. Any thread appends with post and wakes
 * one waiter. The owning thread either blocks in runUntilClosed or drains what is queued with
 * runPending. close() refuses later posts and ends the blocking loop.
 */
#include "platform/TaskQueue.h"

#include <exception>

bool TaskQueue::post(Task task)
{
    {
        std::lock_guard<std::mutex> lock(mMutex);
        if (mClosed)
            return false;
        mTasks.push_back(std::move(task));
    }
    // The notify comes after the lock is released, so the woken thread does not wake only to block
    // on the mutex.
    mWake.notify_one();
    return true;
}

void TaskQueue::runOne(Task& task, const std::function<void(const char* what)>& onError)
{
    try {
        // Nothing a task throws leaves this call, so one failing task never stops the loop that
        // runs the rest.
        task();
    } catch (const std::exception& e) {
        if (onError)
            onError(e.what());
    } catch (...) {
        if (onError)
            onError("unknown exception");
    }
}

void TaskQueue::runUntilClosed(const std::function<void(const char* what)>& onError)
{
    for (;;) {
        Task task;
        {
            std::unique_lock<std::mutex> lock(mMutex);
            // The predicate covers spurious wakeups. Closing takes priority over queued work:
            // tasks left when close() is seen are not run.
            mWake.wait(lock, [this] { return mClosed || !mTasks.empty(); });
            if (mClosed)
                break;
            task = std::move(mTasks.front());
            mTasks.pop_front();
        }
        runOne(task, onError);
    }
    // Dropped tasks are destroyed here, on the owning thread, outside the lock.
    std::deque<Task> dropped;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        dropped.swap(mTasks);
    }
}

std::size_t TaskQueue::runPending(const std::function<void(const char* what)>& onError)
{
    std::deque<Task> batch;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        // Only the tasks queued at this moment run. Tasks they post wait for the next call. They
        // run without the lock, so a task may post without deadlocking.
        batch.swap(mTasks);
    }
    for (auto& task : batch)
        runOne(task, onError);
    return batch.size();
}

void TaskQueue::close()
{
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mClosed = true;
    }
    mWake.notify_all();
}

bool TaskQueue::closed() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mClosed;
}

std::size_t TaskQueue::size() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mTasks.size();
}
