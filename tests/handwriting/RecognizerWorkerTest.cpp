// The recognizer worker on its own thread, through the runtime's worker
// registry and real message channels, as the game view drives it.
#include "RecognizerChannels.h"

#include "handwriting/RecognizerWorker.h"
#include "platform/HeadlessRuntime.h"
#include "platform/LogCapture.h"
#include "platform/MessageChannel.h"
#include "platform/PumpUntil.h"
#include "platform/Worker.h"
#include "platform/WorkerDomain.h"
#include "recognizer/NumberedRecognitionRequest.h"
#include "recognizer/RecognitionReply.h"
#include "recognizer/RecognitionSequence.h"
#include "recognizer/RecognizerLog.h"
#include "recognizer/Vecl.h"
#include "recognizer/WrittenAnswers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// The main thread's side: the worker of the registered program with the two
// channels published before it starts, and the replies as they arrive.
struct WorkerFixture {
    // registerProgram false: the test registered a program of its own.
    explicit WorkerFixture(bool registerProgram = true)
    {
        auto onReply = [this](const RecognitionReply& reply) {
            replies.push_back(reply);
            current.push_back(sequence.replyArrived(reply.request));
        };
        RecognizerChannels channels = RecognizerChannels::open(onReply, registerProgram);
        worker = channels.worker;
        mainToWorker = channels.mainToWorker;
        workerToMain = channels.workerToMain;
    }
    ~WorkerFixture()
    {
        WorkerDomain::current().shutdown();
        RecognizerLog::setSink({});
    }

    // A request as the game view sends it, with its number.
    void send(RecognitionRequest request)
    {
        const std::uint64_t number = sequence.requestSent();
        mainToWorker->send(NumberedRecognitionRequest{number, std::move(request)}, -1);
    }
    // Anything else on the channel.
    void sendMessage(std::any message)
    {
        sequence.requestSent();
        mainToWorker->send(std::move(message), -1);
    }
    // Lets the runtime deliver the replies until `count` are in (at most a few
    // seconds of real time).
    void pumpUntil(std::size_t count)
    {
        ::pumpUntil(
            runtime, [&] { return replies.size() >= count; }, std::chrono::seconds(20));
    }

    HeadlessRuntime runtime;
    std::shared_ptr<Worker> worker;
    std::shared_ptr<MessageChannel> mainToWorker;
    std::shared_ptr<MessageChannel> workerToMain;
    RecognitionSequence sequence;
    std::vector<RecognitionReply> replies;
    std::vector<bool> current; // per reply: it answers the latest request sent
};

RecognitionRequest written(int digit, unsigned seed)
{
    WrittenAnswer w(seed);
    w.digit(digit);
    return w.request();
}

} // namespace

TEST(RecognizerWorker, RequestsThroughTheWorkerThreadAreAnsweredInOrder)
{
    WorkerFixture f;
    std::vector<int> expected;
    constexpr int kRequests = 30;
    for (int i = 0; i < kRequests; ++i) {
        const int digit = (i * 7) % 10;
        f.send(written(digit, static_cast<unsigned>(i + 1)));
        expected.push_back(digit);
    }
    f.pumpUntil(kRequests);
    ASSERT_EQ(f.replies.size(), std::size_t(kRequests));
    for (int i = 0; i < kRequests; ++i) {
        EXPECT_EQ(f.replies[i][1], expected[i]) << "reply " << i;
        EXPECT_EQ(f.replies[i][0], -1) << "reply " << i;
        EXPECT_EQ(f.replies[i].request, std::uint64_t(i + 1)) << "each reply names its request";
    }
    // Sent in one go: only the last reply answers the writing as it stands.
    EXPECT_EQ(std::count(f.current.begin(), f.current.end(), true), 1);
    EXPECT_TRUE(f.current.back());

    WorkerDomain::current().shutdown();
    EXPECT_EQ(f.worker->state(), Worker::TERMINATED) << "shutdown joined the worker's thread";
}

TEST(RecognizerWorker, AMessageThatIsNotARequestIsAnsweredUnreadable)
{
    WorkerFixture f;
    f.sendMessage(std::string("hello"));
    f.send(written(7, 2));
    f.pumpUntil(2);
    ASSERT_EQ(f.replies.size(), 2u);
    EXPECT_EQ(f.replies[0].elements, (std::array<int, 9>{10, 10, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(f.replies[0].request, 0u) << "a message without a number answers none";
    EXPECT_EQ(f.replies[1][1], 7);
    EXPECT_EQ(f.replies[1].request, 2u);
}

// A recognizer that throws while it reads a request: that request is
// answered as unreadable (and logged), every request has exactly one reply,
// and the requests after it are read as usual.
TEST(RecognizerWorker, ARequestTheRecognizerFailsOnIsAnsweredUnreadable)
{
    LogCapture log;
    static std::atomic<int> reads;
    reads = 0;
    WorkerDomain::current().registerProgram(WorkerDomain::RECOGNIZER_PROGRAM, [] {
        auto vecl = std::make_shared<Vecl>();
        return std::make_shared<RecognizerWorker>([vecl](std::optional<RecognitionRequest> request) {
            if (++reads == 2)
                throw std::out_of_range("no such area");
            return vecl->mg(std::move(request));
        });
    });
    WorkerFixture f(false);
    for (int digit : {3, 5, 8})
        f.send(written(digit, static_cast<unsigned>(digit)));
    f.pumpUntil(3);
    ASSERT_EQ(f.replies.size(), 3u);
    EXPECT_EQ(f.replies[0][1], 3);
    EXPECT_EQ(f.replies[1].elements, (std::array<int, 9>{10, 10, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(f.replies[1].request, 2u);
    EXPECT_EQ(f.replies[2][1], 8);
    EXPECT_EQ(f.replies[2].request, 3u);
    EXPECT_TRUE(f.current.back());
    EXPECT_TRUE(log.contains("request 2 could not be read (no such area)"));
    for (int ms = 0; ms < 200; ++ms) {
        f.runtime.advance(1);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_EQ(f.replies.size(), 3u) << "exactly one reply per request";
}

TEST(RecognizerWorker, OnTheMainThreadItSetsNothingUp)
{
    HeadlessRuntime runtime;
    RecognizerWorker onMain;
    EXPECT_FALSE(onMain.listening());
}
