#include "shell/LevelRecord.h"

#include "shell/GameConstants.h"

#include <cmath>

namespace {

bool isWholeNumberIn(const StoredValue& v, double low, double high)
{
    if (!v.isNumber())
        return false;
    const double n = v.asNumber();
    return std::isfinite(n) && n == std::floor(n) && n >= low && n <= high;
}

} // namespace

StoredValue LevelRecord::create(int level, bool isStarLevel, int need)
{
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
    return isWholeNumberIn(record.at(GameConstants::TYPE), type, type) && record.at(GameConstants::UNLOCKED).isBool() &&
           isWholeNumberIn(record.at(GameConstants::NUMBER_OF_STARS), 0, isStarLevel ? 1 : 3) &&
           isWholeNumberIn(record.at(GameConstants::NUMBER_OF_STARS_TO_UNLOCK), 0, 1e9);
}
