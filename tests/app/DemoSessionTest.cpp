// The demonstration session without the real handwriting beside the
// repository: the scripted child writes synthesised print digits, and the
// level is still won with its star stored, a picture per step.
#include "app/DemoSession.h"
#include "handwriting/RecognizerWorker.h"
#include "platform/AtomicFile.h"
#include "platform/BitmapData.h"
#include "platform/DataDirectory.h"
#include "platform/WorkerDomain.h"
#include "recognizer/RecognizerLog.h"

#include "platform/SetEnv.h"
#include "platform/TempDataDir.h"
#include "shell/ProductSettingsGuard.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

// One session with synthesised digits, its pictures in `pictures`.
bool playSession(const fs::path& pictures)
{
    RecognizerWorker::registerProgram();
    RecognizerLog::setSink([](const std::string&) {});
    bool won = false;
    {
        DemoSession session(pictures, ScriptedWriter(std::vector<RealDigit>{}));
        won = session.play();
    }
    RecognizerLog::setSink({});
    return won;
}

} // namespace

TEST(DemoSession, WinsWithSynthesisedDigitsWhenNoRealHandwritingIsFound)
{
    ProductSettingsGuard settings;
    TempDataDir dataDir;
    RecognizerWorker::registerProgram();
    RecognizerLog::setSink([](const std::string&) {});
    const std::filesystem::path pictures = dataDir.path() / "pictures";
    std::filesystem::create_directories(pictures);
    bool won = false;
    {
        DemoSession session(pictures, ScriptedWriter(std::vector<RealDigit>{}));
        won = session.play();
    }
    RecognizerLog::setSink({});
    EXPECT_TRUE(won);
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(pictures))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"01-selection.png", "02-play-mode-dialog.png", "03-level-screen.png",
                                            "04-task.png", "05-red-answer.png", "06-green-answer.png",
                                            "07-won-panel.png", "08-level-screen-with-star.png"}));
}

// Without the recognizer nothing written is read: the level cannot be won,
// and the session says so instead of reporting success.
TEST(DemoSession, FailsWhenTheLevelCannotBeWon)
{
    ProductSettingsGuard settings;
    TempDataDir dataDir;
    WorkerDomain::current().registerProgram(WorkerDomain::RECOGNIZER_PROGRAM, nullptr);
    bool won = true;
    {
        DemoSession session(dataDir.path(), ScriptedWriter(std::vector<RealDigit>{}));
        won = session.play();
    }
    RecognizerWorker::registerProgram();
    EXPECT_FALSE(won);
}

// The session succeeds only when what it claims is on disk: every picture
// written whole, the star in the progress file. Each case stops something
// from being written; the session then fails, and no picture is left half
// written.
TEST(DemoSession, FailsWhenAPictureOrTheStarIsNotWritten)
{
    // Each arranges the failure in the data folder and the picture folder it
    // is given and returns its undo.
    using Arrange = std::function<std::function<void()>(const fs::path& data, const fs::path& pictures)>;
    struct Case {
        const char* label;
        Arrange arrange;
    };
    const auto nothing = [] {};
    const Case cases[] = {
        {"the data folder is a regular file",
         [&](const fs::path& data, const fs::path&) -> std::function<void()> {
             std::ofstream(data / "file") << "no folder";
             DataDirectory::setOverride(data / "file");
             return nothing;
         }},
        {"no store can be written (a read-only data folder)",
         [&](const fs::path&, const fs::path&) -> std::function<void()> {
             AtomicFile::setRenameFunctionForTesting([](const char* from, const char* to) {
                 if (std::string(to).ends_with(".json")) {
                     errno = EROFS;
                     return -1;
                 }
                 return std::rename(from, to);
             });
             return [] { AtomicFile::setRenameFunctionForTesting({}); };
         }},
        {"the picture folder is a regular file",
         [&](const fs::path&, const fs::path& pictures) -> std::function<void()> {
             fs::remove(pictures);
             std::ofstream(pictures) << "no folder";
             return nothing;
         }},
        {"a picture's name is held by a FIFO",
         [&](const fs::path&, const fs::path& pictures) -> std::function<void()> {
             const fs::path fifo = pictures / "01-selection.png";
             EXPECT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
             return [fifo] {
                 EXPECT_EQ(fs::symlink_status(fifo).type(), fs::file_type::fifo) << "replaced";
                 fs::remove(fifo); // never opened: that would wait for a writer
             };
         }},
        {"a full disk: room for the stores, none for a picture",
         [&](const fs::path&, const fs::path&) -> std::function<void()> {
             struct sigaction ignore {};
             struct sigaction savedAction {};
             ignore.sa_handler = SIG_IGN;
             ::sigaction(SIGXFSZ, &ignore, &savedAction);
             rlimit saved{};
             ::getrlimit(RLIMIT_FSIZE, &saved);
             rlimit small = saved;
             small.rlim_cur = 16 * 1024;
             EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
             return [saved, savedAction] {
                 ::setrlimit(RLIMIT_FSIZE, &saved);
                 ::sigaction(SIGXFSZ, &savedAction, nullptr);
             };
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ProductSettingsGuard settings;
        TempDataDir dataDir;
        const fs::path pictures = dataDir.path() / "pictures";
        fs::create_directories(pictures);
        const std::function<void()> undo = c.arrange(dataDir.path(), pictures);
        const bool won = playSession(pictures);
        undo();
        EXPECT_FALSE(won);
        if (!fs::is_directory(pictures))
            continue;
        for (const auto& entry : fs::directory_iterator(pictures)) {
            const std::string name = entry.path().filename().string();
            EXPECT_FALSE(name.starts_with(".")) << "a temporary file is left: " << name;
            EXPECT_TRUE(BitmapData::loadPng(entry.path().string())) << "not a whole picture: " << name;
        }
    }
}

// A child who has won level 1 three times wins it again: the record on disk
// still holds its three stars and the next level is open, so the session
// succeeds although no star could be added.
TEST(DemoSession, WinsALevelThatHasAllItsStarsAlready)
{
    ProductSettingsGuard settings;
    TempDataDir dataDir;
    // Every range and task type of the first topic's Trainer (suffix 1):
    // level 1 with three stars, the level after it not opened yet.
    nlohmann::json levels = nlohmann::json::array();
    for (int level = 0; level < 15; ++level)
        levels.push_back(level == 0    ? nlohmann::json::array({0, true, 3, 0})
                         : level == 14 ? nlohmann::json::array({1, false, 0, 32})
                                       : nlohmann::json::array({0, false, 0, 0}));
    const nlohmann::json table(6, nlohmann::json(4, levels));
    const nlohmann::json totals(6, nlohmann::json(4, 3));
    std::ofstream(dataDir.path() / "appData_076.json")
        << nlohmann::json{{"gameProgress1", table}, {"totalNumberOfStars1", totals}}.dump();

    const fs::path pictures = dataDir.path() / "pictures";
    fs::create_directories(pictures);
    EXPECT_TRUE(playSession(pictures));
}

// The session's last line says which of its claims failed: a picture not
// written is not a level lost. An empty TMPDIR counts as unset, as the
// convention is, so the session still finds a temporary folder.
TEST(DemoSession, RunEndsWithALineThatNamesWhatFailed)
{
    using Arrange = std::function<std::function<void()>(const fs::path& pictures)>;
    struct Case {
        const char* label;
        Arrange arrange;
        bool keepStores;
        int status;
        const char* lastLine; // its beginning
    };
    const Case cases[] = {
        {"an empty TMPDIR",
         [](const fs::path&) -> std::function<void()> {
             const char* saved = std::getenv("TMPDIR");
             const std::optional<std::string> before = saved ? std::optional<std::string>(saved) : std::nullopt;
             setOrUnsetEnv("TMPDIR", "");
             return [before] { setOrUnsetEnv("TMPDIR", before ? before->c_str() : nullptr); };
         },
         false, 0, "demo: level won, star stored on disk"},
        {"a folder in the way of the first picture",
         [](const fs::path& pictures) -> std::function<void()> {
             fs::create_directories(pictures / "01-selection.png" / "in-the-way");
             return [] {};
         },
         true, 1, "demo: a picture was not written ("},
        {"no recognizer",
         [](const fs::path&) -> std::function<void()> {
             WorkerDomain::current().registerProgram(WorkerDomain::RECOGNIZER_PROGRAM, nullptr);
             return [] { RecognizerWorker::registerProgram(); };
         },
         true, 1, "demo: the level was not won with its star stored on disk"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ProductSettingsGuard settings;
        TempDataDir dataDir;
        RecognizerWorker::registerProgram();
        RecognizerLog::setSink([](const std::string&) {});
        const fs::path pictures = dataDir.path() / "pictures";
        const std::function<void()> undo = c.arrange(pictures);
        testing::internal::CaptureStdout();
        const int status = DemoSession::run(pictures, c.keepStores);
        const std::string output = testing::internal::GetCapturedStdout();
        undo();
        RecognizerLog::setSink({});
        EXPECT_EQ(status, c.status) << output;
        const std::size_t lastLine = output.rfind('\n', output.size() >= 2 ? output.size() - 2 : 0);
        EXPECT_TRUE(output.substr(lastLine == std::string::npos ? 0 : lastLine + 1).starts_with(c.lastLine)) << output;
    }
}
