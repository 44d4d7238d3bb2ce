// A child whose stars cannot be kept is told so on screen, once, and plays
// on after a tap: a data folder that cannot be written at start, or a save
// that fails later in the run. A save that fails while a level runs is told
// when that level ends, never over it.
#include "StartUpFixture.h"

#include "app/NoticeScreen.h"
#include "media/BitmapSprite.h"
#include "minigames/DragAndDropTaskView.h"
#include "minigames/Sling.h"
#include "platform/AtomicFile.h"
#include "platform/DataDirectory.h"
#include "platform/FolderContents.h"
#include "platform/KeyboardEvent.h"
#include "shell/AppSettings.h"
#include "shell/GameEngine.h"
#include "views/MainView.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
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

namespace {

// The child takes the bird a right answer put into the sling, pulls it back
// and lets go. The first pull on a device saves that the sling's hint was
// seen.
void pullTheBird(HeadlessRuntime& runtime, Physx& fendrix)
{
    fendrix.rewardRightAnswer();
    ASSERT_TRUE(fendrix.sling().isLoaded());
    const Point bird = stageCentreOf(*fendrix.sling().birdInSling());
    runtime.pointerDown(bird.x, bird.y);
    runtime.pointerMove(bird.x - 60, bird.y + 20);
    runtime.pointerUp(bird.x - 60, bird.y + 20);
}

} // namespace

// The first bird's save fails in the middle of a sling level. The level
// plays on with nothing over it; however it ends, the notice shows then,
// once, and after the tap that closes it what lies beneath (the level screen
// or the level's panel) takes taps.
TEST_F(StarsNotSavedTest, ASaveThatFailsWhileALevelRunsIsShownWhenTheLevelEnds)
{
    struct Ending {
        const char* what;
        std::function<void()> end;
        std::string beneath; // a control that then starts the level again
    };
    const std::string levelButton = MainView::levelButtonName(0);
    // The opponent decides, and the next frame hands the end over.
    const auto opponentEnds = [this](bool Physx::*flag) {
        fendrix().get()->*flag = true;
        runtime.stepFrame();
    };
    const std::vector<Ending> endings = {
        {"the back button", [&] { EXPECT_TRUE(tapNamed("btnBack")); }, levelButton},
        {"the back key", [&] { runtime.keyDown(Keyboard::BACK); }, levelButton},
        {"the window loses the focus", [&] { runtime.deactivate(); }, levelButton},
        {"won", [&] { opponentEnds(&Physx::mGameOverWon); }, "btnRestart"},
        {"lost", [&] { opponentEnds(&Physx::mGameOverLost); }, "btnRestart"},
    };
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.what);
        Main& app = startAfresh();
        ASSERT_TRUE(tapNamed("topic1"));
        ASSERT_TRUE(tapNamed("playModeFendrix"));
        ASSERT_TRUE(tapNamed(levelButton));
        const std::shared_ptr<Physx> game = fendrix();
        ASSERT_TRUE(game && game->isRunning());
        {
            FailingSaves full;
            ASSERT_NO_FATAL_FAILURE(pullTheBird(runtime, *game));
        }
        ASSERT_TRUE(app.mGameEngine->mFirstBirdLaunched) << "the pull saved the hint";
        for (int frame = 0; frame < 60; ++frame)
            runtime.stepFrame();
        EXPECT_FALSE(noticeShown(runtime)) << "not over the running level";
        EXPECT_TRUE(app.mGameView->levelRunning());
        EXPECT_TRUE(game->isRunning());

        ending.end();
        EXPECT_FALSE(app.mGameView->levelRunning());
        EXPECT_TRUE(noticeShown(runtime)) << "shown as the level ends";
        runtime.activate();
        runtime.advance(GameView::PANEL_DELAY); // a panel comes beneath the notice
        EXPECT_FALSE(tapNamed(ending.beneath)) << "the notice is over it";
        EXPECT_FALSE(noticeShown(runtime)) << "that tap closed it";
        EXPECT_TRUE(tapNamed(ending.beneath));
        EXPECT_TRUE(app.mGameView->levelRunning());
        EXPECT_FALSE(app.hasEventListener(Main::LEVEL_RUN_ENDED)) << "nothing waits for a level's end any more";
    }
}

// The drag-and-drop screen's level is waited for as well: a store written
// while its level runs fails, and the notice comes when the child leaves.
TEST_F(StarsNotSavedTest, OnTheDragAndDropScreenTheNoticeWaitsForTheLevelToEnd)
{
    struct BuiltIn {
        const bool saved = AppSettings::ENABLE_DRAG_N_DROP_MODE;
        BuiltIn() { AppSettings::ENABLE_DRAG_N_DROP_MODE = true; }
        ~BuiltIn() { AppSettings::ENABLE_DRAG_N_DROP_MODE = saved; }
    } dragAndDrop;
    Main& app = start();
    ASSERT_TRUE(tapNamed("topic1"));
    ASSERT_TRUE(tapNamed("playModeTrainer"));
    AppSettings::enableDragAndDrop();
    ASSERT_TRUE(tapNamed(MainView::levelButtonName(0)));
    ASSERT_TRUE(app.mDragAndDropView->levelRunning());
    {
        FailingSaves full;
        app.mGameEngine->setMathLocalization(AppSettings::LOCALIZATION_EU);
    }
    runtime.advance(1000);
    EXPECT_FALSE(noticeShown(runtime)) << "not over the running level";
    ASSERT_TRUE(tapNamed(DragAndDropTaskView::BACK_BUTTON_NAME));
    EXPECT_TRUE(noticeShown(runtime));
    ASSERT_TRUE(tapNamed(NoticeScreen::NOT_SAVED.name));
    EXPECT_TRUE(tapNamed(MainView::levelButtonName(0)));
    EXPECT_TRUE(app.mDragAndDropView->levelRunning());
}
