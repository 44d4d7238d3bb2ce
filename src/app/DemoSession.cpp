#include "app/DemoSession.h"

#include "app/StartUp.h"
#include "minigames/PhysicsPlayModes.h"
#include "platform/DataDirectory.h"
#include "platform/HeadlessRuntime.h"
#include "platform/Logger.h"
#include "platform/SharedObject.h"
#include "platform/TapByName.h"
#include "recognizer/RecognitionSequence.h"
#include "shell/AppSettings.h"
#include "shell/GameEngine.h"
#include "shell/Main.h"
#include "tasks/TaskManagerSkeleton.h"
#include "tasks/ThreeNumbersManager.h"
#include "views/GameView.h"
#include "views/MainView.h"
#include "views/StartGameButton.h"

#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

constexpr unsigned LEVEL = 0;    // "level 1" on the level screen
constexpr int MAX_ATTEMPTS = 12; // rewrites of one answer before the child gives up
constexpr auto REPLY_LIMIT = std::chrono::seconds(20);

// A fresh directory for the stores of one session, removed with it.
class TemporaryStores {
public:
    TemporaryStores()
    {
        std::error_code error;
        const std::filesystem::path base = std::filesystem::temp_directory_path(error);
        std::string pattern = (base / "mathgame-demo-XXXXXX").string();
        if (error || !::mkdtemp(pattern.data())) {
            mProblem = error ? error.message() : std::string(std::strerror(errno));
            return;
        }
        mPath = pattern;
        DataDirectory::setOverride(mPath);
    }
    ~TemporaryStores()
    {
        SharedObject::closeAll();
        DataDirectory::setOverride({});
        std::error_code ignored;
        if (!mPath.empty())
            std::filesystem::remove_all(mPath, ignored);
    }

    // Why no folder could be made; empty when it was.
    const std::string& problem() const { return mProblem; }

private:
    std::filesystem::path mPath;
    std::string mProblem;
};

void say(const std::string& line)
{
    std::printf("demo: %s\n", line.c_str());
    std::fflush(stdout);
}

} // namespace

int DemoSession::run(const std::filesystem::path& directory, bool keepStores)
{
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        Logger::error("demo: cannot create " + directory.string() + ": " + error.message());
        return 1;
    }
    std::unique_ptr<TemporaryStores> stores = keepStores ? nullptr : std::make_unique<TemporaryStores>();
    // Without a folder of its own the session would play on the user's real stores.
    if (stores && !stores->problem().empty()) {
        Logger::error("demo: cannot make a temporary data folder (is TMPDIR a folder?): " + stores->problem());
        return 2;
    }
    bool won = false;
    {
        DemoSession session(directory);
        won = session.play();
    }
    say(won ? "level won, star stored" : "the level was not won with its star stored");
    return won ? 0 : 1;
}

DemoSession::DemoSession(std::filesystem::path directory, ScriptedWriter writer)
    : mDirectory(std::move(directory)), mRuntime(std::make_unique<HeadlessRuntime>()), mWriter(std::move(writer))
{
    mStartUp = std::make_unique<StartUp>(*mRuntime, &makePhysicsPlayMode);
    // The recognizer's program arrives on the next turn of the main thread.
    mRuntime->advance(1);
    say(mWriter.usesRealDigits() ? "writing with real handwritten digits"
                                 : "no real handwriting found; writing synthesised digits");
}

// The start-up's end first: it stops the worker before the runtime goes.
DemoSession::~DemoSession()
{
    mStartUp.reset();
    mRuntime.reset();
}

bool DemoSession::play()
{
    picture("selection");
    if (!tap("topic1"))
        return false;
    picture("play-mode-dialog");
    if (!tap("playModeTrainer"))
        return false;
    picture("level-screen");
    GameEngine& store = *mStartUp->app().mGameEngine;
    const int starsBefore = store.getLevelNumberOfStars(LEVEL);
    if (!tap(MainView::levelButtonName(LEVEL)))
        return false;
    if (!playLevel())
        return false;
    picture("won-panel");
    if (!tap("btnBack"))
        return false;
    picture("level-screen-with-star");
    const int starsAfter = store.getLevelNumberOfStars(LEVEL);
    say("stars of level 1: " + std::to_string(starsBefore) + " before, " + std::to_string(starsAfter) + " after");
    return starsAfter > starsBefore && findShownByName(mRuntime->stage(), MainView::levelWidgetName(LEVEL)) &&
           store.isLevelUnlocked(LEVEL + 1);
}

bool DemoSession::playLevel()
{
    GameView& game = gameView();
    if (!game.levelRunning()) {
        say("the level did not start");
        return false;
    }
    picture("task");
    const int tasks = game.numberOfTasks();
    for (int task = 1; task <= tasks; ++task) {
        if (!mRedShown && !answerWrongly())
            return false;
        if (!answerRightly()) {
            say("task " + std::to_string(task) + ": the answer was not read as right");
            return false;
        }
        // Trainer's pause before the next task, or before the won panel.
        mRuntime->advance(GameView::PANEL_DELAY);
    }
    if (!findShownByName(mRuntime->stage(), "youWonPanel")) {
        say("no won panel after the last task");
        return false;
    }
    return true;
}

// A wrong number on purpose; the red answer is pictured once it is shown.
bool DemoSession::answerWrongly()
{
    const std::string answer = askedAnswer();
    if (answer.empty())
        return false;
    const std::string wrong = std::to_string((std::stoi(answer) + 1) % 10);
    if (!writeOnBoard(wrong, 0)) {
        say("the writing was not read: no recognizer answered");
        return false;
    }
    if (gameView().taskAnswered()) {
        // Misread as the right answer: the child tries the mistake again
        // on the next task.
        say("the deliberate mistake was read as right; trying again on the next task");
        return true;
    }
    picture("red-answer");
    mRedShown = true;
    return true;
}

bool DemoSession::answerRightly()
{
    const std::string answer = askedAnswer();
    for (int attempt = 0; attempt < MAX_ATTEMPTS && !answer.empty(); ++attempt) {
        if (!writeOnBoard(answer, attempt)) {
            say("the writing was not read: no recognizer answered");
            return false;
        }
        if (gameView().taskAnswered()) {
            if (!mGreenShown)
                picture("green-answer");
            mGreenShown = true;
            return true;
        }
    }
    return false;
}

bool DemoSession::writeOnBoard(const std::string& text, int attempt)
{
    const std::uint64_t sentBefore = gameView().recognitionSequence().sent();
    // What is still on the board goes first, by its reset button, which
    // shows while there is writing to clear.
    if (findShownByName(mRuntime->stage(), "btnResetBoard"))
        tap("btnResetBoard");
    mWriter.write(*mRuntime, text, attempt);
    waitForReplies();
    const RecognitionSequence& sequence = gameView().recognitionSequence();
    return sequence.sent() > sentBefore && sequence.answered() >= sequence.sent();
}

bool DemoSession::tap(const std::string& name)
{
    const bool reached = tapByName(*mRuntime, name);
    if (!reached)
        say("could not tap \"" + name + "\"");
    return reached;
}

void DemoSession::picture(const std::string& name)
{
    char prefix[8];
    std::snprintf(prefix, sizeof prefix, "%02d-", ++mPicture);
    const std::filesystem::path file = mDirectory / (prefix + name + ".png");
    if (mRuntime->renderToPng(file.string()))
        say("wrote " + file.string());
}

void DemoSession::waitForReplies()
{
    const RecognitionSequence& sequence = gameView().recognitionSequence();
    const auto deadline = std::chrono::steady_clock::now() + REPLY_LIMIT;
    while (sequence.answered() < sequence.sent() && std::chrono::steady_clock::now() < deadline) {
        mRuntime->advance(1);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

std::string DemoSession::askedAnswer() const
{
    const auto* m = dynamic_cast<const ThreeNumbersManager*>(gameView().mTaskManager);
    if (!m) {
        say("the task on screen is not one this child can read");
        return {};
    }
    const double value = m->mTaskType == TaskManagerSkeleton::TASK_TYPE_LEFT_OPERAND    ? m->mNumOperand1
                         : m->mTaskType == TaskManagerSkeleton::TASK_TYPE_RIGHT_OPERAND ? m->mNumOperand2
                                                                                        : m->mNumResult;
    return std::to_string(static_cast<long long>(std::llround(value)));
}

GameView& DemoSession::gameView() const
{
    return *mStartUp->app().mGameView;
}
