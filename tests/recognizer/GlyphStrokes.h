#pragma once

#include "recognizer/StrokeSynth.h"

// Handwritten digit shapes for end-to-end tests, drawn with a StrokeSynth in
// its unit frame (height 1, y down). Arcs with a negative sweep run
// counter-clockwise on screen, as most children draw a 0 or a 6.
namespace glyphs {

// A 0 drawn from the top, counter-clockwise, with its end a little past the start.
inline void closedZero(StrokeSynth& s)
{
    s.begin().arc(0.3, 0.5, 0.28, 0.48, -80, -375).end();
}

// A 0 whose end stops short of its start, leaving a gap at the top right.
inline void openZero(StrokeSynth& s)
{
    s.begin().arc(0.3, 0.5, 0.28, 0.48, -70, -330).end();
}

// A 6: from the top right down the left side, then a loop at the bottom.
inline void loopedSix(StrokeSynth& s)
{
    s.begin();
    s.arc(0.55, 0.62, 0.5, 0.62, -95, -85);  // the stem, from the top to the left side
    s.arc(0.3, 0.72, 0.25, 0.26, 180, -360); // the loop, down, right, up and back
    s.end();
}

// An 8 in one stroke: from the upper right over the top, down through the
// waist, round the bottom loop and back up through the waist to the start.
inline void eightOneStroke(StrokeSynth& s)
{
    s.begin();
    s.arc(0.3, 0.25, 0.22, 0.24, -30, -240); // over the top to the waist
    s.arc(0.3, 0.73, 0.27, 0.26, -90, 360);  // the bottom loop, clockwise
    s.line(0.3, 0.47, 0.49, 0.13);           // back up to close the top loop
    s.end();
}

// An 8 as two stacked loops, each its own stroke.
inline void eightTwoLoops(StrokeSynth& s)
{
    s.begin().arc(0.3, 0.25, 0.21, 0.24, -90, -370).end();
    s.begin().arc(0.3, 0.74, 0.27, 0.25, -90, 370).end();
}

// A 9: the loop drawn counter-clockwise from its right side, then the tail
// straight down from there.
inline void nineStraightTail(StrokeSynth& s)
{
    s.begin().arc(0.3, 0.28, 0.26, 0.25, 0, -360).line(0.56, 0.28, 0.52, 1.0).end();
}

// A 9 whose tail curves down and to the left.
inline void nineCurvedTail(StrokeSynth& s)
{
    s.begin().arc(0.3, 0.28, 0.26, 0.25, 0, -360).arc(0.3, 0.28, 0.26, 0.72, 0, 90).end();
}

// A 7: the bar, then the stroke down to the left, in one stroke.
inline void plainSeven(StrokeSynth& s)
{
    s.begin().line(0.0, 0.0, 0.6, 0.0).line(0.6, 0.0, 0.2, 1.0).end();
}

// A 7 with a bar across its middle, as a second stroke.
inline void crossedSeven(StrokeSynth& s)
{
    plainSeven(s);
    s.begin().line(0.2, 0.5, 0.6, 0.5).end();
}

// A 1 as a single vertical stroke.
inline void plainOne(StrokeSynth& s)
{
    s.begin().line(0.3, 0.0, 0.3, 1.0).end();
}

// A 1 with a flag: up to the top from the left, then down.
inline void flaggedOne(StrokeSynth& s)
{
    s.begin().line(0.05, 0.3, 0.35, 0.0).line(0.35, 0.0, 0.35, 1.0).end();
}

// A 2: the arc over the top, the diagonal down to the left, the base.
inline void plainTwo(StrokeSynth& s)
{
    s.begin();
    s.arc(0.3, 0.28, 0.28, 0.26, 200, 160).arc(0.3, 0.28, 0.28, 0.26, 0, 70);
    s.line(0.38, 0.52, 0.0, 1.0).line(0.0, 1.0, 0.62, 1.0);
    s.end();
}

// A 2 with a small loop where the diagonal turns into the base.
inline void loopedTwo(StrokeSynth& s)
{
    s.begin();
    s.arc(0.3, 0.28, 0.28, 0.26, 200, 160).arc(0.3, 0.28, 0.28, 0.26, 0, 70);
    s.line(0.38, 0.52, 0.12, 0.82).arc(0.2, 0.86, 0.12, 0.11, 200, -320).line(0.27, 0.95, 0.62, 0.97);
    s.end();
}

// A 3 of two round arcs meeting in the middle.
inline void roundThree(StrokeSynth& s)
{
    s.begin().arc(0.3, 0.25, 0.28, 0.25, 200, 250).arc(0.3, 0.74, 0.3, 0.26, -90, 250).end();
}

// A 3 whose middle comes to a point: a short stroke in and out again
// between the arcs.
inline void pointedThree(StrokeSynth& s)
{
    s.begin();
    s.arc(0.3, 0.25, 0.28, 0.25, 200, 220).line(0.45, 0.45, 0.2, 0.5).line(0.2, 0.5, 0.45, 0.55);
    s.arc(0.3, 0.76, 0.3, 0.24, -50, 210);
    s.end();
}

// An open 4: the slanted stroke and the bar in one stroke, then the stem
// from below the top.
inline void openFour(StrokeSynth& s)
{
    s.begin().line(0.4, 0.0, 0.0, 0.65).line(0.0, 0.65, 0.6, 0.65).end();
    s.begin().line(0.45, 0.3, 0.45, 1.0).end();
}

// A closed 4: the stem starts where the slanted stroke starts.
inline void closedFour(StrokeSynth& s)
{
    s.begin().line(0.45, 0.0, 0.0, 0.65).line(0.0, 0.65, 0.6, 0.65).end();
    s.begin().line(0.45, 0.0, 0.45, 1.0).end();
}

// A 5 in one stroke: the flag from the right, down the left, round the bowl.
inline void fiveOneStroke(StrokeSynth& s)
{
    s.begin().line(0.55, 0.0, 0.1, 0.0).line(0.1, 0.0, 0.05, 0.42).arc(0.28, 0.68, 0.28, 0.3, -120, 230).end();
}

// A 5 in two strokes: down the left and round the bowl, then the flag.
inline void fiveTwoStrokes(StrokeSynth& s)
{
    s.begin().line(0.1, 0.0, 0.05, 0.42).arc(0.28, 0.68, 0.28, 0.3, -120, 230).end();
    s.begin().line(0.1, 0.0, 0.6, 0.0).end();
}

} // namespace glyphs
