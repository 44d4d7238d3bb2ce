#pragma once

#include "tasks/RandomSource.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <utility>
#include <vector>

// A random source that hands out a fixed list of draws in order, so a test
// can pin every draw of a formula and each threshold's side. Running out of
// draws is a test failure (it means a formula drew more often than expected).
class ScriptedRandomSource : public RandomSource {
public:
    explicit ScriptedRandomSource(std::vector<double> draws) : mDraws(std::move(draws)) {}

    double next() override
    {
        if (mNext >= mDraws.size()) {
            ADD_FAILURE() << "more draws than scripted (" << mDraws.size() << ")";
            return 0.0;
        }
        return mDraws[mNext++];
    }

    std::size_t used() const { return mNext; }
    std::size_t scripted() const { return mDraws.size(); }

private:
    std::vector<double> mDraws;
    std::size_t mNext = 0;
};
