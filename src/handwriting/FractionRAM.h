#pragma once

#include "handwriting/RAM.h"

// The stroke recorder of a fraction board (numerator, denominator or whole
// part); it records and draws exactly as the answer board's recorder.
class FractionRAM : public RAM {
public:
    using RAM::RAM;
};
