/*
 * Runs a TaskQueue loop on one thread while three threads each post 500 tasks. It checks that each
 * poster's tasks run in posting order, and that a throwing task is reported to the error callback
 * without ending the loop. A closed queue must refuse new work.
 */
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/TaskQueue.h"

TEST(TaskQueue, TasksFromManyThreadsRunInPostingOrderPerThreadAndCloseEndsTheLoop)
{
    TaskQueue queue;
    // Only tasks write this, and they all run on the owner thread, so it needs no lock.
    std::vector<int> seen;
    std::vector<std::string> errors;
    std::thread owner([&] { queue.runUntilClosed([&](const char* what) { errors.push_back(what); }); });

    static constexpr int kPerThread = 500;
    std::vector<std::thread> posters;
    for (int t = 0; t < 3; ++t)
        posters.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i)
                queue.post([&seen, t, i] { seen.push_back(t * kPerThread + i); });
        });
    for (auto& p : posters)
        p.join();
    queue.post([] { throw std::runtime_error("handler failed"); });
    std::atomic<bool> done{false};
    // Posted after the throwing task, this flag shows that the loop survived the exception and has
    // run everything posted before close.
    queue.post([&] { done = true; });
    while (!done)
        std::this_thread::yield();
    queue.close();
    owner.join();

    ASSERT_EQ(seen.size(), std::size_t(3 * kPerThread));
    int last[3] = {-1, -1, -1};
    for (int value : seen) {
        // Dividing recovers the poster; for example, 1203 is poster 2, item 203.
        int t = value / kPerThread;
        EXPECT_LT(last[t], value);
        last[t] = value;
    }
    EXPECT_EQ(errors, std::vector<std::string>{"handler failed"});
    EXPECT_FALSE(queue.post([] {})) << "a closed queue takes no more work";
}
