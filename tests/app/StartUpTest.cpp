// The game as its executable starts it, on a headless stage: the screens in
// their order under the background layers, the selection screen first, the
// stage fitted, the notation of the device language, the recognizer worker
// brought up once (or the game played on without it), the physics play
// modes reached from the play-mode dialog, the debug screenshot key, and
// the progress store keeping every topic's progress and nothing else.
#include "StartUpFixture.h"

#include "handwriting/Board.h"
#include "handwriting/RAM.h"
#include "minigames/DragAndDropTaskView.h"
#include "minigames/Sling.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/DebugScreenshots.h"
#include "platform/FolderContents.h"
#include "platform/KeyboardEvent.h"
#include "platform/NativeApplication.h"
#include "platform/SharedObject.h"
#include "platform/WorkerDomain.h"
#include "shell/AppSettings.h"
#include "shell/GameEngine.h"
#include "views/InfoView.h"
#include "views/MainView.h"
#include "views/SelectionView.h"

#include <cairo.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using StartUpTest = StartUpFixture;

int countLines(const LogCapture& log, const std::string& text)
{
    int n = 0;
    for (const auto& line : log.lines())
        n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
}

} // namespace

TEST_F(StartUpTest, BuildsEveryScreenAndShowsTheSelectionScreenFittedToTheStage)
{
    runtime.resize(1600, 800);
    Main& app = start();

    // Bottom to top: plain colour, custom image, sky, bottom strip, then the
    // screens in the order they were made.
    std::vector<DisplayObject*> expected{app.mImgBgColor.get(),  app.mImgBgCustom.get(),   app.mImgBgSky.get(),
                                         app.mImgBgBottom.get(), app.mSelectionView.get(), app.mMainView.get(),
                                         app.mInfoView.get(),    app.mGameView.get()};
    std::vector<DisplayObject*> children;
    for (const auto& child : app.children())
        children.push_back(child.get());
    EXPECT_EQ(children, expected);
    EXPECT_TRUE(app.mImgBgCustom->visible());
    EXPECT_FALSE(app.mImgBgColor->visible() || app.mImgBgSky->visible() || app.mImgBgBottom->visible());

    EXPECT_EQ(app.mCurrentView, Main::VIEW_SELECTION);
    EXPECT_TRUE(app.mSelectionView->visible());
    EXPECT_FALSE(app.mMainView->visible() || app.mInfoView->visible() || app.mGameView->visible());
    for (int topic = 1; topic <= 6; ++topic)
        EXPECT_TRUE(shown("topic" + std::to_string(topic))) << topic;

    const Stage& stage = runtime.stage();
    EXPECT_EQ(stage.scaleMode(), "noScale");
    EXPECT_EQ(stage.align(), "TL");
    EXPECT_EQ(stage.frameRate(), 60);
    EXPECT_EQ(stage.color(), AppSettings::DESIGN_MAIN_BG_COLOR);
    // 1600 x 800: the height decides; 320 spare pixels split on both sides.
    EXPECT_DOUBLE_EQ(app.mScale, 1.0);
    EXPECT_DOUBLE_EQ(app.mXOffset, 160.0);
    runtime.resize(640, 800);
    EXPECT_DOUBLE_EQ(app.mScale, 0.5);
    EXPECT_DOUBLE_EQ(app.mYOffset, 200.0);
    EXPECT_DOUBLE_EQ(app.y(), 200.0);

    EXPECT_TRUE(app.mVCWorker) << "the recognizer worker is up after the first turn";
}

// With the drag-and-drop play mode built in, its screen is made last, on
// top of the others, and waits hidden.
TEST_F(StartUpTest, TheDragAndDropScreenIsMadeOnlyWhenItsPlayModeIsBuiltIn)
{
    EXPECT_FALSE(start().mDragAndDropView);
    startUp.reset();
    const bool saved = AppSettings::ENABLE_DRAG_N_DROP_MODE;
    AppSettings::ENABLE_DRAG_N_DROP_MODE = true;
    Main& app = start();
    ASSERT_TRUE(app.mDragAndDropView);
    EXPECT_EQ(app.children().back().get(), app.mDragAndDropView.get());
    EXPECT_FALSE(app.mDragAndDropView->visible());
    EXPECT_EQ(app.mViewPorts.dragAndDrop, app.mDragAndDropView.get());
    startUp.reset();
    AppSettings::ENABLE_DRAG_N_DROP_MODE = saved;
}

// The device language gives the defaults; a stored choice wins over them.
TEST_F(StartUpTest, NotationFollowsTheDeviceLanguageUntilTheChildChoseOne)
{
    const std::vector<std::tuple<std::string, int, int>> cases{{"de", 2, 2}, {"ru", 2, 2}, {"fr", 1, 2}, {"nb", 1, 2},
                                                               {"pt", 1, 2}, {"en", 1, 1}, {"ja", 1, 1}, {"dee", 1, 1}};
    for (const auto& [language, math, decimal] : cases) {
        EXPECT_EQ(StartUp::mathLocalizationFor(language), math) << language;
        EXPECT_EQ(StartUp::decimalLocalizationFor(language), decimal) << language;
    }

    Capabilities::setLanguage("de_DE.UTF-8");
    Main& app = start();
    EXPECT_EQ(app.mMathLocalization, AppSettings::LOCALIZATION_EU);
    EXPECT_EQ(app.mDecimalLocalization, AppSettings::DECIMAL_LOCALIZATION_COMMA);
    app.mGameEngine->setMathLocalization(AppSettings::LOCALIZATION_US);
    startUp.reset();
    SharedObject::closeAll();

    Main& again = start();
    EXPECT_EQ(again.mMathLocalization, AppSettings::LOCALIZATION_US) << "the stored choice";
    EXPECT_EQ(again.mDecimalLocalization, AppSettings::DECIMAL_LOCALIZATION_COMMA) << "the language's default";
}

// Without the recognizer's program the game still plays: a level starts,
// writing stays on the board, nothing is sent, and the failure is reported
// once; the load is not tried again.
TEST_F(StartUpTest, WithoutTheRecognizerProgramALevelPlaysUnreadAndIsNotRetried)
{
    WorkerDomain::current().registerProgram(WorkerDomain::RECOGNIZER_PROGRAM, nullptr);
    LogCapture log;
    Main& app = start();
    EXPECT_FALSE(app.mVCWorker);

    ASSERT_TRUE(tapNamed("topic1"));
    ASSERT_TRUE(tapNamed("playModeTrainer"));
    ASSERT_TRUE(tapNamed(MainView::levelButtonName(0)));
    ASSERT_TRUE(app.mGameView->levelRunning());
    for (double x : {450.0, 600.0}) {
        runtime.pointerDown(x, 400);
        for (double y = 410; y <= 520; y += 10)
            runtime.pointerMove(x + (y - 400) * 0.2, y);
        runtime.pointerUp(x + 24, 520);
    }
    runtime.advance(10000);
    EXPECT_EQ(app.mGameView->recognitionSequence().sent(), 0u);
    const auto board = std::dynamic_pointer_cast<Board>(findByName(*app.mGameView, "answerBoard"));
    ASSERT_TRUE(board);
    EXPECT_EQ(board->recorder().mAreas.size(), 2u) << "the writing is kept on the board";
    EXPECT_EQ(countLines(log, "could not be loaded"), 1);
    EXPECT_EQ(countLines(log, "no recognizer channel"), 1);
    EXPECT_FALSE(app.mVCWorker);
    RecognizerWorker::registerProgram();
}

// The dialog's physics play modes reach the game view's injected games: a
// MathAttack level runs its own game, without Trainer's progress bar; a
// sling level ends when the application is deactivated.
TEST_F(StartUpTest, ThePlayModeDialogOffersTheProductsModesAndStartsTheirGames)
{
    start();
    ASSERT_TRUE(tapNamed("topic1"));
    EXPECT_TRUE(shown("playModeTrainer"));
    EXPECT_TRUE(shown("playModeFendrix"));
    EXPECT_TRUE(shown("playModeMathAttack"));
    EXPECT_FALSE(shown("playModeGravity"));

    ASSERT_TRUE(tapNamed("playModeMathAttack"));
    ASSERT_TRUE(tapNamed(MainView::levelButtonName(0)));
    EXPECT_TRUE(startUp->app().mGameView->levelRunning());
    EXPECT_FALSE(shown("progressBar")) << "MathAttack played as Trainer";
    ASSERT_TRUE(tapNamed("btnBack"));
    EXPECT_EQ(startUp->app().mCurrentView, Main::VIEW_MAIN);

    // Leaving the application during a sling level ends it for the level
    // screen.
    ASSERT_TRUE(tapNamed("backToSelectionButton"));
    ASSERT_TRUE(tapNamed("topic1"));
    ASSERT_TRUE(tapNamed("playModeFendrix"));
    ASSERT_TRUE(tapNamed(MainView::levelButtonName(0)));
    ASSERT_EQ(startUp->app().mCurrentView, Main::VIEW_GAME);
    runtime.deactivate();
    EXPECT_EQ(startUp->app().mCurrentView, Main::VIEW_MAIN);
    EXPECT_FALSE(startUp->app().mGameView->levelRunning());
}

// During a sling-defence flight the split-bird button stands just above the
// game's own sling, clear of the back button: the back button still leaves.
TEST_F(StartUpTest, TheSplitBirdButtonStandsAboveTheSlingAndBackStillLeaves)
{
    Main& app = start();
    ASSERT_TRUE(tapNamed("topic1"));
    ASSERT_TRUE(tapNamed("playModeFendrix"));
    ASSERT_TRUE(tapNamed(MainView::levelButtonName(0)));
    app.mGameView->showSplitBirdButton(); // as the sling does after a release

    const auto button = findShownByName(runtime.stage(), "btnSplitBird");
    ASSERT_TRUE(button);
    EXPECT_DOUBLE_EQ(button->y() + button->height(), Sling::mSlingY - 30);
    ASSERT_TRUE(tapNamed("btnBack")) << "nothing covers the back button";
    EXPECT_EQ(app.mCurrentView, Main::VIEW_MAIN);
    EXPECT_FALSE(app.mGameView->levelRunning());
}

// With the debug aids the S key writes the stage: 1 : 1 on most screens, in
// the shop's size on the screens that have one; other keys write nothing.
TEST_F(StartUpTest, TheScreenshotKeyWritesNumberedPicturesOnlyWithTheDebugAids)
{
    const std::filesystem::path shots = dataDir.path() / "shots";
    std::filesystem::create_directories(shots);
    DebugScreenshots::setDirectory(shots);
    Capabilities::setDebugger(true);
    start();
    runtime.keyDown(65);
    EXPECT_TRUE(std::filesystem::is_empty(shots));

    runtime.stage().setFullScreenSize(1024, 768);
    runtime.keyDown(StartUp::SCREENSHOT_KEY);
    runtime.stage().setFullScreenSize(1280, 960);
    runtime.keyDown(StartUp::SCREENSHOT_KEY);
    const std::vector<std::pair<std::string, std::pair<int, int>>> files{{"screen1.png", {1024, 768}},
                                                                         {"screen2.png", {2732, 2048}}};
    for (const auto& [name, size] : files) {
        cairo_surface_t* image = cairo_image_surface_create_from_png((shots / name).c_str());
        EXPECT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS) << name;
        EXPECT_EQ(cairo_image_surface_get_width(image), size.first) << name;
        EXPECT_EQ(cairo_image_surface_get_height(image), size.second) << name;
        cairo_surface_destroy(image);
    }
    startUp.reset();
    DebugScreenshots::setDirectory({});

    Capabilities::setDebugger(false);
    AppSettings::ENABLE_SCREEN_SHOTS = false;
    start();
    EXPECT_FALSE(NativeApplication::nativeApplication().hasEventListener(KeyboardEvent::KEY_DOWN));
}

// Every topic and play mode the selection screen offers keeps its won level
// across starts. Keys of storage suffixes that no topic has (a hostile
// "gameProgress999" of more than 900 KB among them) are not carried on: the
// file that held them is kept aside once.
TEST_F(StartUpTest, EveryTopicKeepsItsProgressAndSuffixesOfNoTopicAreNotCarriedOn)
{
    std::vector<int> suffixes{0};
    {
        Main& app = start();
        const SelectionView& topics = *app.mSelectionView;
        for (int topic = 1; topic <= topics.mNumberOfButtons; ++topic)
            for (int suffix : topics.storageSuffixRow(topic))
                suffixes.push_back(suffix);
        for (int suffix : suffixes) {
            AppSettings::GAME_STORAGE_SUFFIX = suffix;
            app.mGameEngine->inializeForBundle();
            app.mGameEngine->levelCompleted(0);
        }
    }
    EXPECT_EQ(suffixes.size(), 6u * 7u + 1u);
    startUp.reset();
    SharedObject::closeAll();
    AppSettings::GAME_STORAGE_SUFFIX = 0;

    const std::filesystem::path file = dataDir.path() / "appData_076.json";
    nlohmann::json progress = nlohmann::json::parse(readFile(file));
    const std::vector<std::string> hostile = {"gameProgress999", "totalNumberOfStars25", "gameTaskRange0",
                                              "gameTaskType300"};
    for (const auto& key : hostile)
        progress[key] = 1;
    // As large as a store may still be read.
    progress["gameProgress999"] = std::string(SharedObject::MAX_FILE_BYTES - progress.dump().size() - 1024, 'x');
    std::ofstream(file) << progress.dump();
    ASSERT_GT(std::filesystem::file_size(file), 900u * 1024u);
    ASSERT_LE(std::filesystem::file_size(file), SharedObject::MAX_FILE_BYTES);

    Main& app = start();
    for (int suffix : suffixes)
        EXPECT_EQ(app.mGameEngine->getTotalNumberOfStarsBundle(suffix), 1) << suffix;
    const nlohmann::json kept = nlohmann::json::parse(readFile(file));
    for (const auto& key : hostile)
        EXPECT_FALSE(kept.contains(key)) << key;
    int aside = 0;
    for (const auto& name : filesIn(dataDir.path()))
        aside += name.starts_with("appData_076.json.unknown-") ? 1 : 0;
    EXPECT_EQ(aside, 1);
}
