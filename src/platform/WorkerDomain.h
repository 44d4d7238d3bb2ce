#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Worker.h"

// Creates workers from the programs registered in the binary. A program is
// known by the id the game loads it under: "loading the worker program from
// a package file" looks the id up here; no bytes are ever loaded and run.
class WorkerDomain {
public:
    // The recognizer program's id, the file name the game asks for.
    static inline const std::string RECOGNIZER_PROGRAM = "workers/vecl.swf";

    static WorkerDomain& current();
    static bool isSupported() { return true; }

    // Registers (or replaces) the program under the id.
    void registerProgram(const std::string& id, Worker::Program program);
    bool hasProgram(const std::string& id) const;

    // A new worker of the program, not started; null, logged, when no
    // program has that id. giveAppPrivileges is accepted and has no effect.
    std::shared_ptr<Worker> createWorker(const std::string& programId, bool giveAppPrivileges = false);

    // The primordial worker and every live background worker.
    std::vector<std::shared_ptr<Worker>> listWorkers();

    // Terminates every background worker and waits for every worker thread
    // to finish, also those of workers that terminated themselves; for an
    // orderly end of the program or a test, before the runtime they post to
    // goes.
    void shutdown();

private:
    mutable std::mutex mMutex;
    std::map<std::string, Worker::Program> mPrograms;
    std::vector<std::weak_ptr<Worker>> mWorkers;
};
