/*
 * Snapshots a fixed set of AppSettings statics when a guard is made and writes them back when it
 * is destroyed, so a test can change them freely within the guard's scope. save() and restore()
 * walk the same sources in the same order: the numbered range and task-type settings through
 * AppSettings' accessors, four plain integers by name, and three lists of pointers to flags, sizes
 * and colours. The copies live only in the guard, so each guard restores the values seen at its
 * own construction, and with nested guards the inner one restores first.
 */
#pragma once

#include "shell/AppSettings.h"

#include <array>
#include <string>

// Restores, at the end of a test, the settings that the option-bar and
// play-mode routines change, so that tests run in one process stay
// independent of each other.
class SettingsGuard {
public:
    // The snapshot is taken here, so a change made before the guard exists is kept after it ends.
    SettingsGuard() { save(); }
    ~SettingsGuard() { restore(); }

private:
    // Slot n-1 of each array holds setting n: six range buttons and four task-type buttons, the
    // counts that save() and restore() loop over.
    struct Numbered {
        std::array<bool, 6> useRange;
        std::array<std::string, 6> rangeTitle;
        std::array<double, 6> rangeFontSize;
        std::array<int, 6> rangeIntValue;
        std::array<bool, 4> useType;
        std::array<std::string, 4> typeTitle;
        std::array<double, 4> typeFontSize;
    } mNumbered{};
    // NUMBER_OF_RANGES, NUMBER_OF_TASK_TYPES, ACTIVE_GAME_TYPE and GAME_MODE, saved and restored
    // by name.
    int mRanges = 0, mTypes = 0, mGameType = 0, mGameMode = 0;
    // Each array's length must equal the size of its matching pointer list (18, 10 and 12), since
    // save() and restore() index both with the same i up to the list's size.
    bool mFlags[18] = {};
    double mSizes[10] = {};
    uint32_t mColors[12] = {};

    // Pointers to static settings. Adding one here needs the matching array to grow, and the order
    // here decides which slot of mFlags it uses.
    static std::array<bool*, 18> flags()
    {
        using S = AppSettings;
        return {&S::RENDER_SIMPLE_RANGES,
                &S::RENDER_SIMPLE_TYPES,
                &S::HIDE_TASK_RANGE_BUTTONS,
                &S::HIDE_TASK_TYPE_BUTTONS,
                &S::RANGE_BUTTON_AUTO_WIDTH,
                &S::TYPE_BUTTON_AUTO_WIDTH,
                &S::USE_FENDRIX,
                &S::USE_MATH_TRAINER,
                &S::USE_MATH_GRAVITY,
                &S::USE_MATH_TRICK_SHOT,
                &S::USE_MATH_ATTACK,
                &S::USE_MATH_AIR_SHOT,
                &S::USE_DRAG_N_DROP,
                &S::USE_GLOBAL_BACKGROUND,
                &S::SHOW_MATH_LOCALIZATION_ON_INFO_VIEW,
                &S::SHOW_DIVISION_MATH_LOCALIZATION,
                &S::SHOW_DECIMAL_LOCALIZATION_ON_INFO_VIEW,
                &S::ENABLE_SCREEN_SHOTS};
    }
    static std::array<double*, 10> sizes()
    {
        using S = AppSettings;
        return {&S::RANGE_BUTTON_X_GAP,      &S::RANGE_BUTTON_WIDTH,
                &S::RANGE_BUTTON_HEIGHT,     &S::RANGE_BUTTON_LEFT_RIGHT_PADDING,
                &S::TYPE_BUTTON_X_GAP,       &S::TYPE_BUTTON_WIDTH,
                &S::TYPE_BUTTON_HEIGHT,      &S::TYPE_BUTTON_LEFT_RIGHT_PADDING,
                &S::REDUCED_RENDERING_SCALE, &S::MULTI_APP_BUTTON_MARGIN};
    }
    static std::array<uint32_t*, 12> colors()
    {
        using S = AppSettings;
        return {&S::DESIGN_MAIN_BG_COLOR,          &S::DESIGN_BUTTON_TEXT_COLOR,
                &S::DESIGN_BUTTON_COLOR,           &S::DESIGN_MULTIAPP_BUTTON_COLOR,
                &S::DESIGN_BUTTON_BORDER_COLOR,    &S::DESIGN_NEW_SLING_COLOR,
                &S::DESIGN_SPLIT_BUTTON_COLOR,     &S::DESIGN_SPLIT_BUTTON_BORDER_COLOR,
                &S::DESIGN_BUTTON_DOWN_COLOR,      &S::DESIGN_BUTTON_DOWN_BORDER_COLOR,
                &S::DESIGN_AUXILIARY_BUTTON_COLOR, &S::DESIGN_AUXILIARY_BUTTON_DOWN_COLOR};
    }

    // The numbered accessors are 1-based, hence n counts from 1 and the copy goes to index n - 1.
    void save()
    {
        for (int n = 1; n <= 6; ++n) {
            mNumbered.useRange[n - 1] = *AppSettings::useRange(n);
            mNumbered.rangeTitle[n - 1] = *AppSettings::rangeTitle(n);
            mNumbered.rangeFontSize[n - 1] = *AppSettings::rangeFontSize(n);
            mNumbered.rangeIntValue[n - 1] = *AppSettings::rangeIntValue(n);
        }
        for (int n = 1; n <= 4; ++n) {
            mNumbered.useType[n - 1] = *AppSettings::useTaskType(n);
            mNumbered.typeTitle[n - 1] = *AppSettings::taskTypeTitle(n);
            mNumbered.typeFontSize[n - 1] = *AppSettings::taskTypeFontSize(n);
        }
        mRanges = AppSettings::NUMBER_OF_RANGES;
        mTypes = AppSettings::NUMBER_OF_TASK_TYPES;
        mGameType = AppSettings::ACTIVE_GAME_TYPE;
        mGameMode = AppSettings::GAME_MODE;
        // flags() is rebuilt on each call but lists the same addresses in the same order, so
        // mFlags[i] always pairs with one setting.
        for (std::size_t i = 0; i < flags().size(); ++i)
            mFlags[i] = *flags()[i];
        for (std::size_t i = 0; i < sizes().size(); ++i)
            mSizes[i] = *sizes()[i];
        for (std::size_t i = 0; i < colors().size(); ++i)
            mColors[i] = *colors()[i];
    }

    // Writes each value back through the same accessor or pointer it was read from, in the order
    // save() used.
    void restore()
    {
        for (int n = 1; n <= 6; ++n) {
            *AppSettings::useRange(n) = mNumbered.useRange[n - 1];
            *AppSettings::rangeTitle(n) = mNumbered.rangeTitle[n - 1];
            *AppSettings::rangeFontSize(n) = mNumbered.rangeFontSize[n - 1];
            *AppSettings::rangeIntValue(n) = mNumbered.rangeIntValue[n - 1];
        }
        for (int n = 1; n <= 4; ++n) {
            *AppSettings::useTaskType(n) = mNumbered.useType[n - 1];
            *AppSettings::taskTypeTitle(n) = mNumbered.typeTitle[n - 1];
            *AppSettings::taskTypeFontSize(n) = mNumbered.typeFontSize[n - 1];
        }
        AppSettings::NUMBER_OF_RANGES = mRanges;
        AppSettings::NUMBER_OF_TASK_TYPES = mTypes;
        AppSettings::ACTIVE_GAME_TYPE = mGameType;
        AppSettings::GAME_MODE = mGameMode;
        for (std::size_t i = 0; i < flags().size(); ++i)
            *flags()[i] = mFlags[i];
        for (std::size_t i = 0; i < sizes().size(); ++i)
            *sizes()[i] = mSizes[i];
        for (std::size_t i = 0; i < colors().size(); ++i)
            *colors()[i] = mColors[i];
    }
};
