#pragma once

#include "platform/Sprite.h"

#include <memory>

class Bitmap;
class Timer;
class TimerEvent;

// One of the ten big number cards of the drag-and-drop game. The child
// carries it with a finger (the screen sets mDragMode while it does); a card
// that was not taken glides back to its home in one second, and a card that
// is caught during that glide stays where the finger caught it.
class DigitSprite : public Sprite {
public:
    static constexpr double RETURN_TICK_MS = 1000.0 / 24; // one step of the glide home
    static constexpr int RETURN_STEPS = 24;               // steps of the glide home (one second)

    // The card of value answerValue (1..10) showing img, at home (x, y).
    DigitSprite(std::shared_ptr<Bitmap> img, double x, double y, int answerValue);
    ~DigitSprite() override;

    // Glides home in RETURN_STEPS equal steps from where it is now.
    void returnToOriginalLocation();
    // Jumps home at once (and ends a glide that may be running).
    void quickReturnToOriginalLocation();
    // Ends a glide home where the card is.
    void stopReturning();
    bool returning() const;

    bool mDragMode = false; // true while a finger carries the card
    int mAnswerValue;       // the number on the card
    std::shared_ptr<Bitmap> mImg;
    std::shared_ptr<Timer> mReturnTimer;
    double mOriginalX; // home position
    double mOriginalY;
    double mStepX = 0; // move per glide step
    double mStepY = 0;

private:
    void returnStep(TimerEvent& event);
};
