#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

// A thread-safe first-in first-out queue of work for one thread: any thread
// posts, the owning thread runs the tasks in order until the queue is closed.
class TaskQueue {
public:
    using Task = std::function<void()>;

    // False when the queue is closed; the task is then dropped.
    bool post(Task task);

    // Runs tasks in order, waiting for more, until close(); tasks still
    // waiting then are dropped. A task that throws is reported through
    // onError and the loop goes on.
    void runUntilClosed(const std::function<void(const char* what)>& onError);

    // Runs the tasks waiting now, without waiting for more; returns how many ran.
    std::size_t runPending(const std::function<void(const char* what)>& onError);

    void close();
    bool closed() const;
    std::size_t size() const;

private:
    static void runOne(Task& task, const std::function<void(const char* what)>& onError);

    mutable std::mutex mMutex;
    std::condition_variable mWake;
    std::deque<Task> mTasks;
    bool mClosed = false;
};
