#pragma once

#include <memory>

// The one source of randomness of the task generators: each call of next()
// is a fresh uniform number in [0, 1), like the runtime's Math.random.
// Generators take it by injection so tests can seed it or script exact draws.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // A fresh uniform number r with 0 <= r < 1.
    virtual double next() = 0;

    // int(from + (to - from + 1) * r), truncated toward zero, with a fresh r:
    // uniform over from..to for to >= from, and from when to is from - 1.
    int getRandomInt(int from, int to);

    // The process-wide source, seeded from the system; used by every
    // generator that was not given another one.
    static std::shared_ptr<RandomSource> shared();
};
