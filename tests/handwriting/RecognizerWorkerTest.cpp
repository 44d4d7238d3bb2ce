// The recognizer worker on its own thread, through the runtime's worker
// registry and real message channels, as the game view drives it.
#include "RecognizerChannels.h"

#include "handwriting/RecognizerWorker.h"
#include "platform/HeadlessRuntime.h"
#include "platform/MessageChannel.h"
#include "platform/PumpUntil.h"
#include "platform/Worker.h"
#include "platform/WorkerDomain.h"
#include "recognizer/RecognitionReply.h"
#include "recognizer/RecognitionSequence.h"
#include "recognizer/RecognizerLog.h"
#include "recognizer/WrittenAnswers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <array>
#include <chrono>
#include <string>
#include <vector>

namespace {

// The main thread's side: the worker of the registered program with the two
// channels published before it starts, and the replies as they arrive.
struct WorkerFixture {
    WorkerFixture()
    {
        RecognizerChannels channels = RecognizerChannels::open([this](const RecognitionReply& reply) {
            replies.push_back(reply);
            current.push_back(sequence.replyArrived());
        });
        worker = channels.worker;
        mainToWorker = channels.mainToWorker;
        workerToMain = channels.workerToMain;
    }
    ~WorkerFixture()
    {
        WorkerDomain::current().shutdown();
        RecognizerLog::setSink({});
    }

    void send(std::any message)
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
    f.send(std::string("hello"));
    f.send(written(7, 2));
    f.pumpUntil(2);
    ASSERT_EQ(f.replies.size(), 2u);
    EXPECT_EQ(f.replies[0].elements, (std::array<int, 9>{10, 10, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(f.replies[1][1], 7);
}

TEST(RecognizerWorker, OnTheMainThreadItSetsNothingUp)
{
    HeadlessRuntime runtime;
    RecognizerWorker onMain;
    EXPECT_FALSE(onMain.listening());
}
