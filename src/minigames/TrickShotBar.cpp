/*
 * Holds one bar slot's two reused pictures and forwards a press on the front picture to
 * TrickShotBars, which runs the turn.
 */
#include "minigames/TrickShotBar.h"

#include "media/AssetFactory.h"
#include "media/BitmapSprite.h"
#include "minigames/TrickShotBars.h"
#include "platform/MouseEvent.h"

TrickShotBar::TrickShotBar(TrickShotBars& bars, int slot)
    : mBars(bars), mSlot(slot), mFront(std::make_shared<BitmapSprite>(AssetFactory::TrickBar.make(), true, 0, true)),
      mBack(std::make_shared<BitmapSprite>(AssetFactory::TrickBarBack.make(), true, 0, true))
{
}

TrickShotBar::~TrickShotBar()
{
    // Removing the listener leaves the front picture with no handler into a destroyed bar.
    stopListening();
}

void TrickShotBar::mouseDown(MouseEvent& e)
{
    // The bar hands itself over so the turn acts on its body; initRotation ignores a slot without
    // a body.
    mBars.initRotation(*this, e);
}

void TrickShotBar::listen()
{
    mFront->addEventListener(MouseEvent::MOUSE_DOWN, this, &TrickShotBar::mouseDown);
}

void TrickShotBar::stopListening()
{
    mFront->removeEventListener(MouseEvent::MOUSE_DOWN, this, &TrickShotBar::mouseDown);
}

bool TrickShotBar::isListening() const
{
    return mFront->hasEventListener(MouseEvent::MOUSE_DOWN, const_cast<TrickShotBar*>(this), &TrickShotBar::mouseDown);
}
