#pragma once

#include "recognizer/AreaRecord.h"
#include "recognizer/RasterBox.h"

#include <vector>

// One of the recognizer's three character slots (area 1, 2, 3). The fields
// are the members the recognizer keeps per slot; the short codes of slots
// 1 / 2 / 3 stand beside each.
struct RecognitionSlot {
    static constexpr int NO_RESULT = 100; // result of a slot not classified yet

    std::vector<Stroke> strokes; // mV5 / mV13 / mV21: the character's strokes in board pixels
    int strokeCount = 0;         // mV6 / mV14 / mV22: number of strokes; 0 means the slot is empty
    double minX = 9999;          // mV7 / mV15 / mV23: unpadded min x of the strokes
    double minY = 9999;          // mV8 / mV16 / mV24: unpadded min y
    double maxX = 0;             // mV9 / mV17 / mV25: unpadded max x
    double maxY = 0;             // mV10 / mV18 / mV26: unpadded max y
    int ink = 0;                 // mV11 / mV19 / mV27: ink cells of the raw grid
    double curvature = 0;        // mV12 / mV20 / mV28: stroke curvature sum, grid units
    RasterBox box;               // mV34..mV40 / mV41..mV47 / mV48..mV54: box of the point cells
    int result = NO_RESULT;      // mV55 / mV56 / mV57: 0..9 digit, 10 not recognised, 100 not yet
};
