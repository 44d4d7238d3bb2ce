#include "shell/AppConfig.h"

#include "platform/Bitmap.h"
#include "platform/Capabilities.h"
#include "shell/AppSettings.h"
#include "shell/GameConstants.h"
#include "shell/ITopicButtonGrid.h"

namespace {

// Each topic is game type 43 with one task mode and no notation switch or
// fraction boards.
void startTopic(RangeAndTypeButtonRenderer& config, int taskMode)
{
    config.onButtonClick(AppSettings::GAME_TYPE_043_GENERIC_REMAKE, taskMode, false, false, false, false);
}

} // namespace

// The order matters where a step copies a colour that an earlier step wrote.
AppConfig::AppConfig()
{
    using S = AppSettings;
    S::IS_IOS = true; // the recognizer's program comes from its package file
    S::WITH_SELECTION_BUTTON_FOR_TRAINER = true;
    S::WITH_SELECTION_BUTTON_FOR_FENDRIX = true;
    S::WITH_SELECTION_BUTTON_FOR_GRAVITY = false;
    S::WITH_SELECTION_BUTTON_FOR_TRICK_SHOT = false;
    S::WITH_SELECTION_BUTTON_FOR_AIR_SHOT = false;
    S::WITH_SELECTION_BUTTON_FOR_MATH_ATTACK = true;
    S::activateCustomBitmapBackground(CustomBackground.make());
    S::UNIQUE_SHARED_OBJECT_SUFFIX = "_076";
    S::setBackgroundAndMainButtonColors(0xFFFBF1, 0x628F4A, 0xE43A19);
    S::enableColorTranformOfMainViewButtons(1.1, 1.1, 1.1, 2, -23, -150);
    S::enableColorTranformOfSkyBackground(1.25, 1.25, 1.25, -6, 10, -71);
    S::DESIGN_AUXILIARY_BUTTON_TEXT_COLOR = 0x939393;
    S::DESIGN_AUXILIARY_BUTTON_COLOR = 0xEAF3D6;
    S::enableCustomAuxiliaryButtonBorderColor(S::DESIGN_BUTTON_BORDER_COLOR); // still the button colour here
    S::DESIGN_MULTIAPP_BUTTON_USE_REGULAR_BUTTON_BORDER_SETTINGS = false;
    S::DESIGN_AUXILIARY_BUTTON_DOWN_COLOR = 0xF9DCDC;
    S::DESIGN_REVERT_BACK_BUTTON_COLORS_IN_NOTEPAD = true;
    S::DESIGN_BUTTON_BORDER_COLOR = 0xFFFFFF;
    S::DESIGN_BUTTON_DOWN_BORDER_COLOR = 0xFFFFFF;
    S::DESIGN_SPLIT_BUTTON_COLOR = S::DESIGN_BUTTON_COLOR;
    S::DESIGN_SPLIT_BUTTON_BORDER_COLOR = S::DESIGN_BUTTON_BORDER_COLOR; // white by now
    S::DESIGN_INFO_VIEW_COPYRIGHT_TEXT_COLOR = 0x939393;
    S::DESIGN_INFO_VIEW_USE_BUTTON_BORDER = true;
    S::DESIGN_INFO_VIEW_BORDER_THICKNESS = 8.0;
    S::DESIGN_RAM_PAINT_COLOR = 0x53793F;
    S::DESIGN_BUTTON_TEXT_COLOR = S::DESIGN_MAIN_BG_COLOR;
    S::DESIGN_MULTIAPP_BUTTON_COLOR = S::DESIGN_BUTTON_COLOR;
    S::DESIGN_NEW_SLING_COLOR = S::DESIGN_BUTTON_COLOR;
    S::DESIGN_ENABLE_MAIN_VIEW_BUTTONS_BG = true;
    S::DESIGN_ENABLE_MAIN_VIEW_BUTTONS_BG_COLOR = 0xFFFFFF;
}

// The debug aids write fake progress, so they run only when asked for
// (--debug-aids), never merely because this is a debug build.
void AppConfig::config()
{
    if (Capabilities::isDebugger()) {
        AppSettings::INCREMENT_PROGRESS_ON_RETURN_TO_MAIN = true;
        AppSettings::enableScreenShots();
        AppSettings::GENERATE_RANDOM_PROGRESS = true;
    }
    AppSettings::enableBundleMode();
}

// Three lines of two 450 x 120 buttons; suffixes of Trainer, Fendrix,
// Gravity and TrickShot per topic.
void AppConfig::addBundleButtons(ITopicButtonGrid& view)
{
    view.setButtonVSpace(20);
    view.setButtonHSpace(40);
    view.setButtonHeight(120);
    view.setMainButtonWidth(450);
    view.setTitleFontSize(70);
    view.setStarCountFontSize(35);
    view.addDialogButtonNextLine("1 + 2 = ?", 1, 2, 3, 4, 0);
    view.addDialogButtonRight("3 - 2 = ?", 5, 6, 7, 8, 0);
    view.addDialogButtonNextLine("1 + ? = 3", 9, 10, 11, 12, 0);
    view.addDialogButtonRight("3 - ? = 1", 13, 14, 15, 16, 0);
    view.addDialogButtonNextLine("? + 2 = 3", 17, 18, 19, 20, 0);
    view.addDialogButtonRight("? - 2 = 1", 21, 22, 23, 24, 0);
}

void AppConfig::onBundleBtn1Click()
{
    startTopic(*this, GameConstants::MODE_REMAKE_215_ADDIEREN_10);
}
void AppConfig::onBundleBtn2Click()
{
    startTopic(*this, GameConstants::MODE_REMAKE_218_SUBTRACT_10);
}
void AppConfig::onBundleBtn3Click()
{
    startTopic(*this, GameConstants::MODE_REMAKE_216_ADDIEREN_10);
}
void AppConfig::onBundleBtn4Click()
{
    startTopic(*this, GameConstants::MODE_REMAKE_219_SUBTRACT_10);
}
void AppConfig::onBundleBtn5Click()
{
    startTopic(*this, GameConstants::MODE_REMAKE_217_ADDIEREN_10);
}
void AppConfig::onBundleBtn6Click()
{
    startTopic(*this, GameConstants::MODE_REMAKE_220_SUBTRACT_10);
}

void AppConfig::renderRangeButtonText(Sprite& sprite, int range)
{
    RangeAndTypeButtonRenderer::renderRangeButtonText(sprite, range);
}

void AppConfig::renderTypeButtonText(Sprite& sprite, int type)
{
    RangeAndTypeButtonRenderer::renderTypeButtonText(sprite, type);
}
