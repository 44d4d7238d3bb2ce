#pragma once

#include "ProductApp.h"
// The application with its game view on a headless stage, as start-up builds
// it for this product: the configuration, the progress store (in a private
// data directory), the sound player and a stand-in level screen. A test or a
// benchmark chooses a topic and play mode as the selection screen and the
// play-mode dialog do, starts a level as the level screen does, and plays it
// as a child: answers written with real digits through the real recognizer
// worker, buttons tapped by name. Every setting the configuration and the
// topics change is restored afterwards. GoogleTest fixtures wrap it in
// GameViewFixture.
#include "RealDigitWriter.h"
#include "platform/TapByName.h"

#include "handwriting/RecognizerWorker.h"
#include "media/SoundManager.h"
#include "platform/HeadlessRuntime.h"
#include "platform/MessageChannel.h"
#include "platform/Stage.h"
#include "platform/Worker.h"
#include "platform/WorkerDomain.h"
#include "recognizer/RecognitionReply.h"
#include "recognizer/RecognizerLog.h"
#include "shell/AppConfig.h"
#include "shell/AppSettings.h"
#include "shell/GameEngine.h"
#include "shell/GameManagerLoader.h"
#include "shell/ILevelScreen.h"
#include "shell/Main.h"
#include "tasks/SeededRandomSource.h"
#include "tasks/ThreeNumbersManager.h"
#include "views/GameView.h"
#include "views/ProgressBar.h"

#include "../platform/PumpUntil.h"
#include "../platform/TempDataDir.h"
#include "../shell/ProductSettingsGuard.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

// The level screen as the game view sees it: counts being shown again and
// the progress store's refreshes after a won level.
class FakeLevelScreen : public ILevelScreen {
public:
    void activate() override { ++activations; }
    void updateGameButtons() override { ++buttonRefreshes; }
    void updateOptionBar() override {}
    void updateOptionButtons(bool) override {}

    int activations = 0;
    int buttonRefreshes = 0;
};

class GameScreenHarness {
public:
    GameScreenHarness() = default;
    ~GameScreenHarness() { tearDown(); }
    GameScreenHarness(const GameScreenHarness&) = delete;
    GameScreenHarness& operator=(const GameScreenHarness&) = delete;

    // Builds the application and its game view, with the physics play modes
    // the start-up would inject (none by default).
    void build(PlayModeFactory playModes = {})
    {
        makeProductApp(app, config);
        app->mViewPorts.levelScreen = &levelScreen;
        runtime.stage().addChild(app);
        app->mGameView = std::make_shared<GameView>(app.get(), std::move(playModes));
        gameView = app->mGameView.get();
        app->addChild(app->mGameView);
        fitScreen(runtime.stage().stageWidth(), runtime.stage().stageHeight());
    }

    // Workers first (their replies post to the runtime), then the task
    // generators (their renderers point into the game view), then the views.
    void tearDown()
    {
        if (!app)
            return;
        WorkerDomain::current().shutdown();
        RecognizerLog::setSink({});
        GameManagerLoader::resetForTesting();
        gameView = nullptr;
        app->removeChildren();
        runtime.stage().removeChildren();
        app->mGameView.reset();
        app.reset();
        AppSettings::mApp = mSavedApp;
        AppSettings::mCurrentAppConfig = mSavedConfig;
    }

    // A new screen size: the stage takes it and the application fits the
    // design to it, as after a resize.
    void fitScreen(int width, int height)
    {
        runtime.resize(width, height);
        app->fitToScreen(width, height);
    }

    // What the selection screen and the play-mode dialog do when the child
    // picks topic 1..6 and a play mode (an AppSettings::enable... switch):
    // the play mode, the topic's storage suffix (Trainer, Fendrix, Gravity,
    // TrickShot: 4 per topic from 1), the topic's task generator, its progress.
    void chooseTopic(int topic, void (*enablePlayMode)() = &AppSettings::enableTrainer, int playModeSlot = 0)
    {
        enablePlayMode();
        AppSettings::initTaskTypesAndRanges();
        AppSettings::REDUCED_RENDERING_SCALE = 1;
        config->onBundleBtnClick(topic);
        AppSettings::GAME_STORAGE_SUFFIX = 4 * (topic - 1) + 1 + playModeSlot;
        app->mGameEngine->inializeForBundle();
        if (auto* manager = threeNumbers())
            manager->setRandomSource(std::make_shared<SeededRandomSource>(taskSeed));
    }

    // What the level screen does when the child taps a level button.
    void startLevel(unsigned level)
    {
        gameView->mTaskManager->step2Start(AppSettings::GAME_MODE, app->mGameEngine->getGameTaskType());
        gameView->activate(level);
    }

    // The recognizer worker as start-up loads it, with the game view's
    // channels open.
    void openRecognizer()
    {
        RecognizerWorker::registerProgram();
        RecognizerLog::setSink([](const std::string&) {});
        AppSettings::loadVC();
        gameView->setupWorker();
    }

    // Lets the worker's replies in until every request sent has its reply.
    void waitForReplies()
    {
        const RecognitionSequence& sequence = gameView->recognitionSequence();
        pumpUntil(
            runtime, [&] { return sequence.answered() >= sequence.sent(); }, std::chrono::seconds(20));
    }

    ThreeNumbersManager* threeNumbers() const { return dynamic_cast<ThreeNumbersManager*>(gameView->mTaskManager); }

    // The number the task on screen asks for, as the child writes it.
    std::string askedAnswer() const
    {
        const ThreeNumbersManager* m = threeNumbers();
        if (!m)
            return {};
        const std::optional<double> asked = m->ITwoOperandTask::askedNumber();
        return asked ? std::to_string(std::llround(*asked)) : std::string();
    }

    // A wide sweep across the board: the gesture that clears all writing.
    void wipeBoard()
    {
        runtime.pointerDown(200, 600);
        for (double x = 220; x <= 1100; x += 20)
            runtime.pointerMove(x, 600 + (static_cast<int>(x) / 20 % 2) * 10);
        runtime.pointerUp(1100, 600);
    }

    // Writes the asked answer, attempt after attempt with other samples of
    // the same digits (clearing the board before each new attempt, by its
    // reset button when it shows), until it is taken as right. True when it
    // was within maxAttempts.
    bool answerTask(int maxAttempts = 12)
    {
        const std::string answer = askedAnswer();
        for (int attempt = 0; attempt < maxAttempts; ++attempt) {
            if (attempt > 0 && !tapByName(runtime, "btnResetBoard"))
                wipeBoard();
            writer.write(runtime, answer, attempt);
            waitForReplies();
            if (gameView->taskAnswered())
                return true;
        }
        return false;
    }

    HeadlessRuntime runtime;
    TempDataDir dataDir;
    ProductSettingsGuard settings;
    FakeLevelScreen levelScreen;
    RealDigitWriter writer;
    std::shared_ptr<Main> app;
    std::shared_ptr<AppConfig> config;
    GameView* gameView = nullptr;
    std::uint64_t taskSeed = 17;

private:
    Main* mSavedApp = AppSettings::mApp;
    std::shared_ptr<IAppConfig> mSavedConfig = AppSettings::mCurrentAppConfig;
};
