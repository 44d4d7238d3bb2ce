#pragma once
// A child writing a number with a finger: every digit a real handwritten
// sample of the shared development set, played as pointer strokes (down,
// moves, up) through the runtime onto whatever lies under them (the answer
// board). Another attempt writes the same digits with other samples, as a
// child tries again after a misread. Without the data set nothing can be
// written: check available() and skip.
#include "recognizer/RealDigits.h"

#include "platform/HeadlessRuntime.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

class RealDigitWriter {
public:
    RealDigitWriter()
    {
        for (const RealDigit& d : all())
            if (d.label >= 0 && d.label <= 9)
                mByLabel[static_cast<std::size_t>(d.label)].push_back(&d);
    }

    bool available() const
    {
        for (const auto& samples : mByLabel)
            if (samples.empty())
                return false;
        return true;
    }

    // Writes the digits of `text` ("0".."9" only) side by side, each `height`
    // stage pixels high, `gap` apart, the first one's top-left at (left, top).
    void write(HeadlessRuntime& runtime, const std::string& text, int attempt, double left = 420, double top = 380,
               double height = 150, double gap = 60) const
    {
        std::size_t position = 0;
        for (char c : text) {
            const RealDigit& digit = sample(c - '0', attempt, position++);
            const AreaRecord area = digit.place(height, left, top);
            for (const Stroke& s : area.vectors)
                playStroke(runtime, s);
            left += digit.widthAt(height) + gap;
        }
    }

    // The sample used for the digit at that position in that attempt.
    const RealDigit& sample(int digit, int attempt, std::size_t position) const
    {
        const auto& samples = mByLabel[static_cast<std::size_t>(digit)];
        return *samples[(static_cast<std::size_t>(attempt) * 37 + position * 11) % samples.size()];
    }

private:
    static const std::vector<RealDigit>& all()
    {
        static const std::vector<RealDigit> digits = loadRealDigits();
        return digits;
    }

    // A stroke as the recorder keeps it (x0, y0, x1, y1, ...), as pointer input.
    static void playStroke(HeadlessRuntime& runtime, const Stroke& s)
    {
        runtime.pointerDown(s[0], s[1]);
        for (std::size_t i = 2; i + 1 < s.size(); i += 2)
            runtime.pointerMove(s[i], s[i + 1]);
        runtime.pointerUp(s[s.size() - 2], s.back());
    }

    std::array<std::vector<const RealDigit*>, 10> mByLabel;
};
