#include "platform/KnownKeys.h"

KnownKeys& KnownKeys::name(std::string key)
{
    mEveryKey = false;
    mNames.insert(std::move(key));
    return *this;
}

KnownKeys& KnownKeys::numbered(const std::string& stem, const std::vector<int>& numbers)
{
    // Named keys, even when there are no numbers: the owner then knows none
    // of the stem's keys, not every key.
    mEveryKey = false;
    for (int number : numbers)
        mNames.insert(number == 0 ? stem : stem + std::to_string(number));
    return *this;
}

bool KnownKeys::contains(const std::string& key) const
{
    return mEveryKey || mNames.count(key) > 0;
}
