// Rasterising one handwritten digit and extracting its features (the eight
// bay scans and the loop finder), on real digits scaled to board pixels.
#include "recognizer/AreaRecord.h"
#include "recognizer/Vecl.h"

#include "recognizer/RealDigits.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr double DIGIT_HEIGHT = 250; // board pixels of a typical written digit
constexpr std::size_t MAX_SAMPLES = 500;

// The first MAX_SAMPLES real digits placed at (100, 100) on the board,
// DIGIT_HEIGHT tall, as the recorder would send them.
const std::vector<AreaRecord>& samples()
{
    static const std::vector<AreaRecord> all = [] {
        std::vector<AreaRecord> out;
        for (const RealDigit& d : loadRealDigits()) {
            if (out.size() == MAX_SAMPLES)
                break;
            AreaRecord a = d.place(DIGIT_HEIGHT, 100, 100);
            if (!a.vectors.empty())
                out.push_back(std::move(a));
        }
        return out;
    }();
    return all;
}

// The samples, or null after marking the benchmark skipped when the data
// set is absent.
const std::vector<AreaRecord>* samplesOrSkip(benchmark::State& state)
{
    if (samples().empty()) {
        state.SkipWithError("digits-dev.jsonl not found");
        return nullptr;
    }
    return &samples();
}

// Clears the board and rasterises the area into slot 1.
void rasterise(Vecl& v, const AreaRecord& area)
{
    v.mf();
    v.load(1, area);
    v.mc();
}

void extractFeatures(Vecl& v)
{
    v.cd(1, v.mGrL);
    v.cc(1, v.mGrR);
    v.cb(1, v.mGrT);
    v.ca(1, v.mGrB);
    v.ch(1, v.mGrLT);
    v.ce(1, v.mGrRB);
    v.cf(1, v.mGrRT);
    v.cg(1, v.mGrLB);
    v.cm(1);
}

void BM_Rasterise(benchmark::State& state)
{
    const auto* found = samplesOrSkip(state);
    if (!found)
        return;
    const auto& all = *found;
    auto v = std::make_unique<Vecl>();
    std::size_t i = 0;
    for (auto _ : state) {
        rasterise(*v, all[i++ % all.size()]);
        benchmark::DoNotOptimize(v->mSlots[0].ink);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_Rasterise);

void BM_Features(benchmark::State& state)
{
    const auto* found = samplesOrSkip(state);
    if (!found)
        return;
    const auto& all = *found;
    auto v = std::make_unique<Vecl>();
    rasterise(*v, all.front());
    for (auto _ : state) {
        extractFeatures(*v);
        benchmark::DoNotOptimize(v->mV68.size());
        v->md();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_Features);

void BM_RasteriseAndFeatures(benchmark::State& state)
{
    const auto* found = samplesOrSkip(state);
    if (!found)
        return;
    const auto& all = *found;
    auto v = std::make_unique<Vecl>();
    std::size_t i = 0;
    for (auto _ : state) {
        rasterise(*v, all[i++ % all.size()]);
        extractFeatures(*v);
        benchmark::DoNotOptimize(v->mGrB.size());
        v->md();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_RasteriseAndFeatures);

} // namespace
