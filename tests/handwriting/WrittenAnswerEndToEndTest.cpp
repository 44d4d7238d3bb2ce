// "47" written as pointer strokes on an answer board travels as requests on
// a real "mainToWorker" channel to the recognizer worker thread and comes
// back on "workerToMain" as 4 and 7.
#include "BoardFixture.h"
#include "RecognizerChannels.h"

#include "platform/PumpUntil.h"
#include "platform/WorkerDomain.h"
#include "recognizer/RecognitionReply.h"
#include "recognizer/RecognizerLog.h"
#include "recognizer/WrittenAnswers.h"

#include <chrono>

namespace {

// The game view's part: the channels published before the worker starts,
// requests sent with an unbounded queue, replies collected as they arrive.
class ChannelBoardHost : public RecordingBoardHost {
public:
    ChannelBoardHost()
    {
        RecognizerLog::setSink([](const std::string&) {});
        channels = RecognizerChannels::open([this](const RecognitionReply& reply) { replies.push_back(reply); });
    }
    ~ChannelBoardHost() override
    {
        WorkerDomain::current().shutdown();
        RecognizerLog::setSink({});
    }
    void sendRecognitionRequest(const RecognitionRequest& request) override
    {
        RecordingBoardHost::sendRecognitionRequest(request);
        channels.mainToWorker->send(request, -1);
    }

    RecognizerChannels channels;
    std::vector<RecognitionReply> replies;
};

} // namespace

TEST(WrittenAnswerEndToEnd, FortySevenOnTheBoardIsReadAsFourAndSeven)
{
    HeadlessRuntime runtime(Board::BOARD_WIDTH, Board::BOARD_HEIGHT);
    ChannelBoardHost host;
    auto board = std::make_shared<Board>(nullptr, &host);
    runtime.stage().addChild(board);
    board->enablePainting();

    WrittenAnswer answer(5);
    answer.digit(4).digit(7);
    for (const AreaRecord& character : answer.request())
        for (const Stroke& s : character.vectors) {
            runtime.pointerDown(s[0], s[1]);
            for (std::size_t i = 2; i + 1 < s.size(); i += 2)
                runtime.pointerMove(s[i], s[i + 1]);
            runtime.pointerUp(s[s.size() - 2], s.back());
        }
    ASSERT_EQ(board->recorder().mAreas.size(), 2u);
    const std::size_t sent = host.sent.size();
    ASSERT_GE(sent, 2u);

    pumpUntil(
        runtime, [&] { return host.replies.size() >= sent; }, std::chrono::seconds(20));
    ASSERT_EQ(host.replies.size(), sent);
    EXPECT_EQ(host.replies.back().elements, (std::array<int, 9>{-1, 4, 7, -1, -1, -1, -1, -1, -1}));
}
