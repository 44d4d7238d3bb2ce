// The demonstration session without the real handwriting beside the
// repository: the scripted child writes synthesised print digits, and the
// level is still won with its star stored, a picture per step.
#include "app/DemoSession.h"
#include "handwriting/RecognizerWorker.h"
#include "platform/WorkerDomain.h"
#include "recognizer/RecognizerLog.h"

#include "platform/TempDataDir.h"
#include "shell/ProductSettingsGuard.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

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
