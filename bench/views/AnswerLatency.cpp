// From the end of the stroke that completes an answer to the answer judged
// and drawn green or red on the game view: the board's request, the
// "mainToWorker" channel, the real recognizer on its worker thread, the
// reply on "workerToMain", and the task generator's judgement. Level 0 of the
// first topic in Trainer, every answer written with real handwritten digits
// (other samples on each try); replies to the earlier digits of an answer
// are in before the timed stroke ends, so each time is one request's way.
//
// Counters: median_ms and worst_ms over the timed answers of the run
// ("answers": a last stroke taken for a gesture sends nothing and is not
// timed). The goal is
// one 60 fps frame (16.7 ms). Skipped when ../shared/data/handwriting/ is
// absent.
#include "../../tests/views/GameScreenHarness.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Writes the answer, leaving the last stroke's end to the caller.
void writeAllButTheLastLift(GameScreenHarness& h, const std::string& answer, int attempt)
{
    std::size_t position = 0;
    double left = 420;
    for (std::size_t i = 0; i < answer.size(); ++i) {
        const RealDigit& digit = h.writer.sample(answer[i] - '0', attempt, position++);
        const AreaRecord area = digit.place(150, left, 380);
        for (std::size_t s = 0; s < area.vectors.size(); ++s) {
            const Stroke& stroke = area.vectors[s];
            h.runtime.pointerDown(stroke[0], stroke[1]);
            for (std::size_t p = 2; p + 1 < stroke.size(); p += 2)
                h.runtime.pointerMove(stroke[p], stroke[p + 1]);
            const bool last = i + 1 == answer.size() && s + 1 == area.vectors.size();
            if (last)
                return;
            h.runtime.pointerUp(stroke[stroke.size() - 2], stroke.back());
            h.waitForReplies();
        }
        left += digit.widthAt(150) + 60;
    }
}

void BM_AnswerLatency(benchmark::State& state)
{
    GameScreenHarness h;
    if (!h.writer.available()) {
        state.SkipWithError("../shared/data/handwriting/digits-dev.jsonl not found");
        return;
    }
    h.build();
    h.openRecognizer();
    h.chooseTopic(1);
    h.startLevel(0);
    std::vector<double> samples;
    int attempt = 0;
    for (auto _ : state) {
        if (!h.gameView->levelRunning())
            h.startLevel(0);
        if (!tapByName(h.runtime, "btnResetBoard"))
            h.wipeBoard();
        const std::string answer = h.askedAnswer();
        writeAllButTheLastLift(h, answer, attempt++);
        const RecognitionSequence& sequence = h.gameView->recognitionSequence();
        const auto sentBefore = sequence.sent();
        const auto start = Clock::now();
        h.runtime.pointerUp(h.runtime.pointerX(), h.runtime.pointerY());
        while (sequence.answered() < sequence.sent())
            h.runtime.drainPosted();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        // A last stroke the board took for a gesture sent nothing to time.
        if (sequence.sent() > sentBefore)
            samples.push_back(seconds * 1000);
        if (h.gameView->taskAnswered())
            h.runtime.advance(GameView::PANEL_DELAY);
    }
    std::sort(samples.begin(), samples.end());
    if (!samples.empty()) {
        state.counters["median_ms"] = samples[samples.size() / 2];
        state.counters["worst_ms"] = samples.back();
        state.counters["answers"] = static_cast<double>(samples.size());
    }
}
BENCHMARK(BM_AnswerLatency)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

} // namespace
