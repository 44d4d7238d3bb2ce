#pragma once

#include "tasks/RandomSource.h"

// Hands out one settable draw again and again.
class SettableRandom : public RandomSource {
public:
    double next() override { return value; }
    double value = 0.7;
};
