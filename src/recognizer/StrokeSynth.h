#pragma once
// Synthetic finger strokes for recognizer tests.
//
// A glyph is drawn in its own unit frame (x to the right, y down, height 1,
// width usually 0.5 .. 0.7) with lines and elliptic arcs. The synthesiser
// samples each piece by arc length the way pointer-move events arrive from a
// finger (uneven steps of a few pixels), adds seeded jitter, shears by a
// slant and maps the result to board pixels:
//
//   StrokeSynth s(/*seed*/ 7);
//   s.setHeight(150).setSlant(0.15).setJitter(1.0);
//   s.begin(); s.arc(0.3, 0.5, 0.3, 0.5, -90, 360); s.end();      // an 'O'
//   const auto& strokes = s.strokes();                             // board px
//
// Everything is deterministic for a given seed, so a failing case can be
// replayed exactly.
#include <cmath>
#include <random>
#include <utility>
#include <vector>

class StrokeSynth {
public:
    using Point = std::pair<double, double>;
    using Stroke = std::vector<Point>;

    explicit StrokeSynth(unsigned seed = 1) : mRng(seed) {}

    // Glyph height in board pixels (the unit frame's 1.0).
    StrokeSynth& setHeight(double px)
    {
        mHeight = px;
        return *this;
    }
    // Board position of the unit frame's origin (its top-left corner).
    StrokeSynth& setOrigin(double x, double y)
    {
        mOriginX = x;
        mOriginY = y;
        return *this;
    }
    // Forward lean: x moves right by slant * (1 - y) glyph units, so the top
    // leans right as in most handwriting; 0 is upright.
    StrokeSynth& setSlant(double slant)
    {
        mSlant = slant;
        return *this;
    }
    // Largest random offset of a sampled point, in board pixels.
    StrokeSynth& setJitter(double px)
    {
        mJitter = px;
        return *this;
    }
    // Mean distance between two pointer samples, in board pixels; each step
    // varies by +-40 % around it.
    StrokeSynth& setStep(double px)
    {
        mStep = px;
        return *this;
    }

    // Starts a new stroke (the finger touches down).
    StrokeSynth& begin()
    {
        mStrokes.emplace_back();
        mHasPen = false;
        return *this;
    }
    // Ends the current stroke (the finger lifts). Strokes of fewer than two
    // points are kept: the board sends them as they are.
    StrokeSynth& end()
    {
        mHasPen = false;
        return *this;
    }

    // A straight piece from (x0, y0) to (x1, y1) in glyph units.
    StrokeSynth& line(double x0, double y0, double x1, double y1)
    {
        return piece([=](double t) { return Point{x0 + (x1 - x0) * t, y0 + (y1 - y0) * t}; });
    }
    // An elliptic arc around (cx, cy) with radii rx, ry, from startDeg through
    // sweepDeg degrees (0 = right, 90 = down, positive sweep = clockwise on
    // screen, as y points down).
    StrokeSynth& arc(double cx, double cy, double rx, double ry, double startDeg, double sweepDeg)
    {
        const double a0 = startDeg * kPi / 180.0;
        const double da = sweepDeg * kPi / 180.0;
        return piece([=](double t) {
            const double a = a0 + da * t;
            return Point{cx + rx * std::cos(a), cy + ry * std::sin(a)};
        });
    }

    const std::vector<Stroke>& strokes() const { return mStrokes; }
    // Forgets every stroke; the random sequence goes on.
    void clear()
    {
        mStrokes.clear();
        mHasPen = false;
    }

private:
    static constexpr double kPi = 3.14159265358979323846;

    Point toBoard(Point g) const
    {
        const double x = g.first + mSlant * (1.0 - g.second);
        return {mOriginX + x * mHeight, mOriginY + g.second * mHeight};
    }

    void emit(Point g)
    {
        std::uniform_real_distribution<double> j(-mJitter, mJitter);
        Point b = toBoard(g);
        if (mJitter > 0) {
            b.first += j(mRng);
            b.second += j(mRng);
        }
        mStrokes.back().push_back(b);
    }

    // Samples a parametric piece p(t), t in 0..1, by board-pixel arc length
    // with uneven steps; the first point is skipped when the pen already sits
    // there (the piece continues the stroke).
    template <class F>
    StrokeSynth& piece(F p)
    {
        if (mStrokes.empty())
            begin();
        constexpr int kFine = 400;
        std::vector<Point> fine(kFine + 1);
        std::vector<double> len(kFine + 1, 0.0);
        for (int i = 0; i <= kFine; ++i) {
            fine[i] = p(static_cast<double>(i) / kFine);
            if (i > 0) {
                const Point a = toBoard(fine[i - 1]);
                const Point b = toBoard(fine[i]);
                len[i] = len[i - 1] + std::hypot(b.first - a.first, b.second - a.second);
            }
        }
        if (!mHasPen)
            emit(fine[0]);
        mHasPen = true;
        std::uniform_real_distribution<double> stepVar(0.6, 1.4);
        const double total = len[kFine];
        double s = mStep * stepVar(mRng);
        int i = 0;
        while (s < total) {
            while (i < kFine && len[i + 1] < s)
                ++i;
            const double seg = len[i + 1] - len[i];
            const double f = seg > 0 ? (s - len[i]) / seg : 0.0;
            emit({fine[i].first + (fine[i + 1].first - fine[i].first) * f,
                  fine[i].second + (fine[i + 1].second - fine[i].second) * f});
            s += mStep * stepVar(mRng);
        }
        emit(fine[kFine]);
        return *this;
    }

    std::mt19937 mRng;
    std::vector<Stroke> mStrokes;
    bool mHasPen = false;
    double mHeight = 150.0;
    double mOriginX = 100.0;
    double mOriginY = 50.0;
    double mSlant = 0.0;
    double mJitter = 0.0;
    double mStep = 6.0;
};
