// One frame of the air-shot game with a full scene: the floor, the target
// crossing (a kinematic blocker with its welded core), nine birds in flight
// from a launch split twice, and explosions running. A frame parks or
// relaunches the target, removes the queued birds, steps the world with 8
// and 3 iterations, moves every picture and queues the birds that left the
// screen. Goal: 1 ms or less.
#include <benchmark/benchmark.h>

#include "minigames/AirShotFlyingTarget.h"
#include "minigames/ExplosionEffect.h"
#include "minigames/PhysicsWorld.h"
#include "minigames/PhysxAirShot.h"
#include "minigames/SlingNew.h"
#include "minigames/SplitWheelBirds.h"
#include "platform/HeadlessRuntime.h"
#include "platform/Stage.h"
#include "tasks/SeededRandomSource.h"

#include "QuietHost.h"

#include <memory>
#include <random>

namespace {

void BM_AirShotFrame(benchmark::State& state)
{
    HeadlessRuntime runtime;
    QuietHost host;
    runtime.stage().addChild(host.layer);
    auto game = std::make_shared<PhysxAirShot>(nullptr, host, std::make_shared<SeededRandomSource>(7));
    host.layer->addChild(game);
    game->setupSling();
    game->startLevel();

    std::mt19937 random(7);
    std::uniform_real_distribution<double> across(-120, 120);
    std::uniform_int_distribution<int> direction(1, 8);
    auto keepSceneFull = [&] {
        if (game->birds().mBirds.birdsInFlight() == 0) {
            game->rewardRightAnswer();
            runtime.pointerDown(640, 655);
            runtime.pointerMove(640 + across(random), 770);
            runtime.pointerUp(640, 770);
            const int first = direction(random);
            game->splitWheel(first);
            game->splitWheel(first % 8 + 1);
        }
        if (game->numChildren() < 40)
            ExplosionEffect::explosionMathAttack(*game, 640, 300);
    };
    for (int warm = 0; warm < 120; ++warm) {
        keepSceneFull();
        runtime.stepFrame();
    }
    double bodies = 0;
    for (auto _ : state) {
        state.PauseTiming();
        keepSceneFull();
        bodies += game->world().bodyCount();
        state.ResumeTiming();
        runtime.stepFrame();
    }
    state.counters["bodies"] = benchmark::Counter(bodies, benchmark::Counter::kAvgIterations);
    game->leave();
    runtime.stage().removeChild(host.layer);
}
BENCHMARK(BM_AirShotFrame)->Unit(benchmark::kMicrosecond);

} // namespace
