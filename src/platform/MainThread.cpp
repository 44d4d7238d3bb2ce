/*
 * Hands the task to whichever runtime is current at the moment of posting; with none it is
 * dropped, logged, and the caller gets false.
 */
#include "platform/MainThread.h"

#include "platform/Logger.h"
#include "platform/Runtime.h"

bool MainThread::post(std::function<void()> task)
{
    Runtime* runtime = Runtime::currentOrNull();
    if (!runtime) {
        Logger::warning("work for the main thread dropped: no runtime is running");
        return false;
    }
    runtime->postFromAnyThread(std::move(task));
    return true;
}
