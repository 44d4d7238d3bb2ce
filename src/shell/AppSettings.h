#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "platform/ColorTransform.h"
#include "platform/TextFormat.h"

class Bitmap;
class IAppConfig;
class Main;
class Sprite;

// The template's settings: one process-wide, main-thread-only holder of every
// compiled-in setting with its default. Product configurations overwrite some
// of them at start-up; screens, the option-bar table and the play-mode dialog
// change others while the program runs. Every setting is a plain mutable
// static read and written by name; only the ones marked constexpr are fixed.
//
// Mapping of types: Boolean -> bool, int -> int, colour -> uint32_t (24-bit
// RGB, 0xRRGGBB, never alpha), Number -> double, String -> std::string (an
// absent title is the empty string), platform objects -> shared_ptr (null
// until set). Names are kept as they have always been spelled (DEISGN_...,
// CUTOM, Tranform), because every screen reads them by these names.
class AppSettings {
public:
    AppSettings() = delete;

    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

    // ---- Application references and shared text formats ----
    static inline Main* mApp = nullptr; // the application object; registered first thing by Main's constructor
    static inline std::shared_ptr<IAppConfig> mCurrentAppConfig; // configuration in use
    // The two shared text formats. Every drawing routine sets size and colour
    // before use, so they hold the values of the last text drawn.
    static inline TextFormat mTextFormat{"MainAppFont"};
    static inline TextFormat mTextFormatRu{"MainAppFontRu"};

    // ---- Game types (values of ACTIVE_GAME_TYPE; 2, 4..16 and 31..33 are not game types) ----
    static constexpr int GAME_TYPE_SIMPLE_MATH = 1;
    static constexpr int GAME_TYPE_NEGATIVE_COMMA_TEST = 3;
    static constexpr int GAME_TYPE_017_KINDERGARTEN = 17;
    static constexpr int GAME_TYPE_018_GRADE_1_ADDITION = 18;
    static constexpr int GAME_TYPE_019_GRADE_1_SUBTRACTION = 19;
    static constexpr int GAME_TYPE_020_GRADE_2_ADDITION = 20;
    static constexpr int GAME_TYPE_021_GRADE_2_SUBTRACTION = 21;
    static constexpr int GAME_TYPE_022_GRADE_2_MULTIPLICATION_DIVISION = 22;
    static constexpr int GAME_TYPE_023_GRADE_3_ADDITION = 23;
    static constexpr int GAME_TYPE_024_GRADE_3_SUBTRACTION = 24;
    static constexpr int GAME_TYPE_025_GRADE_3_MULTIPLICATION = 25;
    static constexpr int GAME_TYPE_026_GRADE_3_DIVISION = 26;
    static constexpr int GAME_TYPE_027_GRADE_3_FRACTIONS_DECIMALS = 27;
    static constexpr int GAME_TYPE_028_GRADE_4_MULTIPLICATION = 28;
    static constexpr int GAME_TYPE_029_SUBTRACTION_SKILL_BUILDERS = 29;
    static constexpr int GAME_TYPE_030_ADDITION_SKILL_BUILDERS = 30;
    static constexpr int GAME_TYPE_034_GRADE_4_DIVISION = 34;
    static constexpr int GAME_TYPE_035_GRADE_4_FRACTIONS = 35;
    static constexpr int GAME_TYPE_036_GRADE_4_DECIMALS = 36;
    static constexpr int GAME_TYPE_037_GRADE_5_DECIMALS = 37;
    static constexpr int GAME_TYPE_038_GRADE_5_ADD_SUBTRACT_FRACTIONS = 38;
    static constexpr int GAME_TYPE_039_GRADE_5_MULTIPLY_SUBTRACT_FRACTIONS = 39;
    static constexpr int GAME_TYPE_040_GRADE_6_DECIMALS = 40;
    static constexpr int GAME_TYPE_041_GRADE_6_FRACTIONS_MIXED_NUMBERS = 41;
    static constexpr int GAME_TYPE_042_GRADE_6_INTEGERS = 42;
    static constexpr int GAME_TYPE_043_GENERIC_REMAKE = 43;

    // ---- Notation values of Main::mMathLocalization / Main::mDecimalLocalization ----
    static constexpr int LOCALIZATION_US = 1;
    static constexpr int LOCALIZATION_EU = 2;
    static constexpr int DECIMAL_LOCALIZATION_DOT = 1;
    static constexpr int DECIMAL_LOCALIZATION_COMMA = 2;

    // ---- Design colours (24-bit RGB, 0xRRGGBB) ----
    static inline uint32_t DESIGN_MAIN_BG_COLOR =
        0xFFF8EE; // stage, screens and panels; base of setAuxiliaryButtonColor
    static inline uint32_t DESIGN_NOTEPAD_BG_COLOR = 0x214E34; // notepad of the game view
    static inline uint32_t DESIGN_BUTTON_COLOR =
        0x069BCD; // button fill and button image tint; option buttons, normal state
    static inline uint32_t DESIGN_MULTIAPP_BUTTON_COLOR = 0x069BCD; // buttons of the sub-application bar
    static inline uint32_t DESIGN_BUTTON_BORDER_COLOR = 0x069BCD;   // border of drawn buttons, normal state
    static inline uint32_t DESIGN_BUTTON_DOWN_COLOR =
        0xFF6B6B; // fill of a pressed or active button (option-button state 2)
    static inline uint32_t DESIGN_BUTTON_DOWN_BORDER_COLOR = 0xFF6B6B; // border of a pressed or active button
    static inline uint32_t DESIGN_BUTTON_TEXT_COLOR =
        0xFFF8EE; // every text drawn by drawTextOnSprite / drawCenteredTextOnSprite
    static inline uint32_t DESIGN_SIDE_BUTTON_BORDER =
        0x000000; // border of the sub-application buttons; computed by enableMultiAppBundle
    static inline uint32_t DESIGN_SIDE_BUTTON_ACTIVE_BORDER =
        0x000000; // border of the selected sub-application button; computed by enableMultiAppBundle
    static inline uint32_t DESIGN_AUXILIARY_BUTTON_COLOR = 0xFFFFFF;      // auxiliary buttons (play-mode dialog)
    static inline uint32_t DESIGN_AUXILIARY_BUTTON_TEXT_COLOR = 0x939393; // text of auxiliary buttons
    static inline uint32_t DESIGN_AUXILIARY_BUTTON_DOWN_COLOR = 0xDCFFB9; // pressed auxiliary button
    static inline uint32_t DESIGN_AUXILIARY_BUTTON_CUSTOM_BORDER_COLOR =
        0x069BCD; // auxiliary button border when its custom border is on
    static inline uint32_t DESIGN_SLING_RADIUS_COLOR =
        0x007799; // the two circles around the sling (gravity, trick shot)
    static inline uint32_t DESIGN_PROMO_IMAGE_BG_COLOR =
        0xFFA200; // stage colour for promotional images (copied by enablePromoImageMode)
    static inline uint32_t DESIGN_NEW_SLING_COLOR = 0x069BCD; // sling tint in the attack and air-shot games
    static inline uint32_t DESIGN_RAM_PAINT_COLOR = 0x205568; // handwriting ink on the answer boards
    static inline uint32_t DESIGN_INFO_VIEW_COPYRIGHT_TEXT_COLOR = 0x939393; // small print on the info screen
    static inline uint32_t DESIGN_ENABLE_MAIN_VIEW_BUTTONS_BG_COLOR =
        0xFFFFFF;                                                       // tint of the image behind each level button
    static inline uint32_t DESIGN_SPLIT_BUTTON_COLOR = 0x069BCD;        // fill of the split-bird button
    static inline uint32_t DESIGN_SPLIT_BUTTON_BORDER_COLOR = 0x069BCD; // border of the split-bird button
    static inline uint32_t PROMO_IMAGE_BG_COLOR =
        0x000000; // stage colour in promotional-image mode; set by enablePromoImageMode
    static inline uint32_t DESIGN_ERROR_AND_WARNING_COLOR =
        0xC43034; // warnings, e.g. the star-level need on the level screen

    // ---- Design sizes and switches ----
    static inline double DESIGN_BG_IMAGE_WIDTH = 1880;       // width of the background layers
    static inline double DESIGN_BG_IMAGE_HEIGHT = 1000;      // height of the background layers
    static inline double DESIGN_BUTTON_BORDER_THICKNESS = 4; // border line of drawn buttons
    static inline double DESIGN_BUTTON_BORDER_RADIUS = 16;   // corner ellipse of drawn buttons
    static inline bool DESIGN_MULTIAPP_BUTTON_USE_REGULAR_BUTTON_BORDER_SETTINGS =
        false;                                               // sub-application buttons use the regular border
    static inline double DESIGN_WINDOW_BORDER_THICKNESS = 5; // border of panels
    static inline double DESIGN_WINDOW_BORDER_RADIUS = 32;   // corner rounding of panels
    static inline double DESIGN_SIDE_BORDER_THICKNESS = 2;   // border of the sub-application buttons
    static inline bool DESIGN_AUXILIARY_BUTTON_ENABLE_CUSTOM_BORDER_COLOR =
        false; // auxiliary buttons use DESIGN_AUXILIARY_BUTTON_CUSTOM_BORDER_COLOR
    static inline double DESIGN_SLING_RADIUS_THICKNESS = 1;        // line thickness of the sling circles
    static inline bool DESIGN_INFO_VIEW_USE_BUTTON_BORDER = false; // info screen switches drawn with a border
    static inline double DESIGN_INFO_VIEW_BORDER_THICKNESS = 8;    // that border's thickness
    static inline bool DESIGN_USE_CUTOM_BITMAP_BACKGROUND = false; // a custom background layer is shown
    static inline std::shared_ptr<Bitmap>
        DESIGN_CUSTOM_BITMAP_BACKGROUND; // that image; set with the flag by activateCustomBitmapBackground
    static inline bool DESIGN_REVERT_BACK_BUTTON_COLORS_IN_NOTEPAD =
        false; // alternative colouring of the notepad buttons
    static inline bool DESIGN_ENABLE_COLOR_TRANSFORM_OF_MAIN_VIEW_BUTTONS =
        false; // level button images drawn through DEISGN_MAIN_VIEW_COLOR_TRANSFORM
    static inline std::optional<ColorTransform>
        DEISGN_MAIN_VIEW_COLOR_TRANSFORM; // set with the flag by enableColorTranformOfMainViewButtons
    static inline bool DESIGN_ENABLE_MAIN_VIEW_BUTTONS_BG = false; // each level button gets a tinted background image
    static inline bool DESIGN_ENABLE_COLOR_TRANSFORM_OF_SKY_BG =
        false; // sky background drawn through DEISGN_SKY_BG_COLOR_TRANSFORM
    static inline std::optional<ColorTransform>
        DEISGN_SKY_BG_COLOR_TRANSFORM;                    // set with the flag by enableColorTranformOfSkyBackground
    static inline bool PROMO_IMAGE_MODE = false;          // promotional-image mode (no deactivation handler)
    static inline double DESIGN_RAM_BORDER_THICKNESS = 2; // line thickness of the answer boards' area outlines

    // ---- Play modes: exactly one of USE_FENDRIX .. USE_DRAG_N_DROP is true; the play-mode switches set all seven ----
    static inline bool FORCE_GRAVITY_MATH_GAME_ONLY =
        false; // a topic button starts the gravity mode without the dialog
    static inline bool FORCE_MATH_TRICK_SHOT_GAME_ONLY = false;       // the same for the trick-shot mode
    static inline bool FORCE_FENDRIX_GAME_ONLY = false;               // the same for the Fendrix mode
    static inline bool WITH_SELECTION_BUTTON_FOR_DRAG_N_DROP = false; // the play-mode dialog offers Drag_n_Drop
    static inline bool WITH_SELECTION_BUTTON_FOR_TRAINER = true;      // ... offers Trainer
    static inline bool WITH_SELECTION_BUTTON_FOR_FENDRIX = true;      // ... offers Fendrix
    static inline bool WITH_SELECTION_BUTTON_FOR_GRAVITY = true;      // ... offers Gravity
    static inline bool WITH_SELECTION_BUTTON_FOR_TRICK_SHOT = true;   // ... offers TrickShot
    static inline bool WITH_SELECTION_BUTTON_FOR_AIR_SHOT = true;     // ... offers AirShot
    static inline bool WITH_SELECTION_BUTTON_FOR_MATH_ATTACK = true;  // ... offers MathAttack
    static inline bool USE_GLOBAL_BACKGROUND = true; // game view shows the plain colour layer (true) or the sky (false)
    static inline bool USE_FENDRIX = true;           // play mode Fendrix (the sling game)
    static inline bool USE_MATH_TRAINER = false;     // play mode Trainer
    static inline bool USE_MATH_GRAVITY = false;     // play mode Gravity
    static inline bool USE_MATH_TRICK_SHOT = false;  // play mode TrickShot
    static inline bool USE_MATH_ATTACK = false;      // play mode MathAttack
    static inline bool USE_MATH_AIR_SHOT = false;    // play mode AirShot
    static inline bool USE_DRAG_N_DROP = false;      // play mode Drag_n_Drop
    static inline bool ENABLE_DRAG_N_DROP_MODE =
        false; // drag-and-drop screen and spoken numbers are created at start-up

    // ---- Game type, task mode, answer input and notation switches ----
    static inline bool USE_MULTI_BOARD_INPUT = false; // answers through the three fraction boards
    static inline bool SHOW_MATH_LOCALIZATION_ON_INFO_VIEW =
        false; // info screen offers the multiplication/division sign switch
    static inline bool SHOW_DIVISION_MATH_LOCALIZATION = false; // that switch shows a division example
    static inline bool SHOW_DECIMAL_LOCALIZATION_ON_INFO_VIEW =
        false;                              // info screen offers the decimal-separator switch
    static inline int ACTIVE_GAME_TYPE = 1; // game type in use (a GAME_TYPE_ constant)
    static inline int GAME_MODE = 0;        // task mode in use (a GameEngine task-mode constant)

    // ---- Option bar: range buttons 1..6 and task-type buttons 1..4, numbered in the order they were added ----
    static inline int NUMBER_OF_RANGES = 6;        // number of range buttons defined
    static inline bool USE_RANGE_1 = true;         // range button 1 exists
    static inline bool USE_RANGE_2 = true;         // range button 2 exists
    static inline bool USE_RANGE_3 = true;         // range button 3 exists
    static inline bool USE_RANGE_4 = true;         // range button 4 exists
    static inline bool USE_RANGE_5 = true;         // range button 5 exists
    static inline bool USE_RANGE_6 = true;         // range button 6 exists
    static inline double RANGE_BUTTON_X_GAP = 30;  // gap between range buttons
    static inline double RANGE_BUTTON_WIDTH = 180; // width of every range button; overwritten in automatic-width mode
    static inline double RANGE_BUTTON_HEIGHT = 80; // height of a range button
    static inline double RANGE_BUTTON_LEFT_RIGHT_PADDING = 20; // caption padding in automatic-width mode
    static inline bool RANGE_BUTTON_AUTO_WIDTH = false;        // each simple range button as wide as its caption
    static inline bool RENDER_SIMPLE_RANGES =
        false;                                 // captions are the titles (true) or drawn by the configuration (false)
    static inline std::string RANGE_1_TITLE{}; // caption of range button 1 (empty: none)
    static inline std::string RANGE_2_TITLE{}; // caption of range button 2 (empty: none)
    static inline std::string RANGE_3_TITLE{}; // caption of range button 3 (empty: none)
    static inline std::string RANGE_4_TITLE{}; // caption of range button 4 (empty: none)
    static inline std::string RANGE_5_TITLE{}; // caption of range button 5 (empty: none)
    static inline std::string RANGE_6_TITLE{}; // caption of range button 6 (empty: none)
    static inline double RANGE_1_FONT_SIZE = NaN; // font size of caption 1; undefined until the range is added
    static inline double RANGE_2_FONT_SIZE = NaN; // font size of caption 2; undefined until the range is added
    static inline double RANGE_3_FONT_SIZE = NaN; // font size of caption 3; undefined until the range is added
    static inline double RANGE_4_FONT_SIZE = NaN; // font size of caption 4; undefined until the range is added
    static inline double RANGE_5_FONT_SIZE = NaN; // font size of caption 5; undefined until the range is added
    static inline double RANGE_6_FONT_SIZE = NaN; // font size of caption 6; undefined until the range is added
    static inline int RANGE_1_INT_VALUE =
        0; // number of range button 1, set by addSimpleIntRange; read by the three-number generator
    static inline int RANGE_2_INT_VALUE =
        0; // number of range button 2, set by addSimpleIntRange; read by the three-number generator
    static inline int RANGE_3_INT_VALUE =
        0; // number of range button 3, set by addSimpleIntRange; read by the three-number generator
    static inline int RANGE_4_INT_VALUE =
        0; // number of range button 4, set by addSimpleIntRange; read by the three-number generator
    static inline int RANGE_5_INT_VALUE =
        0; // number of range button 5, set by addSimpleIntRange; read by the three-number generator
    static inline int RANGE_6_INT_VALUE =
        0; // number of range button 6, set by addSimpleIntRange; read by the three-number generator
    static inline int NUMBER_OF_TASK_TYPES = 4;  // number of task-type buttons defined
    static inline bool USE_TASK_TYPE_1 = true;   // task-type button 1 exists
    static inline bool USE_TASK_TYPE_2 = true;   // task-type button 2 exists
    static inline bool USE_TASK_TYPE_3 = true;   // task-type button 3 exists
    static inline bool USE_TASK_TYPE_4 = true;   // task-type button 4 exists
    static inline double TYPE_BUTTON_X_GAP = 30; // gap between task-type buttons
    static inline double TYPE_BUTTON_WIDTH =
        180; // width of every task-type button; overwritten in automatic-width mode
    static inline double TYPE_BUTTON_HEIGHT = 80;             // height of a task-type button
    static inline double TYPE_BUTTON_LEFT_RIGHT_PADDING = 20; // caption padding in automatic-width mode
    static inline bool TYPE_BUTTON_AUTO_WIDTH = true;         // automatic width for simple task-type buttons
    static inline bool RENDER_SIMPLE_TYPES =
        false;                                   // captions are the titles (true) or drawn by the configuration (false)
    static inline std::string TYPE_1_TITLE{};    // caption of task-type button 1 (empty: none)
    static inline std::string TYPE_2_TITLE{};    // caption of task-type button 2 (empty: none)
    static inline std::string TYPE_3_TITLE{};    // caption of task-type button 3 (empty: none)
    static inline std::string TYPE_4_TITLE{};    // caption of task-type button 4 (empty: none)
    static inline double TYPE_1_FONT_SIZE = NaN; // font size of caption 1; undefined until the task type is added
    static inline double TYPE_2_FONT_SIZE = NaN; // font size of caption 2; undefined until the task type is added
    static inline double TYPE_3_FONT_SIZE = NaN; // font size of caption 3; undefined until the task type is added
    static inline double TYPE_4_FONT_SIZE = NaN; // font size of caption 4; undefined until the task type is added
    static inline double REDUCED_RENDERING_SCALE = 1.0; // operand scale of the fraction-family renderers, per task mode
    static inline bool HIDE_TASK_RANGE_BUTTONS = false; // the option bar shows no range buttons
    static inline bool HIDE_TASK_TYPE_BUTTONS = false;  // the option bar shows no task-type buttons

    // ---- Levels and the level screen ----
    static constexpr int INITIAL_CORRECT_ANSWERS_TO_UNLOCK_TIME_WARP =
        3; // right answers before the first slow-motion offer of a level
    static inline bool BUNDLE_MODE =
        false; // topic mode: start on the selection screen; levels 0..12 and the star level
    static inline int NUMBER_OF_STARS_TO_UNLOCK_STAR_BUTTON =
        35; // star total that unlocks the star level (written on reset); enableBundleMode sets 32
    static inline double column1X = 140;  // x of level-button column 1
    static inline double column2X = 356;  // x of level-button column 2
    static inline double column3X = 572;  // x of level-button column 3
    static inline double column4X = 788;  // x of level-button column 4
    static inline double column5X = 1004; // x of level-button column 5
    static inline double row1Y = 20;      // y of level-button row 1
    static inline double row2Y = 212;     // y of level-button row 2
    static inline double row3Y = 404;     // y of level-button row 3

    // ---- Stored objects ----
    static inline std::string UNIQUE_SHARED_OBJECT_SUFFIX{}; // appended to the names of both stored objects
    static inline std::string SHARED_OBJECT_NAME{"appData"}; // progress-object name before the suffix
    static inline int GAME_STORAGE_SUFFIX =
        0; // storage suffix of the chosen topic and play mode; appended to progress keys when not 0

    // ---- Recognizer worker ----
    static inline bool IS_IOS =
        false; // true: the worker program comes from the package file; false: from embedded bytes (loadVC)
    static inline std::string COMPRESS_METHOD{
        "zlib"}; // decompression method used by loadVC; the level screen start-up sets "lzma"

    // ---- Debug aids (switched on by the configuration only when debugging) ----
    static inline bool SHOW_DEBUG_STATS = false;                     // frame-rate and memory overlay
    static inline bool INCREMENT_PROGRESS_ON_RETURN_TO_MAIN = false; // leaving a level by its back button completes it
    static inline bool GENERATE_RANDOM_PROGRESS = false;             // choosing a topic generates random progress
    // The S key saves a PNG screenshot; its folder is the runtime's (--screenshot-dir, else the data folder).
    static inline bool ENABLE_SCREEN_SHOTS = false;

    // ---- Languages ----
    static inline bool ENABLE_RUSSIAN_TRANSLATION =
        false; // selection titles use mTextFormatRu when the device language is "ru"
    static inline bool FORCE_RUSSIAN_TRANSLATION = false; // ... whatever the device language
    static inline int ENGLISH_LANGUAGE = 1;               // language value: English spoken sounds
    static inline int GERMAN_LANGUAGE = 2;                // language value: German spoken sounds
    static inline int NO_LANGUAGE = 3;                    // language value: no spoken sounds
    static inline int DRAG_N_DROP_LANGUAGE =
        1; // spoken language of the drag-and-drop game; starts as ENGLISH_LANGUAGE's value and does not follow it

    // ---- Multi-application bundle (off by default and in this product) ----
    static inline bool MULTI_APP_BUNDLE = false; // the selection screen carries the sub-application bar
    static inline bool ENABLE_MULTI_APP_BUNDLE_SCROLLING = false;    // the bar scrolls
    static inline int MULTI_APP_CURRENT_APP = 1;                     // selected sub-application (1..21)
    static inline double MULTI_APP_BUTTON_WIDTH = 200;               // width of a sub-application button
    static inline double MULTI_APP_BUTTON_HEIGHT = 140;              // height of a sub-application button
    static inline double MULTI_APP_BUTTON_RADIUS = 200;              // radius of a round sub-application button
    static inline double MULTI_APP_BUTTON_MARGIN = -2;               // margin between sub-application buttons
    static inline double MULTI_APP_BUTTON_TITLE_VERTICAL_OFFSET = 0; // vertical shift of the titles
    static inline double MULTI_APP_BUTTON_CONTAINER_PADDING_FROM_THE_SIDE =
        0;                                                       // padding between the bar and its screen side
    static inline int MULTI_APP_BUTTON_POSITION = 1;             // side of the bar (MULTI_APP_BUTTON_POSITION_*)
    static inline int MULTI_APP_BUTTON_SHAPE = 1;                // MULTI_APP_BUTTON_SHAPE_SQUARE or _CIRCLE
    static inline bool MULTI_APP_BUTTON_ROUNDED_CORNERS = false; // square buttons get rounded corners
    static inline double MULTI_APP_BUTTON_CORNER_RADIUS = 10;    // their corner rounding
    static constexpr int MULTI_APP_BUTTON_POSITION_RIGHT = 1;
    static constexpr int MULTI_APP_BUTTON_POSITION_LEFT = 2;
    static constexpr int MULTI_APP_BUTTON_POSITION_TOP = 3;
    static constexpr int MULTI_APP_BUTTON_POSITION_BOTTOM = 4;
    static constexpr int MULTI_APP_BUTTON_SHAPE_SQUARE = 1;
    static constexpr int MULTI_APP_BUTTON_SHAPE_CIRCLE = 2;
    static constexpr int MULTI_APP_NUMBER_OF_APPS = 21; // sub-applications a bundle can hold

    // ---- Per sub-application n = 1..21 ----
    // sub-application 1
    static inline std::shared_ptr<IAppConfig> mAppConfig1;
    static inline std::string CONFIG1_SHARED_OBJECT_NAME{"appData"};
    static inline std::string APP1_BUTTON_TITLE{};
    static inline double APP1_BUTTON_FONT_SIZE = 35;
    static inline double APP1_BUTTON_FONT_LEADING = -20;
    static inline double APP1_BUTTON_TITLE_X_ADJUSTMENT = 0;
    static inline double APP1_BUTTON_TITLE_Y_ADJUSTMENT = 0;
    // sub-application 2
    static inline std::shared_ptr<IAppConfig> mAppConfig2;
    static inline std::string CONFIG2_SHARED_OBJECT_NAME{"appData2"};
    static inline std::string APP2_BUTTON_TITLE{};
    static inline bool APP2_ENABLED = false;
    static inline double APP2_BUTTON_FONT_SIZE = 35;
    static inline double APP2_BUTTON_FONT_LEADING = -20;
    static inline double APP2_BUTTON_TITLE_X_ADJUSTMENT = 0;
    static inline double APP2_BUTTON_TITLE_Y_ADJUSTMENT = 0;
    // sub-application 3
    static inline std::shared_ptr<IAppConfig> mAppConfig3;
    static inline std::string CONFIG3_SHARED_OBJECT_NAME{"appData3"};
    static inline std::string APP3_BUTTON_TITLE{};
    static inline bool APP3_ENABLED = false;
    static inline double APP3_BUTTON_FONT_SIZE = 35;
    static inline double APP3_BUTTON_FONT_LEADING = -20;
    static inline double APP3_BUTTON_TITLE_X_ADJUSTMENT = 0;
    static inline double APP3_BUTTON_TITLE_Y_ADJUSTMENT = 0;
    // sub-application 4
    static inline std::shared_ptr<IAppConfig> mAppConfig4;
    static inline std::string CONFIG4_SHARED_OBJECT_NAME{"appData4"};
    static inline std::string APP4_BUTTON_TITLE{};
    static inline bool APP4_ENABLED = false;
    static inline double APP4_BUTTON_FONT_SIZE = 35;
    static inline double APP4_BUTTON_FONT_LEADING = -20;
    static inline double APP4_BUTTON_TITLE_X_ADJUSTMENT = 0;
    static inline double APP4_BUTTON_TITLE_Y_ADJUSTMENT = 0;
    // sub-application 5
    static inline std::shared_ptr<IAppConfig> mAppConfig5;
    static inline std::string CONFIG5_SHARED_OBJECT_NAME{"appData5"};
    static inline std::string APP5_BUTTON_TITLE{};
    static inline bool APP5_ENABLED = false;
    static inline double APP5_BUTTON_FONT_SIZE = 35;
    static inline double APP5_BUTTON_FONT_LEADING = -20;
    static inline double APP5_BUTTON_TITLE_X_ADJUSTMENT = 0;
    static inline double APP5_BUTTON_TITLE_Y_ADJUSTMENT = 0;
    // sub-application 6
    static inline std::shared_ptr<IAppConfig> mAppConfig6;
    static inline std::string CONFIG6_SHARED_OBJECT_NAME{"appData6"};
    static inline std::string APP6_BUTTON_TITLE{};
    static inline bool APP6_ENABLED = false;
    static inline double APP6_BUTTON_FONT_SIZE = 35;
    static inline double APP6_BUTTON_FONT_LEADING = -20;
    static inline double APP6_BUTTON_TITLE_X_ADJUSTMENT = 0;
    static inline double APP6_BUTTON_TITLE_Y_ADJUSTMENT = 0;
    // sub-application 7
    static inline std::shared_ptr<IAppConfig> mAppConfig7;
    static inline std::string CONFIG7_SHARED_OBJECT_NAME{"appData7"};
    static inline std::string APP7_BUTTON_TITLE{};
    static inline bool APP7_ENABLED = false;
    static inline double APP7_BUTTON_FONT_SIZE = 35;
    static inline double APP7_BUTTON_FONT_LEADING = -20;
    static inline double APP7_BUTTON_TITLE_X_ADJUSTMENT = 0;
    static inline double APP7_BUTTON_TITLE_Y_ADJUSTMENT = 0;
    // sub-application 8
    static inline std::shared_ptr<IAppConfig> mAppConfig8;
    static inline std::string CONFIG8_SHARED_OBJECT_NAME{"appData8"};
    static inline std::string APP8_BUTTON_TITLE{};
    static inline bool APP8_ENABLED = false;
    static inline double APP8_BUTTON_FONT_SIZE = 35;
    static inline double APP8_BUTTON_FONT_LEADING = -20;
    static inline double APP8_BUTTON_TITLE_X_ADJUSTMENT = 0;
    static inline double APP8_BUTTON_TITLE_Y_ADJUSTMENT = 0;
    // sub-application 9
    static inline std::shared_ptr<IAppConfig> mAppConfig9;
    static inline std::string CONFIG9_SHARED_OBJECT_NAME{"appData9"};
    static inline std::string APP9_BUTTON_TITLE{};
    static inline bool APP9_ENABLED = false;
    static inline double APP9_BUTTON_FONT_SIZE = 35;
    static inline double APP9_BUTTON_FONT_LEADING = -20;
    static inline double APP9_BUTTON_TITLE_X_ADJUSTMENT = 0;
    static inline double APP9_BUTTON_TITLE_Y_ADJUSTMENT = 0;
    // sub-application 10
    static inline std::shared_ptr<IAppConfig> mAppConfig10;
    static inline std::string CONFIG10_SHARED_OBJECT_NAME{"appData10"};
    static inline std::string APP10_BUTTON_TITLE{};
    static inline bool APP10_ENABLED = false;
    static inline double APP10_BUTTON_FONT_SIZE = 35;
    static inline double APP10_BUTTON_FONT_LEADING = -20;
    static inline double APP10_BUTTON_TITLE_X_ADJUSTMENT = 0;
    static inline double APP10_BUTTON_TITLE_Y_ADJUSTMENT = 0;
    // sub-application 11
    static inline std::shared_ptr<IAppConfig> mAppConfig11;
    static inline std::string CONFIG11_SHARED_OBJECT_NAME{"appData11"};
    static inline std::string APP11_BUTTON_TITLE{};
    static inline bool APP11_ENABLED = false;
    static inline double APP11_BUTTON_FONT_SIZE = 35;
    static inline double APP11_BUTTON_FONT_LEADING = -20;
    static inline double APP11_BUTTON_TITLE_X_ADJUSTMENT = 0;
    static inline double APP11_BUTTON_TITLE_Y_ADJUSTMENT = 0;
    // sub-application 12
    static inline std::shared_ptr<IAppConfig> mAppConfig12;
    static inline std::string CONFIG12_SHARED_OBJECT_NAME{"appData12"};
    static inline std::string APP12_BUTTON_TITLE{};
    static inline bool APP12_ENABLED = false;
    static inline double APP12_BUTTON_FONT_SIZE = 35;
    static inline double APP12_BUTTON_FONT_LEADING = -20;
    static inline double APP12_BUTTON_TITLE_X_ADJUSTMENT = 0;
    static inline double APP12_BUTTON_TITLE_Y_ADJUSTMENT = 0;
    // sub-application 13
    static inline std::shared_ptr<IAppConfig> mAppConfig13;
    static inline std::string CONFIG13_SHARED_OBJECT_NAME{"appData13"};
    static inline std::string APP13_BUTTON_TITLE{};
    static inline bool APP13_ENABLED = false;
    static inline double APP13_BUTTON_FONT_SIZE = 35;
    static inline double APP13_BUTTON_FONT_LEADING = -20;
    static inline double APP13_BUTTON_TITLE_X_ADJUSTMENT = 0;
    static inline double APP13_BUTTON_TITLE_Y_ADJUSTMENT = 0;
    // sub-application 14
    static inline std::shared_ptr<IAppConfig> mAppConfig14;
    static inline std::string CONFIG14_SHARED_OBJECT_NAME{"appData14"};
    static inline std::string APP14_BUTTON_TITLE{};
    static inline bool APP14_ENABLED = false;
    static inline double APP14_BUTTON_FONT_SIZE = 35;
    static inline double APP14_BUTTON_FONT_LEADING = -20;
    static inline double APP14_BUTTON_TITLE_X_ADJUSTMENT = 0;
    static inline double APP14_BUTTON_TITLE_Y_ADJUSTMENT = 0;
    // sub-application 15
    static inline std::shared_ptr<IAppConfig> mAppConfig15;
    static inline std::string CONFIG15_SHARED_OBJECT_NAME{"appData15"};
    static inline std::string APP15_BUTTON_TITLE{};
    static inline bool APP15_ENABLED = false;
    static inline double APP15_BUTTON_FONT_SIZE = 35;
    static inline double APP15_BUTTON_FONT_LEADING = -20;
    static inline double APP15_BUTTON_TITLE_X_ADJUSTMENT = 0;
    static inline double APP15_BUTTON_TITLE_Y_ADJUSTMENT = 0;
    // sub-application 16
    static inline std::shared_ptr<IAppConfig> mAppConfig16;
    static inline std::string CONFIG16_SHARED_OBJECT_NAME{"appData16"};
    static inline std::string APP16_BUTTON_TITLE{};
    static inline bool APP16_ENABLED = false;
    static inline double APP16_BUTTON_FONT_SIZE = 35;
    static inline double APP16_BUTTON_FONT_LEADING = -20;
    static inline double APP16_BUTTON_TITLE_X_ADJUSTMENT = 0;
    static inline double APP16_BUTTON_TITLE_Y_ADJUSTMENT = 0;
    // sub-application 17
    static inline std::shared_ptr<IAppConfig> mAppConfig17;
    static inline std::string CONFIG17_SHARED_OBJECT_NAME{"appData17"};
    static inline std::string APP17_BUTTON_TITLE{};
    static inline bool APP17_ENABLED = false;
    static inline double APP17_BUTTON_FONT_SIZE = 35;
    static inline double APP17_BUTTON_FONT_LEADING = -20;
    static inline double APP17_BUTTON_TITLE_X_ADJUSTMENT = 0;
    static inline double APP17_BUTTON_TITLE_Y_ADJUSTMENT = 0;
    // sub-application 18
    static inline std::shared_ptr<IAppConfig> mAppConfig18;
    static inline std::string CONFIG18_SHARED_OBJECT_NAME{"appData18"};
    static inline std::string APP18_BUTTON_TITLE{};
    static inline bool APP18_ENABLED = false;
    static inline double APP18_BUTTON_FONT_SIZE = 35;
    static inline double APP18_BUTTON_FONT_LEADING = -20;
    static inline double APP18_BUTTON_TITLE_X_ADJUSTMENT = 0;
    static inline double APP18_BUTTON_TITLE_Y_ADJUSTMENT = 0;
    // sub-application 19
    static inline std::shared_ptr<IAppConfig> mAppConfig19;
    static inline std::string CONFIG19_SHARED_OBJECT_NAME{"appData19"};
    static inline std::string APP19_BUTTON_TITLE{};
    static inline bool APP19_ENABLED = false;
    static inline double APP19_BUTTON_FONT_SIZE = 35;
    static inline double APP19_BUTTON_FONT_LEADING = -20;
    static inline double APP19_BUTTON_TITLE_X_ADJUSTMENT = 0;
    static inline double APP19_BUTTON_TITLE_Y_ADJUSTMENT = 0;
    // sub-application 20
    static inline std::shared_ptr<IAppConfig> mAppConfig20;
    static inline std::string CONFIG20_SHARED_OBJECT_NAME{"appData20"};
    static inline std::string APP20_BUTTON_TITLE{};
    static inline bool APP20_ENABLED = false;
    static inline double APP20_BUTTON_FONT_SIZE = 35;
    static inline double APP20_BUTTON_FONT_LEADING = -20;
    static inline double APP20_BUTTON_TITLE_X_ADJUSTMENT = 0;
    static inline double APP20_BUTTON_TITLE_Y_ADJUSTMENT = 0;
    // sub-application 21
    static inline std::shared_ptr<IAppConfig> mAppConfig21;
    static inline std::string CONFIG21_SHARED_OBJECT_NAME{"appData21"};
    static inline std::string APP21_BUTTON_TITLE{};
    static inline bool APP21_ENABLED = false;
    static inline double APP21_BUTTON_FONT_SIZE = 35;
    static inline double APP21_BUTTON_FONT_LEADING = -20;
    static inline double APP21_BUTTON_TITLE_X_ADJUSTMENT = 0;
    static inline double APP21_BUTTON_TITLE_Y_ADJUSTMENT = 0;

    // ---- Numbered settings by number (nullptr outside 1..6 / 1..4 / 1..21) ----
    static bool* useRange(int n);
    static std::string* rangeTitle(int n);
    static double* rangeFontSize(int n);
    static int* rangeIntValue(int n);
    static bool* useTaskType(int n);
    static std::string* taskTypeTitle(int n);
    static double* taskTypeFontSize(int n);
    // Sub-application n's settings (n = 1..MULTI_APP_NUMBER_OF_APPS).
    // Sub-application 1 always takes part; n = 2..21 when APPn_ENABLED is set.
    static bool appEnabled(int n);
    static std::shared_ptr<IAppConfig>* appConfig(int n);
    static std::string* configSharedObjectName(int n);
    static std::string* appButtonTitle(int n);
    static double* appButtonFontSize(int n);
    static double* appButtonFontLeading(int n);
    static double* appButtonTitleXAdjustment(int n);
    static double* appButtonTitleYAdjustment(int n);

    // ---- Play-mode switches: each sets all seven play-mode flags and USE_GLOBAL_BACKGROUND ----
    static void enableDragAndDrop();
    static void enableTrainer();
    static void enableFendrix();
    static void enableGravityShot();
    static void enableTrickShot();
    static void enableAirShot();
    static void enableMathAttack();

    // ---- Option-bar definition (a topic's bar: initTaskTypesAndRanges, then the others) ----
    static void initTaskTypesAndRanges();
    static void addDecimalRange(const std::string& title, double fontSize);
    static void addSimpleIntRange(const std::string& title, double fontSize, int intValue);
    static void setRanges(bool range1, bool range2, bool range3 = false, bool range4 = false, bool range5 = false,
                          bool range6 = false);
    static void addSimpleTaskType(const std::string& title, double fontSize);
    static void setTaskTypes(bool type1, bool type2, bool type3 = false, bool type4 = false);
    static void setRangeButtonSize(double w = 0);
    static void setTypeButtonSize(double w = 0);

    // ---- Game type ----
    static void activateGameType(int type, int mode, bool showMathLocalization = false,
                                 bool useDivisionMathLocalization = false, bool showDecimalLocalization = false,
                                 bool useMultiBoardInput = false);

    // ---- Configuration setters ----
    static void enableScreenShots();
    static void enableBundleMode();
    static void enableCustomAuxiliaryButtonBorderColor(uint32_t newColor);
    static void enableMultiAppBundle(const std::string& mainAppButtonTitle, double fontSize, double fontLeading,
                                     double titleXAdjustment, bool enableScrolling = false);
    static void enablePromoImageMode();
    static void enableAdditionalApp(int appNumber, const std::string& buttonTitle, double fontSize, double fontLeading,
                                    double titleXAdjustment);
    static void activateCustomBitmapBackground(std::shared_ptr<Bitmap> bg);
    static void setBackgroundAndMainButtonColors(uint32_t bg = 0xFFF8EE, uint32_t button = 0x069BCD,
                                                 uint32_t buttonDown = 0xFF6B6B);
    static void setAuxiliaryButtonColor(double redMult = 1.0, double greenMult = 1.0, double blueMult = 1.0,
                                        double redOffset = 0, double greenOffset = 0, double blueOffset = 0);
    static void setAuxiliaryButtonDownColor(double redMult = 1.0, double greenMult = 1.0, double blueMult = 1.0,
                                            double redOffset = 0, double greenOffset = 0, double blueOffset = 0);

    static void enableColorTranformOfMainViewButtons(double redMult = 1.0, double greenMult = 1.0,
                                                     double blueMult = 1.0, double redOffset = 0,
                                                     double greenOffset = 0, double blueOffset = 0);
    static void enableColorTranformOfSkyBackground(double redMult = 1.0, double greenMult = 1.0, double blueMult = 1.0,
                                                   double redOffset = 0, double greenOffset = 0, double blueOffset = 0);

    // Sets the game type and task mode with their notation and board flags,
    // then installs the task generator for them.
    static void activateGameTypeBundle(int gameType, int mode, bool showMathLocalization = false,
                                       bool useDivisionMathLocalization = false, bool showDecimalLocalization = false,
                                       bool useMultiBoardInput = false);

    // ---- Option buttons of the level screen (buttonState 2: the active look) ----
    static std::shared_ptr<Sprite> renderDefaultRangeButton(int range, int buttonState = 1);
    static std::shared_ptr<Sprite> renderRangeButton(int range, int buttonState = 1);
    static std::shared_ptr<Sprite> renderDefaultTypeButton(int type, int buttonState = 1);
    static std::shared_ptr<Sprite> renderTypeButton(int type, int buttonState = 1);
    // A title in the chosen decimal notation: with the decimal switch offered
    // and the dot chosen, the first two commas become dots.
    static std::string processTitle(const std::string& title);

    // ---- Text with the shared format (colour DESIGN_BUTTON_TEXT_COLOR) ----
    static void drawTextOnSprite(Sprite& sprite, const std::string& textToDraw, double x, double y, double textSize,
                                 double scaleX = 1.0);
    static double getTextWidth(const std::string& textToDraw, double textSize);
    static void drawCenteredTextOnSprite(Sprite& sprite, const std::string& textToDraw, double textSize,
                                         double scaleX = 1.0);

    // ---- Bitmaps ----
    // A new sprite: the bottom image at (0, 0), the top one centred on it and
    // moved by the offsets; the pixels are shared, not copied.
    static std::shared_ptr<Sprite> drawOneBitmapOverAnotherSprite(const std::shared_ptr<Bitmap>& imageBottom,
                                                                  const std::shared_ptr<Bitmap>& imageTop,
                                                                  double offsetX = 0, double offsetY = 0);
    static std::shared_ptr<Sprite> drawTwoBitmapsOverAnotherSprite(const std::shared_ptr<Bitmap>& imageBottom,
                                                                   const std::shared_ptr<Bitmap>& imageTop1,
                                                                   const std::shared_ptr<Bitmap>& imageTop2,
                                                                   double offsetX1 = 0, double offsetY1 = 0,
                                                                   double offsetX2 = 0, double offsetY2 = 0);

    // ---- Recognizer worker ----
    // Creates the recognizer worker, not started, from the program the build
    // registered under its package file name, and stores it in
    // mApp->mVCWorker. The recognizer is linked into the executable, so no
    // bytes are decompressed or run. A missing program (or a missing
    // application object) is logged as a failed load and leaves mVCWorker
    // empty: the game runs on, without handwriting recognition.
    static void loadVC();

    // Colour derivation of the two auxiliary setters: per channel
    // v = (channel + offset) * multiplier, clamped to 0..255 (NaN gives 0).
    static uint32_t deriveColor(uint32_t source, double redMult, double greenMult, double blueMult, double redOffset,
                                double greenOffset, double blueOffset);

private:
    // Every pixel takes the colour's RGB and keeps its alpha (in place).
    // Reached only through TintedImage, which lists every image the game
    // tints for the media sheet.
    friend class TintedImage;
    static void updateColor(const std::shared_ptr<Bitmap>& image, uint32_t color);
};
