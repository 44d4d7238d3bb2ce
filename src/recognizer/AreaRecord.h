#pragma once

#include <vector>

// One stroke: the flat list x0, y0, x1, y1, ... of pointer positions in board
// pixels (x to the right, y downwards), as the stroke recorder captured them.
using Stroke = std::vector<double>;

// One written character as the board sends it to the recognizer. The fields
// stand in the order of the six elements of the message; the padded box is the
// strokes' bounding box widened by PADDING on every side.
struct AreaRecord {
    static constexpr double PADDING = 12.0; // margin added to every side of the box
    static constexpr int NO_SPRITE = 999;   // spriteIndex of an area without outline

    std::vector<Stroke> vectors; // element 0: the character's strokes, in drawing order
    double topLeftX = 0;         // element 1: left edge of the strokes minus PADDING
    double topLeftY = 0;         // element 2: top edge minus PADDING
    double bottomRightX = 0;     // element 3: right edge plus PADDING
    double bottomRightY = 0;     // element 4: bottom edge plus PADDING
    int spriteIndex = NO_SPRITE; // element 5: the area's outline in the board's pool; the recognizer never reads it

    bool operator==(const AreaRecord&) const = default;
};
