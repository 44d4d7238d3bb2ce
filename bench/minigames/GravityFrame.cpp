// The gravity game: one frame with the fullest level (target planet and four
// obstacles) while a bird curves through the atmospheres and an explosion
// runs, and the building of such a level for a right answer. A frame
// removes what the last step hit, steps the world, bounds the shot, applies
// the planets' pull and moves every picture. Goals: a frame 1 ms or less, a
// level well under one frame.
#include <benchmark/benchmark.h>

#include "../../tests/minigames/FakePlayModeHost.h"

#include "minigames/ExplosionEffect.h"
#include "minigames/GravityLevelGenerator.h"
#include "minigames/PhysicsWorld.h"
#include "minigames/PhysxGravity.h"
#include "minigames/ShotSling.h"
#include "platform/HeadlessRuntime.h"
#include "platform/Stage.h"
#include "tasks/SeededRandomSource.h"

#include <memory>

namespace {

struct GravityScene {
    GravityScene()
    {
        runtime.stage().addChild(host.layer);
        host.layer->addChild(game);
        game->setupSling();
        game->startLevel();
        game->destroyCurrentLevel();
        while (game->planets().size() < 5) { // a plan-6 level with all four obstacles
            game->destroyCurrentLevel();
            game->generator().buildPlan(6);
        }
        game->mLevelCreated = true;
        game->rewardRightAnswer();
    }
    ~GravityScene()
    {
        game->leave();
        runtime.stage().removeChild(host.layer);
    }

    // A bird flying into the atmosphere of an obstacle, and an explosion.
    void keepSceneFull()
    {
        if (!game->mBird || game->mFadeOutCurrentBird || game->mRemoveBird || game->mFlightFrames > 240) {
            const b2Vec2 p = game->planets()[1]->GetPosition();
            const float reach = static_cast<float>(PhysicsWorld::userData(game->planets()[1])->gravityBorder);
            game->mRemoveBird = false;
            game->sling().createBird(p.x - reach, p.y, b2Vec2(3, -4));
        }
        if (game->numChildren() < 9 + 9 + 1 + 3)
            ExplosionEffect::explosionPff(*game, 640, 400);
    }

    HeadlessRuntime runtime;
    FakePlayModeHost host;
    std::shared_ptr<PhysxGravity> game =
        std::make_shared<PhysxGravity>(nullptr, host, std::make_shared<SeededRandomSource>(3));
};

void BM_GravityFrame(benchmark::State& state)
{
    GravityScene scene;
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
    state.counters["planets"] = static_cast<double>(scene.game->planets().size());
}
BENCHMARK(BM_GravityFrame)->Unit(benchmark::kMicrosecond);

void BM_GravityLevel(benchmark::State& state)
{
    GravityScene scene;
    for (auto _ : state) {
        scene.game->destroyCurrentLevel();
        scene.game->generator().buildPlan(6);
    }
}
BENCHMARK(BM_GravityLevel)->Unit(benchmark::kMicrosecond);

} // namespace
