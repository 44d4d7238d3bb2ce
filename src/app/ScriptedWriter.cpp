/*
 * Turns digit strings into simulated pointer strokes on a runtime. The constructor indexes the
 * samples by label and uses real samples only when every digit has one. write walks the text,
 * skips non-digits and draws each digit either from a real sample or from a synthesised glyph,
 * both chosen from attempt and position. After each digit it moves right by that digit's width
 * plus a gap.
 */
#include "app/ScriptedWriter.h"

#include "platform/Runtime.h"
#include "recognizer/WrittenAnswers.h"

#include <utility>

namespace {

constexpr double DIGIT_GAP = 60; // stage pixels between two written digits

// A stroke as the board records it (x0, y0, x1, y1, ...), played as pointer
// input: down, moves, up.
void playStroke(Runtime& runtime, const Stroke& s)
{
    // One x,y pair gives a down and an up at the same point with no moves.
    if (s.size() < 2)
        return;
    runtime.pointerDown(s[0], s[1]);
    for (std::size_t i = 2; i + 1 < s.size(); i += 2)
        runtime.pointerMove(s[i], s[i + 1]);
    runtime.pointerUp(s[s.size() - 2], s.back());
}

} // namespace

ScriptedWriter::ScriptedWriter() : ScriptedWriter(loadRealDigits())
{
}

ScriptedWriter::ScriptedWriter(std::vector<RealDigit> samples) : mDigits(std::move(samples))
{
    // Samples labelled outside 0..9 stay in mDigits but are never chosen.
    for (const RealDigit& d : mDigits)
        if (d.label >= 0 && d.label <= 9)
            mByLabel[static_cast<std::size_t>(d.label)].push_back(&d);
    mReal = true;
    // One digit without samples switches every digit to synthesised forms, even digits that have
    // samples.
    for (const auto& samples : mByLabel)
        mReal = mReal && !samples.empty();
}

void ScriptedWriter::write(Runtime& runtime, const std::string& text, int attempt, double left, double top,
                           double height) const
{
    std::size_t position = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            continue;
        const double width = mReal ? writeReal(runtime, c - '0', attempt, position, left, top, height)
                                   : writeSynthesised(runtime, c - '0', attempt, position, left, top, height);
        // A first digit 90 wide at left 420 puts the next one at 570.
        left += width + DIGIT_GAP;
        ++position;
    }
}

double ScriptedWriter::writeReal(Runtime& runtime, int digit, int attempt, std::size_t position, double left,
                                 double top, double height) const
{
    const auto& samples = mByLabel[static_cast<std::size_t>(digit)];
    // With 5 samples, attempt 1 at position 0 picks index 37 % 5 = 2, while attempt 0 at position
    // 0 always picks the first sample.
    const RealDigit& sample = *samples[(static_cast<std::size_t>(attempt) * 37 + position * 11) % samples.size()];
    for (const Stroke& s : sample.place(height, left, top).vectors)
        playStroke(runtime, s);
    return sample.widthAt(height);
}

double ScriptedWriter::writeSynthesised(Runtime& runtime, int digit, int attempt, std::size_t position, double left,
                                        double top, double height) const
{
    const WrittenAnswer::Glyph glyph = WrittenAnswer::glyph(digit);
    // The seed differs per attempt and position: attempt 0 at position 0 gives 1, and attempt 1 at
    // position 2 gives 1 + 31 + 14 = 46.
    StrokeSynth synth(static_cast<unsigned>(1 + attempt * 31 + static_cast<int>(position) * 7));
    synth.setHeight(height).setJitter(0.8).setSlant(0.05).setOrigin(left, top);
    glyph.first(synth);
    for (const auto& points : synth.strokes()) {
        Stroke s;
        for (const auto& [x, y] : points) {
            s.push_back(x);
            s.push_back(y);
        }
        playStroke(runtime, s);
    }
    // The glyph's width is stored relative to its height; a ratio of 0.6 at height 150 returns 90.
    return glyph.second * height;
}
