#pragma once

#include <cstdint>

#include "platform/EventDispatcher.h"

// Fires "timer" every `delay` ms on the current runtime's clock, repeatCount
// times (0: for ever), then "timerComplete" and stops. start() on a running
// timer does nothing; start() after completion fires once more after a full
// delay (and completes again). stop() keeps currentCount, reset() stops and
// zeroes it. Create it with std::make_shared<Timer>(delay, repeatCount) and
// keep the pointer while it should run: the runtime only refers to it weakly.
// Ticks are at least 1 ms apart (a delay below 1 counts as 1).
class Timer : public EventDispatcher {
public:
    explicit Timer(double delayMs, int repeatCount = 0);
    ~Timer() override;

    void start();
    void stop();
    void reset();
    bool running() const { return mRunning; }
    int currentCount() const { return mCurrentCount; }
    double delay() const { return mDelay; }
    // A running timer restarts its delay from now.
    void setDelay(double ms);
    int repeatCount() const { return mRepeatCount; }
    void setRepeatCount(int n);

    // For the runtime: the time of the next tick and the tick itself.
    double dueTimeMs() const { return mDue; }
    std::uint64_t scheduleSeq() const { return mSeq; }
    void fire();

private:
    void schedule(double fromMs);
    double mDelay;
    int mRepeatCount;
    int mCurrentCount = 0;
    bool mRunning = false;
    double mDue = 0;
    std::uint64_t mSeq = 0;
};
