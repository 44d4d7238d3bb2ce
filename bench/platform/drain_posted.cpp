// Draining the main thread's queue of posted work: n tasks posted from
// another thread, then run by one drain (the path every worker reply and
// channel event takes to the main thread).
#include <benchmark/benchmark.h>

#include <thread>

#include "platform/HeadlessRuntime.h"

namespace {

void BM_DrainPosted(benchmark::State& state)
{
    HeadlessRuntime runtime;
    const auto tasks = static_cast<int>(state.range(0));
    long ran = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::thread sender([&] {
            for (int i = 0; i < tasks; ++i)
                runtime.postFromAnyThread([&ran] { ++ran; });
        });
        sender.join();
        state.ResumeTiming();
        runtime.drainPosted();
    }
    benchmark::DoNotOptimize(ran);
    state.SetItemsProcessed(state.iterations() * tasks);
}
BENCHMARK(BM_DrainPosted)->Arg(1000)->Arg(80000)->Unit(benchmark::kMillisecond);

} // namespace
