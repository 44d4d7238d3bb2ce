/*
 * Pins GameEngine's constants to fixed numbers. One test checks task modes that fall outside their
 * game type's numbering, and the other checks indexes and limits. Each table row carries the
 * constant's name, so a failure message names the constant instead of showing only two numbers.
 */
#include "shell/GameEngine.h"

#include <gtest/gtest.h>

// The task modes that lie apart from their game type's run are the ones a
// careless renumbering would break; other code compares modes by value.
TEST(GameConstants, IrregularTaskModesKeepTheirValues)
{
    // Listing the expected values next to each constant keeps the whole table in one loop with
    // readable failures.
    const struct {
        int value;
        int expected;
        const char* name;
    } cases[] = {
        {GameEngine::MODE_018_RELATE_ADDITION_AND_SUBTRACTION, 118, "MODE_018_RELATE_ADDITION_AND_SUBTRACTION"},
        {GameEngine::MODE_021_BALANCE_EQUATIONS_UP_TO_2DIGITS, 120, "MODE_021_BALANCE_EQUATIONS_UP_TO_2DIGITS"},
        {GameEngine::MODE_023_BALANCE_EQUATIONS_UP_TO_3DIGITS, 119, "MODE_023_BALANCE_EQUATIONS_UP_TO_3DIGITS"},
        {GameEngine::MODE_023_BALANCE_EQUATIONS_UP_TO_2DIGITS, 121, "MODE_023_BALANCE_EQUATIONS_UP_TO_2DIGITS"},
        {GameEngine::MODE_024_COMPLETE_SENTENCE_UP_TO_3DIGITS, 122, "MODE_024_COMPLETE_SENTENCE_UP_TO_3DIGITS"},
        {GameEngine::MODE_024_SUBTRACT_NUMBERS_WITH_4OR5DIGITS, 58, "MODE_024_SUBTRACT_NUMBERS_WITH_4OR5DIGITS"},
        {GameEngine::MODE_024_BALANCE_EQUATIONS_UP_TO_3DIGITS, 59, "MODE_024_BALANCE_EQUATIONS_UP_TO_3DIGITS"},
        {GameEngine::MODE_026_DIVIDE_BY_1, 212, "MODE_026_DIVIDE_BY_1"},
        {GameEngine::MODE_026_DIVIDE_BY_2, 74, "MODE_026_DIVIDE_BY_2"},
        {GameEngine::MODE_026_MULTIPLY_BY_1, 213, "MODE_026_MULTIPLY_BY_1"},
        {GameEngine::MODE_026_MULTIPLY_BY_2, 204, "MODE_026_MULTIPLY_BY_2"},
        {GameEngine::MODE_026_MULTIPLY_BY_10, 214, "MODE_026_MULTIPLY_BY_10"},
        {GameEngine::MODE_027_CONVERT_FRACTIONS_TO_DECIMALS, 124, "MODE_027_CONVERT_FRACTIONS_TO_DECIMALS"},
        {GameEngine::MODE_036_ROUND_DECIMALS_TO_HUNDREDTH, 203, "MODE_036_ROUND_DECIMALS_TO_HUNDREDTH"},
        {GameEngine::MODE_038_SUBTRAC_FRAC_WITH_UNLIKE_DENOM, 165, "MODE_038_SUBTRAC_FRAC_WITH_UNLIKE_DENOM"},
        {GameEngine::MODE_038_ADD_MIXED_NUM_WITH_UNLIKE_DENOM, 167, "MODE_038_ADD_MIXED_NUM_WITH_UNLIKE_DENOM"},
        {GameEngine::MODE_REMAKE_215_ADDIEREN_10, 215, "MODE_REMAKE_215_ADDIEREN_10"},
        {GameEngine::MODE_REMAKE_282_10x10_x10, 282, "MODE_REMAKE_282_10x10_x10"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value, c.expected) << c.name;
}

TEST(GameConstants, IndexesAndLimits)
{
    // TASK_TYPE_4 is 3 and GAME_TASK_RANGE_6 is 5, so these indexes count from zero. The n taken
    // by AppSettings::useRange and useTaskType counts from one.
    EXPECT_EQ(GameEngine::TASK_TYPE_4, 3);
    EXPECT_EQ(GameEngine::GAME_TASK_RANGE_6, 5);
    EXPECT_EQ(GameEngine::NUMBER_OF_STARS_TO_UNLOCK, 3);
    EXPECT_EQ(GameEngine::LEVEL_TYPE_BIGSTAR, 1);
    // There are at most 30 questions, and a 3-star threshold to unlock.
    EXPECT_EQ(GameEngine::MAX_NUM_OF_QUESTIONS, 30);
}
