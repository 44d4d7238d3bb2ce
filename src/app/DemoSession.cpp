#include "app/DemoSession.h"

#include "app/NoticeScreen.h"
#include "app/StartUp.h"
#include "minigames/PhysicsPlayModes.h"
#include "platform/AtomicFile.h"
#include "platform/DataDirectory.h"
#include "platform/HeadlessRuntime.h"
#include "platform/Logger.h"
#include "platform/SharedObject.h"
#include "platform/TapByName.h"
#include "recognizer/RecognitionSequence.h"
#include "shell/AppSettings.h"
#include "shell/GameEngine.h"
#include "shell/LevelRecord.h"
#include "shell/Main.h"
#include "tasks/ThreeNumbersManager.h"
#include "views/GameView.h"
#include "views/MainView.h"
#include "views/StartGameButton.h"

#include <nlohmann/json.hpp>

#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <optional>
#include <sstream>
#include <thread>

namespace {

constexpr unsigned LEVEL = 0;    // "level 1" on the level screen
constexpr int MAX_ATTEMPTS = 12; // rewrites of one answer before the child gives up
constexpr auto REPLY_LIMIT = std::chrono::seconds(20);

// Where temporary folders go: $TMPDIR, else /tmp. An empty TMPDIR counts
// as unset, as the convention is.
std::filesystem::path temporaryBase()
{
    const char* tmpdir = std::getenv("TMPDIR");
    return tmpdir && *tmpdir ? std::filesystem::path(tmpdir) : std::filesystem::path("/tmp");
}

// A fresh directory for the stores of one session, removed with it.
class TemporaryStores {
public:
    TemporaryStores()
    {
        const std::filesystem::path base = temporaryBase();
        std::string pattern = (base / "mathgame-demo-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            const int error = errno;
            mProblem = base.string() + ": " + std::strerror(error);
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

// The session's last line: what it achieved, or which of its claims failed.
std::string verdict(bool won, const std::filesystem::path& unwrittenPicture)
{
    if (won)
        return "level won, star stored on disk";
    if (!unwrittenPicture.empty())
        return "a picture was not written (" + unwrittenPicture.string() + "); the session stopped there";
    return "the level was not won with its star stored on disk";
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
    std::filesystem::path unwrittenPicture;
    {
        DemoSession session(directory);
        won = session.play();
        unwrittenPicture = session.unwrittenPicture();
    }
    say(verdict(won, unwrittenPicture));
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
    if (!picture("selection") || !tap("topic1") || !picture("play-mode-dialog") || !tap("playModeTrainer") ||
        !picture("level-screen"))
        return false;
    const int starsBefore = mStartUp->app().mGameEngine->getLevelNumberOfStars(LEVEL);
    if (!tap(MainView::levelButtonName(LEVEL)) || !playLevel() || !picture("won-panel") || !tap("btnBack") ||
        !picture("level-screen-with-star"))
        return false;
    if (!findShownByName(mRuntime->stage(), MainView::levelWidgetName(LEVEL))) {
        say("the level screen did not come back");
        return false;
    }
    return wonOnDisk(starsBefore);
}

// What a restart would find: the level's record in the progress file holds
// the star of this win (or all its stars, won before), and the next level,
// whose need is a star on this one, is unlocked.
bool DemoSession::wonOnDisk(int starsBefore) const
{
    const StoredValue levels = storedLevels();
    if (!levels.isArray()) {
        say("the progress store on disk holds no levels of this topic: nothing was stored");
        return false;
    }
    const StoredValue record = levels.at(LEVEL);
    const StoredValue next = levels.at(LEVEL + 1);
    if (!LevelRecord::isValid(record, false) || !LevelRecord::isValid(next, false)) {
        say("the progress store on disk holds no sound record of level 1");
        return false;
    }
    const int stars = record.at(GameConstants::NUMBER_OF_STARS).asInt();
    say("stars of level 1 on disk: " + std::to_string(starsBefore) + " before, " + std::to_string(stars) + " after");
    const int expected = std::min(starsBefore + 1, LevelRecord::MAX_STARS);
    if (stars != expected || !next.at(GameConstants::UNLOCKED).asBool()) {
        say("the win is not in the progress store on disk");
        return false;
    }
    return true;
}

// The level table of the current topic, range and task type as the
// progress file holds it; null when the file cannot be read.
StoredValue DemoSession::storedLevels() const
{
    const std::filesystem::path file =
        SharedObject::getLocal(AppSettings::SHARED_OBJECT_NAME + AppSettings::UNIQUE_SHARED_OBJECT_SUFFIX)->filePath();
    std::string bytes;
    if (AtomicFile::read(file, SharedObject::MAX_FILE_BYTES, bytes) != AtomicFile::ReadResult::Read) {
        say("cannot read " + file.string());
        return {};
    }
    const auto json = nlohmann::json::parse(bytes, nullptr, false);
    if (json.is_discarded()) {
        say(file.string() + " is not JSON");
        return {};
    }
    const GameEngine& store = *mStartUp->app().mGameEngine;
    return StoredValue::fromJson(json)
        .at(GameEngine::suffixedKey("gameProgress", AppSettings::GAME_STORAGE_SUFFIX))
        .at(static_cast<std::size_t>(store.getGameTaskRange()))
        .at(static_cast<std::size_t>(store.getGameTaskType()));
}

bool DemoSession::playLevel()
{
    GameView& game = gameView();
    if (!game.levelRunning()) {
        say("the level did not start");
        return false;
    }
    if (!picture("task"))
        return false;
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
    mRedShown = true;
    return picture("red-answer");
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
            const bool first = !mGreenShown;
            mGreenShown = true;
            return !first || picture("green-answer");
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
    // Told that the stars cannot be saved, the child taps the notice away
    // and plays on.
    if (findShownByName(mRuntime->stage(), NoticeScreen::NOT_SAVED.name)) {
        say("the game says that the stars cannot be saved; tapping the notice away");
        tapByName(*mRuntime, NoticeScreen::NOT_SAVED.name);
    }
    const bool reached = tapByName(*mRuntime, name);
    if (!reached)
        say("could not tap \"" + name + "\"");
    return reached;
}

bool DemoSession::picture(const std::string& name)
{
    // Two digits at least, so the pictures list in the order they were taken.
    std::ostringstream fileName;
    fileName << std::setw(2) << std::setfill('0') << ++mPicture << '-' << name << ".png";
    const std::filesystem::path file = mDirectory / fileName.str();
    if (!mRuntime->renderToPng(file.string())) {
        say("could not write " + file.string());
        mUnwrittenPicture = file;
        return false;
    }
    say("wrote " + file.string());
    return true;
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
    const std::optional<double> asked = m->ITwoOperandTask::askedNumber();
    return asked ? std::to_string(std::llround(*asked)) : std::string();
}

GameView& DemoSession::gameView() const
{
    return *mStartUp->app().mGameView;
}
