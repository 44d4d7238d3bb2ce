// A level won, and the child gone at once: the back button, the back key,
// the window losing the focus or the window closed, all within the pause
// before the won panel. The star counts from the moment of the win: after
// the game is closed and its store read again from disk, the level has its
// star and the next level is open, whatever the child did in the pause.
#include "StartUpFixture.h"

#include "../views/RealDigitWriter.h"
#include "minigames/Physx.h"
#include "platform/KeyboardEvent.h"
#include "platform/PumpUntil.h"
#include "platform/SharedObject.h"
#include "shell/AppSettings.h"
#include "shell/GameEngine.h"
#include "tasks/SeededRandomSource.h"
#include "tasks/ThreeNumbersManager.h"
#include "views/MainView.h"
#include "views/ProgressBar.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

class WonStarTest : public StartUpFixture {
protected:
    Main& app() const { return startUp->app(); }

    void startFirstLevel(const std::string& playMode)
    {
        ASSERT_TRUE(tapNamed("topic1"));
        ASSERT_TRUE(tapNamed("playMode" + playMode));
        if (auto* manager = dynamic_cast<ThreeNumbersManager*>(app().mGameView->mTaskManager))
            manager->setRandomSource(std::make_shared<SeededRandomSource>(17));
        ASSERT_TRUE(tapNamed(MainView::levelButtonName(0)));
        ASSERT_TRUE(app().mGameView->levelRunning());
        storageSuffix = AppSettings::GAME_STORAGE_SUFFIX;
    }

    // Trainer: all questions but the last answered, then the last one
    // written with real digits until it is read right: it fills the bar.
    void winTrainerLevel()
    {
        GameView& view = *app().mGameView;
        for (int i = 1; i < view.numberOfTasks(); ++i)
            view.mProgressBar->questionAnswered();
        const auto* m = dynamic_cast<const ThreeNumbersManager*>(view.mTaskManager);
        ASSERT_TRUE(m);
        const std::optional<double> asked = m->ITwoOperandTask::askedNumber();
        ASSERT_TRUE(asked);
        const RecognitionSequence& sequence = view.recognitionSequence();
        for (int attempt = 0; attempt < 12 && !view.taskAnswered(); ++attempt) {
            if (attempt > 0)
                tapNamed("btnResetBoard");
            writer.write(runtime, std::to_string(std::llround(*asked)), attempt);
            pumpUntil(
                runtime, [&] { return sequence.answered() >= sequence.sent(); }, std::chrono::seconds(20));
        }
        ASSERT_TRUE(view.taskAnswered());
        ASSERT_TRUE(view.mProgressBar->allTasksCompleted()) << "the last segment is green";
    }

    // The sling game: its opponent decides the level is won, and the next
    // frame hands the win over to the game view.
    void winFendrixLevel()
    {
        const std::shared_ptr<Physx> game = fendrix();
        ASSERT_TRUE(game);
        ASSERT_TRUE(game->isRunning());
        game->mGameOverWon = true;
        runtime.stepFrame();
        ASSERT_FALSE(app().mGameView->levelRunning()) << "the game handed the win over";
    }

    // The progress store as a new start reads it from disk.
    nlohmann::json storedProgress() const
    {
        std::ifstream in(dataDir.path() /
                         (AppSettings::SHARED_OBJECT_NAME + AppSettings::UNIQUE_SHARED_OBJECT_SUFFIX + ".json"));
        return nlohmann::json::parse(in, nullptr, false);
    }

    RealDigitWriter writer;
    int storageSuffix = 0;
};

// What the child does in the pause before the won panel, and what shows
// 100 ms later.
struct Exit {
    std::string name;
    std::function<void()> act;
    // What shows: the level screen; the game view with the won level, its
    // panel still to come; or the won panel.
    enum { LevelScreen, WonLevel, Panel } shows;
    // Losing the focus leaves a sling level only: in Trainer it does nothing,
    // and that row would repeat "the window is closed".
    bool inTrainer;
};

} // namespace

TEST_F(WonStarTest, TheStarOfAWonLevelIsOnDiskWhateverTheChildDoesBeforeThePanel)
{
    if (!writer.available())
        GTEST_SKIP() << realDigitsPath() << " not found";
    const Exit exits[] = {
        {"the back button", [&] { EXPECT_TRUE(tapNamed("btnBack")); }, Exit::LevelScreen, true},
        {"the back key", [&] { runtime.keyDown(Keyboard::BACK); }, Exit::LevelScreen, true},
        {"the window loses the focus", [&] { runtime.deactivate(); }, Exit::LevelScreen, false},
        {"the window is closed", [] {}, Exit::WonLevel, true},
        {"nothing: the panel shows", [&] { runtime.advance(GameView::PANEL_DELAY); }, Exit::Panel, true},
    };
    const struct {
        std::string playMode;
        std::function<void()> win;
    } modes[] = {
        {"Trainer", [this] { winTrainerLevel(); }},
        {"Fendrix", [this] { winFendrixLevel(); }},
    };
    for (const auto& mode : modes)
        for (const Exit& exit : exits) {
            if (mode.playMode == "Trainer" && !exit.inTrainer)
                continue;
            SCOPED_TRACE(mode.playMode + ", " + exit.name);
            startAfresh();
            ASSERT_NO_FATAL_FAILURE(startFirstLevel(mode.playMode));
            ASSERT_NO_FATAL_FAILURE(mode.win());
            runtime.advance(1);
            exit.act();
            runtime.advance(100);
            const GameView& view = *app().mGameView;
            EXPECT_EQ(app().mCurrentView, exit.shows == Exit::LevelScreen ? Main::VIEW_MAIN : Main::VIEW_GAME);
            EXPECT_EQ(shown(MainView::levelButtonName(0)), exit.shows == Exit::LevelScreen);
            EXPECT_EQ(view.visible(), exit.shows != Exit::LevelScreen);
            if (exit.shows == Exit::LevelScreen) {
                EXPECT_FALSE(view.levelRunning());
            }
            EXPECT_EQ(shown("youWonPanel"), exit.shows == Exit::Panel);
            if (exit.shows == Exit::Panel) {
                EXPECT_TRUE(shown("stars1")) << "the panel shows the stored star";
            }
            // The game is closed before the panel's time has come.
            startUp.reset();
            SharedObject::closeAll();

            const nlohmann::json stored = storedProgress();
            ASSERT_TRUE(stored.is_object());
            const std::string suffix = std::to_string(storageSuffix);
            const nlohmann::json& levels = stored.at("gameProgress" + suffix).at(0).at(0);
            EXPECT_EQ(levels.at(0).at(GameEngine::NUMBER_OF_STARS), 1) << "stored once: " << levels.at(0);
            EXPECT_EQ(levels.at(1).at(GameEngine::UNLOCKED), true) << "the next level is open";
            EXPECT_EQ(stored.at("totalNumberOfStars" + suffix).at(0).at(0), 1);
        }
}
