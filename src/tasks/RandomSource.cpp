/*
 * Maps the abstract uniform draw onto integer ranges and hands out one lazily built, system-seeded
 * source shared process-wide.
 */
#include "tasks/RandomSource.h"

#include "tasks/SeededRandomSource.h"

#include <random>

int RandomSource::getRandomInt(int from, int to)
{
    const double r = next();
    // With from 1, to 10 and r 0.95: 1 + 10 × 0.95 = 10.5, truncated to 10.
    return static_cast<int>(from + (static_cast<double>(to) - from + 1.0) * r);
}

std::shared_ptr<RandomSource> RandomSource::shared()
{
    static const std::shared_ptr<RandomSource> source = std::make_shared<SeededRandomSource>(std::random_device{}());
    return source;
}
