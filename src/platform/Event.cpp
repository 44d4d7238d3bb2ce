/*
 * Constructs an event and resets its per-dispatch state; dispatchEvent calls beginDispatch once,
 * then setCurrentTarget for each dispatcher along its path.
 */
#include "platform/Event.h"

Event::Event(std::string type, bool bubbles, bool cancelable)
    : mType(std::move(type)), mBubbles(bubbles), mCancelable(cancelable)
{
}

void Event::beginDispatch(EventDispatcher* target)
{
    mTarget = target;
    mCurrentTarget = nullptr;
    mPhase = 0;
    mStopPropagation = false;
    mStopImmediate = false;
}

void Event::setCurrentTarget(EventDispatcher* current, int phase)
{
    mCurrentTarget = current;
    mPhase = phase;
}
