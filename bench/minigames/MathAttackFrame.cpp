// One frame of the attack game with a full scene: floor and base, a wave of
// three falling targets (each a kinematic blocker with two welded cores),
// birds from a launch split twice into nine, relaunched once all have gone (so
// from nine down to one in flight, about six on average: the "birds" counter),
// and explosions running. A frame destroys the hit targets, decides the wave's
// end, removes the queued birds, steps the world with 8 and 3 iterations,
// moves every picture and queues the birds that left the screen. Goal: 1 ms or
// less.
#include <benchmark/benchmark.h>

#include "minigames/MathAttackAI.h"
#include "minigames/MathAttackFlyingTarget.h"
#include "minigames/PhysxMathAttack.h"

#include "SplitShotFrame.h"

namespace {

void BM_MathAttackFrame(benchmark::State& state)
{
    timeSplitShotFrames<PhysxMathAttack>(
        state, [](PhysxMathAttack& game) { game.ai().mNumberOfAttacksToComplete = 1 << 30; }, // waves for ever
        [](PhysxMathAttack& game) {
            // A wave that came near the base starts again from the top.
            for (int n = 1; n <= PhysxMathAttack::TARGETS; ++n)
                if (game.targetLaunched(n) && game.flyingTarget(n).blocker()->GetPosition().y * 30 > 400) {
                    game.ai().attack();
                    break;
                }
        });
}
BENCHMARK(BM_MathAttackFrame)->Unit(benchmark::kMicrosecond);

} // namespace
