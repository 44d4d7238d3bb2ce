/*
 * Builds and checks a level's four-value record. create gives the starting values, and isValid
 * checks a stored record's shape and ranges for the same kind of level.
 */
#include "shell/LevelRecord.h"

#include "shell/GameConstants.h"

StoredValue LevelRecord::create(int level, bool isStarLevel, int need)
{
    // Level 0 is checked first, so it is always a regular, unlocked level with need 0, even when
    // isStarLevel is true.
    if (level == 0)
        return StoredValue::arrayOf({GameConstants::LEVEL_TYPE_REGULAR, true, 0, 0});
    if (isStarLevel)
        return StoredValue::arrayOf({GameConstants::LEVEL_TYPE_BIGSTAR, false, 0, need});
    return StoredValue::arrayOf({GameConstants::LEVEL_TYPE_REGULAR, false, 0, 0});
}

bool LevelRecord::isValid(const StoredValue& record, bool isStarLevel)
{
    if (!record.isArray() || record.size() != 4)
        return false;
    const int type = isStarLevel ? GameConstants::LEVEL_TYPE_BIGSTAR : GameConstants::LEVEL_TYPE_REGULAR;
    // isWholeNumberIn(type, type) is an exact match on the level type.
    return record.at(GameConstants::TYPE).isWholeNumberIn(type, type) && record.at(GameConstants::UNLOCKED).isBool() &&
           record.at(GameConstants::NUMBER_OF_STARS).isWholeNumberIn(0, isStarLevel ? 1 : MAX_STARS) &&
           record.at(GameConstants::NUMBER_OF_STARS_TO_UNLOCK).isWholeNumberIn(0, 1e9);
}
