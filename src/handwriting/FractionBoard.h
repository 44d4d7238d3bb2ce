#pragma once

#include "handwriting/Board.h"

// A board for one part of a fraction answer (numerator, denominator or
// whole part). It paints, records and sends exactly as the answer board, but
// never reports the pen's position to the task renderer.
class FractionBoard : public Board {
public:
    FractionBoard(Main* app, IBoardHost* gameView, RandomSource random = {})
        : Board(app, gameView, std::move(random), Kind::Fraction)
    {
    }
};
