/*
 * A number card that glides home. returnToOriginalLocation splits the distance into RETURN_STEPS
 * equal steps and starts a timer that fires that many times. Each tick moves the card one step,
 * and the last tick snaps it home. quickReturnToOriginalLocation and stopReturning end the glide.
 */
#include "minigames/DigitSprite.h"

#include "platform/Bitmap.h"
#include "platform/Timer.h"
#include "platform/TimerEvent.h"

#include <string>

DigitSprite::DigitSprite(std::shared_ptr<Bitmap> img, double x, double y, int answerValue)
    : mAnswerValue(answerValue), mImg(std::move(img)), mOriginalX(x), mOriginalY(y)
{
    // Card 7, for example, is named "digitCard7".
    setName("digitCard" + std::to_string(answerValue));
    addChild(mImg);
    setX(x);
    setY(y);
    // One timer per card, reused through reset and start.
    mReturnTimer = std::make_shared<Timer>(RETURN_TICK_MS, RETURN_STEPS);
    mReturnTimer->addEventListener(TimerEvent::TIMER, this, &DigitSprite::returnStep);
}

DigitSprite::~DigitSprite()
{
    // Stops the timer so ticks no longer reach a destroyed card.
    mReturnTimer->stop();
}

void DigitSprite::returnToOriginalLocation()
{
    // A card dropped at x 400 with home 160 moves -10 per step.
    mStepX = (mOriginalX - x()) / RETURN_STEPS;
    mStepY = (mOriginalY - y()) / RETURN_STEPS;
    mReturnTimer->reset();
    mReturnTimer->start();
}

void DigitSprite::quickReturnToOriginalLocation()
{
    mReturnTimer->stop();
    setX(mOriginalX);
    setY(mOriginalY);
}

void DigitSprite::stopReturning()
{
    mReturnTimer->stop();
}

bool DigitSprite::returning() const
{
    return mReturnTimer->running();
}

void DigitSprite::returnStep(TimerEvent&)
{
    // The last step lands exactly home, whatever rounding the steps gathered.
    if (mReturnTimer->currentCount() >= RETURN_STEPS) {
        setX(mOriginalX);
        setY(mOriginalY);
        return;
    }
    setX(x() + mStepX);
    setY(y() + mStepY);
}
