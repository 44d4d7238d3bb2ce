// One copy of the game per data folder: the lock is exclusive between
// processes, a killed holder blocks no one, and a folder that cannot hold a
// lock file is reported, never a crash.
#include "platform/DataDirectoryLock.h"

#include "TempDataDir.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using State = DataDirectoryLock::State;

std::string contents(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A process of its own that takes the lock, says so and waits to be killed.
pid_t holderProcess(const std::filesystem::path& folder)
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
    const std::filesystem::path folder = dir.path() / "new" / "folder"; // made by the lock
    const pid_t holder = holderProcess(folder);
    ASSERT_GT(holder, 0) << "the first process could not take the lock";

    {
        DataDirectoryLock second(folder);
        EXPECT_EQ(second.state(), State::HeldElsewhere);
        EXPECT_EQ(second.holder(), holder) << "the holder's process number, for the message";
        EXPECT_NE(second.problem().find(std::to_string(holder)), std::string::npos) << second.problem();
    }

    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    {
        DataDirectoryLock next(folder);
        EXPECT_EQ(next.state(), State::Held) << next.problem();
        EXPECT_TRUE(next.problem().empty());
        EXPECT_EQ(contents(next.file()), std::to_string(::getpid()) + "\n");
        // Another open of the same file, even in this process, is a second copy.
        DataDirectoryLock again(folder);
        EXPECT_EQ(again.state(), State::HeldElsewhere);
    }
    DataDirectoryLock afterRelease(folder);
    EXPECT_TRUE(afterRelease.held()) << "the lock goes with its owner";
    EXPECT_TRUE(std::filesystem::exists(afterRelease.file())) << "the file stays, only the lock goes";
}

// Where no lock file can be: reported with the reason, nothing else touched.
TEST(DataDirectoryLock, AFolderThatCannotHoldALockFileIsReported)
{
    TempDataDir dir;
    const std::filesystem::path file = dir.path() / "a-file";
    std::ofstream(file) << "not a folder";
    const std::filesystem::path lockIsFolder = dir.path() / "lock-is-a-folder";
    std::filesystem::create_directories(lockIsFolder / DataDirectoryLock::FILE_NAME);
    const std::filesystem::path lockIsLink = dir.path() / "lock-is-a-link";
    std::filesystem::create_directories(lockIsLink);
    const std::filesystem::path target = dir.path() / "target";
    std::ofstream(target) << "keep";
    std::filesystem::create_symlink(target, lockIsLink / DataDirectoryLock::FILE_NAME);

    for (const auto& folder : {file, file / "below", lockIsFolder, lockIsLink}) {
        SCOPED_TRACE(folder.string());
        DataDirectoryLock lock(folder);
        EXPECT_EQ(lock.state(), State::Unavailable);
        EXPECT_FALSE(lock.problem().empty());
    }
    EXPECT_EQ(contents(file), "not a folder");
    EXPECT_EQ(contents(target), "keep") << "a link under the lock file's name is never followed";
}

// A read-only folder with a lock file from an earlier run: still locked, so
// a second copy is still stopped. Root writes anywhere, so only a user sees it.
TEST(DataDirectoryLock, AReadOnlyFolderWithALockFileIsStillLocked)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root ignores the folder's permissions";
    TempDataDir dir;
    {
        DataDirectoryLock earlier(dir.path());
    }
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    {
        DataDirectoryLock first(dir.path());
        DataDirectoryLock second(dir.path());
        EXPECT_EQ(first.state(), State::Held) << first.problem();
        EXPECT_EQ(second.state(), State::HeldElsewhere);
    }
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    // Without the lock file, a read-only folder cannot hold one.
    const std::filesystem::path bare = dir.path() / "bare";
    std::filesystem::create_directories(bare);
    std::filesystem::permissions(bare, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
    DataDirectoryLock none(bare);
    EXPECT_EQ(none.state(), State::Unavailable);
    std::filesystem::permissions(bare, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
}
