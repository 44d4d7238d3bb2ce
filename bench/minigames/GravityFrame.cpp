// The gravity game: one frame with the fullest level (target planet and four
// obstacles) while a bird curves through the atmospheres and an explosion
// runs, and the building of such a level for a right answer. A frame
// removes what the last step hit, steps the world, bounds the shot, applies
// the planets' pull and moves every picture. Goals: a frame 1 ms or less, a
// level well under one frame.
#include <benchmark/benchmark.h>

#include "minigames/ExplosionEffect.h"
#include "minigames/GravityLevelGenerator.h"
#include "minigames/PhysicsWorld.h"
#include "minigames/PhysxGravity.h"

#include "FullSceneFrames.h"
#include "ShotScene.h"

namespace {

void buildPlanSix(PhysxGravity& game)
{
    game.generator().buildPlan(6);
}

// A plan-6 level with all four obstacles.
void buildFullestLevel(PhysxGravity& game)
{
    while (game.planets().size() < 5) {
        game.destroyCurrentLevel();
        buildPlanSix(game);
    }
}

void BM_GravityFrame(benchmark::State& state)
{
    ShotScene<PhysxGravity> scene(buildFullestLevel);
    // A bird flying into the atmosphere of an obstacle, and an explosion.
    timeFullSceneFrames(state, scene.runtime, [&] {
        scene.keepBirdFlying([](PhysxGravity& game) {
            const b2Vec2 p = game.planets()[1]->GetPosition();
            const float reach = static_cast<float>(PhysicsWorld::userData(game.planets()[1])->gravityBorder);
            game.sling().createBird(p.x - reach, p.y, b2Vec2(3, -4));
        });
        if (scene.game->numChildren() < 9 + 9 + 1 + 3)
            ExplosionEffect::explosionPff(*scene.game, 640, 400);
    });
    state.counters["planets"] = static_cast<double>(scene.game->planets().size());
}
BENCHMARK(BM_GravityFrame)->Unit(benchmark::kMicrosecond);

void BM_GravityLevel(benchmark::State& state)
{
    ShotScene<PhysxGravity>(buildFullestLevel).timeLevels(state, buildPlanSix);
}
BENCHMARK(BM_GravityLevel)->Unit(benchmark::kMicrosecond);

} // namespace
