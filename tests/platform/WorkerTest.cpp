/*
 * Tests workers and message channels from the main thread's side. A program is registered by name
 * with the worker domain, then created on a worker. It finds its channels through shared
 * properties set before start, and its replies reach the main thread as channel events that the
 * headless runtime delivers as posted work. EchoFixture wires one echo worker to the main thread
 * with two channels and pumps the runtime until replies arrive; its destructor shuts the domain
 * down. The two atomic globals are written on worker threads and read by the tests on the main
 * thread.
 */
#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "PumpUntil.h"
#include "platform/HeadlessRuntime.h"
#include "platform/MainThread.h"
#include "platform/MessageChannel.h"
#include "platform/StoredValue.h"
#include "platform/Timer.h"
#include "platform/TimerEvent.h"
#include "platform/Worker.h"
#include "platform/WorkerDomain.h"

namespace {

// Rises in EchoProgram's constructor and falls in its destructor, so it counts the echo programs
// not yet torn down.
std::atomic<int> gProgramsAlive{0};

// A worker program that answers every request n with n * 10, on its own
// thread, the way the recognizer answers requests.
class EchoProgram {
public:
    // Runs on the worker's own thread, where Worker::current() is that worker. The fixture sets
    // both shared properties before start, so both lookups find a channel here.
    EchoProgram()
    {
        ++gProgramsAlive;
        auto self = Worker::current();
        // Sent back in every reply, so the main side can tell whether the program believed it ran
        // on the primordial worker.
        mPrimordial = self->isPrimordial();
        mIn = self->getSharedPropertyAs<std::shared_ptr<MessageChannel>>("mainToWorker");
        mOut = self->getSharedPropertyAs<std::shared_ptr<MessageChannel>>("workerToMain");
        mIn->addEventListener(Event::CHANNEL_MESSAGE, this, &EchoProgram::onMessage);
    }
    ~EchoProgram()
    {
        // Unregisters with the same object and member pair the constructor used.
        mIn->removeEventListener(Event::CHANNEL_MESSAGE, this, &EchoProgram::onMessage);
        --gProgramsAlive;
    }

    void onMessage(Event&)
    {
        // A reply is {value, primordial flag}. A request {7} gives {70, 0}. The value stays -1
        // when no message is waiting or the message is not a vector of int.
        std::vector<int> reply{-1, mPrimordial ? 1 : 0};
        if (mIn->messageAvailable())
            if (auto request = mIn->receiveAs<std::vector<int>>())
                reply[0] = request->at(0) * 10;
        // Exactly one reply goes out per event, even when nothing was received, so a count of
        // replies matches the count of events.
        mOut->send(reply);
    }

private:
    bool mPrimordial = true;
    std::shared_ptr<MessageChannel> mIn;
    std::shared_ptr<MessageChannel> mOut;
};

// The main thread's side: a worker of the echo program with its two channels.
struct EchoFixture {
    // All wiring happens before start, because the program's constructor reads the shared
    // properties as soon as the worker runs it.
    EchoFixture()
    {
        WorkerDomain::current().registerProgram("test/echo", [] { return std::make_shared<EchoProgram>(); });
        worker = WorkerDomain::current().createWorker("test/echo");
        toWorker = Worker::current()->createMessageChannel(worker);
        toMain = worker->createMessageChannel(Worker::current());
        worker->setSharedProperty("mainToWorker", toWorker);
        worker->setSharedProperty("workerToMain", toMain);
        // Counts every event, keeps reply[0] and sets ranOnMainThread when the program reported
        // itself primordial.
        toMain->addEventListener(Event::CHANNEL_MESSAGE, [this](Event&) {
            ++events;
            if (auto reply = toMain->receiveAs<std::vector<int>>()) {
                replies.push_back(reply->at(0));
                if (reply->at(1) != 0)
                    ranOnMainThread = true;
            }
        });
        worker->start();
    }
    // Members are destroyed after this body, so the runtime still exists while shutdown joins the
    // worker threads.
    ~EchoFixture() { WorkerDomain::current().shutdown(); }

    // Lets the runtime deliver posted work until `count` replies are in (at
    // most a few seconds of real time).
    void pumpUntil(std::size_t count)
    {
        ::pumpUntil(
            runtime, [&] { return replies.size() >= count; }, std::chrono::seconds(10));
    }

    // Declared first, so it is destroyed last among the members.
    HeadlessRuntime runtime;
    std::shared_ptr<Worker> worker;
    std::shared_ptr<MessageChannel> toWorker;
    std::shared_ptr<MessageChannel> toMain;
    std::vector<int> replies;
    int events = 0;
    bool ranOnMainThread = false;
};

// Set only at the very end of SelfEndingProgram's teardown; the test clears it before each round.
std::atomic<bool> gSelfEndingTornDown{false};

// A worker program that ends its own worker at the first message, and whose
// teardown takes a while and still posts to the main thread.
class SelfEndingProgram {
public:
    SelfEndingProgram()
    {
        mIn = Worker::current()->getSharedPropertyAs<std::shared_ptr<MessageChannel>>("mainToWorker");
        mIn->addEventListener(Event::CHANNEL_MESSAGE, this, &SelfEndingProgram::onMessage);
    }
    ~SelfEndingProgram()
    {
        mIn->removeEventListener(Event::CHANNEL_MESSAGE, this, &SelfEndingProgram::onMessage);
        // The 100 ms pause and the post make the teardown slow and make it reach the main thread.
        // A shutdown that did not wait would return before the flag is set.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        MainThread::post([] {});
        gSelfEndingTornDown = true;
    }
    // Ends the worker from inside its own handler, on its own thread.
    void onMessage(Event&) { Worker::current()->terminate(); }

private:
    std::shared_ptr<MessageChannel> mIn;
};

} // namespace

TEST(Worker, RequestsAreAnsweredInOrderWithOneChannelMessageEach)
{
    EchoFixture f;
    constexpr int kCount = 200;
    for (int i = 0; i < kCount; ++i)
        ASSERT_TRUE(f.toWorker->send(std::vector<int>{i}));
    f.pumpUntil(kCount);
    ASSERT_EQ(f.replies.size(), std::size_t(kCount));
    for (int i = 0; i < kCount; ++i)
        ASSERT_EQ(f.replies[std::size_t(i)], i * 10);
    // One channel event per reply: 200 requests give exactly 200 events.
    EXPECT_EQ(f.events, kCount);
    EXPECT_FALSE(f.ranOnMainThread) << "the program runs on its worker's thread";
    EXPECT_TRUE(Worker::current()->isPrimordial());
    EXPECT_FALSE(f.worker->isPrimordial());
}

TEST(Worker, AReplyArrivingWhileTheMainThreadIsBusyIsDeliveredAfterwards)
{
    EchoFixture f;
    // Stays -1 if the timer handler never runs.
    int eventsInsideHandler = -1;
    auto timer = std::make_shared<Timer>(10, 1);
    timer->addEventListener(TimerEvent::TIMER, [&](Event&) {
        f.toWorker->send(std::vector<int>{7});
        // Stay busy until the worker has answered.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!f.toMain->messageAvailable() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        // Draining here must not run the channel handler inside the timer handler, so events is
        // still 0 at the next line.
        f.runtime.drainPosted();
        eventsInsideHandler = f.events;
    });
    timer->start();
    // Reaches the timer's single due time at 10 ms.
    f.runtime.advance(10);
    EXPECT_EQ(eventsInsideHandler, 0) << "no handler runs inside another";
    f.pumpUntil(1);
    EXPECT_EQ(f.replies, std::vector<int>{70});
}

TEST(Worker, ShutdownClosesTheChannelsEndsTheProgramAndJoins)
{
    {
        EchoFixture f;
        f.toWorker->send(std::vector<int>{1});
        f.pumpUntil(1);
        EXPECT_EQ(gProgramsAlive.load(), 1);
        WorkerDomain::current().shutdown();
        // Shutdown is expected to have torn down the program on its own thread before returning.
        EXPECT_EQ(gProgramsAlive.load(), 0) << "the program ended on its thread before shutdown returned";
        EXPECT_EQ(f.worker->state(), Worker::TERMINATED);
        EXPECT_EQ(f.toWorker->state(), MessageChannel::CLOSED);
        LogCapture log;
        EXPECT_FALSE(f.toWorker->send(std::vector<int>{2}));
    }
    {
        // A started worker runs on without references until shutdown.
        EchoFixture f;
        // Watches whether the worker object is freed after the last outside reference is dropped
        // and the domain shuts down.
        std::weak_ptr<Worker> weak = f.worker;
        f.worker.reset();
        f.toWorker->send(std::vector<int>{3});
        f.pumpUntil(1);
        EXPECT_EQ(f.replies, std::vector<int>{30});
        WorkerDomain::current().shutdown();
        EXPECT_TRUE(weak.expired());
    }
    EXPECT_EQ(gProgramsAlive.load(), 0);
}

// A worker that ended itself is still torn down on its thread; shutdown waits
// for that, whether the main thread still holds the worker or not, so the
// teardown never posts to a runtime that is gone.
TEST(Worker, ShutdownWaitsForAWorkerThatEndedItself)
{
    WorkerDomain::current().registerProgram("test/self-ending", [] { return std::make_shared<SelfEndingProgram>(); });
    // Runs the same scenario with the main thread holding the worker and without it.
    for (bool keepReference : {true, false}) {
        SCOPED_TRACE(keepReference ? "reference kept" : "reference dropped");
        gSelfEndingTornDown = false;
        HeadlessRuntime runtime;
        auto worker = WorkerDomain::current().createWorker("test/self-ending");
        auto toWorker = Worker::current()->createMessageChannel(worker);
        worker->setSharedProperty("mainToWorker", toWorker);
        worker->start();
        // The program ends its worker on any message, so the content is never read.
        toWorker->send(std::string("end yourself"));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Polls in real time, for up to 10 s, for the worker's self-termination.
        while (worker->state() != Worker::TERMINATED && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_EQ(worker->state(), Worker::TERMINATED);
        if (!keepReference)
            worker.reset();
        WorkerDomain::current().shutdown();
        EXPECT_TRUE(gSelfEndingTornDown) << "shutdown returned while the worker's thread was still tearing down";
    }
}

TEST(Worker, UnknownProgramIsALoggedLoadFailure)
{
    LogCapture log;
    // An unregistered name gives nullptr, and the log names the program.
    EXPECT_EQ(WorkerDomain::current().createWorker("workers/none.swf"), nullptr);
    EXPECT_TRUE(log.contains("workers/none.swf"));
}

TEST(Worker, ProgramThatThrowsIsReportedAndTheWorkerStillShutsDown)
{
    LogCapture log;
    WorkerDomain::current().registerProgram("test/broken",
                                            []() -> std::shared_ptr<void> { throw std::runtime_error("no channels"); });
    // The factory throws, yet a worker is still returned. Starting and terminating it must
    // complete, with the exception's text logged.
    auto worker = WorkerDomain::current().createWorker("test/broken");
    worker->start();
    worker->terminate();
    EXPECT_TRUE(log.contains("no channels"));
}

TEST(MessageChannel, MessagesAreCopiesAndReceiveIsNonBlockingByDefault)
{
    HeadlessRuntime runtime;
    auto self = Worker::current();
    auto channel = self->createMessageChannel(self);
    EXPECT_FALSE(channel->messageAvailable());
    EXPECT_FALSE(channel->receive().has_value());

    // A nested array [[1, 2]]. Writing 99 into the sender's copy after send must leave the
    // received inner value at 1.
    auto table = StoredValue::arrayOf({StoredValue::arrayOf({1, 2})});
    channel->send(table);
    (*table.at(0).asArray())[0] = 99;
    auto received = channel->receiveAs<StoredValue>();
    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(received->at(0).at(0).asInt(), 1) << "the sender's later change does not reach the copy";

    channel->send(std::string("x"));
    // A string asked for as int returns nothing, yet it is consumed, so the queue is empty
    // afterwards.
    EXPECT_FALSE(channel->receiveAs<int>().has_value()) << "a message of another type is taken, not returned";
    EXPECT_FALSE(channel->messageAvailable());
}

// A limit of 0 leaves no room for any message: the send is refused at once
// instead of waiting for ever.
TEST(MessageChannel, AQueueLimitOfZeroIsRefusedWithoutWaiting)
{
    HeadlessRuntime runtime;
    auto self = Worker::current();
    auto channel = self->createMessageChannel(self);
    LogCapture log;
    std::promise<bool> sent;
    std::future<bool> result = sent.get_future();
    // Sends on another thread, so a send that blocked would stall only that thread while the
    // future waits up to 10 s.
    std::thread sender([&] { sent.set_value(channel->send(std::string("x"), 0)); });
    const bool returned = result.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    // Closing the channel is the way out if the send never returned.
    if (!returned)
        channel->close(); // frees the sender, so that the test ends
    sender.join();
    ASSERT_TRUE(returned) << "send with a queue limit of 0 never returned";
    EXPECT_FALSE(result.get());
    EXPECT_FALSE(channel->messageAvailable());
    EXPECT_TRUE(log.contains("limit"));
}
