#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FolderContents.h"
#include "SetEnv.h"
#include "TempDataDir.h"
#include "platform/CommandLine.h"
#include "platform/DataDirectory.h"
#include "platform/DebugScreenshots.h"
#include "platform/OpenFolder.h"

namespace {

// Runs the test inside a folder that is deleted at once, as when the
// folder a game was started from is removed; the old folder comes back after.
class DeletedCurrentFolder {
public:
    DeletedCurrentFolder() : mSaved(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "mathgame-gone-XXXXXX").string();
        if (::mkdtemp(pattern.data()) && ::chdir(pattern.c_str()) == 0)
            mInside = ::rmdir(pattern.c_str()) == 0;
    }
    ~DeletedCurrentFolder()
    {
        if (mSaved >= 0) {
            [[maybe_unused]] const int back = ::fchdir(mSaved);
            ::close(mSaved);
        }
    }
    bool inside() const { return mInside; }

private:
    int mSaved;
    bool mInside = false;
};

// Keeps the environment variables that choose the data folder.
class SavedEnvironment {
public:
    SavedEnvironment()
    {
        for (int i = 0; i < 3; ++i)
            if (const char* value = std::getenv(NAMES[i]))
                mValues[i] = value, mSet[i] = true;
    }
    ~SavedEnvironment()
    {
        for (int i = 0; i < 3; ++i)
            setOrUnsetEnv(NAMES[i], mSet[i] ? mValues[i].c_str() : nullptr);
    }
    static constexpr const char* NAMES[3] = {"MATHGAME_DATA_DIR", "XDG_DATA_HOME", "HOME"};

private:
    std::string mValues[3];
    bool mSet[3] = {};
};

} // namespace

TEST(DataDirectory, OverrideThenEnvironmentThenXdgThenHome)
{
    struct Case {
        const char* overridePath;
        const char* mathgameDataDir;
        const char* xdgDataHome;
        const char* expected;
    };
    const Case cases[] = {
        {"/tmp/chosen", "/tmp/env", "/tmp/xdg", "/tmp/chosen"},
        {nullptr, "/tmp/env", "/tmp/xdg", "/tmp/env"},
        {nullptr, nullptr, "/tmp/xdg", "/tmp/xdg/mathgame"},
        {nullptr, nullptr, "relative/xdg", "/home/child/.local/share/mathgame"},
        {nullptr, nullptr, nullptr, "/home/child/.local/share/mathgame"},
    };
    const char* savedHome = std::getenv("HOME");
    std::string home = savedHome ? savedHome : "";
    ::setenv("HOME", "/home/child", 1);
    for (const auto& c : cases) {
        DataDirectory::setOverride(c.overridePath ? c.overridePath : "");
        setOrUnsetEnv("MATHGAME_DATA_DIR", c.mathgameDataDir);
        setOrUnsetEnv("XDG_DATA_HOME", c.xdgDataHome);
        EXPECT_EQ(DataDirectory::path(), c.expected);
    }
    DataDirectory::setOverride({});
    ::unsetenv("MATHGAME_DATA_DIR");
    ::unsetenv("XDG_DATA_HOME");
    setOrUnsetEnv("HOME", savedHome ? home.c_str() : nullptr);
}

// A relative folder with no current folder to resolve it against, or no
// folder named at all: an empty choice and the reason, never an exception.
TEST(DataDirectory, NoCurrentFolderGivesAReasonInsteadOfAnException)
{
    SavedEnvironment saved;
    DeletedCurrentFolder gone;
    ASSERT_TRUE(gone.inside());
    struct Case {
        const char* mathgameDataDir;
        const char* xdgDataHome;
        const char* home;
        const char* expected; // empty: no data folder
        const char* reason;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "", "MATHGAME_DATA_DIR, XDG_DATA_HOME and HOME are unset"},
        {"relative", nullptr, "/home/child", "", "MATHGAME_DATA_DIR: cannot resolve the relative path"},
        {nullptr, "relative/xdg", "home", "", "HOME: cannot resolve"},
        {"/tmp/env", nullptr, nullptr, "/tmp/env", ""},
        {nullptr, nullptr, "/home/child", "/home/child/.local/share/mathgame", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mathgameDataDir ? c.mathgameDataDir : "-") + " " + (c.home ? c.home : "-"));
        setOrUnsetEnv("MATHGAME_DATA_DIR", c.mathgameDataDir);
        setOrUnsetEnv("XDG_DATA_HOME", c.xdgDataHome);
        setOrUnsetEnv("HOME", c.home);
        std::string why;
        EXPECT_EQ(DataDirectory::path(&why), c.expected);
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }

    // Relative folders on the command line: refused with the reason, the
    // earlier choice kept.
    DataDirectory::setOverride("/tmp/chosen");
    std::string why;
    EXPECT_FALSE(DataDirectory::setOverride("relative", &why));
    EXPECT_NE(why.find("current folder cannot be found"), std::string::npos) << why;
    EXPECT_EQ(DataDirectory::path(), "/tmp/chosen");
    DataDirectory::setOverride({});
    EXPECT_FALSE(DebugScreenshots::setDirectory("shots"));

    const std::vector<std::pair<std::vector<std::string>, std::string>> lines{
        {{"--data-dir", "relative"}, "no data folder: --data-dir"},
        {{"--data-dir", "/tmp/d", "--screenshot-dir", "shots"}, "no screenshot folder"},
        {{"--data-dir", "/tmp/d", "--screenshot-dir", "/tmp/shots"}, ""},
    };
    for (const auto& [arguments, problem] : lines) {
        const std::string error = CommandLine::parse(arguments).apply();
        EXPECT_EQ(error.empty(), problem.empty()) << error;
        EXPECT_NE(error.find(problem), std::string::npos) << error;
    }
    DataDirectory::setOverride({});
    DebugScreenshots::setDirectory({});
}

// The start-up's probe of the stores' folder: tried for real with a write
// that needs room (an empty file is still made on a full disk), it leaves
// nothing behind, makes a missing folder as opening a store would, and names
// what failed.
TEST(DataDirectory, WhyNotWritableTriesTheFolderAndLeavesNothingBehind)
{
    TempDataDir dir;
    const std::filesystem::path file = dir.path() / "a-file";
    std::ofstream(file) << "not a folder";
    struct Case {
        const char* what;
        std::filesystem::path folder;
        std::vector<const char*> reason; // empty: writable
        bool fullDisk = false;
        bool readOnly = false;
    };
    const Case cases[] = {
        {"a folder", dir.path(), {}},
        {"a missing folder", dir.path() / "missing" / "folder", {}},
        {"a file", file, {"cannot open the folder", "Not a directory"}},
        {"below a file", file / "below", {"cannot open the folder", "Not a directory"}},
        {"a full disk", dir.path(), {"cannot write a file in", "File too large"}, true},
        {"a folder given read-only", dir.path(), {"nothing is changed in the folder", "another copy"}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DataDirectory::setOverride(c.folder);
        if (c.readOnly) {
            auto folder = DataDirectory::folder();
            folder->setReadOnly("another copy may be writing");
            DataDirectory::useFolder(folder);
        }
        // Past the file-size limit every write fails as on a full disk,
        // while an empty file is still made.
        rlimit saved{};
        ::getrlimit(RLIMIT_FSIZE, &saved);
        rlimit none = saved;
        none.rlim_cur = 0;
        if (c.fullDisk) {
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &none), 0);
        }
        const std::string why = DataDirectory::whyNotWritable();
        ::setrlimit(RLIMIT_FSIZE, &saved);
        DataDirectory::useFolder({});
        for (const char* part : c.reason)
            EXPECT_NE(why.find(part), std::string::npos) << why;
        if (c.reason.empty()) {
            EXPECT_EQ(why, "");
            EXPECT_TRUE(std::filesystem::is_directory(c.folder));
        }
    }
    EXPECT_EQ(filesIn(dir.path()).size(), 2U) << "only the file and the folder made: no probe is left";
    EXPECT_TRUE(std::filesystem::is_empty(dir.path() / "missing" / "folder"));
}
