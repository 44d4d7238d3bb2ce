/*
 * Checks how TaskManagerSkeleton::converResultToNumber turns a handwriting reply into a number. As
 * the cases show, elements 1 to 6 hold digits (-1 for none), element 7 marks a minus with 1, and
 * element 8 gives how many digits stand before the separator.
 */
#include "tasks/TaskManagerSkeleton.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// Fills the reply from element 0 onward in list order; elements past the list keep their default
// value.
RecognitionReply reply(std::initializer_list<int> elements)
{
    RecognitionReply r;
    int i = 0;
    for (int e : elements) {
        r[i++] = e;
    }
    return r;
}

} // namespace

TEST(ConverResultToNumberTest, ReadsDigitsSeparatorAndMinus)
{
    struct Case {
        const char* what;
        RecognitionReply reply;
        double expected;
    };
    // Digits are read in order with gaps skipped, and the separator counts digits read, not
    // element positions: {1, -1, 3} with 1 gives 1.3. A count of 0 puts the separator first, and a
    // count at or past the number of digits, or a negative one, leaves a whole number.
    const Case cases[] = {
        {"12.5", reply({-1, 1, 2, 5, -1, -1, -1, -1, 2}), 12.5},
        {"-12.5", reply({-1, 1, 2, 5, -1, -1, -1, 1, 2}), -12.5},
        {"separator after the last digit: n = 0", reply({-1, 1, 2, 5, -1, -1, -1, -1, 3}), 125},
        {"separator first", reply({-1, 5, -1, -1, -1, -1, -1, -1, 0}), 0.5},
        {"separator first, six digits", reply({-1, 1, 2, 3, 4, 5, 6, -1, 0}), 0.123456},
        {"a lone 7", reply({-1, 7, -1, -1, -1, -1, -1, -1, -1}), 7},
        {"digits at elements 2 and 4 only", reply({-1, -1, 4, -1, 2, -1, -1, -1, -1}), 42},
        {"a gap between two digits", reply({-1, 1, -1, 3, -1, -1, -1, -1, -1}), 13},
        {"a gap, separator after the first digit", reply({-1, 1, -1, 3, -1, -1, -1, -1, 1}), 1.3},
        {"separator beyond the digits: n < 0", reply({-1, 1, 2, -1, -1, -1, -1, -1, 5}), 12},
        {"separator far below: n = 7 leaves the value", reply({-1, 1, 2, 3, 4, -1, -1, -1, -3}), 1234},
        {"minus zero", reply({-1, 0, -1, -1, -1, -1, -1, 1, -1}), 0},
        {"0.05 written with its leading zero", reply({-1, 0, 0, 5, -1, -1, -1, -1, 1}), 0.05},
        {"six digits", reply({-1, 9, 9, 9, 9, 9, 9, -1, -1}), 999999},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TaskManagerSkeleton::converResultToNumber(c.reply), c.expected) << c.what;
    }
}

TEST(ConverResultToNumberTest, RoundsToSixDecimalsLikeTheTaskValues)
{
    // 1 / 3 cannot come from a reply, but a written 0.333333 must equal the
    // six-decimal task value, and 1.1 (digits 11, one decimal) the task's 1.1.
    EXPECT_EQ(TaskManagerSkeleton::converResultToNumber(reply({-1, 0, 3, 3, 3, 3, 3, -1, 1})), 0.33333);
    // EXPECT_EQ needs the exact double of the literal: 11 with one digit before the separator must
    // equal 1.1, and 579 must equal 5.79.
    EXPECT_EQ(TaskManagerSkeleton::converResultToNumber(reply({-1, 1, 1, -1, -1, -1, -1, -1, 1})), 1.1);
    EXPECT_EQ(TaskManagerSkeleton::converResultToNumber(reply({-1, 5, 7, 9, -1, -1, -1, -1, 1})), 5.79);
}
