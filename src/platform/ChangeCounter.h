#pragma once

#include <atomic>
#include <cstdint>

// One count for every change that may alter a drawn picture: a display
// object's look or place, a child added or removed, a bitmap's pixels. A
// window whose count has not moved since its last frame has nothing to draw.
// The numbers it hands out are unique in the process, so they also serve as
// versions that never repeat between objects.
class ChangeCounter {
public:
    // Counts a change; returns its number (thread safe).
    static std::uint64_t next() { return sCount.fetch_add(1, std::memory_order_relaxed) + 1; }
    // The number of the latest change.
    static std::uint64_t current() { return sCount.load(std::memory_order_relaxed); }

private:
    static inline std::atomic<std::uint64_t> sCount{1};
};
