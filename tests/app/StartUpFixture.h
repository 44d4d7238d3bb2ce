#pragma once
// The game's start-up on a headless stage in a fresh data directory, as the
// executable runs it; the settings the configuration and the screens change
// are put back afterwards.
#include "app/StartUp.h"
#include "handwriting/RecognizerWorker.h"
#include "minigames/PhysicsPlayModes.h"
#include "platform/Capabilities.h"
#include "platform/HeadlessRuntime.h"
#include "platform/Stage.h"
#include "platform/TapByName.h"
#include "recognizer/RecognizerLog.h"
#include "shell/Main.h"
#include "views/GameView.h"

#include "platform/LogCapture.h"
#include "platform/TempDataDir.h"
#include "shell/ProductSettingsGuard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class StartUpFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        RecognizerWorker::registerProgram();
        RecognizerLog::setSink([](const std::string&) {});
    }
    void TearDown() override
    {
        startUp.reset();
        RecognizerLog::setSink({});
        Capabilities::resetLanguage();
        Capabilities::setDebugger(false);
    }

    // Starts the game; the recognizer's program arrives on the next turn.
    Main& start()
    {
        startUp = std::make_unique<StartUp>(runtime, &makePhysicsPlayMode);
        runtime.advance(1);
        return startUp->app();
    }

    bool tapNamed(const std::string& name) { return tapByName(runtime, name); }
    bool shown(const std::string& name) const { return findShownByName(runtime.stage(), name) != nullptr; }

    ProductSettingsGuard settings;
    TempDataDir dataDir;
    HeadlessRuntime runtime;
    std::unique_ptr<StartUp> startUp;
};
