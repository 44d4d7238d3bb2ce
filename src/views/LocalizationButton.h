#pragma once

#include "platform/Sprite.h"

#include <memory>

// A notation switch of the info screen: a two-sided face with a sample of
// each notation, the chosen side highlighted. The left side stands for
// value 1, the right side for value 2 of the notation it switches. A press
// anywhere flips the notation and stores it.
class LocalizationButton : public Sprite {
public:
    static constexpr int TYPE_MATH_SIGN = 1;    // multiplication and division signs
    static constexpr int TYPE_DECIMAL_SIGN = 2; // decimal separator

    explicit LocalizationButton(int type);
    ~LocalizationButton() override;

    // Draws both faces again from the current settings.
    void updateImages();
    // Shows the face of the notation now chosen.
    void setVisibleImage();
    // Flips the notation, stores it at once and has the level screen draw its
    // option-bar captions in the new notation.
    void switchLocalization();

    int mType;
    std::shared_ptr<Sprite> mLeftSelected;  // face with the left side highlighted
    std::shared_ptr<Sprite> mRightSelected; // face with the right side highlighted
};
