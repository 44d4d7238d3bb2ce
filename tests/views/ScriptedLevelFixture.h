#pragma once
// A level on the game view with everything around it scripted: a task
// family that records what the game view asks of it and takes a written 7
// as the right answer, and a recognizer worker that answers nothing by
// itself, so that the test sends each reply when it wants it to arrive.
// The strokes are real pointer input on the real answer board, so every
// request the board sends is counted as the game view counts it.
#include "GameViewFixture.h"

#include "tasks/ITaskManager.h"
#include "tasks/ITaskRenderer.h"

#include <optional>

// The task family's side: counts of each step the game view asks for.
class FakeTaskRenderer : public ITaskRenderer {
public:
    void step1Initialize() override {}
    void step2HideTask() override
    {
        ++hides;
        shown = false;
    }
    void step3SetOperatorSign(int) override {}
    void step4PrepareConfiguredTaskForDisplay() override { ++prepared; }
    void step5ShowTask() override
    {
        ++shows;
        shown = true;
    }
    void step6OnBoardPaint(double) override {}
    void step7PositionShiftableObjects() override {}
    void step8SetAnswerValue(const RecognitionReply&, bool showInRed, bool) override
    {
        ++answersDrawn;
        shownInRed += showInRed ? 1 : 0;
    }
    void step9SetFinalPositionAndShowAnswer() override {}
    void step10HideIncorrectAnswer() override { ++answersHidden; }

    int hides = 0, prepared = 0, shows = 0, answersDrawn = 0, shownInRed = 0, answersHidden = 0;
    bool shown = false;
};

class FakeTaskManager : public ITaskManager {
public:
    static constexpr int RIGHT_DIGIT = 7; // the answer of every task

    explicit FakeTaskManager(GameView& view) : mView(view) {}
    void step2Start(int, int) override
    {
        ++starts;
        mView.setNextTask();
    }
    void step3GenerateTask() override { ++generated; }
    bool step4ProcessAnswer(const std::optional<RecognitionReply>& result) override
    {
        ++judged;
        return result && (*result)[RecognitionReply::FIRST_DIGIT] == RIGHT_DIGIT;
    }
    void resetDontRepeatArray() override { ++repeatResets; }

    int starts = 0, generated = 0, judged = 0, repeatResets = 0;

private:
    GameView& mView;
};

class ScriptedLevelFixture : public GameViewFixture {
protected:
    static inline const std::string SCRIPTED_RECOGNIZER = "tests/scripted-recognizer";

    void SetUp() override
    {
        GameViewFixture::SetUp();
        // Game type 43 with a task mode of its own, as a topic sets them.
        AppSettings::ACTIVE_GAME_TYPE = AppSettings::GAME_TYPE_043_GENERIC_REMAKE;
        AppSettings::GAME_MODE = GameEngine::MODE_REMAKE_215_ADDIEREN_10;
        AppSettings::enableTrainer();
        manager = std::make_unique<FakeTaskManager>(*gameView);
        gameView->mTaskManager = manager.get();
        gameView->mTaskRenderer = &renderer;
        WorkerDomain::current().registerProgram(SCRIPTED_RECOGNIZER, [] { return std::make_shared<int>(0); });
        app->mVCWorker = WorkerDomain::current().createWorker(SCRIPTED_RECOGNIZER);
        gameView->setupWorker();
    }

    void TearDown() override
    {
        gameView->mTaskManager = nullptr;
        gameView->mTaskRenderer = nullptr;
        GameViewFixture::TearDown();
        manager.reset();
    }

    // A stroke the board keeps as a character: a bar at x, one request.
    void writeStroke(double x = 500)
    {
        runtime.pointerDown(x, 340);
        for (double y = 345; y <= 480; y += 5)
            runtime.pointerMove(x, y);
        runtime.pointerUp(x, 480);
    }

    // The worker's reply arrives: digits as written, or unreadable. Like the
    // real worker, the scripted one answers the requests in the order they
    // were sent, each once, and names the request it answers; with every
    // request answered, a reply answers none.
    void sendReply(std::optional<int> digit)
    {
        RecognitionReply reply;
        if (digit)
            reply[RecognitionReply::FIRST_DIGIT] = *digit;
        else
            reply.markUnreadable();
        reply.request = nextReplyAnswers();
        const auto channel = app->mVCWorker->getSharedPropertyAs<std::shared_ptr<MessageChannel>>("workerToMain");
        ASSERT_NE(channel, nullptr);
        channel->send(reply, -1);
        runtime.drainPosted();
    }

    // The reply to the oldest request not answered yet never comes.
    void loseReply() { nextReplyAnswers(); }

    // The number of the request the scripted worker answers next (0: none).
    std::uint64_t nextReplyAnswers()
    {
        if (mScriptedAnswered >= gameView->recognitionSequence().sent())
            return 0;
        return ++mScriptedAnswered;
    }

    // The child writes and the recognizer reads it as `digit`.
    void answer(std::optional<int> digit)
    {
        writeStroke();
        sendReply(digit);
    }
    void answerRight() { answer(FakeTaskManager::RIGHT_DIGIT); }

    // Every task of a Trainer level answered right, each followed by the
    // pause; the won panel then shows.
    void winTrainerLevel()
    {
        for (int task = 0; task <= ProgressBar::MAX_SEGMENTS && gameView->levelRunning(); ++task) {
            answerRight();
            runtime.advance(GameView::PANEL_DELAY);
        }
    }

    bool shown(const std::string& name) const { return findShownByName(runtime.stage(), name) != nullptr; }

    FakeTaskRenderer renderer;
    std::unique_ptr<FakeTaskManager> manager;

private:
    std::uint64_t mScriptedAnswered = 0; // the requests the scripted worker answered (or lost)
};
