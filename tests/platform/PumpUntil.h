#pragma once

#include <chrono>
#include <thread>

#include "platform/HeadlessRuntime.h"

// Lets the runtime deliver what worker threads post, a virtual millisecond at
// a time, until `done()` holds or `limit` of real time has passed.
template <class Done>
void pumpUntil(HeadlessRuntime& runtime, Done done, std::chrono::seconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        runtime.advance(1);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}
