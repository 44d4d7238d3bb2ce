#pragma once
// GameScreenHarness as a GoogleTest fixture: the application and its game
// view built for each test, with the physics play modes a fixture chooses.
#include "GameScreenHarness.h"

#include <gtest/gtest.h>

class GameViewFixture : public ::testing::Test, public GameScreenHarness {
protected:
    // The physics play modes the start-up would inject; none by default.
    virtual PlayModeFactory playModes() { return {}; }

    void SetUp() override { build(playModes()); }
    void TearDown() override { tearDown(); }
};
