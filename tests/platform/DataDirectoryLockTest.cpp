// One copy of the game per data folder: the lock is exclusive between
// processes, a killed holder blocks no one, nothing planted in the folder
// turns it off or is written through, and a folder that cannot be locked is
// reported with what failed, never a crash.
#include "platform/DataDirectoryLock.h"

#include "AsUser.h"
#include "FolderContents.h"
#include "LogCapture.h"
#include "TempDataDir.h"
#include "platform/DataDirectory.h"
#include "platform/OpenFolder.h"
#include "platform/SharedObject.h"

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
// stopped. A folder the game may write but not read cannot be locked: it is
// handed on read-only, so that no copy writes there, and its stores are
// still read. Tried as a user, since root ignores a folder's permissions.
TEST(DataDirectoryLock, AFolderThatCannotBeLockedIsNeverWritten)
{
    struct Case {
        const char* what;
        fs::perms mode;
        State first;
    };
    const Case cases[] = {
        {"read-only", fs::perms::owner_read | fs::perms::owner_exec, State::Held},
        {"write-only", fs::perms::owner_write | fs::perms::owner_exec, State::Unavailable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDataDir dir;
        const fs::path folder = dir.path() / "stores";
        fs::create_directory(folder);
        std::ofstream(folder / "appData_076.json") << "{\"stars\": 3}\n";
        for (const fs::path& path : {dir.path(), folder, folder / "appData_076.json"})
            asUser::give(path);
        fs::permissions(folder, c.mode);
        const std::string failed = asUser::run([&]() -> std::string {
            DataDirectoryLock first(folder);
            DataDirectoryLock second(folder);
            if (first.state() != c.first)
                return "first: " + first.problem();
            if (c.first == State::Held)
                return second.state() == State::HeldElsewhere ? "" : "second: " + second.problem();
            if (first.problem().find("cannot open the folder " + folder.string() + " to lock it (Permission denied)") ==
                std::string::npos)
                return "problem: " + first.problem();
            if (!first.folder() || !first.folder()->readOnly())
                return "not handed on read-only";
            DataDirectory::useFolder(first.folder());
            auto store = SharedObject::getLocal("appData_076");
            std::string result;
            if (store->data()["stars"].asInt() != 3)
                result += "the stored stars were not read; ";
            store->data()["stars"] = 4;
            Logger::setSink([](Logger::Level, const std::string&) {});
            if (store->flush())
                result += "a save was written; ";
            return result;
        });
        EXPECT_EQ(failed, "");
        fs::permissions(folder, fs::perms::owner_all);
        EXPECT_EQ(readFile(folder / "appData_076.json"), "{\"stars\": 3}\n");
        EXPECT_EQ(filesIn(folder).size(), 1U) << "nothing added to the folder";
    }
}

// The lock holds the folder, not its name: the stores go through the
// folder it locked, so the folder written is always the folder locked.
// Renamed, its stores follow it and a new folder of the old name is a
// folder of its own (another copy may lock and play there); deleted, a
// save fails and says so, and the folder is not made again by name.
TEST(DataDirectoryLock, TheStoresGoThroughTheFolderItLocked)
{
    struct Case {
        const char* what;
        std::function<void(const fs::path& folder, const fs::path& moved)> change;
        bool saved;
    };
    const Case cases[] = {
        {"renamed", [](const fs::path& folder, const fs::path& moved) { fs::rename(folder, moved); }, true},
        {"renamed and put back from a copy",
         [](const fs::path& folder, const fs::path& moved) {
             fs::rename(folder, moved);
             fs::copy(moved, folder);
         },
         true},
        {"deleted", [](const fs::path& folder, const fs::path&) { fs::remove_all(folder); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDataDir dir;
        const fs::path folder = dir.path() / "stores", moved = dir.path() / "stores.old";
        DataDirectoryLock lock(folder);
        ASSERT_TRUE(lock.held()) << lock.problem();
        DataDirectory::useFolder(lock.folder());
        auto store = SharedObject::getLocal("appData_076");
        store->data()["stars"] = 1;
        ASSERT_TRUE(store->flush());

        c.change(folder, moved);
        const bool nameTaken = fs::exists(folder);
        const std::string before = nameTaken ? readFile(folder / "appData_076.json") : "";
        DataDirectoryLock another(folder);
        EXPECT_EQ(another.held(), !nameTaken || c.saved) << "the folder now under the name is not the one locked";
        std::string told;
        SharedObject::setWriteFailureListener([&](const std::string&, const std::string& why) { told = why; });
        LogCapture log;
        store->data()["stars"] = 2;
        EXPECT_EQ(store->flush(), c.saved);
        SharedObject::setWriteFailureListener({});
        DataDirectory::useFolder({});
        if (c.saved) {
            EXPECT_NE(readFile(moved / "appData_076.json").find("\"stars\": 2"), std::string::npos);
            if (nameTaken) {
                EXPECT_EQ(readFile(folder / "appData_076.json"), before) << "the copy under the old name was written";
            }
        } else {
            EXPECT_NE(told.find("was deleted while the game ran"), std::string::npos) << told;
            EXPECT_FALSE(fs::exists(folder / "appData_076.json")) << "made again by name";
        }
    }
}
