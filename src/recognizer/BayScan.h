#pragma once

#include "recognizer/RecognitionGrid.h"
#include "recognizer/TrapRecord.h"

// The bay scan shared by the eight opening directions: a walker driven by one
// row of a table. A bay is a pocket of empty cells reached from one side of
// the grid and closed in by ink on the others.
//
// The scan places at most one seed (code 4) per start cell: it advances from
// the start cell in the depth direction as far as it can, slides along the
// pocket's far side both ways (advancing again after every sideways step) and
// seeds the deeper of the two end points if both lie inside the grid. Groups
// of seeds then become records; the seeds are recoloured to fillColor (0 when
// cleaning up).
class BayScan {
public:
    // One direction of opening.
    struct Direction {
        int dx, dy;        // depth direction D, from the opening into the character
        int l1x, l1y;      // first leg of walk A, across D
        int fillColor;     // colour the seeds keep when the scan does not clean up
    };

    static const Direction BOTTOM;        // bays open to the bottom
    static const Direction TOP;           // bays open to the top
    static const Direction RIGHT;         // bays open to the right
    static const Direction LEFT;          // bays open to the left
    static const Direction RIGHT_BOTTOM;  // bays open towards the right-bottom
    static const Direction RIGHT_TOP;     // bays open towards the right-top
    static const Direction LEFT_BOTTOM;   // bays open towards the left-bottom
    static const Direction LEFT_TOP;      // bays open towards the left-top

    // Appends the grid's bays in this direction to results, keeping only
    // groups of more than minCells seeds. With cleanUp the grid is left as it
    // was found.
    static void run(RecognitionGrid& grid, const Direction& dir, TrapList& results, bool cleanUp, int minCells);

    // Recolours the 8-connected group of seeds containing (x, y) (the first
    // cell unconditionally) and adds each of its cells to counter.
    static TrapRecord& fill(RecognitionGrid& grid, int x, int y, int color, TrapRecord& counter);
};
