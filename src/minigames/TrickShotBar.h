#pragma once

#include <box2d/box2d.h>

#include <memory>

class BitmapSprite;
class MouseEvent;
class TrickShotBars;

// One of the twelve bar slots of the trick-shot game. Its two pictures are
// made once and reused by every level: the front picture follows the bar's
// body and takes the finger, the back picture lies below it and shows where
// the bar stood at the last shot (in the tutorial: the angle to turn it to).
class TrickShotBar {
public:
    TrickShotBar(TrickShotBars& bars, int slot);
    ~TrickShotBar();
    TrickShotBar(const TrickShotBar&) = delete;
    TrickShotBar& operator=(const TrickShotBar&) = delete;

    // The finger came down on the front picture: this bar is turned.
    void mouseDown(MouseEvent& e);
    // The front picture takes the finger, or no longer does; either twice
    // changes nothing.
    void listen();
    void stopListening();
    bool isListening() const;

    int slot() const { return mSlot; }
    const std::shared_ptr<BitmapSprite>& front() const { return mFront; }
    const std::shared_ptr<BitmapSprite>& back() const { return mBack; }

    b2Body* mBody = nullptr; // the bar of the current level in this slot
    bool mActive = false;    // the current level uses this slot

private:
    TrickShotBars& mBars;
    int mSlot; // 1..12
    std::shared_ptr<BitmapSprite> mFront;
    std::shared_ptr<BitmapSprite> mBack;
};
