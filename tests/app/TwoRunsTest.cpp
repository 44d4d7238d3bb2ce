// A won level outlives the program. Run 1 is the game's own executable
// playing its demonstration session on a fresh data directory: the first
// topic, Trainer, level 1, every answer written as strokes onto the real
// board and read by the real recognizer worker, until the level is won.
// Run 2 is this test program again, in a process of its own, starting the
// game on the same directory and looking at the screens.
#include "StartUpFixture.h"

#include "platform/TextField.h"
#include "views/MainView.h"
#include "views/SelectionView.h"
#include "views/StartGameButton.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr const char* SECOND_RUN_STORES = "MATHGAME_SECOND_RUN_STORES";

// Runs a shell command; its exit status and what it printed.
std::pair<int, std::string> runCommand(const std::string& command)
{
    std::string output;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return {-1, output};
    std::array<char, 4096> buffer;
    while (std::fgets(buffer.data(), buffer.size(), pipe))
        output += buffer.data();
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

std::string quoted(const std::string& s)
{
    return "'" + s + "'";
}

// Whether the widget of a level shows its lock.
bool locked(const Stage& stage, unsigned level)
{
    const auto widget = findShownByName(stage, MainView::levelWidgetName(level));
    auto* container = dynamic_cast<DisplayObjectContainer*>(widget.get());
    return !container || findShownByName(*container, StartGameButton::LOCKED_NAME);
}

class TwoRunsTest : public StartUpFixture {};

} // namespace

TEST(TwoRuns, AWonLevelKeepsItsStarAndUnlocksTheNextAcrossRuns)
{
    TempDataDir scratch;
    const std::filesystem::path pictures = scratch.path() / "pictures";
    const std::filesystem::path stores = scratch.path() / "stores";

    const auto [demoStatus, demoOutput] =
        runCommand(quoted(MATHGAME_EXECUTABLE) + " --demo " + quoted(pictures) + " --data-dir " + quoted(stores));
    ASSERT_EQ(demoStatus, 0) << demoOutput;
    int pngs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(pictures))
        pngs += entry.path().extension() == ".png" ? 1 : 0;
    EXPECT_EQ(pngs, 8) << demoOutput;

    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    const auto [checkStatus, checkOutput] =
        runCommand(std::string(SECOND_RUN_STORES) + "=" + quoted(stores) + " " + quoted(self) +
                   " --gtest_also_run_disabled_tests --gtest_filter=TwoRunsTest.DISABLED_SecondRun");
    EXPECT_EQ(checkStatus, 0) << checkOutput;
    EXPECT_NE(checkOutput.find("[  PASSED  ] 1 test"), std::string::npos) << checkOutput;
}

// Only run by the test above, in its own process, on the stores run 1 left.
TEST_F(TwoRunsTest, DISABLED_SecondRun)
{
    const char* stores = std::getenv(SECOND_RUN_STORES);
    ASSERT_TRUE(stores) << "started without run 1's stores";
    DataDirectory::setOverride(stores);
    Main& app = start();

    ASSERT_TRUE(shown("topic1"));
    EXPECT_EQ(app.mSelectionView->mStarStats[1]->text(), "1") << "the star on the first topic";
    EXPECT_EQ(app.mSelectionView->mStarStats[2]->text(), "0");

    ASSERT_TRUE(tapNamed("topic1"));
    ASSERT_TRUE(tapNamed("playModeTrainer"));
    const Stage& stage = runtime.stage();
    const auto first = findShownByName(stage, MainView::levelWidgetName(0));
    ASSERT_TRUE(first);
    EXPECT_TRUE(
        findShownByName(*std::dynamic_pointer_cast<DisplayObjectContainer>(first), StartGameButton::starsName(1)));
    EXPECT_FALSE(locked(stage, 1)) << "the next level is unlocked";
    EXPECT_TRUE(locked(stage, 2));
    EXPECT_TRUE(tapNamed(MainView::levelButtonName(1)));
    EXPECT_TRUE(app.mGameView->levelRunning());
}
