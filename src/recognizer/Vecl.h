#pragma once

#include "recognizer/AreaRecord.h"
#include "recognizer/RecognitionGrid.h"
#include "recognizer/RecognitionReply.h"
#include "recognizer/RecognitionRequest.h"
#include "recognizer/RecognitionSlot.h"
#include "recognizer/TrapRecord.h"

#include <array>
#include <optional>

// The handwriting recognizer: one object holding all its state in members
// that its operations read and write directly. It is pure computation (no
// platform types), so every step can be driven and inspected from tests.
//
// Grids are addressed [x][y]. Slots are numbered 1..3 (the `area` argument of
// the classifier, the digit tests and the primitives); raster codes 1..6
// select a grid for the bay scans (1..3 the slots' raw grids, 4..6 the
// dilated copies mV31, mV32, mV33).
class Vecl {
public:
    // Constants.
    static constexpr int CO1 = 100;      // no result yet for a slot; initial min of a RasterBox and a TrapRecord
    static constexpr int CO2 = 4;        // raster code of the 1x-dilated grid mV31
    static constexpr int CO3 = 5;        // raster code of the 3x-dilated grid mV32
    static constexpr int CO4 = 6;        // raster code of the 4x-dilated grid mV33
    static constexpr int CO5 = 10;       // result: not recognised
    static constexpr unsigned CO6 = 0;   // AreaRecord index of the strokes
    static constexpr unsigned CO7 = 1;   // AreaRecord index of the padded left edge
    static constexpr unsigned CO8 = 2;   // AreaRecord index of the padded top edge
    static constexpr unsigned CO9 = 3;   // AreaRecord index of the padded right edge
    static constexpr unsigned CO10 = 4;  // AreaRecord index of the padded bottom edge
    static constexpr double CO11 = 12.0; // margin added on every side of an AreaRecord box

    // Tuning, fixed at construction.
    double mV1 = 32;             // columns of every grid
    double mV2 = 48;             // rows of every grid
    double mV3 = (48 - 1) * 0.5; // 23.5: row splitting a RasterBox into top and bottom half
    double mV29 = 2.0;           // curvature threshold of the test for 2
    double mV30 = 2.5;           // curvature threshold of the tests for 9 and 4
    int mV61 = 1;                // a 3x or 4x hole counts only with more cells than this
    int mV62 = 40;               // a 1x hole with more cells than this is a large loop
    int mV63 = 4;                // a bay counts only with more cells than this

    // The three character slots (slot k is mSlots[k - 1]); see RecognitionSlot
    // for the short code of each field.
    std::array<RecognitionSlot, 3> mSlots;

    // Grids, allocated once with the object.
    RecognitionGrid mAA1{}; // raw grid of slot 1 (raster code 1): 0 and 1 only
    RecognitionGrid mAA2{}; // raw grid of slot 2 (raster code 2)
    RecognitionGrid mAA3{}; // raw grid of slot 3 (raster code 3)
    RecognitionGrid mV31{}; // slot being classified, dilated once (raster code 4)
    RecognitionGrid mV32{}; // dilated three times (raster code 5); tests for 5 and 4 rescan it
    RecognitionGrid mV33{}; // dilated four times (raster code 6)

    // Feature lists of the slot being classified.
    TrapList mGrL;  // L: bays open to the left (cd)
    TrapList mGrR;  // R: bays open to the right (cc)
    TrapList mGrT;  // T: bays open to the top (cb)
    TrapList mGrB;  // B: bays open to the bottom (ca)
    TrapList mGrLT; // LT: bays open towards the left-top (ch)
    TrapList mGrRB; // RB: bays open towards the right-bottom (ce)
    TrapList mGrRT; // RT: bays open towards the right-top (cf)
    TrapList mGrLB; // LB: bays open towards the left-bottom (cg)
    TrapList mV68;  // O: large loops, 1x holes of more than 40 cells
    TrapList mV67;  // o: small loops, 1x holes of at most 40 cells
    TrapList mV66;  // O3: 3x holes of more than 1 cell not inside an earlier large loop
    TrapList mV65;  // O4: 4x holes of more than 1 cell not inside an earlier large loop
    TrapList mV64;  // O4x: O4 holes not inside an earlier O3 loop either
    TrapList mV69;  // scratch bays of the tests for 5 and 4 on mV32; never renewed by md

    RecognitionRequest mV58; // the last received request; the detectors take areas out of it

    Vecl();

    // Slot k (1..3), or nullptr for any other number.
    RecognitionSlot* slot(int area);
    const RecognitionSlot* slot(int area) const;
    // The grid of raster code 1..6, or nullptr for any other code.
    RecognitionGrid* grid(int rasterCode);
    const RecognitionGrid* grid(int rasterCode) const;

    // Resets.
    void mf(); // reset the three slots and zero the raw grids
    void me(); // zero the three raw grids
    void md(); // renew the thirteen feature lists empty (not mV69)

    // Loads an area into slot k: strokes, stroke count and the unpadded box.
    void load(int area, const AreaRecord& record);

    // Message handler: the reply to one request, computed exactly as the
    // worker answers a "channelMessage" event; nullopt stands for an event
    // that found no message. The request is kept in mV58 for the detectors.
    RecognitionReply mg(std::optional<RecognitionRequest> message);
    // Bay scans, loop finder and classifier for every occupied slot, in slot
    // order; each slot's result is its classification.
    void mb();
    // Minus detector: 1 when area 0 of mV58 is a leading minus (taken out),
    // else -1.
    int ab();
    // Comma detector: the index of the area of mV58 taken out as a decimal
    // comma (the number of characters left of it), else -1. Classifies its
    // candidate through slot 1.
    int aa();

    // Rasteriser: draws slots 1..3 into their raw grids; box, ink, curvature.
    void mc();

    // Bay scans of the grid of raster code `area`, appending bays to results.
    void ca(int area, TrapList& results, bool cleanUp = true); // bays open to the bottom
    void cb(int area, TrapList& results, bool cleanUp = true); // bays open to the top
    void cc(int area, TrapList& results, bool cleanUp = true); // bays open to the right
    void cd(int area, TrapList& results, bool cleanUp = true); // bays open to the left
    void ce(int area, TrapList& results, bool cleanUp = true); // bays open towards the right-bottom
    void cf(int area, TrapList& results, bool cleanUp = true); // bays open towards the right-top
    void cg(int area, TrapList& results, bool cleanUp = true); // bays open towards the left-bottom
    void ch(int area, TrapList& results, bool cleanUp = true); // bays open towards the left-top
    // Bay fill: recolours the 8-connected seed group at (x, y), counting it.
    TrapRecord& bg(RecognitionGrid& area, int x, int y, int color, TrapRecord& pixelCounter);

    // Loop finder for slot `area`: rebuilds mV31..mV33, fills O, o, O3, O4, O4x.
    void cm(int area);
    void cl(RecognitionGrid& area); // mark every empty cell connected to the border with 2
    // Fill the hole at (x, y) with 3, counting its cells.
    TrapRecord& ck(RecognitionGrid& area, int x, int y, TrapRecord& pixelCounter);
    bool cj(const TrapRecord& loop, int depth) const; // loop not nested in a large (or, depth 4, an O3) loop

    // Template primitives for slot `area` (1..3).
    // Window test: the record (its centroid, or its whole box) lies in the window
    // given as fractions of the grid (absolutePosition) or of the slot's box.
    bool ad(int area, const TrapRecord& trap, bool useOnlyAverage, bool absolutePosition, double minX, double maxX,
            double minY, double maxY) const;
    // Window count: how many records of traps pass ad with the same window.
    unsigned bf(int area, const TrapList& traps, bool useOnlyAverage, bool absolutePosition, double minX, double maxX,
                double minY, double maxY) const;
    bool ae(int area, int depth, double maxValue, bool absolute = true) const; // top band has more ink than maxValue
    bool af(int area, int depth, double maxValue, bool absolute = true) const; // bottom band has more ink than maxValue
    bool bb(int area) const; // top edge falls steadily from left to right
    bool bc(int area) const; // top edge falls steadily, at most one rise, at the end

    // Digit tests and the classifier are declared below and defined in files of their own.

    // Slot classifier: the digit (0..9) that slot `area` shows, or CO5 when the
    // gate refuses it or no digit test accepts it; renews the lists (md) on
    // every path. numOfVectors is the slot's stroke count.
    int ma(int numOfVectors, int area);
    // The classifier's gate: true when slot `area` has too much ink, too many
    // bays or loops of one kind, or too many bays in all to be a digit.
    bool gateRefuses(int area) const;

    // Digit tests (see DigitTest): true when slot `area` shows the test's
    // digit. skipFalsePositive skips the test's rejection rules.
    bool rj(int numOfVectors, int area, bool skipFalsePositive); // the test for 0
    bool rd(int numOfVectors, int area, bool skipFalsePositive); // the test for 6
    bool rb(int numOfVectors, int area, bool skipFalsePositive); // the test for 8
    // the test for 9; skipProbably4Check drops its checks against a 4
    bool ra(int numOfVectors, int area, bool skipFalsePositive, bool skipProbably4Check = false);
    bool rc(int numOfVectors, int area, bool skipFalsePositive); // the test for 7
    // the test for 1; skipTopCheck drops its top-band and top-profile rejections
    bool ri(int numOfVectors, int area, bool skipFalsePositive, bool skipTopCheck = false);
    bool rh(int numOfVectors, int area, bool skipFalsePositive); // the test for 2
    bool rg(int numOfVectors, int area, bool skipFalsePositive); // the test for 3
    // the test for 5; may rescan mV32 into mV69
    bool re(int numOfVectors, int area, bool skipFalsePositive);
    // the test for 4; may ask the test for 9 and rescan mV32 into mV69
    bool rf(int numOfVectors, int area, bool skipFalsePositive);
};
