// One frame of the air-shot game with a full scene: the floor, the target
// crossing (a kinematic blocker with its welded core), birds from a launch
// split twice into nine, relaunched once all have gone (so from nine down to
// one in flight, about six on average: the "birds" counter), and explosions
// running. A frame parks or relaunches the target, removes the queued birds,
// steps the world with 8 and 3 iterations, moves every picture and queues the
// birds that left the screen. Goal: 1 ms or less.
#include <benchmark/benchmark.h>

#include "minigames/AirShotFlyingTarget.h"
#include "minigames/PhysxAirShot.h"

#include "SplitShotFrame.h"

namespace {

void BM_AirShotFrame(benchmark::State& state)
{
    timeSplitShotFrames<PhysxAirShot>(
        state, [](PhysxAirShot&) {}, [](PhysxAirShot&) {});
}
BENCHMARK(BM_AirShotFrame)->Unit(benchmark::kMicrosecond);

} // namespace
