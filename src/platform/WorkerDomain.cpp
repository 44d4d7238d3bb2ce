/*
 * Keeps a process-wide table of worker programs by id, and a weak list of the workers made from
 * them. createWorker copies a registered program into a new, unstarted Worker and remembers it
 * only weakly, so the domain never keeps a worker alive; listWorkers and shutdown read that list
 * under the mutex that also guards the table.
 */
#include "platform/WorkerDomain.h"

#include <algorithm>

#include "platform/Logger.h"

WorkerDomain& WorkerDomain::current()
{
    static WorkerDomain domain;
    return domain;
}

void WorkerDomain::registerProgram(const std::string& id, Worker::Program program)
{
    std::lock_guard<std::mutex> lock(mMutex);
    // Replaces any program already under that id; workers created earlier keep the copy they were
    // given.
    mPrograms[id] = std::move(program);
}

bool WorkerDomain::hasProgram(const std::string& id) const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mPrograms.count(id) > 0;
}

std::shared_ptr<Worker> WorkerDomain::createWorker(const std::string& programId, bool)
{
    std::lock_guard<std::mutex> lock(mMutex);
    auto it = mPrograms.find(programId);
    if (it == mPrograms.end() || !it->second) {
        Logger::error("cannot load worker program \"" + programId + "\": no such program in this build");
        return nullptr;
    }
    std::shared_ptr<Worker> worker(new Worker(programId, it->second, false));
    // Forget workers that have ended, then remember this one.
    mWorkers.erase(std::remove_if(mWorkers.begin(), mWorkers.end(), [](auto& w) { return w.expired(); }),
                   mWorkers.end());
    mWorkers.push_back(worker);
    return worker;
}

std::vector<std::shared_ptr<Worker>> WorkerDomain::listWorkers()
{
    // Holds the primordial worker only when called off every worker's thread; on a worker's thread
    // the null placed here is removed below.
    std::vector<std::shared_ptr<Worker>> workers{Worker::current()->isPrimordial() ? Worker::current() : nullptr};
    std::lock_guard<std::mutex> lock(mMutex);
    for (auto& weak : mWorkers)
        if (auto worker = weak.lock())
            workers.push_back(worker);
    workers.erase(std::remove(workers.begin(), workers.end(), nullptr), workers.end());
    return workers;
}

void WorkerDomain::shutdown()
{
    // Again while threads still run: a worker may have been created
    // meanwhile, or its thread may still be finishing after its worker ended
    // on that thread.
    do {
        std::vector<std::shared_ptr<Worker>> workers;
        {
            std::lock_guard<std::mutex> lock(mMutex);
            for (auto& weak : mWorkers)
                if (auto worker = weak.lock())
                    workers.push_back(worker);
            // Workers created while these are terminated land in the emptied list and are caught
            // by the next pass, which follows each 100 ms wait that still finds a thread running.
            mWorkers.clear();
        }
        for (auto& worker : workers)
            worker->terminate();
    } while (!Worker::waitForRunningThreads(std::chrono::milliseconds(100)));
}
