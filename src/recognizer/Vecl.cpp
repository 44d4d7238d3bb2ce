/*
 * Builds the recognizer's state and gives access to it: the constructor zeros the raw grids and
 * renews the feature lists, slot and grid map small numbers to members, and load fills a slot from
 * an AreaRecord. The resets are layered: mf clears the slots and then calls me, while md renews
 * the feature lists on its own.
 */
#include "recognizer/Vecl.h"

#include <cstddef>

Vecl::Vecl()
{
    // Zero the grids and renew the lists so the first request starts from the same state as after
    // a reset.
    me();
    md();
}

RecognitionSlot* Vecl::slot(int area)
{
    return area >= 1 && area <= 3 ? &mSlots[static_cast<std::size_t>(area - 1)] : nullptr;
}

const RecognitionSlot* Vecl::slot(int area) const
{
    return area >= 1 && area <= 3 ? &mSlots[static_cast<std::size_t>(area - 1)] : nullptr;
}

RecognitionGrid* Vecl::grid(int rasterCode)
{
    // Delegates to the const overload so the raster-code switch exists only once.
    return const_cast<RecognitionGrid*>(static_cast<const Vecl*>(this)->grid(rasterCode));
}

const RecognitionGrid* Vecl::grid(int rasterCode) const
{
    switch (rasterCode) {
        case 1:
            return &mAA1;
        case 2:
            return &mAA2;
        case 3:
            return &mAA3;
        case CO2:
            return &mV31;
        case CO3:
            return &mV32;
        case CO4:
            return &mV33;
        default:
            return nullptr;
    }
}

void Vecl::mf()
{
    for (RecognitionSlot& s : mSlots) {
        s.strokes.clear();
        s.strokeCount = 0;
        s.minX = 9999;
        s.minY = 9999;
        s.maxX = 0;
        s.maxY = 0;
        s.curvature = 0;
    }
    // Every slot is marked as having no result yet, CO1 (100), which matches
    // RecognitionSlot::NO_RESULT.
    for (RecognitionSlot& s : mSlots)
        s.result = CO1;
    me();
}

void Vecl::me()
{
    // The grids hold exactly mV1 by mV2 cells.
    mAA1 = RecognitionGrid{};
    mAA2 = RecognitionGrid{};
    mAA3 = RecognitionGrid{};
}

void Vecl::md()
{
    for (TrapList* list :
         {&mGrL, &mGrR, &mGrT, &mGrB, &mGrLT, &mGrRB, &mGrRT, &mGrLB, &mV68, &mV67, &mV66, &mV65, &mV64})
        *list = TrapList{};
}

void Vecl::load(int area, const AreaRecord& record)
{
    RecognitionSlot* s = slot(area);
    if (!s)
        return;
    // The stroke count is taken from the copied strokes, so an area without strokes leaves the
    // slot marked empty (0).
    s->strokes = record.vectors;
    s->strokeCount = static_cast<int>(s->strokes.size());
    // The AreaRecord box carries a CO11 margin on each side; removing it gives the unpadded box,
    // e.g. a padded left edge of 100 gives minX 112 and a padded right edge of 300 gives maxX 288.
    s->minX = record.topLeftX + CO11;
    s->minY = record.topLeftY + CO11;
    s->maxX = record.bottomRightX - CO11;
    s->maxY = record.bottomRightY - CO11;
}
