#pragma once

#include "recognizer/RealDigits.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

class Runtime;

// A child's finger writing a number onto whatever lies under it (the answer
// board): each digit a real handwritten sample of the development set when
// that set is beside the repository, else a synthesised print form. Another
// attempt writes the same digits with other samples (or another seed), as a
// child tries again after a misread.
class ScriptedWriter {
public:
    // Writes with the development set when it is found.
    ScriptedWriter();
    // Writes with these samples; synthesised forms when a digit has none.
    explicit ScriptedWriter(std::vector<RealDigit> samples);
    // The samples are pointed into: moved, never copied.
    ScriptedWriter(ScriptedWriter&&) = default;
    ScriptedWriter& operator=(ScriptedWriter&&) = default;
    ScriptedWriter(const ScriptedWriter&) = delete;
    ScriptedWriter& operator=(const ScriptedWriter&) = delete;

    // Whether the real samples are used (every digit has at least one).
    bool usesRealDigits() const { return mReal; }

    // Writes the digits of `text` ("0".."9" only; anything else is skipped)
    // side by side, `height` stage pixels high, the first one's top-left at
    // (left, top).
    void write(Runtime& runtime, const std::string& text, int attempt, double left = 420, double top = 380,
               double height = 150) const;

private:
    double writeReal(Runtime& runtime, int digit, int attempt, std::size_t position, double left, double top,
                     double height) const;
    double writeSynthesised(Runtime& runtime, int digit, int attempt, std::size_t position, double left, double top,
                            double height) const;

    std::vector<RealDigit> mDigits;
    std::array<std::vector<const RealDigit*>, 10> mByLabel;
    bool mReal = false;
};
