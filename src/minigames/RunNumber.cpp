/*
 * Binds calls to the run current at bind time, so they do nothing once the run number has moved on
 * or the counter is gone.
 */
#include "minigames/RunNumber.h"

std::function<void()> RunNumber::bind(std::function<void()> call) const
{
    return [run = std::weak_ptr<unsigned>(mRun), madeIn = *mRun, call = std::move(call)] {
        auto now = run.lock();
        if (now && *now == madeIn && call)
            call();
    };
}
