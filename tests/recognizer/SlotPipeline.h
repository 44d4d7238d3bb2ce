#pragma once

#include "recognizer/StrokeSynth.h"
#include "recognizer/WrittenAnswers.h"

#include "recognizer/AreaRecord.h"
#include "recognizer/Vecl.h"

#include <vector>

// Runs written strokes through the recognizer's per-slot pipeline as the
// worker does for one character: load slot 1 from an area (box padded by 12
// as the board sends it), rasterise, the eight bay scans in the worker's
// order, the loop finder, then the classifier.
namespace slotpipeline {

// Loads, rasterises and scans slot 1, leaving its features in the lists.
inline void features(Vecl& v, const std::vector<StrokeSynth::Stroke>& strokes)
{
    v.mf();
    v.md();
    v.load(1, WrittenAnswer::areaOf(strokes));
    v.mc();
    v.cd(1, v.mGrL, true);
    v.cc(1, v.mGrR, true);
    v.cb(1, v.mGrT, true);
    v.ca(1, v.mGrB, true);
    v.ch(1, v.mGrLT, true);
    v.ce(1, v.mGrRB, true);
    v.cf(1, v.mGrRT, true);
    v.cg(1, v.mGrLB, true);
    v.cm(1);
}

// The classifier's answer for the strokes: 0..9, or 10.
inline int classify(Vecl& v, const std::vector<StrokeSynth::Stroke>& strokes)
{
    features(v, strokes);
    return v.ma(v.slot(1)->strokeCount, 1);
}

} // namespace slotpipeline
