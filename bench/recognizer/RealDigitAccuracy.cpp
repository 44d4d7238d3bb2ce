// Accuracy of the whole recognizer (request in, reply out) on the real
// handwritten digits of the shared development set, each written alone on
// the board at the height given as the benchmark's argument (board pixels).
//
// Counters: per digit d, "d_read", "d_misread" (read as another digit) and
// "d_unreadable" as shares of that digit's samples, and the same over all
// digits. The confusion matrix (rows: written digit, columns: the digit read,
// "?" unreadable) goes to standard error after each run. With the
// environment variable MATHGAME_ACCURACY_MISREADS set, every misread sample
// is listed there too (line of the file, writer, written and read digit).
#include "recognizer/RealDigits.h"
#include "recognizer/RecognizerLog.h"
#include "recognizer/Vecl.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

const std::vector<RealDigit>& digits()
{
    static const std::vector<RealDigit> all = loadRealDigits();
    return all;
}

// confusion[written][read], read 10 = unreadable.
using Confusion = std::array<std::array<int, 11>, 10>;

void printConfusion(const Confusion& m, double height)
{
    std::fprintf(stderr, "\nconfusion at %.0f px (rows written, columns read, ? unreadable)\n     ", height);
    for (int r = 0; r < 10; ++r)
        std::fprintf(stderr, "%5d", r);
    std::fprintf(stderr, "    ?    n   read misread unread\n");
    for (int w = 0; w < 10; ++w) {
        int n = 0;
        for (int r = 0; r < 11; ++r)
            n += m[w][r];
        std::fprintf(stderr, "%4d ", w);
        for (int r = 0; r < 11; ++r)
            std::fprintf(stderr, "%5d", m[w][r]);
        const double share = n ? 100.0 / n : 0;
        std::fprintf(stderr, "%5d %5.1f%% %5.1f%% %5.1f%%\n", n, m[w][w] * share, (n - m[w][w] - m[w][10]) * share,
                     m[w][10] * share);
    }
}

void BM_RealDigitAccuracy(benchmark::State& state)
{
    const auto& all = digits();
    if (all.empty()) {
        state.SkipWithError("digits-dev.jsonl not found");
        return;
    }
    const double height = static_cast<double>(state.range(0));
    const bool listMisreads = std::getenv("MATHGAME_ACCURACY_MISREADS") != nullptr;
    RecognizerLog::setSink([](const std::string&) {}); // the detectors' traces
    auto v = std::make_unique<Vecl>();
    Confusion m{};
    for (auto _ : state) {
        m = Confusion{};
        for (const RealDigit& d : all) {
            const RecognitionReply reply = v->mg(RecognitionRequest{d.place(height, 100, 100)});
            const int read = reply[RecognitionReply::FIRST_DIGIT];
            const int column = read >= 0 && read <= 9 ? read : 10;
            ++m[d.label][column];
            if (listMisreads && column != 10 && column != d.label)
                std::fprintf(stderr, "misread line %zu writer %s: %d read as %d\n", d.line, d.writer.c_str(), d.label,
                             read);
        }
    }
    RecognizerLog::setSink({});
    int total = 0, read = 0, unreadable = 0;
    for (int w = 0; w < 10; ++w) {
        int n = 0;
        for (int r = 0; r < 11; ++r)
            n += m[w][r];
        total += n;
        read += m[w][w];
        unreadable += m[w][10];
        if (n == 0)
            continue;
        const std::string d = std::to_string(w);
        state.counters[d + "_read"] = static_cast<double>(m[w][w]) / n;
        state.counters[d + "_misread"] = static_cast<double>(n - m[w][w] - m[w][10]) / n;
        state.counters[d + "_unreadable"] = static_cast<double>(m[w][10]) / n;
    }
    state.counters["all_read"] = static_cast<double>(read) / total;
    state.counters["all_misread"] = static_cast<double>(total - read - unreadable) / total;
    state.counters["all_unreadable"] = static_cast<double>(unreadable) / total;
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * total);
    printConfusion(m, height);
}
// 150 px: the board height of the task screens; 250 px: a child's large writing.
BENCHMARK(BM_RealDigitAccuracy)->Arg(150)->Arg(250)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
