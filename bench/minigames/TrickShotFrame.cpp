// The trick-shot game: one frame with the fullest level (difficulty 7, up to
// twelve bars) while a bird bounces among the bars and an explosion runs,
// and the building of such a level for a right answer. A frame removes what
// the last step hit, steps the world, bounds the shot and moves every
// picture. Goals: a frame 1 ms or less, a level well under one frame.
#include <benchmark/benchmark.h>

#include "../../tests/minigames/FakePlayModeHost.h"

#include "minigames/ExplosionEffect.h"
#include "minigames/PhysxTrickShot.h"
#include "minigames/ShotSling.h"
#include "minigames/TrickShotBars.h"
#include "minigames/TrickShotLevelGenerator.h"
#include "platform/HeadlessRuntime.h"
#include "platform/Stage.h"
#include "tasks/SeededRandomSource.h"

#include <memory>

namespace {

struct TrickShotScene {
    TrickShotScene()
    {
        runtime.stage().addChild(host.layer);
        host.layer->addChild(game);
        game->setupSling();
        game->startLevel();
        game->destroyCurrentLevel();
        game->generator().createBaseLevel(TrickShotLevelGenerator::MAX_DIFFICULTY);
        game->mLevelCreated = true;
        game->rewardRightAnswer();
    }
    ~TrickShotScene()
    {
        game->leave();
        runtime.stage().removeChild(host.layer);
    }

    // A bird thrown up among the bars, and an explosion.
    void keepSceneFull()
    {
        if (!game->mBird || game->mFadeOutCurrentBird || game->mRemoveBird || game->mFlightFrames > 240) {
            game->mRemoveBird = false;
            game->sling().createBird(640 / 30.0, 420 / 30.0, b2Vec2(7, -14));
        }
        if (effect.expired())
            effect = ExplosionEffect::explosionPff(*game, 640, 400);
    }

    HeadlessRuntime runtime;
    FakePlayModeHost host;
    std::weak_ptr<ExplosionEffect> effect;
    std::shared_ptr<PhysxTrickShot> game =
        std::make_shared<PhysxTrickShot>(nullptr, host, std::make_shared<SeededRandomSource>(3));
};

void BM_TrickShotFrame(benchmark::State& state)
{
    TrickShotScene scene;
    for (int warm = 0; warm < 120; ++warm) {
        scene.keepSceneFull();
        scene.runtime.stepFrame();
    }
    for (auto _ : state) {
        state.PauseTiming();
        scene.keepSceneFull();
        state.ResumeTiming();
        scene.runtime.stepFrame();
    }
    state.counters["bars"] = scene.game->bars().mNumActiveBars;
}
BENCHMARK(BM_TrickShotFrame)->Unit(benchmark::kMicrosecond);

void BM_TrickShotLevel(benchmark::State& state)
{
    TrickShotScene scene;
    for (auto _ : state) {
        scene.game->destroyCurrentLevel();
        scene.game->generator().createBaseLevel(TrickShotLevelGenerator::MAX_DIFFICULTY);
    }
}
BENCHMARK(BM_TrickShotLevel)->Unit(benchmark::kMicrosecond);

} // namespace
