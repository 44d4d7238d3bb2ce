#pragma once

#include "ProductApp.h"

#include "media/SoundManager.h"
#include "platform/HeadlessRuntime.h"
#include "platform/NativeApplication.h"
#include "platform/Stage.h"
#include "shell/AppConfig.h"
#include "shell/AppSettings.h"
#include "shell/GameEngine.h"
#include "shell/GameManagerLoader.h"
#include "shell/IInfoScreen.h"
#include "shell/ILevelView.h"
#include "shell/ISelectionScreen.h"
#include "shell/Main.h"
#include "tasks/ITaskManager.h"
#include "views/ButtonLockManager.h"
#include "views/GameView.h"
#include "views/MainView.h"

#include "platform/TempDataDir.h"
#include "shell/ProductSettingsGuard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Stand-ins for the screens around the level screen; each notes what is
// asked of it in one shared log.
struct ScreenLog {
    std::vector<std::string> calls;
};

class RecordingTaskManager : public ITaskManager {
public:
    explicit RecordingTaskManager(ScreenLog& log) : mLog(log) {}
    void step2Start(int taskMode, int taskType) override
    {
        mLog.calls.push_back("step2Start " + std::to_string(taskMode) + " " + std::to_string(taskType));
    }
    void step3GenerateTask() override {}
    bool step4ProcessAnswer(const std::optional<RecognitionReply>&) override { return false; }
    void resetDontRepeatArray() override {}

private:
    ScreenLog& mLog;
};

class FakeLevelView : public ILevelView {
public:
    explicit FakeLevelView(ScreenLog& log) : mLog(log) {}
    void activate(unsigned gameLevel) override { mLog.calls.push_back("game " + std::to_string(gameLevel)); }
    void goBackToMainMenu() override {}
    void updateOffset() override {}

private:
    ScreenLog& mLog;
};

class FakeSelectionScreen : public ISelectionScreen {
public:
    explicit FakeSelectionScreen(ScreenLog& log) : mLog(log) {}
    void activate() override { mLog.calls.push_back("selection"); }
    Timer* scrollUpTimer() override { return nullptr; }
    Timer* scrollDownTimer() override { return nullptr; }
    void updateOffset() override {}

private:
    ScreenLog& mLog;
};

class FakeInfoScreen : public IInfoScreen {
public:
    explicit FakeInfoScreen(ScreenLog& log) : mLog(log) {}
    void activate() override { mLog.calls.push_back("info"); }
    void updateOffset() override {}

private:
    ScreenLog& mLog;
};

// This product's application object on the stage, with its configuration,
// progress store (in a private data directory), sound player and game view,
// the level screen, and stand-ins for the other screens and the task
// generator. openTopic does what the selection screen does once a topic and
// play mode are chosen.
class LevelScreenFixture : public ::testing::Test {
public:
    void SetUp() override
    {
        makeProductApp(app, config);
        app->mGameView = std::make_shared<GameView>(app.get());
        app->mViewPorts.selection = &selection;
        app->mViewPorts.info = &info;
        app->mViewPorts.game = &game;
        runtime.stage().setColor(AppSettings::DESIGN_MAIN_BG_COLOR);
        runtime.stage().addChild(app);
        makeView();
    }

    void TearDown() override
    {
        if (view)
            app->removeChild(view);
        view.reset();
        app->mMainView.reset();
        GameManagerLoader::resetForTesting();
        AppSettings::mCurrentAppConfig = nullptr;
        AppSettings::mApp = nullptr;
    }

    // A new level screen in place of the old one, built under the settings
    // of the moment (topic mode is read at construction).
    void makeView()
    {
        if (view)
            app->removeChild(view);
        view = std::make_shared<MainView>(app.get());
        app->mMainView = view;
        app->mViewPorts.levelScreen = view.get();
        app->addChild(view);
    }

    // The selection screen's part: the topic's option bar and generator, the
    // play mode, the topic's stored progress, the bar refreshed, the level
    // screen shown. The installed generator is replaced by the recording one.
    void openTopic(int topic = 1, int storageSuffix = 1)
    {
        AppSettings::initTaskTypesAndRanges();
        AppSettings::REDUCED_RENDERING_SCALE = 1;
        AppSettings::enableTrainer();
        config->onBundleBtnClick(topic);
        app->mGameView->mTaskManager = &taskManager;
        AppSettings::GAME_STORAGE_SUFFIX = storageSuffix;
        engine().inializeForBundle();
        view->mButtonLockManager->updateButtons();
        view->mButtonLockManager->updateOptionButtons(false);
        view->activate();
    }

    GameEngine& engine() const { return *app->mGameEngine; }
    std::size_t clicks() const { return app->mSoundManager->effectsPlayed(); }
    // A won level, as the game view records it (the level screen refreshes).
    void win(unsigned level, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            engine().levelCompleted(level);
    }
    bool listensToKeys() const { return runtime.application().hasEventListener("keyDown"); }

    HeadlessRuntime runtime;
    ProductSettingsGuard guard;
    TempDataDir dataDir;
    ScreenLog log;
    RecordingTaskManager taskManager{log};
    FakeLevelView game{log};
    FakeSelectionScreen selection{log};
    FakeInfoScreen info{log};
    std::shared_ptr<AppConfig> config;
    std::shared_ptr<Main> app;
    std::shared_ptr<MainView> view;
};
