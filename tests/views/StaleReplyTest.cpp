// Recognizer replies that belong to nothing any more: the writing they read
// was erased, rewritten or left behind with its level. None of them may be
// judged, draw an answer, show a button or start a timer.
#include "FakePlayMode.h"
#include "ScriptedLevelFixture.h"

#include "platform/LogCapture.h"

#include <functional>
#include <string>

namespace {

class StaleReplyTest : public ScriptedLevelFixture {
protected:
    PlayModeFactory playModes() override { return fakes.factory(); }

    FakePlayMode& gravity() { return *fakes.made.at(PlayModeKind::Gravity); }

    // A wide character and a stroke through it top to bottom: the
    // strike-through that deletes it, the board's last character.
    void writeWideCharacter()
    {
        runtime.pointerDown(400, 350);
        for (auto [x, y] : {std::pair{430.0, 350.0},
                            {460.0, 350},
                            {460, 400},
                            {460, 450},
                            {430, 450},
                            {400, 450},
                            {400, 400},
                            {400, 354}})
            runtime.pointerMove(x, y);
        runtime.pointerUp(400, 354);
    }
    void strikeThrough()
    {
        runtime.pointerDown(405, 310);
        for (double t = 0.1; t <= 1.0; t += 0.1)
            runtime.pointerMove(405 + 50 * t, 310 + 180 * t);
        runtime.pointerUp(455, 490);
    }

    FakePlayModes fakes;
};

struct StaleCase {
    std::string name;
    void (*playMode)();
    std::function<void()> between; // after the writing, before its reply
    bool judged;                   // the reply is judged after all
};

} // namespace

TEST_F(StaleReplyTest, RepliesToWritingThatIsGoneAreNeverJudged)
{
    const StaleCase cases[] = {
        {"nothing in between: the reply is judged", &AppSettings::enableTrainer, [] {}, true},
        {"the child left the level", &AppSettings::enableTrainer,
         [this] { EXPECT_TRUE(tapByName(runtime, "btnBack")); }, false},
        {"the next level started", &AppSettings::enableTrainer,
         [this] {
             EXPECT_TRUE(tapByName(runtime, "btnBack"));
             startLevel(1);
         },
         false},
        {"the won delay runs", &AppSettings::enableGravityShot, [this] { gravity().host.levelWon(); }, false},
        {"the lost delay runs", &AppSettings::enableGravityShot, [this] { gravity().host.levelLost(); }, false},
        {"the won panel shows", &AppSettings::enableGravityShot,
         [this] {
             gravity().host.levelWon();
             runtime.advance(GameView::PANEL_DELAY);
         },
         false},
        {"the level was replayed", &AppSettings::enableGravityShot,
         [this] {
             gravity().host.levelLost();
             runtime.advance(GameView::PANEL_DELAY);
             EXPECT_TRUE(tapByName(runtime, "btnRestart"));
         },
         false},
        {"a clear-all sweep erased it", &AppSettings::enableTrainer, [this] { wipeBoard(); }, false},
        {"the reset button erased it", &AppSettings::enableTrainer,
         [this] {
             sendReply(3); // the first writing read wrong: the reset button shows
             writeStroke(600);
             EXPECT_TRUE(tapByName(runtime, "btnResetBoard"));
         },
         false},
        {"the child wrote on before it came", &AppSettings::enableTrainer, [this] { writeStroke(600); }, false},
    };
    for (const StaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.playMode();
        startLevel(0);
        writeStroke();
        c.between();
        const int judged = manager->judged, drawn = renderer.answersDrawn;
        const std::size_t timers = runtime.runningTimerCount();
        const int progress = gameView->progress();
        const bool resetShown = shown("btnResetBoard");
        sendReply(FakeTaskManager::RIGHT_DIGIT);
        EXPECT_EQ(manager->judged, judged + (c.judged ? 1 : 0));
        if (!c.judged) {
            EXPECT_EQ(renderer.answersDrawn, drawn);
            EXPECT_EQ(runtime.runningTimerCount(), timers) << "no timer started";
            EXPECT_EQ(gameView->progress(), progress);
            EXPECT_EQ(shown("btnResetBoard"), resetShown);
            EXPECT_FALSE(gameView->taskAnswered());
        }
        if (gameView->levelRunning())
            tapByName(runtime, "btnBack");
    }
}

// The strike-through of the board's last character clears it without a
// request of its own; the reply to the struck writing is void.
TEST_F(StaleReplyTest, StruckOutWritingIsNotJudged)
{
    startLevel(0);
    writeWideCharacter();
    ASSERT_EQ(gameView->recognitionSequence().sent(), 1u);
    strikeThrough();
    ASSERT_EQ(gameView->recognitionSequence().sent(), 1u) << "striking out the last character sends nothing";
    EXPECT_EQ(renderer.answersHidden, 1);
    sendReply(FakeTaskManager::RIGHT_DIGIT);
    EXPECT_EQ(manager->judged, 0);
    answerRight();
    EXPECT_EQ(manager->judged, 1) << "writing after the strike is read as usual";
}

// Of two requests sent before any reply, only the second reply counts, and
// a right answer is judged once.
TEST_F(StaleReplyTest, OnlyTheLatestOfTwoRepliesIsJudged)
{
    startLevel(0);
    writeStroke(450);
    writeStroke(600);
    sendReply(FakeTaskManager::RIGHT_DIGIT);
    EXPECT_EQ(manager->judged, 0);
    sendReply(FakeTaskManager::RIGHT_DIGIT);
    EXPECT_EQ(manager->judged, 1);
    EXPECT_TRUE(gameView->taskAnswered());
    EXPECT_EQ(gameView->progress(), 1);
}

// A reply nobody asked for, or one that is not a reply, changes nothing and
// keeps the pairing of later replies with their requests.
TEST_F(StaleReplyTest, UnaskedAndMalformedRepliesAreDropped)
{
    LogCapture log;
    startLevel(0);
    sendReply(FakeTaskManager::RIGHT_DIGIT);
    EXPECT_EQ(manager->judged, 0);
    writeStroke();
    const auto channel = app->mVCWorker->getSharedPropertyAs<std::shared_ptr<MessageChannel>>("workerToMain");
    channel->send(std::string("not a reply"), -1);
    runtime.drainPosted();
    EXPECT_EQ(manager->judged, 0);
    EXPECT_TRUE(log.contains("not a reply"));
    writeStroke(600);
    sendReply(FakeTaskManager::RIGHT_DIGIT);
    EXPECT_EQ(manager->judged, 0) << "the reply to the first request: the child wrote on";
    sendReply(FakeTaskManager::RIGHT_DIGIT);
    EXPECT_EQ(manager->judged, 1) << "the reply to the second request is the latest";
}

// Replies that never came, the latest one's or an older one's, stop nothing:
// every later reply is paired with its own request and judged as usual.
TEST_F(StaleReplyTest, RepliesThatNeverCameDoNotStopJudging)
{
    startLevel(0);
    writeStroke();
    loseReply();
    writeStroke(600);
    sendReply(3);
    EXPECT_EQ(manager->judged, 1) << "the reply to the latest request, after a lost one";
    writeStroke(700);
    loseReply();
    writeStroke(800);
    writeStroke(900);
    sendReply(FakeTaskManager::RIGHT_DIGIT);
    EXPECT_EQ(manager->judged, 1) << "the reply to an older request is stale";
    sendReply(FakeTaskManager::RIGHT_DIGIT);
    EXPECT_EQ(manager->judged, 2);
    EXPECT_TRUE(gameView->taskAnswered());
    EXPECT_FALSE(gameView->recognitionSequence().waiting());
}
