// A child whose stars cannot be kept is told so on screen, once, over the
// running game, and plays on after a tap: a data folder that cannot be
// written at start, or a save that fails later in the run.
#include "StartUpFixture.h"

#include "app/NoticeScreen.h"
#include "platform/AtomicFile.h"
#include "platform/DataDirectory.h"
#include "platform/FolderContents.h"
#include "views/MainView.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

using StarsNotSavedTest = StartUpFixture;

bool noticeShown(const HeadlessRuntime& runtime)
{
    return findShownByName(runtime.stage(), NoticeScreen::NOT_SAVED.titleName) != nullptr;
}

// Every store's save fails, as on a full disk, while it lives.
struct FailingSaves {
    FailingSaves()
    {
        AtomicFile::setRenameFunctionForTesting([](const char* from, const char* to) {
            if (std::string(to).ends_with(".json")) {
                errno = ENOSPC;
                return -1;
            }
            return std::rename(from, to);
        });
    }
    ~FailingSaves() { AtomicFile::setRenameFunctionForTesting({}); }
};

} // namespace

TEST_F(StarsNotSavedTest, AFolderThatCannotBeWrittenIsShownOnceAndPlayGoesOn)
{
    struct Case {
        const char* what;
        std::filesystem::path folder;
        bool told;
    };
    const std::filesystem::path file = dataDir.path() / "a-file";
    std::ofstream(file) << "not a folder";
    const std::filesystem::path readOnly = dataDir.path() / "read-only";
    std::filesystem::create_directory(readOnly);
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    std::vector<Case> cases = {
        {"a folder that can be written", dataDir.path() / "stores", false},
        {"the data folder is a file", file, true},
        {"the data folder is below a file", file / "stores", true},
    };
    // Root writes anywhere, so only a user sees it.
    if (::geteuid() != 0)
        cases.push_back({"a read-only folder", readOnly, true});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DataDirectory::setOverride(c.folder);
        start();
        EXPECT_EQ(noticeShown(runtime), c.told);
        if (c.told) {
            EXPECT_FALSE(tapNamed("topic1")) << "the notice is over the game";
            EXPECT_FALSE(noticeShown(runtime)) << "a tap closes it";
        }
        ASSERT_TRUE(tapNamed("topic1"));
        ASSERT_TRUE(tapNamed("playModeTrainer"));
        ASSERT_TRUE(tapNamed(MainView::levelButtonName(0)));
        EXPECT_TRUE(startUp->app().mGameView->levelRunning());
        EXPECT_FALSE(noticeShown(runtime)) << "told once";
        startUp.reset();
        SharedObject::closeAll();
    }
    EXPECT_EQ(readFile(file), "not a folder") << "the file in the way is untouched";
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_all);
}

// A full disk still lets an empty file be made: the start-up tries a write
// that needs room, so a child on a full disk is told at start, not first in
// the middle of a level. (Past the file-size limit every write fails as on a
// full disk.)
TEST_F(StarsNotSavedTest, AFullDiskIsToldAtStart)
{
    start(); // the stores are made: the next start saves nothing of its own
    startUp.reset();
    SharedObject::closeAll();
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit none = saved;
    none.rlim_cur = 0;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &none), 0);
    LogCapture log;
    start();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_TRUE(noticeShown(runtime));
    EXPECT_TRUE(log.contains("File too large")) << "the probe's failure is logged with its reason";
}

// A writable folder at start, then the disk fills: the first failed save
// brings the notice; after a save that succeeds, another failure does not
// bring it back.
TEST_F(StarsNotSavedTest, ASaveThatFailsLaterInTheRunIsShownOnce)
{
    start();
    ASSERT_FALSE(noticeShown(runtime));
    LogCapture log;
    // Choosing a play mode saves its progress.
    const auto chooseTopic = [this](const std::string& topic) {
        return tapNamed(topic) && tapNamed("playModeTrainer");
    };
    {
        FailingSaves full;
        ASSERT_TRUE(chooseTopic("topic1"));
    }
    EXPECT_TRUE(noticeShown(runtime));
    ASSERT_TRUE(tapNamed(NoticeScreen::NOT_SAVED.name));
    ASSERT_TRUE(tapNamed("backToSelectionButton"));
    ASSERT_TRUE(chooseTopic("topic2")); // written again
    ASSERT_TRUE(tapNamed("backToSelectionButton"));
    {
        FailingSaves fullAgain;
        ASSERT_TRUE(chooseTopic("topic3"));
    }
    int failures = 0;
    for (const auto& line : log.lines())
        failures += line.find("store appData_076 not written") != std::string::npos ? 1 : 0;
    EXPECT_EQ(failures, 2);
    EXPECT_FALSE(noticeShown(runtime)) << "told once per run";
    ASSERT_TRUE(tapNamed(MainView::levelButtonName(0)));
    EXPECT_TRUE(startUp->app().mGameView->levelRunning());
}
