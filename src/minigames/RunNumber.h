#pragma once

#include <functional>
#include <memory>

// Numbers the level runs of a game. A call bound to a run (an explosion's
// end call, a deferred hand-over) does nothing once another run has begun or
// the game itself is gone, so nothing made for an old run can answer a
// question, reload a bird or end a level of a newer one.
class RunNumber {
public:
    unsigned current() const { return *mRun; }
    // A run starts or ends.
    void advance() { ++*mRun; }
    // `call`, bound to the run now current.
    std::function<void()> bind(std::function<void()> call) const;

private:
    std::shared_ptr<unsigned> mRun = std::make_shared<unsigned>(0);
};
