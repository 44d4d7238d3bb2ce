#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/HeadlessRuntime.h"
#include "platform/MouseEvent.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"
#include "platform/Timer.h"
#include "platform/TimerEvent.h"

TEST(Timers, FireInTimeOrderOnTheVirtualClock)
{
    HeadlessRuntime rt;
    std::vector<std::string> log;
    auto slow = std::make_shared<Timer>(300, 2);
    auto fast = std::make_shared<Timer>(200, 0);
    slow->addEventListener(TimerEvent::TIMER, [&](Event&) { log.push_back("slow@" + std::to_string(getTimer())); });
    slow->addEventListener(TimerEvent::TIMER_COMPLETE, [&](Event&) { log.push_back("slowDone"); });
    fast->addEventListener(TimerEvent::TIMER, [&](Event&) { log.push_back("fast@" + std::to_string(getTimer())); });
    slow->start();
    fast->start();
    rt.advance(650);
    // At 600 both are due: the one scheduled first (slow, at 300) fires first.
    EXPECT_EQ(log, (std::vector<std::string>{"fast@200", "slow@300", "fast@400", "slow@600", "slowDone", "fast@600"}));
    EXPECT_FALSE(slow->running());
    EXPECT_EQ(slow->currentCount(), 2);
    EXPECT_TRUE(fast->running());
}

TEST(Timers, StartOnRunningDoesNothingAndFinishedOneShotFiresOnceMore)
{
    HeadlessRuntime rt;
    auto t = std::make_shared<Timer>(2000, 1);
    int ticks = 0, completes = 0;
    t->addEventListener(TimerEvent::TIMER, [&](Event&) { ++ticks; });
    t->addEventListener(TimerEvent::TIMER_COMPLETE, [&](Event&) { ++completes; });
    t->start();
    rt.advance(1500);
    t->start(); // already running: the first due time stands
    rt.advance(600);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(completes, 1);
    t->start(); // finished: once more after a full delay
    rt.advance(1999);
    EXPECT_EQ(ticks, 1);
    rt.advance(1);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(completes, 2);
    t->reset();
    EXPECT_EQ(t->currentCount(), 0);
}

TEST(Timers, StopInsideHandlerAndDestroyedTimerDoNotFire)
{
    HeadlessRuntime rt;
    auto t = std::make_shared<Timer>(10);
    int ticks = 0;
    t->addEventListener(TimerEvent::TIMER, [&](Event&) {
        if (++ticks == 3)
            t->stop();
    });
    t->start();
    rt.advance(100);
    EXPECT_EQ(ticks, 3);

    int late = 0;
    {
        auto gone = std::make_shared<Timer>(10);
        gone->addEventListener(TimerEvent::TIMER, [&](Event&) { ++late; });
        gone->start();
    }
    rt.advance(100);
    EXPECT_EQ(late, 0);
}

TEST(Frames, EnterFrameAtTheStageFrameRate)
{
    HeadlessRuntime rt;
    auto s = std::make_shared<Sprite>(); // off-stage objects get frames too
    int frames = 0;
    s->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++frames; });
    rt.advance(1000);
    EXPECT_NEAR(frames, 60, 1);
    rt.stage().setFrameRate(30);
    frames = 0;
    rt.advance(1000);
    EXPECT_NEAR(frames, 30, 1);
}

// A window's loop sleeps through frames nobody listens to: when the first
// listener comes after such a sleep it gets a frame now, not a burst of the
// frames slept through.
TEST(Frames, TheFirstListenerAfterASleepGetsNoBurstOfMissedFrames)
{
    Runtime rt(std::make_unique<VirtualClock>());
    rt.runUntil(100);
    rt.clock().advanceTo(900); // slept, no frame run
    auto s = std::make_shared<Sprite>();
    int frames = 0;
    s->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++frames; });
    rt.runUntil(900);
    EXPECT_EQ(frames, 1);
    rt.runUntil(1000);
    EXPECT_NEAR(frames, 7, 1);
}

// Work posted from another thread wakes a backend sleeping until its next
// event: the wake-up runs on the posting thread, once per post.
TEST(Posting, APostWakesASleepingBackend)
{
    HeadlessRuntime rt;
    int wakeUps = 0;
    std::thread::id wokenOn;
    int ran = 0;
    rt.setWakeUp([&] {
        wokenOn = std::this_thread::get_id();
        ++wakeUps;
    });
    std::thread worker([&] { rt.postFromAnyThread([&] { ++ran; }); });
    const std::thread::id workerId = worker.get_id();
    worker.join();
    EXPECT_EQ(wakeUps, 1);
    EXPECT_EQ(wokenOn, workerId);
    rt.advance(1);
    EXPECT_EQ(ran, 1);
    rt.setWakeUp({});
}

TEST(Posting, WorkFromAnotherThreadRunsOnTheMainThreadInOrder)
{
    HeadlessRuntime rt;
    std::vector<int> got;
    auto mainId = std::this_thread::get_id();
    bool onMain = true;
    std::thread worker([&] {
        for (int i = 0; i < 5; ++i)
            rt.postFromAnyThread([&, i] {
                got.push_back(i);
                onMain = onMain && std::this_thread::get_id() == mainId;
            });
    });
    worker.join();
    EXPECT_TRUE(got.empty());
    rt.advance(1);
    EXPECT_EQ(got, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(onMain);
}

// Work posted while the queue drains runs in the same drain, after the work
// posted before it; input fed inside a handler runs before the next posted
// work. Many tasks from another thread all run, in order.
TEST(Posting, WorkPostedDuringADrainRunsInOrderAfterInputFedMeanwhile)
{
    HeadlessRuntime rt;
    std::vector<std::string> order;
    rt.stage().addEventListener(MouseEvent::MOUSE_DOWN, [&](Event&) { order.push_back("down"); });
    rt.postFromAnyThread([&] {
        order.push_back("a");
        rt.postFromAnyThread([&] { order.push_back("c"); });
        rt.pointerDown(5, 5);
    });
    rt.postFromAnyThread([&] { order.push_back("b"); });
    rt.drainPosted();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "down", "b", "c"}));

    constexpr int kTasks = 5000;
    std::vector<int> got;
    std::thread sender([&] {
        for (int i = 0; i < kTasks; ++i)
            rt.postFromAnyThread([&got, i] { got.push_back(i); });
    });
    sender.join();
    rt.drainPosted();
    ASSERT_EQ(got.size(), std::size_t(kTasks));
    for (int i = 0; i < kTasks; ++i)
        ASSERT_EQ(got[std::size_t(i)], i);
}
