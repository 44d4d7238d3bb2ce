#pragma once

#include "platform/DataDirectory.h"
#include "platform/HeadlessRuntime.h"
#include "shell/AppSettings.h"
#include "shell/GameEngine.h"
#include "shell/Main.h"
#include "views/GameView.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

// The application object with a game view and a progress store (in a
// private data directory), registered in AppSettings, on a headless runtime;
// the settings that the task families read are restored afterwards.
class TaskFamilyFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A parametrised test's name holds a '/': keep the folder one level deep
        // so that removing it leaves nothing behind.
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(test.begin(), test.end(), '/', '_');
        mDataDir =
            std::filesystem::temp_directory_path() / ("mathgame-tasks-" + std::to_string(::getpid()) + "-" + test);
        std::filesystem::remove_all(mDataDir);
        DataDirectory::setOverride(mDataDir);
        app = std::make_shared<Main>();
        AppSettings::mApp = app.get();
        app->mGameEngine = std::make_shared<GameEngine>(app.get());
        app->mGameView = std::make_shared<GameView>(app.get());
        gameView = app->mGameView.get();
    }

    void TearDown() override
    {
        gameView = nullptr;
        app.reset();
        AppSettings::mApp = mSavedApp;
        AppSettings::USE_FENDRIX = mSavedFendrix;
        AppSettings::REDUCED_RENDERING_SCALE = mSavedScale;
        AppSettings::RANGE_1_INT_VALUE = mSavedRanges[0];
        AppSettings::RANGE_2_INT_VALUE = mSavedRanges[1];
        AppSettings::RANGE_3_INT_VALUE = mSavedRanges[2];
        AppSettings::RANGE_4_INT_VALUE = mSavedRanges[3];
        DataDirectory::setOverride({});
        std::filesystem::remove_all(mDataDir);
    }

    // The range buttons of a topic, as its configuration sets them.
    static void setRangeValues(int r1, int r2, int r3 = 0, int r4 = 0)
    {
        AppSettings::RANGE_1_INT_VALUE = r1;
        AppSettings::RANGE_2_INT_VALUE = r2;
        AppSettings::RANGE_3_INT_VALUE = r3;
        AppSettings::RANGE_4_INT_VALUE = r4;
    }

    HeadlessRuntime runtime;
    std::shared_ptr<Main> app;
    GameView* gameView = nullptr;

private:
    Main* mSavedApp = AppSettings::mApp;
    bool mSavedFendrix = AppSettings::USE_FENDRIX;
    double mSavedScale = AppSettings::REDUCED_RENDERING_SCALE;
    int mSavedRanges[4] = {AppSettings::RANGE_1_INT_VALUE, AppSettings::RANGE_2_INT_VALUE,
                           AppSettings::RANGE_3_INT_VALUE, AppSettings::RANGE_4_INT_VALUE};
    std::filesystem::path mDataDir;
};
