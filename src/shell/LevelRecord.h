#pragma once

#include "platform/StoredValue.h"

// One level of one range and task type, as the progress store keeps it: a
// sequence of four values indexed by GameEngine::TYPE, UNLOCKED,
// NUMBER_OF_STARS and NUMBER_OF_STARS_TO_UNLOCK.
class LevelRecord {
public:
    static constexpr int MAX_STARS = 3; // stars of a regular level at most; the star level holds 1

    // A new record: level 0 unlocked, the star level (isStarLevel) needing
    // `need` stars, no stars anywhere.
    static StoredValue create(int level, bool isStarLevel, int need);

    // Whether a stored record has the shape the store relies on: four values,
    // the level type that belongs to the level, a Boolean unlocked flag, a
    // star count the level can hold (0..3, the star level 0..1) and a need
    // that is a whole number of at least 0.
    static bool isValid(const StoredValue& record, bool isStarLevel);
};
