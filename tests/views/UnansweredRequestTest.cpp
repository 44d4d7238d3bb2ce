// Writing whose reply never comes, or whose reading fails inside the
// recognizer: the child writes again and is judged as usual, in this task
// and the next ones. Real handwritten digits on the real answer board, read
// on the worker thread, in Trainer on level 0 of the first topic.
#include "GameViewFixture.h"

#include "platform/LogCapture.h"
#include "recognizer/Vecl.h"

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

class UnansweredRequestTest : public GameViewFixture {
protected:
    void SetUp() override
    {
        GameViewFixture::SetUp();
        if (!writer.available())
            GTEST_SKIP() << realDigitsPath() << " not found";
    }

    void startTrainerLevel()
    {
        chooseTopic(1);
        startLevel(0);
        ASSERT_TRUE(gameView->levelRunning());
    }

    // Every reply to what the child writes now is taken off the channel
    // before the game view sees it: the replies are lost on their way.
    void writeAndLoseTheReplies(const std::string& text)
    {
        const RecognitionSequence& sequence = gameView->recognitionSequence();
        const std::uint64_t before = sequence.sent();
        writer.write(runtime, text, 0);
        const std::uint64_t requests = sequence.sent() - before;
        ASSERT_GT(requests, 0u);
        const auto channel = app->mVCWorker->getSharedPropertyAs<std::shared_ptr<MessageChannel>>("workerToMain");
        ASSERT_TRUE(channel);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (std::uint64_t lost = 0; lost < requests && std::chrono::steady_clock::now() < deadline;) {
            if (channel->receive(false).has_value())
                ++lost;
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        runtime.drainPosted(); // the events of the lost replies find nothing
        EXPECT_FALSE(gameView->taskAnswered());
    }

    // The next task after the pause; its answer is judged too.
    void answerTheNextTask()
    {
        runtime.advance(GameView::PANEL_DELAY);
        ASSERT_FALSE(gameView->taskAnswered());
        ASSERT_TRUE(answerTask()) << "the next task, answer " << askedAnswer();
        EXPECT_EQ(gameView->progress(), 2);
    }
};

} // namespace

TEST_F(UnansweredRequestTest, AnswersAreJudgedAgainAfterRepliesThatNeverCame)
{
    openRecognizer();
    startTrainerLevel();
    ASSERT_NO_FATAL_FAILURE(writeAndLoseTheReplies(askedAnswer()));
    wipeBoard();
    ASSERT_TRUE(answerTask()) << "the rewritten answer " << askedAnswer() << " is judged";
    EXPECT_EQ(gameView->progress(), 1);
    answerTheNextTask();
}

// The recognizer throws on the first request it reads: that request is
// answered as unreadable (shown in red, logged), and everything written
// afterwards is read and judged.
TEST_F(UnansweredRequestTest, ARecognizerThatThrowsOnceAnswersUnreadableAndJudgingGoesOn)
{
    LogCapture log;
    static std::atomic<int> reads;
    reads = 0;
    WorkerDomain::current().registerProgram(WorkerDomain::RECOGNIZER_PROGRAM, [] {
        auto vecl = std::make_shared<Vecl>();
        return std::make_shared<RecognizerWorker>([vecl](std::optional<RecognitionRequest> request) {
            if (reads++ == 0)
                throw std::runtime_error("a broken stroke table");
            return vecl->mg(std::move(request));
        });
    });
    RecognizerLog::setSink([](const std::string&) {});
    AppSettings::loadVC();
    gameView->setupWorker();
    startTrainerLevel();

    // One stroke: one request, the one that fails.
    runtime.pointerDown(500, 340);
    for (double y = 345; y <= 480; y += 5)
        runtime.pointerMove(500, y);
    runtime.pointerUp(500, 480);
    ASSERT_EQ(gameView->recognitionSequence().sent(), 1u);
    waitForReplies();
    EXPECT_EQ(gameView->recognitionSequence().answered(), 1u) << "the failed request has its reply";
    EXPECT_TRUE(findShownByName(runtime.stage(), "btnResetBoard")) << "answered as unreadable";
    EXPECT_TRUE(log.contains("could not be read (a broken stroke table)"));
    EXPECT_FALSE(gameView->taskAnswered());

    ASSERT_TRUE(tapByName(runtime, "btnResetBoard"));
    ASSERT_TRUE(answerTask()) << "the answer " << askedAnswer() << " written after the failure is judged";
    EXPECT_EQ(gameView->progress(), 1);
    answerTheNextTask();
}
