#pragma once
// The game's start-up on a headless stage in a fresh data directory, as the
// executable runs it; the settings the configuration and the screens change
// are put back afterwards.
#include "app/StartUp.h"
#include "handwriting/RecognizerWorker.h"
#include "minigames/PhysicsPlayModes.h"
#include "minigames/Physx.h"
#include "platform/Capabilities.h"
#include "platform/HeadlessRuntime.h"
#include "platform/SharedObject.h"
#include "platform/Stage.h"
#include "platform/TapByName.h"
#include "recognizer/RecognizerLog.h"
#include "shell/Main.h"
#include "views/GameView.h"

#include "platform/LogCapture.h"
#include "platform/TempDataDir.h"
#include "shell/ProductSettingsGuard.h"

#include <gtest/gtest.h>

#include <filesystem>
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
        startUp = std::make_unique<StartUp>(runtime, [this](PlayModeKind kind, Main* app, IPlayModeHost& host) {
            auto mode = makePhysicsPlayMode(kind, app, host);
            if (auto physx = std::dynamic_pointer_cast<Physx>(mode))
                mFendrix = physx;
            return mode;
        });
        runtime.advance(1);
        return startUp->app();
    }

    // Closes the running game, empties the data folder and starts again:
    // a first start on this device.
    Main& startAfresh()
    {
        startUp.reset();
        SharedObject::closeAll();
        for (const auto& entry : std::filesystem::directory_iterator(dataDir.path()))
            std::filesystem::remove_all(entry.path());
        return start();
    }

    // The sling game of the running start-up, for a test to look at or to
    // end its level as its opponent would; null once the game is closed (the
    // test never keeps it beyond its start-up).
    std::shared_ptr<Physx> fendrix() const { return mFendrix.lock(); }

    bool tapNamed(const std::string& name) { return tapByName(runtime, name); }
    bool shown(const std::string& name) const { return findShownByName(runtime.stage(), name) != nullptr; }

    ProductSettingsGuard settings;
    TempDataDir dataDir;
    HeadlessRuntime runtime;
    std::unique_ptr<StartUp> startUp;

private:
    std::weak_ptr<Physx> mFendrix;
};
