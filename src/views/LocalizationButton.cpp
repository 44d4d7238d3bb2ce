/*
 * Draws a notation switch as two prepared faces; setVisibleImage shows the one that matches the
 * value stored on the application object reached through AppSettings::mApp. switchLocalization
 * hands the flipped value to the game engine, then syncs the face and the level screen's option
 * bar.
 */
#include "views/LocalizationButton.h"

#include "shell/AppSettings.h"
#include "shell/GameEngine.h"
#include "shell/ILevelScreen.h"
#include "shell/Main.h"
#include "views/ButtonRenderer.h"

LocalizationButton::LocalizationButton(int type) : mType(type)
{
    updateImages();
}

LocalizationButton::~LocalizationButton() = default;

void LocalizationButton::updateImages()
{
    // Old faces go first, so repeated calls do not stack faces.
    removeChildren();
    mLeftSelected = ButtonRenderer::renderLocalizationButton(ButtonRenderer::SWITCH_BUTTON_LEFT_ON, mType);
    // Both faces start hidden; setVisibleImage below reveals one.
    mLeftSelected->setVisible(false);
    addChild(mLeftSelected);
    mRightSelected = ButtonRenderer::renderLocalizationButton(ButtonRenderer::SWITCH_BUTTON_RIGHT_ON, mType);
    mRightSelected->setVisible(false);
    addChild(mRightSelected);
    setVisibleImage();
}

// Any stored value other than 1 shows the right-hand face; the next flip
// then makes it 1.
void LocalizationButton::setVisibleImage()
{
    const Main* app = AppSettings::mApp;
    // After updateImages, a missing application object or an unknown type leaves both faces
    // hidden.
    if (!app || (mType != TYPE_MATH_SIGN && mType != TYPE_DECIMAL_SIGN))
        return;
    const int value = mType == TYPE_MATH_SIGN ? app->mMathLocalization : app->mDecimalLocalization;
    mLeftSelected->setVisible(value == 1);
    mRightSelected->setVisible(value != 1);
}

void LocalizationButton::switchLocalization()
{
    Main* app = AppSettings::mApp;
    if (!app || !app->mGameEngine)
        return;
    // An unknown type changes no setting, yet the face and option bar are still refreshed.
    if (mType == TYPE_DECIMAL_SIGN)
        app->mGameEngine->setDecimalLocalization(app->mDecimalLocalization == 1 ? 2 : 1);
    else if (mType == TYPE_MATH_SIGN)
        app->mGameEngine->setMathLocalization(app->mMathLocalization == 1 ? 2 : 1);
    // The face is chosen from the application's value, read again after the engine call.
    setVisibleImage();
    // Without a level screen only the caption refresh is skipped.
    if (app->mViewPorts.levelScreen)
        app->mViewPorts.levelScreen->updateOptionBar();
}
