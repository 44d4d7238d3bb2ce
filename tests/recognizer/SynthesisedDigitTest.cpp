// End to end through the rasteriser, the bay scans and the loop finder:
// synthetic finger strokes of 0, 6 and 8 in several styles are read as their
// digit.
#include "GlyphStrokes.h"
#include "GridArt.h"
#include "SlotPipeline.h"
#include "recognizer/StrokeSynth.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One way of writing a glyph, applied through the `StrokeSynth` setters; each glyph is drawn in
// every style with every seed.
struct Style {
    const char* name;
    double height; // board pixels
    double slant;
    double jitter; // board pixels
    double step;   // board pixels between samples
};

// Three styles and three seeds give nine renderings of each glyph, and every one of them must be
// read as its digit.
const std::vector<Style> kStyles = {
    {"upright, clean", 150, 0.0, 0.0, 6},
    {"slanted, shaky", 150, 0.15, 1.5, 7},
    {"small, back-slanted", 90, -0.1, 1.0, 5},
};

// The features of slot 1, for failure messages.
std::string describe(Vecl& v)
{
    // Prints the size of each bay list and loop list, the slot's ink and box, and the grid as art,
    // so a failure shows which feature was missing or extra.
    std::ostringstream s;
    s << "L " << v.mGrL.size() << " R " << v.mGrR.size() << " T " << v.mGrT.size() << " B " << v.mGrB.size() << " LT "
      << v.mGrLT.size() << " RB " << v.mGrRB.size() << " RT " << v.mGrRT.size() << " LB " << v.mGrLB.size() << " | O "
      << v.mV68.size() << " o " << v.mV67.size() << " O3 " << v.mV66.size() << " O4 " << v.mV65.size() << " O4x "
      << v.mV64.size() << " | ink " << v.slot(1)->ink << " box " << v.slot(1)->box << "\n"
      << gridart::toArt(v.mAA1);
    return s.str();
}

void expectRead(void (*glyph)(StrokeSynth&), int digit)
{
    // One `Vecl` is reused for all nine renderings; `features` calls `mf` and `md` before each
    // load.
    auto v = std::make_unique<Vecl>();
    for (const Style& style : kStyles) {
        for (unsigned seed : {1u, 2u, 3u}) {
            StrokeSynth s(seed);
            s.setHeight(style.height).setSlant(style.slant).setJitter(style.jitter).setStep(style.step);
            glyph(s);
            // `classify` runs the whole pipeline, ending with `ma` on the slot's stroke count.
            const int read = slotpipeline::classify(*v, s.strokes());
            if (read != digit) {
                // The features are computed again because `ma` leaves the lists empty when it
                // returns 10, as `SlotClassifierTest` checks; without this step `describe` would
                // show nothing useful.
                slotpipeline::features(*v, s.strokes());
                // `ADD_FAILURE` lets the loop go on, so every failing style and seed is reported
                // rather than only the first.
                ADD_FAILURE() << style.name << ", seed " << seed << ": read " << read << "\n" << describe(*v);
            }
        }
    }
}

} // namespace

TEST(SynthesisedDigit, ClosedZero)
{
    expectRead(glyphs::closedZero, 0);
}
TEST(SynthesisedDigit, OpenZero)
{
    expectRead(glyphs::openZero, 0);
}
TEST(SynthesisedDigit, LoopedSix)
{
    expectRead(glyphs::loopedSix, 6);
}
TEST(SynthesisedDigit, EightInOneStroke)
{
    expectRead(glyphs::eightOneStroke, 8);
}
TEST(SynthesisedDigit, EightAsTwoStackedLoops)
{
    expectRead(glyphs::eightTwoLoops, 8);
}
TEST(SynthesisedDigit, NineWithStraightTail)
{
    expectRead(glyphs::nineStraightTail, 9);
}
TEST(SynthesisedDigit, NineWithCurvedTail)
{
    expectRead(glyphs::nineCurvedTail, 9);
}
TEST(SynthesisedDigit, PlainSeven)
{
    expectRead(glyphs::plainSeven, 7);
}
TEST(SynthesisedDigit, CrossedSeven)
{
    expectRead(glyphs::crossedSeven, 7);
}
TEST(SynthesisedDigit, PlainOne)
{
    expectRead(glyphs::plainOne, 1);
}
TEST(SynthesisedDigit, OneWithFlag)
{
    expectRead(glyphs::flaggedOne, 1);
}
TEST(SynthesisedDigit, PlainTwo)
{
    expectRead(glyphs::plainTwo, 2);
}
TEST(SynthesisedDigit, TwoWithLoop)
{
    expectRead(glyphs::loopedTwo, 2);
}
TEST(SynthesisedDigit, RoundThree)
{
    expectRead(glyphs::roundThree, 3);
}
TEST(SynthesisedDigit, PointedThree)
{
    expectRead(glyphs::pointedThree, 3);
}
TEST(SynthesisedDigit, OpenFour)
{
    expectRead(glyphs::openFour, 4);
}
TEST(SynthesisedDigit, ClosedFour)
{
    expectRead(glyphs::closedFour, 4);
}
TEST(SynthesisedDigit, FiveInOneStroke)
{
    expectRead(glyphs::fiveOneStroke, 5);
}
TEST(SynthesisedDigit, FiveInTwoStrokes)
{
    expectRead(glyphs::fiveTwoStrokes, 5);
}

// A perfectly vertical stroke has a box of zero width: it lands in column 15
// of the grid and reads as 1.
TEST(SynthesisedDigit, PerfectlyVerticalOne)
{
    // Thirty-one points at x = 100, from y = 50 to 200 in steps of 5.
    std::vector<StrokeSynth::Stroke> strokes(1);
    for (int y = 50; y <= 200; y += 5)
        strokes[0].push_back({100.0, static_cast<double>(y)});
    auto v = std::make_unique<Vecl>();
    EXPECT_EQ(slotpipeline::classify(*v, strokes), 1);
    // With zero box width the rasteriser places all ink in column 15, as the `ZeroWidth`
    // rasteriser case also shows.
    const RasterBox& box = v->slot(1)->box;
    EXPECT_EQ(box.x0, 15);
    EXPECT_EQ(box.x1, 15);
}
