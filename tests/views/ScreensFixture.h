#pragma once

#include "ProductApp.h"

#include "media/SoundManager.h"
#include "platform/HeadlessRuntime.h"
#include "platform/KeyboardEvent.h"
#include "platform/NativeApplication.h"
#include "platform/Stage.h"
#include "shell/AppConfig.h"
#include "shell/AppSettings.h"
#include "shell/GameEngine.h"
#include "shell/GameManagerLoader.h"
#include "shell/ILevelScreen.h"
#include "shell/Main.h"
#include "views/GameView.h"

#include "platform/TapByName.h"
#include "platform/TempDataDir.h"
#include "shell/ProductSettingsGuard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Stands in for the level screen: records what the other screens ask of it.
class RecordingLevelScreen : public ILevelScreen {
public:
    std::vector<std::string> calls;
    Main* app = nullptr;

    void activate() override
    {
        calls.push_back("activate");
        app->mCurrentView = Main::VIEW_MAIN;
    }
    void updateGameButtons() override { calls.push_back("updateGameButtons"); }
    void updateOptionBar() override { calls.push_back("updateOptionBar"); }
    void updateOptionButtons(bool playClickSound) override
    {
        calls.push_back(playClickSound ? "updateOptionButtons(true)" : "updateOptionButtons(false)");
    }
};

// This product's application object on the headless stage, with its
// configuration, progress store (in a fresh data directory), sound player and
// game view, and a recording level screen; the settings the product and the
// screens change are put back afterwards.
class ScreensFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        makeProductApp(app, config);
        app->mGameView = std::make_shared<GameView>(app.get());
        levelScreen.app = app.get();
        app->mViewPorts.levelScreen = &levelScreen;
        runtime.stage().addChild(app);
    }

    void TearDown() override
    {
        runtime.stage().removeChild(app);
        GameManagerLoader::resetForTesting();
        AppSettings::mCurrentAppConfig = nullptr;
        app.reset();
        AppSettings::mApp = nullptr;
    }

    // `stars` stars stored under a storage suffix: up to three on each level
    // from level 0 on, as won levels give them.
    void earnStars(int suffix, int stars)
    {
        const int saved = AppSettings::GAME_STORAGE_SUFFIX;
        AppSettings::GAME_STORAGE_SUFFIX = suffix;
        app->mGameEngine->inializeForBundle();
        for (int i = 0; i < stars; ++i)
            app->mGameEngine->levelCompleted(static_cast<unsigned>(i / 3));
        AppSettings::GAME_STORAGE_SUFFIX = saved;
        app->mGameEngine->inializeForBundle();
        levelScreen.calls.clear();
    }

    bool tapNamed(const std::string& name) { return tapShown(runtime, runtime.stage(), name); }
    // True when a handler took the back key (the window then stays open).
    bool pressBackKey() { return runtime.keyDown(Keyboard::BACK); }
    bool listensToKeys() const
    {
        return NativeApplication::nativeApplication().hasEventListener(KeyboardEvent::KEY_DOWN);
    }

    ProductSettingsGuard guard;
    TempDataDir dataDir;
    HeadlessRuntime runtime;
    RecordingLevelScreen levelScreen;
    std::shared_ptr<Main> app;
    std::shared_ptr<AppConfig> config;
};
