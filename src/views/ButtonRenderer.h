#pragma once

#include <memory>
#include <string>

class Sprite;

// Draws the faces of the notation switches of the info screen and their
// sample texts.
class ButtonRenderer {
public:
    ButtonRenderer() = delete;

    // The highlighted side of a switch face.
    static constexpr int SWITCH_BUTTON_LEFT_ON = 1;
    static constexpr int SWITCH_BUTTON_RIGHT_ON = 2;

    // One face of a switch of `type` (LocalizationButton::TYPE_...): two
    // halves, the selected one in the button-down colour, each with its
    // sample.
    static std::shared_ptr<Sprite> renderLocalizationButton(int selectedSwitchSide, int type);
    static void drawLeftTextOnLocalizationButton(Sprite& sprite, int type);
    static void drawRightTextOnLocalizationButton(Sprite& sprite, int type);
    // One text in the background colour, left-aligned at (x, y).
    static void drawTextOnSprite(Sprite& sprite, const std::string& textToDraw, double x, double y, double textSize,
                                 double scaleX);
};
