#pragma once

#include "tasks/RepeatKey.h"

#include <algorithm>
#include <cstddef>
#include <deque>

// The keys of the last few tasks of a level, to check that no task comes
// back while it is still in the generator's repeat buffer.
class RecentKeys {
public:
    explicit RecentKeys(std::size_t depth) : mDepth(depth) {}

    // True when key is one of the recent ones; then it becomes the newest.
    bool addIsRepeat(const RepeatKey& key)
    {
        const bool repeat = std::find(mKeys.begin(), mKeys.end(), key) != mKeys.end();
        mKeys.push_back(key);
        if (mKeys.size() > mDepth) {
            mKeys.pop_front();
        }
        return repeat;
    }

private:
    std::size_t mDepth;
    std::deque<RepeatKey> mKeys;
};
