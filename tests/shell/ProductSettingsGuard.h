/*
 * Snapshots the AppSettings values that the product configuration writes and puts them back when
 * the guard is destroyed. Each Saved keeps the address of one static setting and a copy of its
 * value from construction, and restore assigns the copy back. A SettingsGuard member covers the
 * option-bar and play-mode settings alongside this guard's own groups.
 */
#pragma once

#include "shell/AppSettings.h"

#include "SettingsGuard.h"

#include <memory>
#include <optional>
#include <string>

// Restores, at the end of a test, every setting that the product
// configuration writes (on top of the option-bar and play-mode settings of
// SettingsGuard), so that the template's defaults hold again for the next
// test in the same process.
class ProductSettingsGuard {
public:
    ProductSettingsGuard() = default;
    // The body restores this guard's settings before its members are destroyed.
    // mOptionBarAndPlayModes is declared first, so it is destroyed last.
    ~ProductSettingsGuard() { restore(); }

private:
    using S = AppSettings;

    // The value is copied at construction, so a later change is undone only if the guard existed
    // before it. For a shared_ptr, the copy holds the same object, so restore brings back that
    // pointer and not the object's contents.
    template <class T>
    struct Saved {
        T* setting;
        T value;
        explicit Saved(T& s) : setting(&s), value(s) {}
        void restore() const { *setting = value; }
    };

    void restore()
    {
        for (const auto& b : mBools)
            b.restore();
        for (const auto& b : mDebugAids)
            b.restore();
        for (const auto& c : mColors)
            c.restore();
        for (const auto& i : mInts)
            i.restore();
        mThickness.restore();
        mSuffix.restore();
        mBackground.restore();
        mMainTransform.restore();
        mSkyTransform.restore();
    }

    SettingsGuard mOptionBarAndPlayModes;
    // Saved has no default constructor, so each array bound must equal its number of initializers
    // or the guard does not compile.
    Saved<bool> mBools[15]{
        Saved<bool>(S::IS_IOS),
        Saved<bool>(S::WITH_SELECTION_BUTTON_FOR_TRAINER),
        Saved<bool>(S::WITH_SELECTION_BUTTON_FOR_FENDRIX),
        Saved<bool>(S::WITH_SELECTION_BUTTON_FOR_GRAVITY),
        Saved<bool>(S::WITH_SELECTION_BUTTON_FOR_TRICK_SHOT),
        Saved<bool>(S::WITH_SELECTION_BUTTON_FOR_AIR_SHOT),
        Saved<bool>(S::WITH_SELECTION_BUTTON_FOR_MATH_ATTACK),
        Saved<bool>(S::DESIGN_USE_CUTOM_BITMAP_BACKGROUND),
        Saved<bool>(S::DESIGN_ENABLE_COLOR_TRANSFORM_OF_MAIN_VIEW_BUTTONS),
        Saved<bool>(S::DESIGN_ENABLE_COLOR_TRANSFORM_OF_SKY_BG),
        Saved<bool>(S::DESIGN_AUXILIARY_BUTTON_ENABLE_CUSTOM_BORDER_COLOR),
        Saved<bool>(S::DESIGN_MULTIAPP_BUTTON_USE_REGULAR_BUTTON_BORDER_SETTINGS),
        Saved<bool>(S::DESIGN_REVERT_BACK_BUTTON_COLORS_IN_NOTEPAD),
        Saved<bool>(S::DESIGN_INFO_VIEW_USE_BUTTON_BORDER),
        Saved<bool>(S::DESIGN_ENABLE_MAIN_VIEW_BUTTONS_BG),
    };
    Saved<bool> mDebugAids[4]{
        Saved<bool>(S::INCREMENT_PROGRESS_ON_RETURN_TO_MAIN),
        Saved<bool>(S::GENERATE_RANDOM_PROGRESS),
        Saved<bool>(S::BUNDLE_MODE),
        Saved<bool>(S::USE_MULTI_BOARD_INPUT),
    };
    Saved<uint32_t> mColors[7]{
        Saved<uint32_t>(S::DESIGN_AUXILIARY_BUTTON_TEXT_COLOR),
        Saved<uint32_t>(S::DESIGN_AUXILIARY_BUTTON_CUSTOM_BORDER_COLOR),
        Saved<uint32_t>(S::DESIGN_INFO_VIEW_COPYRIGHT_TEXT_COLOR),
        Saved<uint32_t>(S::DESIGN_RAM_PAINT_COLOR),
        Saved<uint32_t>(S::DESIGN_ENABLE_MAIN_VIEW_BUTTONS_BG_COLOR),
        Saved<uint32_t>(S::DESIGN_SIDE_BUTTON_BORDER),
        Saved<uint32_t>(S::DESIGN_SIDE_BUTTON_ACTIVE_BORDER),
    };
    Saved<int> mInts[2]{
        Saved<int>(S::NUMBER_OF_STARS_TO_UNLOCK_STAR_BUTTON),
        Saved<int>(S::GAME_STORAGE_SUFFIX),
    };
    // The single settings of their types are kept as separate members, and restore writes each one
    // back after the arrays.
    Saved<double> mThickness{S::DESIGN_INFO_VIEW_BORDER_THICKNESS};
    Saved<std::string> mSuffix{S::UNIQUE_SHARED_OBJECT_SUFFIX};
    Saved<std::shared_ptr<Bitmap>> mBackground{S::DESIGN_CUSTOM_BITMAP_BACKGROUND};
    Saved<std::optional<ColorTransform>> mMainTransform{S::DEISGN_MAIN_VIEW_COLOR_TRANSFORM};
    Saved<std::optional<ColorTransform>> mSkyTransform{S::DEISGN_SKY_BG_COLOR_TRANSFORM};
};
