#pragma once

#include "platform/Sprite.h"

#include <memory>

// A two-image button of the option bar: it shows either its active image
// (the current choice) or its enabled image (another choice that can be
// taken), both at its origin. It listens to nothing itself; its owner adds
// the click listener.
class BitmapButton : public Sprite {
public:
    // A new button shows its enabled image.
    BitmapButton(std::shared_ptr<Sprite> active, std::shared_ptr<Sprite> enabled);

    // Replaces both images, keeping the current state.
    void update(std::shared_ptr<Sprite> active, std::shared_ptr<Sprite> enabled);
    void setActive();
    void setEnabled();

    bool isActive() const { return mIsActive; }
    bool isEnabled() const { return mIsEnabled; }

private:
    void showState();

    bool mIsActive = false; // the active image is showing
    bool mIsEnabled = true; // the enabled image is showing
    std::shared_ptr<Sprite> mActive;
    std::shared_ptr<Sprite> mEnabled;
};
