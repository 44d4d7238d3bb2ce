#pragma once

#include "platform/HeadlessRuntime.h"

#include <benchmark/benchmark.h>

// Samples nothing of a measured frame.
struct NoFrameSample {
    void operator()() const {}
};

// Times single frames of a physics game kept busy: `keepSceneFull` tops up
// the scene before every frame, untimed, after 120 frames to warm up;
// `sample` then reads what a measured frame starts from, untimed too.
template <class KeepFull, class Sample = NoFrameSample>
void timeFullSceneFrames(benchmark::State& state, HeadlessRuntime& runtime, KeepFull keepSceneFull, Sample sample = {})
{
    for (int warm = 0; warm < 120; ++warm) {
        keepSceneFull();
        runtime.stepFrame();
    }
    for (auto _ : state) {
        state.PauseTiming();
        keepSceneFull();
        sample();
        state.ResumeTiming();
        runtime.stepFrame();
    }
}
