// Latency of the whole recognizer, request in, reply out (minus and comma
// detectors, rasterising, features and classification), for answers of one
// to six real handwritten digits written side by side 150 px high.
// Goal: at most 50 microseconds per character on one core ("per_char").
#include "recognizer/RealDigits.h"
#include "recognizer/RecognizerLog.h"
#include "recognizer/Vecl.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double HEIGHT = 150;   // board pixels
constexpr double GAP = 40;       // board pixels between two characters
constexpr std::size_t ROWS = 64; // different answers cycled through

const std::vector<RealDigit>& digits()
{
    static const std::vector<RealDigit> all = loadRealDigits();
    return all;
}

// ROWS answers of `length` digits, taken from the set in its order.
std::vector<RecognitionRequest> answers(std::size_t length)
{
    const auto& all = digits();
    std::vector<RecognitionRequest> out;
    std::size_t next = 0;
    for (std::size_t r = 0; r < ROWS; ++r) {
        std::vector<const RealDigit*> row;
        for (std::size_t i = 0; i < length; ++i)
            row.push_back(&all[(next++ * 37) % all.size()]);
        out.push_back(realDigitRow(row, HEIGHT, GAP));
    }
    return out;
}

void BM_RecognizeRequest(benchmark::State& state)
{
    if (digits().empty()) {
        state.SkipWithError("digits-dev.jsonl not found");
        return;
    }
    const std::size_t length = static_cast<std::size_t>(state.range(0));
    const std::vector<RecognitionRequest> requests = answers(length);
    RecognizerLog::setSink([](const std::string&) {});
    auto v = std::make_unique<Vecl>();
    std::size_t i = 0;
    for (auto _ : state) {
        RecognitionReply reply = v->mg(requests[i++ % requests.size()]);
        benchmark::DoNotOptimize(reply);
    }
    RecognizerLog::setSink({});
    state.counters["per_char"] = benchmark::Counter(
        static_cast<double>(length), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RecognizeRequest)->DenseRange(1, 6)->Unit(benchmark::kMicrosecond);

} // namespace
