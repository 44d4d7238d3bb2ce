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
        int dx, dy;    // depth direction D, from the opening into the character
        int l1x, l1y;  // first leg of walk A, across D
        int fillColor; // colour the seeds keep when the scan does not clean up
    };

    // The eight directions of opening; run() takes no other.
    static constexpr Direction BOTTOM{0, -1, -1, 0, 3};        // bays open to the bottom
    static constexpr Direction TOP{0, 1, -1, 0, 2};            // bays open to the top
    static constexpr Direction RIGHT{-1, 0, 0, -1, 3};         // bays open to the right
    static constexpr Direction LEFT{1, 0, 0, -1, 2};           // bays open to the left
    static constexpr Direction RIGHT_BOTTOM{-1, -1, -1, 1, 3}; // bays open towards the right-bottom
    static constexpr Direction RIGHT_TOP{-1, 1, -1, -1, 2};    // bays open towards the right-top
    static constexpr Direction LEFT_BOTTOM{1, -1, -1, -1, 3};  // bays open towards the left-bottom
    static constexpr Direction LEFT_TOP{1, 1, 1, -1, 2};       // bays open towards the left-top

    // Appends the grid's bays in this direction to results, keeping only
    // groups of more than minCells seeds. With cleanUp the grid is left as it
    // was found. A direction other than the eight above is a caller error:
    // it is logged and the scan changes nothing.
    static void run(RecognitionGrid& grid, const Direction& dir, TrapList& results, bool cleanUp, int minCells);

    // Recolours the 8-connected group of seeds containing (x, y) (the first
    // cell unconditionally) and adds each of its cells to counter.
    static TrapRecord& fill(RecognitionGrid& grid, int x, int y, int color, TrapRecord& counter);
};
