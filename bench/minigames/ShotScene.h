#pragma once

#include "../../tests/minigames/FakePlayModeHost.h"

#include "minigames/ShotSling.h"
#include "platform/HeadlessRuntime.h"
#include "platform/Stage.h"
#include "tasks/SeededRandomSource.h"

#include <benchmark/benchmark.h>

#include <memory>

// A shot game of type Game on the game layer with its fullest level, which
// `buildFullestLevel` lays out in place of the first, and a right answer
// given: the sling waits for a bird.
template <class Game>
struct ShotScene {
    template <class BuildLevel>
    explicit ShotScene(BuildLevel buildFullestLevel)
    {
        runtime.stage().addChild(host.layer);
        host.layer->addChild(game);
        game->setupSling();
        game->startLevel();
        game->destroyCurrentLevel();
        buildFullestLevel(*game);
        game->mLevelCreated = true;
        game->rewardRightAnswer();
    }
    ~ShotScene()
    {
        game->leave();
        runtime.stage().removeChild(host.layer);
    }

    // Whether the bird is gone, going, or has flown for four seconds: time
    // for `throwBird` to put in the next.
    bool birdDone() const
    {
        return !game->mBird || game->mFadeOutCurrentBird || game->mRemoveBird || game->mFlightFrames > 240;
    }

    // A bird from `throwBird` whenever the last one is done.
    template <class ThrowBird>
    void keepBirdFlying(ThrowBird throwBird)
    {
        if (birdDone()) {
            game->mRemoveBird = false;
            throwBird(*game);
        }
    }

    // Times taking the level down and `buildLevel` laying out the next.
    template <class BuildLevel>
    void timeLevels(benchmark::State& state, BuildLevel buildLevel)
    {
        for (auto _ : state) {
            game->destroyCurrentLevel();
            buildLevel(*game);
        }
    }

    HeadlessRuntime runtime;
    FakePlayModeHost host;
    std::shared_ptr<Game> game = std::make_shared<Game>(nullptr, host, std::make_shared<SeededRandomSource>(3));
};
