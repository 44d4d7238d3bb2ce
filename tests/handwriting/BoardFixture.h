#pragma once
// A board on a headless stage with a recording game view, and pointer
// strokes to write on it.
#include "handwriting/Board.h"
#include "handwriting/FractionBoard.h"
#include "handwriting/IBoardHost.h"
#include "handwriting/RAM.h"
#include "platform/HeadlessRuntime.h"
#include "platform/Stage.h"
#include "recognizer/AreaRecord.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

struct Pt {
    double x, y;
};
using PointerStroke = std::vector<Pt>;

// Points from a to b, one every `step` pixels along the longer axis (a and b
// included): a finger moving at an even pace.
inline PointerStroke line(Pt a, Pt b, double step = 4)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len = std::max(std::abs(dx), std::abs(dy));
    const int n = std::max(1, static_cast<int>(len / step));
    PointerStroke s;
    for (int i = 0; i <= n; ++i)
        s.push_back({a.x + dx * i / n, a.y + dy * i / n});
    return s;
}

// The stroke through the corners, line by line.
inline PointerStroke path(std::initializer_list<Pt> corners, double step = 4)
{
    PointerStroke s;
    const std::vector<Pt> c(corners);
    s.push_back(c.front());
    for (std::size_t i = 1; i < c.size(); ++i) {
        PointerStroke l = line(c[i - 1], c[i], step);
        s.insert(s.end(), l.begin() + 1, l.end());
    }
    return s;
}

// The stroke as the recorder keeps it: x0, y0, x1, y1, ...
inline Stroke flatten(const PointerStroke& s)
{
    Stroke f;
    for (Pt p : s)
        f.push_back(p.x), f.push_back(p.y);
    return f;
}

// A vertical bar: the body of a 1 at x from top to bottom.
inline PointerStroke bar(double x, double top = 100, double bottom = 200)
{
    return line({x, top}, {x, bottom});
}

class RecordingBoardHost : public IBoardHost {
public:
    void deactivateBoardResetButton() override { ++resetButtonHidden; }
    void step6OnBoardPaint(double x) override { penX.push_back(x); }
    void step10HideIncorrectAnswer() override { ++answerHidden; }
    void sendRecognitionRequest(const RecognitionRequest& request) override { sent.push_back(request); }

    int resetButtonHidden = 0;
    int answerHidden = 0;
    std::vector<double> penX;
    std::vector<RecognitionRequest> sent;
};

// A deterministic random source: cycles through the given values.
inline Board::RandomSource cycling(std::vector<double> values)
{
    auto i = std::make_shared<std::size_t>(0);
    return [values = std::move(values), i] { return values[(*i)++ % values.size()]; };
}

template <class B = Board>
class BoardOnStage {
public:
    explicit BoardOnStage(Board::RandomSource random = cycling({0.3, 0.7, 0.1, 0.9, 0.5}), double x = 0, double y = 0)
        : runtime(Board::BOARD_WIDTH + 200, Board::BOARD_HEIGHT + 200)
    {
        board = std::make_shared<B>(nullptr, &host, std::move(random));
        board->setX(x);
        board->setY(y);
        board->setKeepAliveCoordiantes(10, 10);
        runtime.stage().addChild(board);
        board->enablePainting();
    }

    // Down at the first point, a move to each further one, up at the last.
    void write(const PointerStroke& s)
    {
        runtime.pointerDown(s.front().x, s.front().y);
        for (std::size_t i = 1; i < s.size(); ++i)
            runtime.pointerMove(s[i].x, s[i].y);
        runtime.pointerUp(s.back().x, s.back().y);
    }
    void write(const std::vector<PointerStroke>& strokes)
    {
        for (const auto& s : strokes)
            write(s);
    }

    RAM& recorder() { return board->recorder(); }

    HeadlessRuntime runtime;
    RecordingBoardHost host;
    std::shared_ptr<B> board;
};
