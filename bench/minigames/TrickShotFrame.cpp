// The trick-shot game: one frame with the fullest level (difficulty 7, up to
// twelve bars) while a bird bounces among the bars and an explosion runs,
// and the building of such a level for a right answer. A frame removes what
// the last step hit, steps the world, bounds the shot and moves every
// picture. Goals: a frame 1 ms or less, a level well under one frame.
#include <benchmark/benchmark.h>

#include "minigames/ExplosionEffect.h"
#include "minigames/PhysxTrickShot.h"
#include "minigames/TrickShotBars.h"
#include "minigames/TrickShotLevelGenerator.h"

#include "FullSceneFrames.h"
#include "ShotScene.h"

#include <memory>

namespace {

void buildFullestLevel(PhysxTrickShot& game)
{
    game.generator().createBaseLevel(TrickShotLevelGenerator::MAX_DIFFICULTY);
}

void BM_TrickShotFrame(benchmark::State& state)
{
    ShotScene<PhysxTrickShot> scene(buildFullestLevel);
    std::weak_ptr<ExplosionEffect> effect;
    // A bird thrown up among the bars, and an explosion.
    timeFullSceneFrames(state, scene.runtime, [&] {
        scene.keepBirdFlying(
            [](PhysxTrickShot& game) { game.sling().createBird(640 / 30.0, 420 / 30.0, b2Vec2(7, -14)); });
        if (effect.expired())
            effect = ExplosionEffect::explosionPff(*scene.game, 640, 400);
    });
    state.counters["bars"] = scene.game->bars().mNumActiveBars;
}
BENCHMARK(BM_TrickShotFrame)->Unit(benchmark::kMicrosecond);

void BM_TrickShotLevel(benchmark::State& state)
{
    ShotScene<PhysxTrickShot>(buildFullestLevel).timeLevels(state, buildFullestLevel);
}
BENCHMARK(BM_TrickShotLevel)->Unit(benchmark::kMicrosecond);

} // namespace
