#pragma once

#include "minigames/ExplosionEffect.h"
#include "minigames/PhysicsWorld.h"
#include "minigames/SlingNew.h"
#include "minigames/SplitWheelBirds.h"
#include "platform/HeadlessRuntime.h"
#include "platform/Stage.h"
#include "tasks/SeededRandomSource.h"

#include "FullSceneFrames.h"
#include "QuietHost.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

// Times frames of a split-wheel game of type Game with a full scene: a launch
// split twice makes nine birds, and the next launch follows once the last of
// them has left, so the timed frames hold from nine birds down to one (the
// counter "birds" gives the average in flight); explosions run, and
// `keepTargets` keeps what it keeps of the game's targets. `prepare` sets the
// game up after its level started. Counts the bodies in the world.
template <class Game, class Prepare, class KeepTargets>
void timeSplitShotFrames(benchmark::State& state, Prepare prepare, KeepTargets keepTargets)
{
    HeadlessRuntime runtime;
    QuietHost host;
    runtime.stage().addChild(host.layer);
    auto game = std::make_shared<Game>(nullptr, host, std::make_shared<SeededRandomSource>(7));
    host.layer->addChild(game);
    game->setupSling();
    game->startLevel();
    prepare(*game);

    std::mt19937 random(7);
    std::uniform_real_distribution<double> across(-120, 120);
    std::uniform_int_distribution<int> direction(1, 8);
    double bodies = 0;
    double birds = 0;
    const auto keepSceneFull = [&] {
        if (game->birds().mBirds.birdsInFlight() == 0) {
            game->rewardRightAnswer();
            runtime.pointerDown(640, 655);
            runtime.pointerMove(640 + across(random), 770);
            runtime.pointerUp(640, 770);
            const int first = direction(random);
            game->splitWheel(first);
            game->splitWheel(first % 8 + 1);
        }
        keepTargets(*game);
        if (game->numChildren() < 40)
            ExplosionEffect::explosionMathAttack(*game, 640, 300);
    };
    timeFullSceneFrames(state, runtime, keepSceneFull, [&] {
        bodies += game->world().bodyCount();
        birds += game->birds().mBirds.birdsInFlight();
    });
    state.counters["bodies"] = benchmark::Counter(bodies, benchmark::Counter::kAvgIterations);
    state.counters["birds"] = benchmark::Counter(birds, benchmark::Counter::kAvgIterations);
    game->leave();
    runtime.stage().removeChild(host.layer);
}
