/*
 * Checks AppSettings' static defaults before any product configuration runs. The test only reads
 * values, so it uses no settings guard. The defaults are one play mode and six ranges and four
 * task types, all enabled, untitled and without a font size.
 */
#include "shell/AppSettings.h"

#include "SettingsGuard.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(AppSettingsDefaults, OnePlayModeAndAnUntitledOptionBar)
{
    EXPECT_TRUE(AppSettings::USE_FENDRIX);
    for (bool other : {AppSettings::USE_MATH_TRAINER, AppSettings::USE_MATH_GRAVITY, AppSettings::USE_MATH_TRICK_SHOT,
                       AppSettings::USE_MATH_ATTACK, AppSettings::USE_MATH_AIR_SHOT, AppSettings::USE_DRAG_N_DROP})
        EXPECT_FALSE(other);
    EXPECT_TRUE(AppSettings::USE_GLOBAL_BACKGROUND);

    // All six ranges and four task types start enabled, with empty titles, NaN font sizes and an
    // integer value of 0. No simple rendering is turned on.
    EXPECT_EQ(AppSettings::NUMBER_OF_RANGES, 6);
    EXPECT_EQ(AppSettings::NUMBER_OF_TASK_TYPES, 4);
    for (int n = 1; n <= 6; ++n) {
        EXPECT_TRUE(*AppSettings::useRange(n));
        EXPECT_TRUE(AppSettings::rangeTitle(n)->empty());
        EXPECT_TRUE(std::isnan(*AppSettings::rangeFontSize(n)));
        EXPECT_EQ(*AppSettings::rangeIntValue(n), 0);
    }
    for (int n = 1; n <= 4; ++n)
        EXPECT_TRUE(std::isnan(*AppSettings::taskTypeFontSize(n)));
    // Outside 1..6 for ranges and 1..4 for task types, the accessors return null rather than a
    // pointer.
    EXPECT_EQ(AppSettings::useRange(0), nullptr);
    EXPECT_EQ(AppSettings::useRange(7), nullptr);
    EXPECT_EQ(AppSettings::useTaskType(5), nullptr);
    EXPECT_FALSE(AppSettings::RENDER_SIMPLE_RANGES);
    EXPECT_FALSE(AppSettings::RENDER_SIMPLE_TYPES);
    EXPECT_EQ(AppSettings::RANGE_BUTTON_WIDTH, 180);
    EXPECT_EQ(AppSettings::TYPE_BUTTON_WIDTH, 180);
    EXPECT_TRUE(AppSettings::TYPE_BUTTON_AUTO_WIDTH);

    EXPECT_EQ(AppSettings::DRAG_N_DROP_LANGUAGE, AppSettings::ENGLISH_LANGUAGE);
    EXPECT_EQ(AppSettings::SHARED_OBJECT_NAME + AppSettings::UNIQUE_SHARED_OBJECT_SUFFIX, "appData");
    EXPECT_EQ(AppSettings::CONFIG21_SHARED_OBJECT_NAME, "appData21");
    // The default of 35 is what AppConfig::config() changes to 32 in AppConfigTest.
    EXPECT_EQ(AppSettings::NUMBER_OF_STARS_TO_UNLOCK_STAR_BUTTON, 35);
    EXPECT_EQ(AppSettings::DESIGN_RAM_BORDER_THICKNESS, 2);
    EXPECT_EQ(AppSettings::DESIGN_ERROR_AND_WARNING_COLOR, 0xC43034u);
    EXPECT_EQ(AppSettings::COMPRESS_METHOD, "zlib");
}
