/*
 * Checks how a single draw becomes an integer and that seeded sources replay their sequence.
 * Scripted one-draw sources pin getRandomInt for equal, reversed and negative bounds. Two sources
 * built from seed 42 must agree over 10000 draws, each in [0, 1), and a draw of the shared source
 * must fall in that interval too.
 */
#include "tasks/RandomSource.h"

#include "ScriptedRandomSource.h"
#include "tasks/SeededRandomSource.h"

#include <gtest/gtest.h>

TEST(RandomSourceTest, GetRandomIntTruncatesTowardZero)
{
    struct Case {
        int from;
        int to;
        double r;
        int expected;
    };
    // Every case agrees with from + r·(to − from + 1) cut toward zero: for 2..9 at 0.5, 2 + 0.5·8
    // = 6; for −5..−1 at 0.1, −5 + 0.5 = −4.5 gives −4.
    const Case cases[] = {
        {4, 4, 0.999, 4}, // R(n, n) is n
        {4, 3, 0.999, 4}, // R(n, n - 1) is n
        {1, 10, 0.0, 1},  {1, 10, 0.999999, 10},
        {2, 9, 0.5, 6},   {-5, -1, 0.1, -4}, // -4.5 truncates toward zero, not down
        {-5, 5, 0.0, -5},
    };
    for (const Case& c : cases) {
        // A fresh source with exactly one draw per case, so a getRandomInt that drew twice would
        // fail in next().
        ScriptedRandomSource random({c.r});
        EXPECT_EQ(random.getRandomInt(c.from, c.to), c.expected) << c.from << ".." << c.to << " r " << c.r;
    }
}

TEST(RandomSourceTest, SeededSourceIsReproducibleAndInTheUnitInterval)
{
    SeededRandomSource first(42);
    SeededRandomSource second(42);
    for (int i = 0; i < 10000; ++i) {
        const double r = first.next();
        ASSERT_EQ(r, second.next());
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
    // The shared source's seed is not fixed here, so only the interval is checked.
    const double shared = RandomSource::shared()->next();
    EXPECT_GE(shared, 0.0);
    EXPECT_LT(shared, 1.0);
}
