#include "platform/Timer.h"

#include <algorithm>
#include <cmath>

#include "platform/Runtime.h"
#include "platform/TimerEvent.h"

Timer::Timer(double delayMs, int repeatCount) : mDelay(delayMs), mRepeatCount(repeatCount)
{
    if (!(mDelay >= 0) || !std::isfinite(mDelay))
        mDelay = 0;
    if (mRepeatCount < 0)
        mRepeatCount = 0;
}

Timer::~Timer()
{
    if (auto* rt = Runtime::currentOrNull())
        rt->unscheduleTimer(this);
}

void Timer::schedule(double fromMs)
{
    // At least 1 ms between ticks: a zero delay must not starve the clock.
    mDue = fromMs + std::max(mDelay, 1.0);
    auto& rt = Runtime::current();
    mSeq = rt.nextSeq();
    rt.scheduleTimer(std::static_pointer_cast<Timer>(shared_from_this()));
}

void Timer::start()
{
    if (mRunning)
        return;
    mRunning = true;
    schedule(Runtime::current().nowMs());
}

void Timer::stop()
{
    if (!mRunning)
        return;
    mRunning = false;
    if (auto* rt = Runtime::currentOrNull())
        rt->unscheduleTimer(this);
}

void Timer::reset()
{
    stop();
    mCurrentCount = 0;
}

void Timer::setDelay(double ms)
{
    mDelay = (ms >= 0 && std::isfinite(ms)) ? ms : 0;
    if (mRunning)
        schedule(Runtime::current().nowMs());
}

void Timer::setRepeatCount(int n)
{
    mRepeatCount = n < 0 ? 0 : n;
    if (mRunning && mRepeatCount > 0 && mCurrentCount >= mRepeatCount)
        stop();
}

void Timer::fire()
{
    if (!mRunning)
        return;
    ++mCurrentCount;
    bool done = mRepeatCount > 0 && mCurrentCount >= mRepeatCount;
    if (done) {
        mRunning = false;
        Runtime::current().unscheduleTimer(this);
    } else {
        // The next tick is a full delay after this one's due time (no drift);
        // a real clock that fell more than a tick behind skips the missed
        // ticks instead of firing them in a burst.
        double now = Runtime::current().nowMs();
        schedule(now > mDue + mDelay ? now : mDue);
    }
    TimerEvent tick(TimerEvent::TIMER);
    dispatchEvent(tick);
    if (done && !mRunning) {
        TimerEvent complete(TimerEvent::TIMER_COMPLETE);
        dispatchEvent(complete);
    }
}
