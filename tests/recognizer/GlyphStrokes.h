#pragma once

#include "StrokeSynth.h"

// Handwritten digit shapes for end-to-end tests, drawn with a StrokeSynth in
// its unit frame (height 1, y down). Arcs with a negative sweep run
// counter-clockwise on screen, as most children draw a 0 or a 6.
namespace glyphs {

// A 0 drawn from the top, counter-clockwise, with its end a little past the start.
inline void closedZero(StrokeSynth& s) { s.begin().arc(0.3, 0.5, 0.28, 0.48, -80, -375).end(); }

// A 0 whose end stops short of its start, leaving a gap at the top right.
inline void openZero(StrokeSynth& s) { s.begin().arc(0.3, 0.5, 0.28, 0.48, -70, -330).end(); }

// A 6: from the top right down the left side, then a loop at the bottom.
inline void loopedSix(StrokeSynth& s) {
    s.begin();
    s.arc(0.55, 0.62, 0.5, 0.62, -95, -85);   // the stem, from the top to the left side
    s.arc(0.3, 0.72, 0.25, 0.26, 180, -360);  // the loop, down, right, up and back
    s.end();
}

// An 8 in one stroke: from the upper right over the top, down through the
// waist, round the bottom loop and back up through the waist to the start.
inline void eightOneStroke(StrokeSynth& s) {
    s.begin();
    s.arc(0.3, 0.25, 0.22, 0.24, -30, -240);  // over the top to the waist
    s.arc(0.3, 0.73, 0.27, 0.26, -90, 360);   // the bottom loop, clockwise
    s.line(0.3, 0.47, 0.49, 0.13);            // back up to close the top loop
    s.end();
}

// An 8 as two stacked loops, each its own stroke.
inline void eightTwoLoops(StrokeSynth& s) {
    s.begin().arc(0.3, 0.25, 0.21, 0.24, -90, -370).end();
    s.begin().arc(0.3, 0.74, 0.27, 0.25, -90, 370).end();
}

}  // namespace glyphs
