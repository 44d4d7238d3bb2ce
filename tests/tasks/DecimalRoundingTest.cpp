/*
 * Checks DecimalRounding's rounding to six or another number of decimals. Results must equal the
 * double of the written decimal, exact halves go away from zero, and NaN and infinity pass
 * through.
 */
#include "tasks/DecimalRounding.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(DecimalRoundingTest, RoundsToTheCorrectlyRoundedSixDecimalValue)
{
    struct Case {
        double input;
        double expected;
    };
    // The tie cases use 1/128 and 3/128, which are exact in binary, so their seventh decimal 5 is
    // a true tie.
    const Case cases[] = {
        {1.23 + 4.56, 5.79}, // the raw sum lies just below 5.79
        {2.0 / 3.0, 0.666667},
        {-2.0 / 3.0, -0.666667},
        {0.1 + 0.2, 0.3},
        {2.0000000000000004, 2.0},
        {12.5, 12.5},
        {0.0000004, 0.0},
        {0.0000006, 0.000001},
        {999999.9999994, 999999.999999},
        {0.0078125, 0.007813}, // an exact tie goes away from zero...
        {-0.0078125, -0.007813},
        {0.0234375, 0.023438}, // ...also where half-to-even would round up anyway
        {1.0 + 0.0078125, 1.007813},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecimalRounding::toSixDecimals(c.input), c.expected) << c.input;
    }
}

TEST(DecimalRoundingTest, OtherDecimalCountsAndNonFiniteValues)
{
    EXPECT_EQ(DecimalRounding::toDecimals(0.5, 0), 1.0);
    // -2.5 gives -3, because ties go away from zero at any decimal count.
    EXPECT_EQ(DecimalRounding::toDecimals(-2.5, 0), -3.0);
    EXPECT_EQ(DecimalRounding::toDecimals(9.5, 0), 10.0);
    EXPECT_EQ(DecimalRounding::toDecimals(1.0 / 3.0, 12), 0.333333333333);
    EXPECT_TRUE(std::isnan(DecimalRounding::toSixDecimals(NAN)));
    EXPECT_EQ(DecimalRounding::toSixDecimals(INFINITY), INFINITY);
}
