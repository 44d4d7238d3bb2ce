// Rasterising one handwritten digit and extracting its features (the eight
// bay scans and the loop finder), on real digits scaled to board pixels.
#include "recognizer/AreaRecord.h"
#include "recognizer/Vecl.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double DIGIT_HEIGHT = 250;  // board pixels of a typical written digit
constexpr std::size_t MAX_SAMPLES = 500;

// A sample's strokes scaled to DIGIT_HEIGHT and placed at (100, 100) on the
// board, as the recorder would send it (padded box).
AreaRecord toArea(const nlohmann::json& sample) {
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    for (const auto& stroke : sample.at("strokes"))
        for (const auto& p : stroke) {
            const double x = p.at(0).get<double>(), y = p.at(1).get<double>();
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    const double scale = maxY > minY ? DIGIT_HEIGHT / (maxY - minY) : 1.0;
    AreaRecord area;
    for (const auto& stroke : sample.at("strokes")) {
        Stroke s;
        for (const auto& p : stroke) {
            s.push_back(100 + (p.at(0).get<double>() - minX) * scale);
            s.push_back(100 + (p.at(1).get<double>() - minY) * scale);
        }
        if (s.size() >= 4) area.vectors.push_back(std::move(s));
    }
    area.topLeftX = 100 - AreaRecord::PADDING;
    area.topLeftY = 100 - AreaRecord::PADDING;
    area.bottomRightX = 100 + (maxX - minX) * scale + AreaRecord::PADDING;
    area.bottomRightY = 100 + (maxY - minY) * scale + AreaRecord::PADDING;
    return area;
}

const std::vector<AreaRecord>& samples() {
    static const std::vector<AreaRecord> all = [] {
        std::vector<AreaRecord> out;
        std::ifstream in(std::string(MATHGAME_SHARED_DATA_DIR) + "/handwriting/digits-dev.jsonl");
        std::string line;
        while (out.size() < MAX_SAMPLES && std::getline(in, line)) {
            if (line.empty()) continue;
            AreaRecord a = toArea(nlohmann::json::parse(line));
            if (!a.vectors.empty()) out.push_back(std::move(a));
        }
        return out;
    }();
    return all;
}

void extractFeatures(Vecl& v) {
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

void BM_Rasterise(benchmark::State& state) {
    const auto& all = samples();
    if (all.empty()) {
        state.SkipWithError("digits-dev.jsonl not found");
        return;
    }
    auto v = std::make_unique<Vecl>();
    std::size_t i = 0;
    for (auto _ : state) {
        v->mf();
        v->load(1, all[i++ % all.size()]);
        v->mc();
        benchmark::DoNotOptimize(v->mSlots[0].ink);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_Rasterise);

void BM_Features(benchmark::State& state) {
    const auto& all = samples();
    if (all.empty()) {
        state.SkipWithError("digits-dev.jsonl not found");
        return;
    }
    auto v = std::make_unique<Vecl>();
    v->mf();
    v->load(1, all.front());
    v->mc();
    for (auto _ : state) {
        extractFeatures(*v);
        benchmark::DoNotOptimize(v->mV68.size());
        v->md();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_Features);

void BM_RasteriseAndFeatures(benchmark::State& state) {
    const auto& all = samples();
    if (all.empty()) {
        state.SkipWithError("digits-dev.jsonl not found");
        return;
    }
    auto v = std::make_unique<Vecl>();
    std::size_t i = 0;
    for (auto _ : state) {
        v->mf();
        v->load(1, all[i++ % all.size()]);
        v->mc();
        extractFeatures(*v);
        benchmark::DoNotOptimize(v->mGrB.size());
        v->md();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_RasteriseAndFeatures);

}  // namespace
