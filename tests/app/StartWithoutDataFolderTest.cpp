// The game started where no data folder can be found (its current folder
// deleted under a relative name, no variable naming one) ends with a clear
// message and status 2, never an abort; a folder named absolutely still
// works from a deleted current folder.
#include "GameProcess.h"

#include "platform/TempDataDir.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(StartWithoutDataFolder, EndsWithAMessageAndStatusTwoNeverAnAbort)
{
    TempDataDir dir;
    const std::string pictures = (dir.path() / "pictures").string();
    const std::string stores = (dir.path() / "stores").string();
    using Env = std::map<std::string, std::optional<std::string>>;
    // No window in these runs: a game that got past its data folder would
    // stop at once (status 1) instead of playing.
    const Env noDisplay{{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", "x11"}};
    auto with = [&](Env changes) {
        Env env = noDisplay;
        env.insert(changes.begin(), changes.end());
        return env;
    };
    const Env noFolderVariables =
        with({{"HOME", std::nullopt}, {"XDG_DATA_HOME", std::nullopt}, {"MATHGAME_DATA_DIR", std::nullopt}});
    struct Case {
        const char* what;
        GameProcess::Options options;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {"relative --data-dir", {{"--data-dir", "stores"}, noDisplay, true}, 2, "no data folder: --data-dir"},
        {"relative --data-dir in the demo",
         {{"--demo", pictures, "--data-dir", "stores"}, noDisplay, true},
         2,
         "no data folder: --data-dir"},
        {"no variable names a folder", {{}, noFolderVariables, true}, 2, "no data folder: MATHGAME_DATA_DIR"},
        {"relative MATHGAME_DATA_DIR",
         {{}, with({{"MATHGAME_DATA_DIR", "stores"}}), true},
         2,
         "no data folder: MATHGAME_DATA_DIR"},
        {"relative --screenshot-dir",
         {{"--data-dir", stores, "--screenshot-dir", "shots"}, noDisplay, true},
         2,
         "no screenshot folder"},
        {"the demo's temporary folder cannot be made",
         {{"--demo", (dir.path() / "demo").string()}, with({{"TMPDIR", (dir.path() / "missing").string()}}), false},
         2,
         "cannot make a temporary data folder"},
        // Past the data folder: the window cannot open here.
        {"absolute --data-dir", {{"--data-dir", stores}, noDisplay, true}, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameProcess game(c.options);
        EXPECT_EQ(game.wait(), c.status) << game.output();
        EXPECT_NE(game.output().find(c.message), std::string::npos) << game.output();
        EXPECT_EQ(game.output().find("terminate called"), std::string::npos) << game.output();
    }
    EXPECT_FALSE(std::filesystem::exists(pictures)) << "nothing was played";
}
