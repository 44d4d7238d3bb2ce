/*
 * Central store for the shell's static settings: fixed tables map 1-based numbers to the numbered
 * static members, helpers build the option bar of ranges and task types, switch between play
 * modes, derive design colours and load the recognizer worker. Range and task-type helpers append
 * at "count + 1", so initTaskTypesAndRanges() must run before a sequence of addDecimalRange(),
 * addSimpleIntRange() or addSimpleTaskType() calls. Several setters copy colours at the moment
 * they are called: setBackgroundAndMainButtonColors() overwrites many dependent colours, and
 * enableMultiAppBundle() and the auxiliary colour setters read the button colours as they stand,
 * so later writes to those sources do not reach them.
 */
#include "shell/AppSettings.h"

#include "platform/Logger.h"
#include "platform/WorkerDomain.h"
#include "shell/Main.h"

#include <array>
#include <cmath>

namespace {

// Maps a 1-based number to the matching pointer, or nullptr when n lies outside 1..N. For a
// six-entry table, n = 3 gives settings[2], and n = 0 or n = 7 gives nullptr, so callers must test
// the result before dereferencing it.
template <class T, std::size_t N>
T* numbered(const std::array<T*, N>& settings, int n)
{
    return n >= 1 && n <= static_cast<int>(N) ? settings[static_cast<std::size_t>(n - 1)] : nullptr;
}

// The position in each table defines the number: entry k - 1 points at the member numbered k, so
// reordering an initialiser renumbers the buttons it feeds.
const std::array<bool*, 6> kUseRange{&AppSettings::USE_RANGE_1, &AppSettings::USE_RANGE_2, &AppSettings::USE_RANGE_3,
                                     &AppSettings::USE_RANGE_4, &AppSettings::USE_RANGE_5, &AppSettings::USE_RANGE_6};
const std::array<std::string*, 6> kRangeTitle{&AppSettings::RANGE_1_TITLE, &AppSettings::RANGE_2_TITLE,
                                              &AppSettings::RANGE_3_TITLE, &AppSettings::RANGE_4_TITLE,
                                              &AppSettings::RANGE_5_TITLE, &AppSettings::RANGE_6_TITLE};
const std::array<double*, 6> kRangeFontSize{&AppSettings::RANGE_1_FONT_SIZE, &AppSettings::RANGE_2_FONT_SIZE,
                                            &AppSettings::RANGE_3_FONT_SIZE, &AppSettings::RANGE_4_FONT_SIZE,
                                            &AppSettings::RANGE_5_FONT_SIZE, &AppSettings::RANGE_6_FONT_SIZE};
const std::array<int*, 6> kRangeIntValue{&AppSettings::RANGE_1_INT_VALUE, &AppSettings::RANGE_2_INT_VALUE,
                                         &AppSettings::RANGE_3_INT_VALUE, &AppSettings::RANGE_4_INT_VALUE,
                                         &AppSettings::RANGE_5_INT_VALUE, &AppSettings::RANGE_6_INT_VALUE};
const std::array<bool*, 4> kUseTaskType{&AppSettings::USE_TASK_TYPE_1, &AppSettings::USE_TASK_TYPE_2,
                                        &AppSettings::USE_TASK_TYPE_3, &AppSettings::USE_TASK_TYPE_4};
const std::array<std::string*, 4> kTaskTypeTitle{&AppSettings::TYPE_1_TITLE, &AppSettings::TYPE_2_TITLE,
                                                 &AppSettings::TYPE_3_TITLE, &AppSettings::TYPE_4_TITLE};
const std::array<double*, 4> kTaskTypeFontSize{&AppSettings::TYPE_1_FONT_SIZE, &AppSettings::TYPE_2_FONT_SIZE,
                                               &AppSettings::TYPE_3_FONT_SIZE, &AppSettings::TYPE_4_FONT_SIZE};

// Sub-application n's button settings, index n - 1 (sub-application 1 has no enabled flag).
const std::array<bool*, 21> kAppEnabled{nullptr,
                                        &AppSettings::APP2_ENABLED,
                                        &AppSettings::APP3_ENABLED,
                                        &AppSettings::APP4_ENABLED,
                                        &AppSettings::APP5_ENABLED,
                                        &AppSettings::APP6_ENABLED,
                                        &AppSettings::APP7_ENABLED,
                                        &AppSettings::APP8_ENABLED,
                                        &AppSettings::APP9_ENABLED,
                                        &AppSettings::APP10_ENABLED,
                                        &AppSettings::APP11_ENABLED,
                                        &AppSettings::APP12_ENABLED,
                                        &AppSettings::APP13_ENABLED,
                                        &AppSettings::APP14_ENABLED,
                                        &AppSettings::APP15_ENABLED,
                                        &AppSettings::APP16_ENABLED,
                                        &AppSettings::APP17_ENABLED,
                                        &AppSettings::APP18_ENABLED,
                                        &AppSettings::APP19_ENABLED,
                                        &AppSettings::APP20_ENABLED,
                                        &AppSettings::APP21_ENABLED};
// Unlike kAppEnabled, every entry from sub-application 1 to 21 is filled, so any n in range yields
// a usable pointer.
const std::array<std::string*, 21> kAppTitle{
    &AppSettings::APP1_BUTTON_TITLE,  &AppSettings::APP2_BUTTON_TITLE,  &AppSettings::APP3_BUTTON_TITLE,
    &AppSettings::APP4_BUTTON_TITLE,  &AppSettings::APP5_BUTTON_TITLE,  &AppSettings::APP6_BUTTON_TITLE,
    &AppSettings::APP7_BUTTON_TITLE,  &AppSettings::APP8_BUTTON_TITLE,  &AppSettings::APP9_BUTTON_TITLE,
    &AppSettings::APP10_BUTTON_TITLE, &AppSettings::APP11_BUTTON_TITLE, &AppSettings::APP12_BUTTON_TITLE,
    &AppSettings::APP13_BUTTON_TITLE, &AppSettings::APP14_BUTTON_TITLE, &AppSettings::APP15_BUTTON_TITLE,
    &AppSettings::APP16_BUTTON_TITLE, &AppSettings::APP17_BUTTON_TITLE, &AppSettings::APP18_BUTTON_TITLE,
    &AppSettings::APP19_BUTTON_TITLE, &AppSettings::APP20_BUTTON_TITLE, &AppSettings::APP21_BUTTON_TITLE};
const std::array<double*, 21> kAppFontSize{
    &AppSettings::APP1_BUTTON_FONT_SIZE,  &AppSettings::APP2_BUTTON_FONT_SIZE,  &AppSettings::APP3_BUTTON_FONT_SIZE,
    &AppSettings::APP4_BUTTON_FONT_SIZE,  &AppSettings::APP5_BUTTON_FONT_SIZE,  &AppSettings::APP6_BUTTON_FONT_SIZE,
    &AppSettings::APP7_BUTTON_FONT_SIZE,  &AppSettings::APP8_BUTTON_FONT_SIZE,  &AppSettings::APP9_BUTTON_FONT_SIZE,
    &AppSettings::APP10_BUTTON_FONT_SIZE, &AppSettings::APP11_BUTTON_FONT_SIZE, &AppSettings::APP12_BUTTON_FONT_SIZE,
    &AppSettings::APP13_BUTTON_FONT_SIZE, &AppSettings::APP14_BUTTON_FONT_SIZE, &AppSettings::APP15_BUTTON_FONT_SIZE,
    &AppSettings::APP16_BUTTON_FONT_SIZE, &AppSettings::APP17_BUTTON_FONT_SIZE, &AppSettings::APP18_BUTTON_FONT_SIZE,
    &AppSettings::APP19_BUTTON_FONT_SIZE, &AppSettings::APP20_BUTTON_FONT_SIZE, &AppSettings::APP21_BUTTON_FONT_SIZE};
const std::array<double*, 21> kAppFontLeading{
    &AppSettings::APP1_BUTTON_FONT_LEADING,  &AppSettings::APP2_BUTTON_FONT_LEADING,
    &AppSettings::APP3_BUTTON_FONT_LEADING,  &AppSettings::APP4_BUTTON_FONT_LEADING,
    &AppSettings::APP5_BUTTON_FONT_LEADING,  &AppSettings::APP6_BUTTON_FONT_LEADING,
    &AppSettings::APP7_BUTTON_FONT_LEADING,  &AppSettings::APP8_BUTTON_FONT_LEADING,
    &AppSettings::APP9_BUTTON_FONT_LEADING,  &AppSettings::APP10_BUTTON_FONT_LEADING,
    &AppSettings::APP11_BUTTON_FONT_LEADING, &AppSettings::APP12_BUTTON_FONT_LEADING,
    &AppSettings::APP13_BUTTON_FONT_LEADING, &AppSettings::APP14_BUTTON_FONT_LEADING,
    &AppSettings::APP15_BUTTON_FONT_LEADING, &AppSettings::APP16_BUTTON_FONT_LEADING,
    &AppSettings::APP17_BUTTON_FONT_LEADING, &AppSettings::APP18_BUTTON_FONT_LEADING,
    &AppSettings::APP19_BUTTON_FONT_LEADING, &AppSettings::APP20_BUTTON_FONT_LEADING,
    &AppSettings::APP21_BUTTON_FONT_LEADING};
const std::array<double*, 21> kAppTitleXAdjustment{
    &AppSettings::APP1_BUTTON_TITLE_X_ADJUSTMENT,  &AppSettings::APP2_BUTTON_TITLE_X_ADJUSTMENT,
    &AppSettings::APP3_BUTTON_TITLE_X_ADJUSTMENT,  &AppSettings::APP4_BUTTON_TITLE_X_ADJUSTMENT,
    &AppSettings::APP5_BUTTON_TITLE_X_ADJUSTMENT,  &AppSettings::APP6_BUTTON_TITLE_X_ADJUSTMENT,
    &AppSettings::APP7_BUTTON_TITLE_X_ADJUSTMENT,  &AppSettings::APP8_BUTTON_TITLE_X_ADJUSTMENT,
    &AppSettings::APP9_BUTTON_TITLE_X_ADJUSTMENT,  &AppSettings::APP10_BUTTON_TITLE_X_ADJUSTMENT,
    &AppSettings::APP11_BUTTON_TITLE_X_ADJUSTMENT, &AppSettings::APP12_BUTTON_TITLE_X_ADJUSTMENT,
    &AppSettings::APP13_BUTTON_TITLE_X_ADJUSTMENT, &AppSettings::APP14_BUTTON_TITLE_X_ADJUSTMENT,
    &AppSettings::APP15_BUTTON_TITLE_X_ADJUSTMENT, &AppSettings::APP16_BUTTON_TITLE_X_ADJUSTMENT,
    &AppSettings::APP17_BUTTON_TITLE_X_ADJUSTMENT, &AppSettings::APP18_BUTTON_TITLE_X_ADJUSTMENT,
    &AppSettings::APP19_BUTTON_TITLE_X_ADJUSTMENT, &AppSettings::APP20_BUTTON_TITLE_X_ADJUSTMENT,
    &AppSettings::APP21_BUTTON_TITLE_X_ADJUSTMENT};

const std::array<double*, 21> kAppTitleYAdjustment{
    &AppSettings::APP1_BUTTON_TITLE_Y_ADJUSTMENT,  &AppSettings::APP2_BUTTON_TITLE_Y_ADJUSTMENT,
    &AppSettings::APP3_BUTTON_TITLE_Y_ADJUSTMENT,  &AppSettings::APP4_BUTTON_TITLE_Y_ADJUSTMENT,
    &AppSettings::APP5_BUTTON_TITLE_Y_ADJUSTMENT,  &AppSettings::APP6_BUTTON_TITLE_Y_ADJUSTMENT,
    &AppSettings::APP7_BUTTON_TITLE_Y_ADJUSTMENT,  &AppSettings::APP8_BUTTON_TITLE_Y_ADJUSTMENT,
    &AppSettings::APP9_BUTTON_TITLE_Y_ADJUSTMENT,  &AppSettings::APP10_BUTTON_TITLE_Y_ADJUSTMENT,
    &AppSettings::APP11_BUTTON_TITLE_Y_ADJUSTMENT, &AppSettings::APP12_BUTTON_TITLE_Y_ADJUSTMENT,
    &AppSettings::APP13_BUTTON_TITLE_Y_ADJUSTMENT, &AppSettings::APP14_BUTTON_TITLE_Y_ADJUSTMENT,
    &AppSettings::APP15_BUTTON_TITLE_Y_ADJUSTMENT, &AppSettings::APP16_BUTTON_TITLE_Y_ADJUSTMENT,
    &AppSettings::APP17_BUTTON_TITLE_Y_ADJUSTMENT, &AppSettings::APP18_BUTTON_TITLE_Y_ADJUSTMENT,
    &AppSettings::APP19_BUTTON_TITLE_Y_ADJUSTMENT, &AppSettings::APP20_BUTTON_TITLE_Y_ADJUSTMENT,
    &AppSettings::APP21_BUTTON_TITLE_Y_ADJUSTMENT};
// Holds the addresses of the shared_ptr slots rather than copies, so appConfig(n) lets a caller
// install or replace the configuration held in slot n.
const std::array<std::shared_ptr<IAppConfig>*, 21> kAppConfig{
    &AppSettings::mAppConfig1,  &AppSettings::mAppConfig2,  &AppSettings::mAppConfig3,  &AppSettings::mAppConfig4,
    &AppSettings::mAppConfig5,  &AppSettings::mAppConfig6,  &AppSettings::mAppConfig7,  &AppSettings::mAppConfig8,
    &AppSettings::mAppConfig9,  &AppSettings::mAppConfig10, &AppSettings::mAppConfig11, &AppSettings::mAppConfig12,
    &AppSettings::mAppConfig13, &AppSettings::mAppConfig14, &AppSettings::mAppConfig15, &AppSettings::mAppConfig16,
    &AppSettings::mAppConfig17, &AppSettings::mAppConfig18, &AppSettings::mAppConfig19, &AppSettings::mAppConfig20,
    &AppSettings::mAppConfig21};
const std::array<std::string*, 21> kConfigSharedObjectName{
    &AppSettings::CONFIG1_SHARED_OBJECT_NAME,  &AppSettings::CONFIG2_SHARED_OBJECT_NAME,
    &AppSettings::CONFIG3_SHARED_OBJECT_NAME,  &AppSettings::CONFIG4_SHARED_OBJECT_NAME,
    &AppSettings::CONFIG5_SHARED_OBJECT_NAME,  &AppSettings::CONFIG6_SHARED_OBJECT_NAME,
    &AppSettings::CONFIG7_SHARED_OBJECT_NAME,  &AppSettings::CONFIG8_SHARED_OBJECT_NAME,
    &AppSettings::CONFIG9_SHARED_OBJECT_NAME,  &AppSettings::CONFIG10_SHARED_OBJECT_NAME,
    &AppSettings::CONFIG11_SHARED_OBJECT_NAME, &AppSettings::CONFIG12_SHARED_OBJECT_NAME,
    &AppSettings::CONFIG13_SHARED_OBJECT_NAME, &AppSettings::CONFIG14_SHARED_OBJECT_NAME,
    &AppSettings::CONFIG15_SHARED_OBJECT_NAME, &AppSettings::CONFIG16_SHARED_OBJECT_NAME,
    &AppSettings::CONFIG17_SHARED_OBJECT_NAME, &AppSettings::CONFIG18_SHARED_OBJECT_NAME,
    &AppSettings::CONFIG19_SHARED_OBJECT_NAME, &AppSettings::CONFIG20_SHARED_OBJECT_NAME,
    &AppSettings::CONFIG21_SHARED_OBJECT_NAME};

// Sets each of the seven play-mode flags to whether it is the flag passed in, comparing addresses,
// so the chosen mode ends up the only one switched on. A pointer outside this list would switch
// all seven off. The global-background flag is written on every call, including a false.
void setPlayMode(bool* mode, bool globalBackground)
{
    for (bool* flag : {&AppSettings::USE_DRAG_N_DROP, &AppSettings::USE_MATH_TRAINER, &AppSettings::USE_FENDRIX,
                       &AppSettings::USE_MATH_GRAVITY, &AppSettings::USE_MATH_TRICK_SHOT,
                       &AppSettings::USE_MATH_AIR_SHOT, &AppSettings::USE_MATH_ATTACK})
        *flag = flag == mode;
    AppSettings::USE_GLOBAL_BACKGROUND = globalBackground;
}

// The offset is added before multiplying, and the result is clamped to 0..255 and truncated. For
// example, channel 200 with mult 0.5 and offset -10 gives (200 - 10) * 0.5 = 95, while 241 with
// mult 1.25 and offset -6 gives 293.75, clamped to 255. NaN from odd inputs becomes 0.
uint32_t deriveChannel(uint32_t channel, double mult, double offset)
{
    const double v = (static_cast<double>(channel) + offset) * mult;
    if (std::isnan(v) || v < 0)
        return 0;
    if (v > 255)
        return 255;
    return static_cast<uint32_t>(v);
}

// Two thirds of each channel, as the side-bar borders darken the button colours.
uint32_t darken(uint32_t color)
{
    // Integer arithmetic truncates each channel. For example, 0x628F4A gives 98 → 65, 143 → 95 and
    // 74 → 49, so the result is 0x415F31. Any byte above the low 24 bits is dropped.
    return (((color >> 16) & 0xFF) * 2 / 3) << 16 | (((color >> 8) & 0xFF) * 2 / 3) << 8 | (color & 0xFF) * 2 / 3;
}

// Defines option button NUMBER_OF_RANGES + 1 (when there is room) and counts the addition.
void addRange(const std::string& title, double fontSize, const int* intValue)
{
    // Adding a range makes the range row visible and switches it to simple rendering, whatever the
    // earlier state was.
    AppSettings::HIDE_TASK_RANGE_BUTTONS = false;
    AppSettings::RENDER_SIMPLE_RANGES = true;
    const int n = AppSettings::NUMBER_OF_RANGES + 1;
    if (bool* use = AppSettings::useRange(n)) {
        *use = true;
        *AppSettings::rangeTitle(n) = title;
        *AppSettings::rangeFontSize(n) = fontSize;
        // Decimal ranges pass nullptr, so their title is stored verbatim and the button's int
        // value keeps whatever it held before.
        if (intValue) {
            std::string& stored = *AppSettings::rangeTitle(n);
            // Only the first '%' of the stored title is replaced. For example, "up to %" with 10
            // becomes "up to 10", and a title without '%' is left as it is.
            if (const auto pos = stored.find('%'); pos != std::string::npos)
                stored.replace(pos, 1, std::to_string(*intValue));
            // The three-number generator reads the button's number from here.
            *AppSettings::rangeIntValue(n) = *intValue;
        }
    }
    ++AppSettings::NUMBER_OF_RANGES;
}

} // namespace

// Each accessor returns a pointer into the static member numbered n, or nullptr when n is out of
// range (1..6 for ranges, 1..4 for task types).
bool* AppSettings::useRange(int n)
{
    return numbered(kUseRange, n);
}
std::string* AppSettings::rangeTitle(int n)
{
    return numbered(kRangeTitle, n);
}
double* AppSettings::rangeFontSize(int n)
{
    return numbered(kRangeFontSize, n);
}
int* AppSettings::rangeIntValue(int n)
{
    return numbered(kRangeIntValue, n);
}
bool* AppSettings::useTaskType(int n)
{
    return numbered(kUseTaskType, n);
}
std::string* AppSettings::taskTypeTitle(int n)
{
    return numbered(kTaskTypeTitle, n);
}
double* AppSettings::taskTypeFontSize(int n)
{
    return numbered(kTaskTypeFontSize, n);
}

// Sub-application 1 counts as enabled without a flag. Numbers outside 1..21 give false, because
// numbered() returns nullptr there.
bool AppSettings::appEnabled(int n)
{
    if (n == 1)
        return true;
    const bool* enabled = numbered(kAppEnabled, n);
    return enabled && *enabled;
}
// The caller gets the slot itself, so it can assign through it. It is nullptr for n outside 1..21.
std::shared_ptr<IAppConfig>* AppSettings::appConfig(int n)
{
    return numbered(kAppConfig, n);
}
std::string* AppSettings::configSharedObjectName(int n)
{
    return numbered(kConfigSharedObjectName, n);
}
std::string* AppSettings::appButtonTitle(int n)
{
    return numbered(kAppTitle, n);
}
double* AppSettings::appButtonFontSize(int n)
{
    return numbered(kAppFontSize, n);
}
double* AppSettings::appButtonFontLeading(int n)
{
    return numbered(kAppFontLeading, n);
}
double* AppSettings::appButtonTitleXAdjustment(int n)
{
    return numbered(kAppTitleXAdjustment, n);
}
double* AppSettings::appButtonTitleYAdjustment(int n)
{
    return numbered(kAppTitleYAdjustment, n);
}

// Each enable call makes its mode exclusive through setPlayMode. Only Fendrix turns the global
// background off, and the others turn it on.
void AppSettings::enableDragAndDrop()
{
    setPlayMode(&USE_DRAG_N_DROP, true);
}
void AppSettings::enableTrainer()
{
    setPlayMode(&USE_MATH_TRAINER, true);
}
void AppSettings::enableFendrix()
{
    setPlayMode(&USE_FENDRIX, false);
}
void AppSettings::enableGravityShot()
{
    setPlayMode(&USE_MATH_GRAVITY, true);
}
void AppSettings::enableTrickShot()
{
    setPlayMode(&USE_MATH_TRICK_SHOT, true);
}
void AppSettings::enableAirShot()
{
    setPlayMode(&USE_MATH_AIR_SHOT, true);
}
void AppSettings::enableMathAttack()
{
    setPlayMode(&USE_MATH_ATTACK, true);
}

// Resets both counters and every use flag, hides both option rows and restores the default button
// sizes. Titles, font sizes and int values are left in place and are only overwritten by later add
// calls.
void AppSettings::initTaskTypesAndRanges()
{
    NUMBER_OF_RANGES = 0;
    NUMBER_OF_TASK_TYPES = 0;
    for (bool* use : kUseRange)
        *use = false;
    for (bool* use : kUseTaskType)
        *use = false;
    RENDER_SIMPLE_RANGES = false;
    RENDER_SIMPLE_TYPES = false;
    HIDE_TASK_RANGE_BUTTONS = true;
    HIDE_TASK_TYPE_BUTTONS = true;
    RANGE_BUTTON_X_GAP = 30;
    RANGE_BUTTON_WIDTH = 138;
    RANGE_BUTTON_HEIGHT = 80;
    RANGE_BUTTON_LEFT_RIGHT_PADDING = 20;
    RANGE_BUTTON_AUTO_WIDTH = false;
    TYPE_BUTTON_X_GAP = 30;
    TYPE_BUTTON_WIDTH = 172;
    TYPE_BUTTON_HEIGHT = 80;
    TYPE_BUTTON_LEFT_RIGHT_PADDING = 20;
    TYPE_BUTTON_AUTO_WIDTH = false;
}

void AppSettings::addDecimalRange(const std::string& title, double fontSize)
{
    addRange(title, fontSize, nullptr);
}

// The parameter's address is passed down, and addRange reads it only during the call, so pointing
// at a local copy is enough.
void AppSettings::addSimpleIntRange(const std::string& title, double fontSize, int intValue)
{
    addRange(title, fontSize, &intValue);
}

// NUMBER_OF_RANGES counts the true flags, not the highest position. For example, (true, false,
// true, false, false, false) gives 2 while buttons 1 and 3 are in use. The range row is unhidden
// even when every flag is false.
void AppSettings::setRanges(bool range1, bool range2, bool range3, bool range4, bool range5, bool range6)
{
    const bool uses[] = {range1, range2, range3, range4, range5, range6};
    NUMBER_OF_RANGES = 0;
    for (int n = 1; n <= 6; ++n) {
        *useRange(n) = uses[n - 1];
        NUMBER_OF_RANGES += uses[n - 1] ? 1 : 0;
    }
    HIDE_TASK_RANGE_BUTTONS = false;
}

// Follows addRange without the '%' substitution: past the fourth type nothing is stored, but the
// counter still increments.
void AppSettings::addSimpleTaskType(const std::string& title, double fontSize)
{
    HIDE_TASK_TYPE_BUTTONS = false;
    RENDER_SIMPLE_TYPES = true;
    const int n = NUMBER_OF_TASK_TYPES + 1;
    if (bool* use = useTaskType(n)) {
        *use = true;
        *taskTypeTitle(n) = title;
        *taskTypeFontSize(n) = fontSize;
    }
    ++NUMBER_OF_TASK_TYPES;
}

// Like setRanges: the count is the number of true flags, and the type row is shown regardless.
void AppSettings::setTaskTypes(bool type1, bool type2, bool type3, bool type4)
{
    const bool uses[] = {type1, type2, type3, type4};
    NUMBER_OF_TASK_TYPES = 0;
    for (int n = 1; n <= 4; ++n) {
        *useTaskType(n) = uses[n - 1];
        NUMBER_OF_TASK_TYPES += uses[n - 1] ? 1 : 0;
    }
    HIDE_TASK_TYPE_BUTTONS = false;
}

// A width of 0 keeps the current width, so callers can pass 0 to leave the default.
void AppSettings::setRangeButtonSize(double w)
{
    if (w != 0)
        RANGE_BUTTON_WIDTH = w;
}

void AppSettings::setTypeButtonSize(double w)
{
    if (w != 0)
        TYPE_BUTTON_WIDTH = w;
}

// Only stores the values; the game type and mode take effect wherever these settings are later
// read.
void AppSettings::activateGameType(int type, int mode, bool showMathLocalization, bool useDivisionMathLocalization,
                                   bool showDecimalLocalization, bool useMultiBoardInput)
{
    ACTIVE_GAME_TYPE = type;
    GAME_MODE = mode;
    SHOW_MATH_LOCALIZATION_ON_INFO_VIEW = showMathLocalization;
    SHOW_DIVISION_MATH_LOCALIZATION = useDivisionMathLocalization;
    SHOW_DECIMAL_LOCALIZATION_ON_INFO_VIEW = showDecimalLocalization;
    USE_MULTI_BOARD_INPUT = useMultiBoardInput;
}

void AppSettings::enableScreenShots()
{
    ENABLE_SCREEN_SHOTS = true;
}

// Bundle mode also fixes the star threshold for the star button at 32, overwriting any earlier
// value.
void AppSettings::enableBundleMode()
{
    BUNDLE_MODE = true;
    NUMBER_OF_STARS_TO_UNLOCK_STAR_BUTTON = 32;
}

// The border colour is copied now, so a later change to the colour passed in does not follow.
void AppSettings::enableCustomAuxiliaryButtonBorderColor(uint32_t newColor)
{
    DESIGN_AUXILIARY_BUTTON_ENABLE_CUSTOM_BORDER_COLOR = true;
    DESIGN_AUXILIARY_BUTTON_CUSTOM_BORDER_COLOR = newColor;
}

// Configures sub-application 1's button and, when scrolling is on, sets a -2 button margin. The
// side-bar borders are darkened from the button and button-down colours as they are at this call,
// so those colours must be final before it runs.
void AppSettings::enableMultiAppBundle(const std::string& mainAppButtonTitle, double fontSize, double fontLeading,
                                       double titleXAdjustment, bool enableScrolling)
{
    MULTI_APP_BUNDLE = true;
    APP1_BUTTON_TITLE = mainAppButtonTitle;
    APP1_BUTTON_FONT_SIZE = fontSize;
    APP1_BUTTON_FONT_LEADING = fontLeading;
    APP1_BUTTON_TITLE_X_ADJUSTMENT = titleXAdjustment;
    ENABLE_MULTI_APP_BUNDLE_SCROLLING = enableScrolling;
    if (enableScrolling)
        MULTI_APP_BUTTON_MARGIN = -2;
    DESIGN_SIDE_BUTTON_BORDER = darken(DESIGN_BUTTON_COLOR);
    DESIGN_SIDE_BUTTON_ACTIVE_BORDER = darken(DESIGN_BUTTON_DOWN_COLOR);
}

void AppSettings::enablePromoImageMode()
{
    PROMO_IMAGE_MODE = true;
    PROMO_IMAGE_BG_COLOR = DESIGN_PROMO_IMAGE_BG_COLOR;
}

// Only numbers 2..21 are accepted, and others return silently. The title Y adjustment and the
// shared object name are not touched here.
void AppSettings::enableAdditionalApp(int appNumber, const std::string& buttonTitle, double fontSize,
                                      double fontLeading, double titleXAdjustment)
{
    if (appNumber < 2 || appNumber > 21)
        return;
    const auto i = static_cast<std::size_t>(appNumber - 1);
    *kAppEnabled[i] = true;
    *kAppTitle[i] = buttonTitle;
    *kAppFontSize[i] = fontSize;
    *kAppFontLeading[i] = fontLeading;
    *kAppTitleXAdjustment[i] = titleXAdjustment;
}

// Moves the bitmap into the setting and raises the flag that makes it the background.
void AppSettings::activateCustomBitmapBackground(std::shared_ptr<Bitmap> bg)
{
    DESIGN_USE_CUTOM_BITMAP_BACKGROUND = true;
    DESIGN_CUSTOM_BITMAP_BACKGROUND = std::move(bg);
}

// Fans the three colours out to every dependent colour: text takes the background, borders, split,
// sling and multi-app buttons take the button colour, and the down colours take buttonDown. Any
// individual override of these must therefore come after this call, or it is overwritten.
void AppSettings::setBackgroundAndMainButtonColors(uint32_t bg, uint32_t button, uint32_t buttonDown)
{
    DESIGN_MAIN_BG_COLOR = bg;
    DESIGN_BUTTON_TEXT_COLOR = bg;
    DESIGN_BUTTON_COLOR = button;
    DESIGN_MULTIAPP_BUTTON_COLOR = button;
    DESIGN_BUTTON_BORDER_COLOR = button;
    DESIGN_NEW_SLING_COLOR = button;
    DESIGN_SPLIT_BUTTON_COLOR = button;
    DESIGN_SPLIT_BUTTON_BORDER_COLOR = button;
    DESIGN_BUTTON_DOWN_COLOR = buttonDown;
    DESIGN_BUTTON_DOWN_BORDER_COLOR = buttonDown;
}

// Each 8-bit channel of 0xRRGGBB goes through deriveChannel with its own multiplier and offset,
// and bits above 24 are dropped. With multipliers 1 and offsets 0, 0xFFFBF1 comes back unchanged.
uint32_t AppSettings::deriveColor(uint32_t source, double redMult, double greenMult, double blueMult, double redOffset,
                                  double greenOffset, double blueOffset)
{
    return deriveChannel((source >> 16) & 0xFF, redMult, redOffset) << 16 |
           deriveChannel((source >> 8) & 0xFF, greenMult, greenOffset) << 8 |
           deriveChannel(source & 0xFF, blueMult, blueOffset);
}

// Derived from the main background colour at call time, so setBackgroundAndMainButtonColors must
// run first.
void AppSettings::setAuxiliaryButtonColor(double redMult, double greenMult, double blueMult, double redOffset,
                                          double greenOffset, double blueOffset)
{
    DESIGN_AUXILIARY_BUTTON_COLOR =
        deriveColor(DESIGN_MAIN_BG_COLOR, redMult, greenMult, blueMult, redOffset, greenOffset, blueOffset);
}

// Derived from the current button colour, not the button-down colour, at call time.
void AppSettings::setAuxiliaryButtonDownColor(double redMult, double greenMult, double blueMult, double redOffset,
                                              double greenOffset, double blueOffset)
{
    DESIGN_AUXILIARY_BUTTON_DOWN_COLOR =
        deriveColor(DESIGN_BUTTON_COLOR, redMult, greenMult, blueMult, redOffset, greenOffset, blueOffset);
}

// The worker is stored on the application object, so without mApp there is nowhere to keep it and
// the load is skipped with an error.
void AppSettings::loadVC()
{
    if (!mApp) {
        Logger::error("recognizer worker not loaded: no application object to hold it");
        return;
    }
    // Without application privileges, as the recognizer needs none.
    mApp->mVCWorker = WorkerDomain::current().createWorker(WorkerDomain::RECOGNIZER_PROGRAM, false);
    // A failed creation leaves a null worker stored and only logs, so code using mVCWorker must
    // cope with null.
    if (!mApp->mVCWorker)
        Logger::error("recognizer worker failed to load; handwriting will not be recognized");
}
