/*
 * Shows one of two child images at its origin, picked by two flags that setActive and setEnabled
 * always set opposite to each other; showState applies the flags to the images.
 */
#include "views/BitmapButton.h"

#include <utility>

BitmapButton::BitmapButton(std::shared_ptr<Sprite> active, std::shared_ptr<Sprite> enabled)
{
    update(std::move(active), std::move(enabled));
}

void BitmapButton::update(std::shared_ptr<Sprite> active, std::shared_ptr<Sprite> enabled)
{
    // Clears the old pair first, so repeated updates keep just two children.
    removeChildren();
    mActive = std::move(active);
    mEnabled = std::move(enabled);
    showState();
    addChild(mActive);
    addChild(mEnabled);
}

void BitmapButton::setActive()
{
    mIsActive = true;
    mIsEnabled = false;
    showState();
}

void BitmapButton::setEnabled()
{
    mIsActive = false;
    mIsEnabled = true;
    showState();
}

void BitmapButton::showState()
{
    mActive->setVisible(mIsActive);
    mEnabled->setVisible(mIsEnabled);
}
