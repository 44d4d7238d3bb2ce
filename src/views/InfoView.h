#pragma once

#include "platform/Sprite.h"
#include "shell/IInfoScreen.h"

#include <memory>

class Bitmap;
class ConfirmDialog;
class KeyboardEvent;
class LocalizationButton;
class Main;
class MouseEvent;
class SimpleButton;
class TextField;

// The info and settings screen, reached from the level screen: the product
// logo, a notice line, a back button at the top-left corner of the physical
// screen, the notation switches the topic offers (multiplication and
// division signs, decimal separator) and, when the current topic and play
// mode have progress, a button that resets that progress once the question
// that follows is answered with the tick (asked in a picture, stars flying
// into a bin, so that no reading is needed).
//
// Buttons: "infoBack", "infoReset", "infoResetConfirm", "infoResetCancel",
// "mathSignSwitch", "decimalSignSwitch".
class InfoView : public Sprite, public IInfoScreen {
public:
    // Builds the screen hidden.
    explicit InfoView(Main* app);
    ~InfoView() override;

    // Lays out the offered switches, shows the screen and its reset button
    // when there is progress to reset, and adds its listeners.
    void activate() override;
    // Hides the screen (and an open question) and removes its listeners.
    void deactivate();
    // Puts the back button 5 units from the physical screen's top-left corner.
    void updateOffset() override;

    std::shared_ptr<Bitmap> mImgLogo;
    std::shared_ptr<Sprite> mLogoSprite;
    std::shared_ptr<SimpleButton> mBtnBack;
    std::shared_ptr<SimpleButton> mBtnReset;
    std::shared_ptr<LocalizationButton> mBtnMathLocalization;    // sign switch
    std::shared_ptr<LocalizationButton> mBtnDecimalLocalization; // decimal-separator switch
    std::shared_ptr<TextField> mNotice;
    std::shared_ptr<ConfirmDialog> mResetConfirmation; // asks before progress is reset
    double mButtonRow1Y = 287;                         // rows of the switches and the reset button
    double mButtonRow2Y = 448;
    double mButtonRow3Y = 609;

private:
    void onKeyPress(KeyboardEvent& event);
    void onBackButtonClick(MouseEvent& event);
    void onBtnMathLocalizationClick(MouseEvent& event);
    void onBtnDecimalLocalizationClick(MouseEvent& event);
    void onResetButtonClick(MouseEvent& event);
    void goBack();
    void resetProgress();
    void playClick();
    void makeResetButton();
    void makeNotice();

    Main* mApp;
};
