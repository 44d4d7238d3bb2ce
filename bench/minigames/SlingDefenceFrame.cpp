// One frame of the sling-defence game with a full scene: floor and base,
// the game's three carts on their wheels with target boxes and armour
// driving towards the sling as its opponent sends them, the flying target
// out, six birds in flight (split birds among them) and explosions running.
// A frame removes the queued birds, steps the world with 8 and 3 iterations,
// moves every picture and runs the opponent's checks. Goal: 1 ms or less.
#include <benchmark/benchmark.h>

#include "minigames/AI.h"
#include "minigames/ExplosionEffect.h"
#include "minigames/FlyingTarget.h"
#include "minigames/PhysicsWorld.h"
#include "minigames/Physx.h"
#include "minigames/PhysxCart.h"
#include "minigames/Sling.h"
#include "platform/HeadlessRuntime.h"
#include "platform/Stage.h"

#include "FullSceneFrames.h"
#include "QuietHost.h"

#include <memory>
#include <random>

namespace {

void BM_SlingDefenceFrame(benchmark::State& state)
{
    HeadlessRuntime runtime;
    QuietHost host;
    runtime.stage().addChild(host.layer);
    auto game = std::make_shared<Physx>(nullptr, host);
    host.layer->addChild(game);
    game->setupSling();
    game->startLevel();
    // The opponent past its measuring, with armoured carts close behind
    // each other and no end to the level.
    AI& ai = game->ai();
    ai.mEvaluationCompleted = true;
    ai.mCartDistance = AI::MIN_CART_DISTANCE;
    ai.mCartLaunchTriggerX = ai.mCartStartPosition - ai.mCartDistance;
    ai.mConfigNumberOfAttackingCarts = 1 << 30;
    ai.mCurrentDefence = 5;
    ai.mCurrentCartSpeed = -4;

    std::mt19937 random(7);
    std::uniform_real_distribution<double> pull(20, 90);
    auto keepSceneFull = [&] {
        while (game->sling().mBirds.birdsInFlight() < 6) {
            game->rewardRightAnswer();
            runtime.pointerDown(150, 650);
            runtime.pointerMove(150 - pull(random), 650 + pull(random) * 0.5);
            runtime.pointerUp(150, 650);
            if (host.splitOffered && game->sling().mBirds.birdsInFlight() <= 3)
                game->splitBird();
        }
        for (int n = 1; n <= 3; ++n)
            if (game->cart(n).getXPosition() < 300)
                game->cart(n).setXPosition(1100);
        // Sent again before it reaches the base, which would end the level.
        FlyingTarget& flying = game->flyingTarget();
        if (!flying.isLaunched() || flying.body()->GetPosition().x * PhysicsWorld::WORLD_SCALE < 400) {
            game->flyingTarget().park();
            game->flyingTarget().launch();
        }
        if (game->numChildren() < 50)
            ExplosionEffect::explosionCart(*game, 800, 600);
    };
    timeFullSceneFrames(state, runtime, keepSceneFull);
    if (!game->isRunning())
        state.SkipWithError("the level ended during the measurement");
    state.counters["bodies"] = game->world().bodyCount();
    game->stop();
    runtime.stage().removeChild(host.layer);
}
BENCHMARK(BM_SlingDefenceFrame)->Unit(benchmark::kMicrosecond);

} // namespace
