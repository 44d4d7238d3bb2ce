#pragma once
// The real handwritten digits of the shared development set, as the board
// would send them: each digit scaled to a chosen height in board pixels and
// placed as one area (strokes plus the padded box). Used by the accuracy
// test and the recognizer benchmarks; the data stays outside the
// repository, so a missing file gives an empty set. The demonstration
// session writes its answers with them too.
#include "recognizer/AreaRecord.h"
#include "recognizer/RecognitionRequest.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

struct RealDigit {
    using Point = std::pair<double, double>;

    int label = -1;                                // the digit written
    std::string writer;                            // writer id of the set
    std::size_t line = 0;                          // line number in the file, from 1
    std::vector<std::vector<Point>> strokes;       // tablet units, y down
    double minX = 0, minY = 0, maxX = 0, maxY = 0; // box of every point

    // The digit as an area of `height` board pixels with its top-left ink
    // point at (left, top). Points repeating the previous one are dropped
    // (the board records a move only when the position changes) and strokes
    // left with fewer than two points are taps, which the board never stores.
    AreaRecord place(double height, double left, double top) const
    {
        const double scale = maxY > minY ? height / (maxY - minY) : 1.0;
        AreaRecord area;
        double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
        for (const auto& stroke : strokes) {
            Stroke s;
            for (const auto& [px, py] : stroke) {
                const double x = left + (px - minX) * scale, y = top + (py - minY) * scale;
                if (s.size() >= 2 && s[s.size() - 2] == x && s.back() == y)
                    continue;
                s.push_back(x);
                s.push_back(y);
            }
            if (s.size() < 4)
                continue;
            for (std::size_t i = 0; i < s.size(); i += 2) {
                x0 = std::min(x0, s[i]), x1 = std::max(x1, s[i]);
                y0 = std::min(y0, s[i + 1]), y1 = std::max(y1, s[i + 1]);
            }
            area.vectors.push_back(std::move(s));
        }
        if (area.vectors.empty())
            return area;
        area.topLeftX = x0 - AreaRecord::PADDING;
        area.topLeftY = y0 - AreaRecord::PADDING;
        area.bottomRightX = x1 + AreaRecord::PADDING;
        area.bottomRightY = y1 + AreaRecord::PADDING;
        return area;
    }

    // Width of the placed digit at `height`.
    double widthAt(double height) const { return maxY > minY ? (maxX - minX) * height / (maxY - minY) : 0; }
};

// The development set beside the repository ("../shared/data/handwriting/"),
// where the tests and the demonstration session look for it.
std::string realDigitsPath();

// Every digit of the development set; empty when the file is absent.
inline std::vector<RealDigit> loadRealDigits()
{
    std::vector<RealDigit> out;
    std::ifstream in(realDigitsPath());
    std::string text;
    std::size_t line = 0;
    while (std::getline(in, text)) {
        ++line;
        if (text.empty())
            continue;
        const auto j = nlohmann::json::parse(text);
        RealDigit d;
        d.label = j.at("label").get<int>();
        d.writer = j.value("writer", "");
        d.line = line;
        d.minX = d.minY = 1e300;
        d.maxX = d.maxY = -1e300;
        for (const auto& stroke : j.at("strokes")) {
            auto& s = d.strokes.emplace_back();
            for (const auto& p : stroke) {
                const double x = p.at(0).get<double>(), y = p.at(1).get<double>();
                s.emplace_back(x, y);
                d.minX = std::min(d.minX, x), d.maxX = std::max(d.maxX, x);
                d.minY = std::min(d.minY, y), d.maxY = std::max(d.maxY, y);
            }
        }
        out.push_back(std::move(d));
    }
    return out;
}

// The digits written side by side on one line, `gap` board pixels apart,
// as one request (areas sorted by left edge).
inline RecognitionRequest realDigitRow(const std::vector<const RealDigit*>& digits, double height, double gap)
{
    RecognitionRequest request;
    double left = 100;
    for (const RealDigit* d : digits) {
        request.push_back(d->place(height, left, 100));
        left += d->widthAt(height) + gap;
    }
    return request;
}
