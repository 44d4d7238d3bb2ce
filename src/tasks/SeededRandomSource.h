#pragma once

#include "tasks/RandomSource.h"

#include <cstdint>
#include <random>

// A reproducible uniform source: the same seed gives the same draws.
class SeededRandomSource : public RandomSource {
public:
    explicit SeededRandomSource(std::uint64_t seed);

    double next() override;

private:
    std::mt19937_64 mEngine;
};
