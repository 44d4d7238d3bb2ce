/*
 * Exposes the eight bay scans as Vecl methods. Each one picks a grid by its raster code (1..3 the
 * raw slot grids, 4..6 the dilated copies) and hands it to BayScan::run with its own opening
 * direction. The scans append bays to the caller's list. bg forwards a single fill of a seed group
 * to BayScan::fill.
 */
#include "recognizer/BayScan.h"
#include "recognizer/RecognizerLog.h"
#include "recognizer/Vecl.h"

#include <string>

namespace {

// Runs one scan on the grid of raster code `area`; any other code selects no
// grid and the scan changes nothing.
void scan(Vecl& v, int area, const BayScan::Direction& dir, TrapList& results, bool cleanUp)
{
    RecognitionGrid* g = v.grid(area);
    // An unknown raster code is logged and skipped, so the results list is left exactly as it was.
    if (!g) {
        RecognizerLog::write("bay scan of raster code " + std::to_string(area) + ": no such grid");
        return;
    }
    // mV63 is the bay size threshold: with the default of 4, a bay needs at least 5 cells to be
    // kept.
    BayScan::run(*g, dir, results, cleanUp, v.mV63);
}

} // namespace

void Vecl::ca(int area, TrapList& results, bool cleanUp)
{
    scan(*this, area, BayScan::BOTTOM, results, cleanUp);
}
void Vecl::cb(int area, TrapList& results, bool cleanUp)
{
    scan(*this, area, BayScan::TOP, results, cleanUp);
}
void Vecl::cc(int area, TrapList& results, bool cleanUp)
{
    scan(*this, area, BayScan::RIGHT, results, cleanUp);
}
void Vecl::cd(int area, TrapList& results, bool cleanUp)
{
    scan(*this, area, BayScan::LEFT, results, cleanUp);
}
void Vecl::ce(int area, TrapList& results, bool cleanUp)
{
    scan(*this, area, BayScan::RIGHT_BOTTOM, results, cleanUp);
}
void Vecl::cf(int area, TrapList& results, bool cleanUp)
{
    scan(*this, area, BayScan::RIGHT_TOP, results, cleanUp);
}
void Vecl::cg(int area, TrapList& results, bool cleanUp)
{
    scan(*this, area, BayScan::LEFT_BOTTOM, results, cleanUp);
}
void Vecl::ch(int area, TrapList& results, bool cleanUp)
{
    scan(*this, area, BayScan::LEFT_TOP, results, cleanUp);
}

TrapRecord& Vecl::bg(RecognitionGrid& area, int x, int y, int color, TrapRecord& pixelCounter)
{
    // The returned reference is the caller's pixelCounter, after it has been updated by the fill.
    return BayScan::fill(area, x, y, color, pixelCounter);
}
