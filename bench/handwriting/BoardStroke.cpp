// Cost of writing on the answer board: the move handler (interpolated
// stamps into the ink bitmap plus one recorded point), the recorder's
// grouping of a six-digit answer, and its grouping of tens of thousands of
// strokes in one request (what mathgame-recognize may be handed).
#include "handwriting/Board.h"
#include "handwriting/IBoardHost.h"
#include "handwriting/StrokeRecorder.h"
#include "platform/HeadlessRuntime.h"
#include "platform/MouseEvent.h"
#include "platform/Stage.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

class NullHost : public IBoardHost {
public:
    void deactivateBoardResetButton() override {}
    void step6OnBoardPaint(double) override {}
    void step10HideIncorrectAnswer() override {}
    void sendRecognitionRequest(const RecognitionRequest&) override {}
};

// A digit-sized loop: 60 moves of about 8 pixels each.
std::vector<std::pair<double, double>> loop(double cx, double cy)
{
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i <= 60; ++i) {
        const double a = i * 2 * M_PI / 60;
        points.emplace_back(cx + 40 * std::cos(a), cy + 75 * std::sin(a));
    }
    return points;
}

// One stroke of 60 move events through the board's handlers.
void BM_BoardStroke(benchmark::State& state)
{
    HeadlessRuntime runtime(Board::BOARD_WIDTH, Board::BOARD_HEIGHT);
    NullHost host;
    auto board = std::make_shared<Board>(nullptr, &host);
    runtime.stage().addChild(board);
    board->enablePainting();
    const auto points = loop(300, 300);
    for (auto _ : state) {
        MouseEvent down(MouseEvent::MOUSE_DOWN, true, false, points[0].first, points[0].second, true);
        board->dispatchEvent(down);
        for (std::size_t i = 1; i < points.size(); ++i) {
            MouseEvent move(MouseEvent::MOUSE_MOVE, true, false, points[i].first, points[i].second, true);
            board->dispatchEvent(move);
        }
        MouseEvent up(MouseEvent::MOUSE_UP, true, false, points.back().first, points.back().second);
        board->dispatchEvent(up);
        state.PauseTiming();
        board->resetBoard();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(points.size() - 1));
}
BENCHMARK(BM_BoardStroke)->Unit(benchmark::kMicrosecond);

// Grouping six characters of two strokes each.
void BM_GroupSixDigits(benchmark::State& state)
{
    std::vector<Stroke> strokes;
    for (int d = 0; d < 6; ++d) {
        for (int part = 0; part < 2; ++part) {
            Stroke s;
            for (const auto& [x, y] : loop(150 + 160 * d + 20 * part, 300))
                s.push_back(x), s.push_back(y);
            strokes.push_back(std::move(s));
        }
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(StrokeRecorder::groupStrokes(strokes));
}
BENCHMARK(BM_GroupSixDigits)->Unit(benchmark::kMicrosecond);

// n one-stroke characters, each a 1 of 11 points, in rows of 30 (40 pixels
// apart, rows 200 apart): every stroke makes an area of its own. Written
// left to right, or (second argument 1) in a shuffled order, so that each
// new area goes somewhere in the middle of the list.
void BM_GroupManyStrokes(benchmark::State& state)
{
    std::vector<Stroke> strokes;
    for (int i = 0; i < state.range(0); ++i) {
        const double x = 100 + 40 * (i % 30) + 1300 * (i / 3000), y = 100 + 200 * ((i / 30) % 100);
        Stroke s;
        for (int k = 0; k <= 10; ++k)
            s.push_back(x), s.push_back(y + 10 * k);
        strokes.push_back(std::move(s));
    }
    if (state.range(1) != 0)
        std::shuffle(strokes.begin(), strokes.end(), std::mt19937(16));
    for (auto _ : state)
        benchmark::DoNotOptimize(StrokeRecorder::groupStrokes(strokes));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GroupManyStrokes)->Args({1000, 0})->Args({40000, 0})->Args({40000, 1})->Unit(benchmark::kMillisecond);

} // namespace
