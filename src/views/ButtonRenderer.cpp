/*
 * Draws the two-half faces of the info screen's notation switches. renderLocalizationButton tints
 * both halves by the selected side, adds each half's sample text through
 * drawLeftTextOnLocalizationButton, drawRightTextOnLocalizationButton and drawTextOnSprite, and
 * may outline the whole face.
 */
#include "views/ButtonRenderer.h"

#include "media/AssetFactory.h"
#include "platform/Bitmap.h"
#include "platform/Sprite.h"
#include "platform/TextField.h"
#include "shell/AppSettings.h"
#include "shell/TintedImage.h"
#include "views/LocalizationButton.h"
#include "views/ScreenParts.h"

namespace {

// Sample texts sit with their top 30 above the face's origin, at text size 110.
constexpr double SAMPLE_Y = -30;
constexpr double SAMPLE_SIZE = 110;

// The outline of a switch face or of the reset button, without fill.
constexpr double OUTLINE_WIDTH = 554;
constexpr double OUTLINE_HEIGHT = 121;
constexpr double OUTLINE_CORNER = 41;

// A switch face in one of its two states: the side that is on in the pressed
// colour, the other in the button colour.
const TintedImage kSwitchLeft{AssetFactory::ImgBtnBgSelectLeft, AppSettings::DESIGN_BUTTON_COLOR, "button"};
const TintedImage kSwitchRight{AssetFactory::ImgBtnBgSelectRight, AppSettings::DESIGN_BUTTON_DOWN_COLOR, "pressed"};

void drawSample(Sprite& sprite, const char* text, double x)
{
    ButtonRenderer::drawTextOnSprite(sprite, text, x, SAMPLE_Y, SAMPLE_SIZE, 1);
}

} // namespace

std::shared_ptr<Sprite> ButtonRenderer::renderLocalizationButton(int selectedSwitchSide, int type)
{
    auto sprite = std::make_shared<Sprite>();
    // Any side value other than SWITCH_BUTTON_LEFT_ON, SWITCH_BUTTON_RIGHT_ON included, lights the
    // right half.
    const bool leftOn = selectedSwitchSide == SWITCH_BUTTON_LEFT_ON;
    auto left = kSwitchLeft.make(leftOn ? AppSettings::DESIGN_BUTTON_DOWN_COLOR : AppSettings::DESIGN_BUTTON_COLOR);
    auto right = kSwitchRight.make(leftOn ? AppSettings::DESIGN_BUTTON_COLOR : AppSettings::DESIGN_BUTTON_DOWN_COLOR);
    left->setSmoothing(true);
    right->setSmoothing(true);
    left->setX(0);
    // The right half starts at its own width, beside the left half.
    right->setX(right->width());
    sprite->addChild(left);
    sprite->addChild(right);
    drawLeftTextOnLocalizationButton(*sprite, type);
    drawRightTextOnLocalizationButton(*sprite, type);
    // The outline goes on the face's own graphics at a fixed 554 by 121 with corners of 41,
    // whatever the halves' sizes; the last lineStyle argument is the miter limit.
    if (AppSettings::DESIGN_INFO_VIEW_USE_BUTTON_BORDER) {
        sprite->graphics().lineStyle(AppSettings::DESIGN_INFO_VIEW_BORDER_THICKNESS,
                                     AppSettings::DESIGN_BUTTON_BORDER_COLOR, 1, false, "normal", "", "", 3);
        sprite->graphics().drawRoundRect(0, 0, OUTLINE_WIDTH, OUTLINE_HEIGHT, OUTLINE_CORNER, OUTLINE_CORNER);
    }
    return sprite;
}

void ButtonRenderer::drawLeftTextOnLocalizationButton(Sprite& sprite, int type)
{
    if (type == LocalizationButton::TYPE_MATH_SIGN) {
        // The division setting switches both halves between division and multiplication samples; a
        // type that is neither math nor decimal gets no text.
        if (AppSettings::SHOW_DIVISION_MATH_LOCALIZATION)
            drawSample(sprite, "4÷2", 60);
        else
            drawSample(sprite, "2×2", 63);
    } else if (type == LocalizationButton::TYPE_DECIMAL_SIGN) {
        // The x offsets differ per sample so that each text lands within its own half.
        drawSample(sprite, "2.2", 77);
    }
}

void ButtonRenderer::drawRightTextOnLocalizationButton(Sprite& sprite, int type)
{
    if (type == LocalizationButton::TYPE_MATH_SIGN) {
        if (AppSettings::SHOW_DIVISION_MATH_LOCALIZATION) {
            drawSample(sprite, "4:2", 353);
        } else {
            drawSample(sprite, "2·2", 355);
        }
    } else if (type == LocalizationButton::TYPE_DECIMAL_SIGN) {
        drawSample(sprite, "2,2", 355);
    }
}

void ButtonRenderer::drawTextOnSprite(Sprite& sprite, const std::string& textToDraw, double x, double y,
                                      double textSize, double scaleX)
{
    // Text is drawn in the main background colour; scaleX only stretches it horizontally, and
    // drawSample always passes 1.
    auto field = ScreenParts::makeText(AppSettings::mTextFormat, textSize, AppSettings::DESIGN_MAIN_BG_COLOR, "left",
                                       textToDraw);
    field->setX(x);
    field->setY(y);
    field->setScaleX(scaleX);
    sprite.addChild(field);
}
