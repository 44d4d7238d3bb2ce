#pragma once

#include <functional>

// Work for the main thread from any thread: runs through the current
// runtime's run loop, between other events, in the order posted.
class MainThread {
public:
    // False, logged, when no runtime is there to run it.
    static bool post(std::function<void()> task);
};
