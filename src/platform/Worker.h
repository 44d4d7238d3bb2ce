#pragma once

#include <any>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class MessageChannel;
class TaskQueue;

// A thread of the program. The primordial worker is the main thread; every
// other worker runs a program registered in the binary (WorkerDomain) on a
// std::thread of its own, with its own loop that delivers the
// "channelMessage" events of the channels it receives on.
//
// A started worker runs until terminate() or WorkerDomain::shutdown(), which
// close its channels, end its loop and join its thread (its program's
// objects are destroyed on that thread first). Dropping every reference
// does not stop a running worker. A worker that terminates itself cannot
// join its own thread: its loop ends after the running task, and the next
// terminate() from another thread, or WorkerDomain::shutdown(), waits for
// the thread to finish.
class Worker : public std::enable_shared_from_this<Worker> {
public:
    // Creates the program's root object on the worker's thread when the
    // worker starts; the object lives until the worker ends and is destroyed
    // on that thread. Its constructor typically takes the channels from
    // Worker::current()->getSharedProperty and adds "channelMessage" listeners.
    using Program = std::function<std::shared_ptr<void>()>;

    static inline const std::string NEW = "new";
    static inline const std::string RUNNING = "running";
    static inline const std::string TERMINATED = "terminated";

    // The worker running the calling code: the primordial worker on the main
    // thread (and on any thread that is not a worker's).
    static std::shared_ptr<Worker> current();

    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    bool isPrimordial() const { return mPrimordial; }
    const std::string& programId() const { return mProgramId; }

    // A channel from this worker to the receiver.
    std::shared_ptr<MessageChannel> createMessageChannel(const std::shared_ptr<Worker>& receiver);

    // Values both threads can read (typically the channels); thread safe.
    void setSharedProperty(const std::string& key, std::any value);
    std::any getSharedProperty(const std::string& key) const;
    template <class T>
    T getSharedPropertyAs(const std::string& key) const
    {
        std::any value = getSharedProperty(key);
        if (auto* typed = std::any_cast<T>(&value))
            return *typed;
        return T{};
    }

    // Starts the thread; does nothing unless the worker is new.
    void start();
    // Closes the worker's channels, ends its loop and joins its thread (from
    // the worker's own thread: ends the loop once the running task returns).
    // Called again from another thread, it joins a thread still finishing.
    // False for the primordial worker, which cannot be terminated.
    bool terminate();
    std::string state() const;

    // Runs the task on this worker's thread, after the work queued before it.
    bool post(std::function<void()> task);

private:
    friend class WorkerDomain;
    Worker(std::string programId, Program program, bool primordial);
    static std::shared_ptr<Worker> primordial();
    static void run(std::shared_ptr<Worker> self, std::shared_ptr<TaskQueue> queue, Program program, std::string id);
    void closeChannels();
    bool onOwnThread() const { return mThreadId.load() == std::this_thread::get_id(); }
    // Waits up to `limit` for every worker thread to finish its run (those
    // whose worker ended on its own thread are detached, not joinable);
    // true when none is running.
    static bool waitForRunningThreads(std::chrono::milliseconds limit);

    const std::string mProgramId;
    Program mProgram;
    const bool mPrimordial;
    std::shared_ptr<TaskQueue> mQueue;
    mutable std::mutex mMutex;
    std::map<std::string, std::any> mSharedProperties;
    std::vector<std::weak_ptr<MessageChannel>> mChannels;
    std::string mState = NEW;
    std::mutex mJoinMutex; // guards mThread: two threads must not join it at once
    std::thread mThread;
    std::atomic<std::thread::id> mThreadId{}; // set by the thread itself when it starts
};
