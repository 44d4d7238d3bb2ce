#pragma once

#include "GameViewFixture.h"

#include "minigames/PhysicsPlayModes.h"
#include "tasks/SeededRandomSource.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

// The game view with the start-up's physics games, drawing from a source
// seeded with `seed`; the game of type Game is kept in `game` for the child
// to look at.
template <class Game>
class PhysicsEndToEndFixture : public GameViewFixture {
protected:
    explicit PhysicsEndToEndFixture(std::uint64_t seed) : seed(seed) {}

    PlayModeFactory playModes() override
    {
        auto games = physicsPlayModeFactory(std::make_shared<SeededRandomSource>(seed));
        return [this, games](PlayModeKind kind, Main* app, IPlayModeHost& host) {
            auto mode = games(kind, app, host);
            if (auto found = std::dynamic_pointer_cast<Game>(mode))
                game = found;
            return mode;
        };
    }

    nlohmann::json storedProgress() const
    {
        std::ifstream in(dataDir.path() / ("appData" + AppSettings::UNIQUE_SHARED_OBJECT_SUFFIX + ".json"));
        return nlohmann::json::parse(in, nullptr, false);
    }

    // With the recognizer open, the child picks topic 1 and the play mode
    // that `enablePlayMode` switches on in slot `playModeSlot`, and starts
    // level 0: the game runs and shows.
    void startLevelZeroOfTopicOne(void (*enablePlayMode)(), int playModeSlot)
    {
        ASSERT_TRUE(game) << "the start-up's factory builds the game";
        openRecognizer();
        chooseTopic(1, enablePlayMode, playModeSlot);
        startLevel(0);
        ASSERT_TRUE(game->isRunning());
        ASSERT_TRUE(game->view()->visible());
    }

    // The child writes the asked answer until it is read as right, which
    // puts a bird into the sling.
    void answerToLoadSling()
    {
        SCOPED_TRACE("answer " + askedAnswer());
        ASSERT_TRUE(answerTask()) << "not read as right in any attempt";
        EXPECT_TRUE(game->sling().isLoaded()) << "a right answer puts a bird into the sling";
    }

    // After level 0 was won with one star: the star is stored under the
    // play mode's suffix, and back on the level screen nothing of the game
    // keeps running (once the click has sounded).
    void expectStarStoredAndNothingLeftRunning()
    {
        const nlohmann::json stored = storedProgress();
        ASSERT_TRUE(stored.is_object());
        const std::string suffix = std::to_string(AppSettings::GAME_STORAGE_SUFFIX);
        EXPECT_EQ(stored.at("gameProgress" + suffix).at(0).at(0).at(0).at(2), 1);
        EXPECT_EQ(stored.at("totalNumberOfStars" + suffix).at(0).at(0), 1);

        ASSERT_TRUE(tapByName(runtime, "btnBack"));
        EXPECT_EQ(levelScreen.activations, 1);
        runtime.advance(5000);
        EXPECT_EQ(runtime.runningTimerCount(), 0u);
        EXPECT_EQ(runtime.enterFrameListenerCount(), 0u);
    }

    std::uint64_t seed;
    std::shared_ptr<Game> game;
};
