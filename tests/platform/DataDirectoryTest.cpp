#include <cstdlib>

#include <gtest/gtest.h>

#include "SetEnv.h"
#include "platform/DataDirectory.h"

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
