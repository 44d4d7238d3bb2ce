/*
 * Tests CommandLine::parse. A value is taken either after "=" or from the next argument, and a
 * missing or empty value, an unknown option, a stray argument or a value given to a plain flag
 * each leave a non-empty error.
 */
#include <gtest/gtest.h>

#include "platform/CommandLine.h"

TEST(CommandLine, OptionsAndErrors)
{
    auto line = CommandLine::parse(
        {"--demo", "out", "--data-dir=/tmp/d", "--lang", "de_DE.UTF-8", "--debug-aids", "--screenshot-dir", "shots"});
    EXPECT_TRUE(line.error.empty()) << line.error;
    EXPECT_EQ(line.demoDir, "out");
    EXPECT_EQ(line.dataDir, "/tmp/d");
    EXPECT_EQ(line.language, "de_DE.UTF-8");
    EXPECT_EQ(line.screenshotDir, "shots");
    EXPECT_TRUE(line.debugAids);

    auto plain = CommandLine::parse(std::vector<std::string>{});
    EXPECT_FALSE(plain.debugAids) << "debug aids only on request";
    // With no arguments, the demo folder stays unset.
    EXPECT_FALSE(plain.demoDir);

    for (auto bad : std::vector<std::vector<std::string>>{
             {"--demo"}, {"--lang="}, {"--frobnicate"}, {"extra"}, {"--debug-aids=1"}})
        EXPECT_FALSE(CommandLine::parse(bad).error.empty()) << bad[0];
}
