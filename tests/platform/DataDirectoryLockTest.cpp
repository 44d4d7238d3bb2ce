// One copy of the game per data folder: the lock is exclusive between
// processes, a killed holder blocks no one, nothing planted in the folder
// turns it off or is written through, and a folder that cannot be locked is
// reported with what failed, never a crash.
#include "platform/DataDirectoryLock.h"

#include "FolderContents.h"
#include "TempDataDir.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

namespace fs = std::filesystem;
using State = DataDirectoryLock::State;

// The name earlier versions locked a file under; anything may stand there.
constexpr const char* OLD_LOCK_NAME = "mathgame.lock";

// A process of its own that takes the lock, says so and waits to be killed.
pid_t holderProcess(const fs::path& folder)
{
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ready[0]);
        DataDirectoryLock lock(folder);
        const char answer = lock.held() ? 'y' : 'n';
        [[maybe_unused]] const ssize_t written = ::write(ready[1], &answer, 1);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char answer = 0;
    const bool held = pid > 0 && ::read(ready[0], &answer, 1) == 1 && answer == 'y';
    ::close(ready[0]);
    if (pid > 0 && !held) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        return -1;
    }
    return pid;
}

} // namespace

TEST(DataDirectoryLock, OneOwnerPerFolderAndAKilledOwnerBlocksNoOne)
{
    TempDataDir dir;
    const fs::path folder = dir.path() / "new" / "folder"; // made by the lock
    const pid_t holder = holderProcess(folder);
    ASSERT_GT(holder, 0) << "the first process could not take the lock";

    {
        DataDirectoryLock second(folder);
        EXPECT_EQ(second.state(), State::HeldElsewhere);
        EXPECT_FALSE(second.problem().empty());
    }

    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    {
        DataDirectoryLock next(folder);
        EXPECT_EQ(next.state(), State::Held) << next.problem();
        EXPECT_TRUE(next.problem().empty());
        // Another lock of the same folder, even in this process, is a second copy.
        DataDirectoryLock again(folder);
        EXPECT_EQ(again.state(), State::HeldElsewhere);
    }
    DataDirectoryLock afterRelease(folder);
    EXPECT_TRUE(afterRelease.held()) << "the lock goes with its owner";
    EXPECT_TRUE(filesIn(folder).empty()) << "locking writes nothing into the folder";
}

// Whatever stands in the folder under the old lock file's name, one copy
// owns the folder, the second is stopped, and nothing there or elsewhere is
// written through it.
TEST(DataDirectoryLock, WhateverStandsAtTheOldLockNameTheSecondCopyIsStopped)
{
    struct Case {
        const char* what;
        std::function<void(const fs::path& name, const fs::path& elsewhere)> plant;
    };
    const Case cases[] = {
        {"a regular file", [](const fs::path& name, const fs::path&) { std::ofstream(name) << "12345\n"; }},
        {"a folder", [](const fs::path& name, const fs::path&) { fs::create_directory(name); }},
        {"a FIFO", [](const fs::path& name, const fs::path&) { ASSERT_EQ(::mkfifo(name.c_str(), 0644), 0); }},
        {"a link to a file elsewhere",
         [](const fs::path& name, const fs::path& elsewhere) { fs::create_symlink(elsewhere, name); }},
        {"a dangling link", [](const fs::path& name, const fs::path&) { fs::create_symlink("gone", name); }},
        {"a hard link to a file elsewhere",
         [](const fs::path& name, const fs::path& elsewhere) { fs::create_hard_link(elsewhere, name); }},
        {"a file no one may open",
         [](const fs::path& name, const fs::path&) {
             std::ofstream(name) << "locked away";
             fs::permissions(name, fs::perms::none);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDataDir dir;
        const fs::path folder = dir.path() / "stores";
        fs::create_directory(folder);
        const fs::path elsewhere = dir.path() / "elsewhere.txt";
        std::ofstream(elsewhere) << "keep";
        c.plant(folder / OLD_LOCK_NAME, elsewhere);
        const auto planted = fs::symlink_status(folder / OLD_LOCK_NAME).type();
        {
            DataDirectoryLock first(folder);
            DataDirectoryLock second(folder);
            EXPECT_EQ(first.state(), State::Held) << first.problem();
            EXPECT_EQ(second.state(), State::HeldElsewhere) << second.problem();
        }
        EXPECT_EQ(readFile(elsewhere), "keep") << "written through the lock's name";
        EXPECT_EQ(fs::symlink_status(folder / OLD_LOCK_NAME).type(), planted);
        EXPECT_EQ(filesIn(folder).size(), 1U) << "nothing added to the folder";
    }
}

// Where no folder can be: reported with the call that failed and its
// reason, nothing touched.
TEST(DataDirectoryLock, AFolderThatCannotBeOpenedIsReportedWithWhatFailed)
{
    TempDataDir dir;
    const fs::path file = dir.path() / "a-file";
    std::ofstream(file) << "not a folder";
    for (const auto& folder : {file, file / "below"}) {
        SCOPED_TRACE(folder.string());
        DataDirectoryLock lock(folder);
        EXPECT_EQ(lock.state(), State::Unavailable);
        EXPECT_NE(lock.problem().find(folder.string()), std::string::npos) << lock.problem();
        EXPECT_NE(lock.problem().find("Not a directory"), std::string::npos) << lock.problem();
    }
    EXPECT_EQ(readFile(file), "not a folder");
}

// A read-only folder is locked like any other, so a second copy is still
// stopped. Root writes anywhere, so only a user sees it.
TEST(DataDirectoryLock, AReadOnlyFolderIsStillLocked)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root ignores the folder's permissions";
    TempDataDir dir;
    const fs::path folder = dir.path() / "read-only";
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    {
        DataDirectoryLock first(folder);
        DataDirectoryLock second(folder);
        EXPECT_EQ(first.state(), State::Held) << first.problem();
        EXPECT_EQ(second.state(), State::HeldElsewhere) << second.problem();
    }
    fs::permissions(folder, fs::perms::owner_all);
}
