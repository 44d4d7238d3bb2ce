// A parent who opens the game twice must not erase the child's progress:
// the game's own executable owns its data folder while it runs, a second
// copy on that folder says so and writes nothing, and a killed game leaves
// the folder free for the next one.
#include "GameProcess.h"
#include "platform/VirtualDisplay.h"

#include "platform/AsUser.h"
#include "platform/DataDirectory.h"
#include "platform/DataDirectoryLock.h"
#include "platform/LogCapture.h"
#include "platform/SharedObject.h"
#include "platform/TempDataDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

namespace {

using Files = std::map<std::string, std::string>;

// Every file of a folder with its bytes.
Files filesIn(const std::filesystem::path& folder)
{
    Files files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        files[entry.path().filename().string()] = bytes.str();
    }
    return files;
}

// A data folder with a child's progress in it, locked by this test as a
// running game would lock it.
struct FolderInUse {
    FolderInUse() : stores(dir.path() / "stores")
    {
        std::filesystem::create_directories(stores);
        std::ofstream(stores / "appData_076.json") << "{\n\"child's progress\": 1\n}\n";
        lock = std::make_unique<DataDirectoryLock>(stores);
        before = filesIn(stores);
    }
    TempDataDir dir;
    std::filesystem::path stores;
    std::unique_ptr<DataDirectoryLock> lock;
    Files before;
};

} // namespace

TEST(OneCopyPerDataFolder, TheDemoOnAFolderInUseWritesNothingAndExitsNonZero)
{
    FolderInUse folder;
    ASSERT_TRUE(folder.lock->held()) << folder.lock->problem();
    const std::filesystem::path pictures = folder.dir.path() / "pictures";

    GameProcess second({{"--demo", pictures.string(), "--data-dir", folder.stores.string()}, {}});
    const int status = second.wait();

    EXPECT_EQ(status, 3) << second.output();
    EXPECT_NE(second.output().find("mathgame: the game is already open on the data folder " + folder.stores.string()),
              std::string::npos)
        << second.output();
    EXPECT_EQ(filesIn(folder.stores), folder.before) << "the second copy wrote into the data folder";
    EXPECT_FALSE(std::filesystem::exists(pictures)) << "nor anywhere else";
}

TEST(OneCopyPerDataFolder, TheWindowOnAFolderInUseSaysSoAndWritesNothing)
{
    if (!VirtualDisplay::installed())
        GTEST_SKIP() << "Xvfb is not installed";
    VirtualDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    FolderInUse folder;
    ASSERT_TRUE(folder.lock->held()) << folder.lock->problem();

    // The X and desktop-bus libraries keep allocations to the end of a
    // process, which the leak checker would count against the game.
    GameProcess second({{"--data-dir", folder.stores.string(), "--lang", "de"},
                        {{"DISPLAY", display.name()},
                         {"SDL_VIDEODRIVER", "x11"},
                         {"SDL_AUDIODRIVER", "dummy"},
                         {"ASAN_OPTIONS", "detect_leaks=0:abort_on_error=1"}}});
    ASSERT_TRUE(second.waitForOutput("the window says that the game is already open")) << second.output();
    // Closing the window (the system's request to end) ends it.
    second.signal(SIGTERM);
    EXPECT_EQ(second.wait(), 3) << second.output();
    EXPECT_NE(second.output().find("the game is already open on the data folder"), std::string::npos);
    EXPECT_EQ(filesIn(folder.stores), folder.before) << "the second copy wrote into the data folder";
}

TEST(OneCopyPerDataFolder, TheGameOwnsItsFolderWhileItRunsAndAKilledGameBlocksNoOne)
{
    TempDataDir dir;
    const std::filesystem::path stores = dir.path() / "stores";
    GameProcess first({{"--demo", (dir.path() / "pictures").string(), "--data-dir", stores.string()}, {}});
    ASSERT_TRUE(first.waitForOutput("demo: wrote")) << first.output();

    {
        DataDirectoryLock second(stores);
        EXPECT_EQ(second.state(), DataDirectoryLock::State::HeldElsewhere) << second.problem();
    }
    first.signal(SIGKILL);
    EXPECT_EQ(first.wait(), -1);
    DataDirectoryLock next(stores);
    EXPECT_TRUE(next.held()) << next.problem();
}

// What stands in the data folder under the name of earlier versions' lock
// file (a folder, a hard link to a file elsewhere) neither lets a second
// copy play beside the first nor is written through.
TEST(OneCopyPerDataFolder, WhateverStandsAtTheOldLockNameTwoCopiesNeverBothPlay)
{
    struct Case {
        const char* what;
        void (*plant)(const std::filesystem::path& name, const std::filesystem::path& elsewhere);
    };
    const Case cases[] = {
        {"a folder", [](const std::filesystem::path& name,
                        const std::filesystem::path&) { std::filesystem::create_directory(name); }},
        {"a hard link to a file elsewhere",
         [](const std::filesystem::path& name, const std::filesystem::path& elsewhere) {
             std::filesystem::create_hard_link(elsewhere, name);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDataDir dir;
        const std::filesystem::path stores = dir.path() / "stores";
        std::filesystem::create_directories(stores);
        const std::filesystem::path elsewhere = dir.path() / "elsewhere.txt";
        std::ofstream(elsewhere) << "keep";
        c.plant(stores / "mathgame.lock", elsewhere);

        GameProcess first({{"--demo", (dir.path() / "first").string(), "--data-dir", stores.string()}, {}});
        ASSERT_TRUE(first.waitForOutput("demo: wrote")) << first.output();
        GameProcess second({{"--demo", (dir.path() / "second").string(), "--data-dir", stores.string()}, {}});
        EXPECT_EQ(second.wait(), 3) << second.output();
        EXPECT_NE(second.output().find("the game is already open on the data folder"), std::string::npos)
            << second.output();
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "second")) << "the second copy played";
        first.signal(SIGKILL);
        first.wait();
        std::ifstream in(elsewhere);
        std::stringstream kept;
        kept << in.rdbuf();
        EXPECT_EQ(kept.str(), "keep") << "written through the hard link";
    }
}

// The game holds its folder, not the folder's name: renamed while the game
// runs, a second copy may play in a new folder of the old name, and the
// running game's saves still go into the folder it locked, never over the
// second copy's stars.
TEST(OneCopyPerDataFolder, AFolderRenamedWhileTheGameRunsIsStillTheOneItWrites)
{
    TempDataDir dir;
    const std::filesystem::path stores = dir.path() / "stores", renamed = dir.path() / "stores.old";
    // The first copy, as the executable starts: the lock, then its folder
    // for every store.
    DataDirectoryLock first(stores);
    ASSERT_TRUE(first.held()) << first.problem();
    DataDirectory::useFolder(first.folder(), first.problem());
    auto progress = SharedObject::getLocal("appData_076");
    progress->data()["first copy"] = 1;
    ASSERT_TRUE(progress->flush());

    std::filesystem::rename(stores, renamed);
    GameProcess second({{"--demo", (dir.path() / "pictures").string(), "--data-dir", stores.string()}, {}});
    ASSERT_EQ(second.wait(), 0) << second.output();
    const Files won = filesIn(stores);
    ASSERT_EQ(won.count("appData_076.json"), 1U);

    progress->data()["first copy"] = 2;
    EXPECT_TRUE(progress->flush());
    DataDirectory::useFolder({});
    EXPECT_EQ(filesIn(stores), won) << "the first copy wrote over the second one's stars";
    EXPECT_NE(filesIn(renamed)["appData_076.json"].find("\"first copy\": 2"), std::string::npos);
}

// A folder the game may write but not read cannot be locked: the game plays
// and says so, but writes nothing there, so two copies never both write.
TEST(OneCopyPerDataFolder, AFolderThatCannotBeLockedIsNotWritten)
{
    TempDataDir dir;
    const std::filesystem::path stores = dir.path() / "stores";
    std::filesystem::create_directory(stores);
    std::ofstream(stores / "appData_076.json") << "{\n\"child's progress\": 1\n}\n";
    for (const auto& path : {dir.path(), stores, stores / "appData_076.json"})
        asUser::give(path);
    std::filesystem::permissions(stores, std::filesystem::perms::owner_write | std::filesystem::perms::owner_exec);

    GameProcess game({{"--demo", (dir.path() / "pictures").string(), "--data-dir", stores.string()}, {}, false, true});
    EXPECT_NE(game.wait(), 0) << "no star can be stored";
    std::filesystem::permissions(stores, std::filesystem::perms::owner_all);
    EXPECT_NE(game.output().find("cannot be locked"), std::string::npos) << game.output();
    EXPECT_NE(game.output().find("nothing is saved there"), std::string::npos) << game.output();
    EXPECT_EQ(filesIn(stores), (Files{{"appData_076.json", "{\n\"child's progress\": 1\n}\n"}}));
}
