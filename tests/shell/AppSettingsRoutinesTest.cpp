/*
 * Tests for AppSettings' plain routines, with no drawing involved. They cover clearing and filling
 * the option bar's ranges and task types, button sizes, play-mode switches and colour derivation.
 * Each test builds a SettingsGuard around its changes to the static settings.
 */
#include "shell/AppSettings.h"

#include "SettingsGuard.h"

#include <gtest/gtest.h>

#include <cmath>

// initTaskTypesAndRanges empties both rows and hides them. It also restores the 138 and 172 widths
// and turns off both auto-width flags, even the one this test set to true.
TEST(AppSettingsOptionBar, ClearingHidesBothRowsAndResetsSizes)
{
    SettingsGuard guard;
    AppSettings::RANGE_BUTTON_AUTO_WIDTH = true;
    AppSettings::initTaskTypesAndRanges();
    EXPECT_EQ(AppSettings::NUMBER_OF_RANGES, 0);
    EXPECT_EQ(AppSettings::NUMBER_OF_TASK_TYPES, 0);
    // The range accessors are one-based and valid from 1 to 6, and task types from 1 to 4. Each
    // entry read here is non-null.
    for (int n = 1; n <= 6; ++n)
        EXPECT_FALSE(*AppSettings::useRange(n));
    for (int n = 1; n <= 4; ++n)
        EXPECT_FALSE(*AppSettings::useTaskType(n));
    EXPECT_TRUE(AppSettings::HIDE_TASK_RANGE_BUTTONS);
    EXPECT_TRUE(AppSettings::HIDE_TASK_TYPE_BUTTONS);
    EXPECT_EQ(AppSettings::RANGE_BUTTON_WIDTH, 138);
    EXPECT_EQ(AppSettings::TYPE_BUTTON_WIDTH, 172);
    EXPECT_FALSE(AppSettings::RANGE_BUTTON_AUTO_WIDTH);
    EXPECT_FALSE(AppSettings::TYPE_BUTTON_AUTO_WIDTH);
}

// What a topic's ranges leave in the settings: the title with its first "%"
// filled in, the font size and the button's number, which the three-number
// generator reads as the top of its range (0 would make every task "1 + 0").
TEST(AppSettingsOptionBar, SimpleIntRangesDefineNumberedButtons)
{
    SettingsGuard guard;
    AppSettings::initTaskTypesAndRanges();
    const struct {
        const char* title;
        int value;
        const char* expectedTitle;
    } rows[] = {
        {"1 ... %", 10, "1 ... 10"}, {"% to %", 15, "15 to %"}, {"up to %", 20, "up to 20"},
        {"no sign", 70, "no sign"},  {"%", 100, "100"},         {"% %", 6, "6 %"},
    };
    int n = 0;
    for (const auto& row : rows) {
        AppSettings::addSimpleIntRange(row.title, 45, row.value);
        ++n;
        EXPECT_EQ(AppSettings::NUMBER_OF_RANGES, n);
        EXPECT_TRUE(*AppSettings::useRange(n));
        EXPECT_EQ(*AppSettings::rangeTitle(n), row.expectedTitle);
        EXPECT_EQ(*AppSettings::rangeFontSize(n), 45);
        EXPECT_EQ(*AppSettings::rangeIntValue(n), row.value);
    }
    EXPECT_FALSE(AppSettings::HIDE_TASK_RANGE_BUTTONS);
    EXPECT_TRUE(AppSettings::RENDER_SIMPLE_RANGES);

    // A seventh addition defines nothing but is still counted.
    AppSettings::addSimpleIntRange("x %", 30, 999);
    EXPECT_EQ(AppSettings::NUMBER_OF_RANGES, 7);
    EXPECT_EQ(*AppSettings::rangeIntValue(6), 6);
    EXPECT_EQ(*AppSettings::rangeTitle(6), "6 %");
}

TEST(AppSettingsOptionBar, DecimalRangesAndTaskTypesKeepTheirTitles)
{
    SettingsGuard guard;
    AppSettings::initTaskTypesAndRanges();
    // A decimal range keeps its title as given and leaves the integer value at 0.
    AppSettings::addDecimalRange("0,5 %", 40);
    EXPECT_EQ(*AppSettings::rangeTitle(1), "0,5 %");
    EXPECT_EQ(*AppSettings::rangeIntValue(1), 0);

    // Five additions count to 5 with only four slots. Slot 4 holds a title, and
    // RENDER_SIMPLE_TYPES is set.
    for (int i = 0; i < 5; ++i)
        AppSettings::addSimpleTaskType("? + 2", 35);
    EXPECT_EQ(AppSettings::NUMBER_OF_TASK_TYPES, 5);
    EXPECT_TRUE(*AppSettings::useTaskType(4));
    EXPECT_EQ(*AppSettings::taskTypeTitle(4), "? + 2");
    EXPECT_FALSE(AppSettings::HIDE_TASK_TYPE_BUTTONS);
    EXPECT_TRUE(AppSettings::RENDER_SIMPLE_TYPES);
}

TEST(AppSettingsOptionBar, SetRangesTaskTypesAndSizes)
{
    SettingsGuard guard;
    AppSettings::initTaskTypesAndRanges();
    // The count is the number of true arguments, 2 here. Ranges set this way do not turn on
    // RENDER_SIMPLE_RANGES.
    AppSettings::setRanges(true, false, true);
    EXPECT_EQ(AppSettings::NUMBER_OF_RANGES, 2);
    EXPECT_TRUE(*AppSettings::useRange(1));
    EXPECT_FALSE(*AppSettings::useRange(2));
    EXPECT_TRUE(*AppSettings::useRange(3));
    EXPECT_FALSE(AppSettings::HIDE_TASK_RANGE_BUTTONS);
    EXPECT_FALSE(AppSettings::RENDER_SIMPLE_RANGES);

    AppSettings::setTaskTypes(false, true, true, true);
    EXPECT_EQ(AppSettings::NUMBER_OF_TASK_TYPES, 3);
    EXPECT_FALSE(AppSettings::HIDE_TASK_TYPE_BUTTONS);

    // A size of 0 falls back to the default 138. setTypeButtonSize with no argument gives 172.
    AppSettings::setRangeButtonSize(0);
    EXPECT_EQ(AppSettings::RANGE_BUTTON_WIDTH, 138);
    AppSettings::setRangeButtonSize(180);
    EXPECT_EQ(AppSettings::RANGE_BUTTON_WIDTH, 180);
    AppSettings::setTypeButtonSize();
    EXPECT_EQ(AppSettings::TYPE_BUTTON_WIDTH, 172);
}

TEST(AppSettingsPlayModes, EachSwitchLeavesExactlyOneFlag)
{
    SettingsGuard guard;
    // Each row pairs a switch with the address of the flag it should set. Flags are compared by
    // address, so exactly one flag must read true after each call.
    struct Row {
        void (*enable)();
        const bool* flag;
        bool globalBackground;
    };
    const Row rows[] = {
        {AppSettings::enableDragAndDrop, &AppSettings::USE_DRAG_N_DROP, true},
        {AppSettings::enableTrainer, &AppSettings::USE_MATH_TRAINER, true},
        {AppSettings::enableFendrix, &AppSettings::USE_FENDRIX, false},
        {AppSettings::enableGravityShot, &AppSettings::USE_MATH_GRAVITY, true},
        {AppSettings::enableTrickShot, &AppSettings::USE_MATH_TRICK_SHOT, true},
        {AppSettings::enableAirShot, &AppSettings::USE_MATH_AIR_SHOT, true},
        {AppSettings::enableMathAttack, &AppSettings::USE_MATH_ATTACK, true},
    };
    for (const Row& row : rows) {
        row.enable();
        for (const Row& other : rows)
            EXPECT_EQ(*other.flag, other.flag == row.flag);
        // Fendrix is the only mode that turns off the global background.
        EXPECT_EQ(AppSettings::USE_GLOBAL_BACKGROUND, row.globalBackground);
    }
}

TEST(AppSettingsColors, DerivationClampsEachChannel)
{
    const struct {
        uint32_t source;
        double mult, offset;
        uint32_t expected;
    } rows[] = {
        {0x069BCD, 1.0, 0, 0x069BCD},   // defaults keep the source colour
        {0x069BCD, 0.5, 0, 0x034D66},   // halves, truncated toward zero
        {0x069BCD, 1.0, 100, 0x6AFFFF}, // offsets above 255 clamp to 255
        {0x069BCD, 1.0, -10, 0x0091C3}, // below 0 clamps to 0
        {0x069BCD, -1.0, 0, 0x000000},  // a negative multiplier gives 0
        {0x069BCD, std::nan(""), 0, 0x000000},
    };
    for (const auto& r : rows)
        EXPECT_EQ(AppSettings::deriveColor(r.source, r.mult, r.mult, r.mult, r.offset, r.offset, r.offset), r.expected)
            << std::hex << r.source << " x" << r.mult << " +" << r.offset;

    SettingsGuard guard;
    AppSettings::setBackgroundAndMainButtonColors(0x101010, 0x204060, 0x800000);
    // The down colour is derived from the second argument: 0x204060 halved per channel is
    // 0x102030.
    AppSettings::setAuxiliaryButtonDownColor(0.5, 0.5, 0.5);
    EXPECT_EQ(AppSettings::DESIGN_AUXILIARY_BUTTON_DOWN_COLOR, 0x102030u);
    // The auxiliary colour is derived from the first argument, 0x101010. Red is 0x10 + 300,
    // clamped to 0xFF. Green stays 0x10. Blue is 0x10 - 20, clamped to 0.
    AppSettings::setAuxiliaryButtonColor(1, 1, 1, 300, 0, -20);
    EXPECT_EQ(AppSettings::DESIGN_AUXILIARY_BUTTON_COLOR, 0xFF1000u);
    EXPECT_EQ(AppSettings::DESIGN_SPLIT_BUTTON_BORDER_COLOR, 0x204060u);
    EXPECT_EQ(AppSettings::DESIGN_BUTTON_TEXT_COLOR, 0x101010u);
}
