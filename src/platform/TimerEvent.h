#pragma once

#include "platform/Event.h"

class TimerEvent : public Event {
public:
    static inline const std::string TIMER = "timer";
    static inline const std::string TIMER_COMPLETE = "timerComplete";

    explicit TimerEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
    {
    }
    // No-op kept for handler code that asks for a redraw after the event.
    void updateAfterEvent() {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<TimerEvent>(*this); }
};
