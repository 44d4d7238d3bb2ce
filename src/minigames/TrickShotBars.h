#pragma once

#include "platform/Point.h"

#include <box2d/box2d.h>

#include <array>
#include <memory>

class MouseEvent;
class PhysxTrickShot;
class TrickShotBar;

// The bars of the trick-shot game and their turning by a finger. Between
// shots (and while a bird flies) the child turns a bar about its centre by
// the angle the finger sweeps round that centre; the angle is not limited,
// stepped or normalised. In the tutorial the single bar must be turned to
// its marked angle: a release within 5 degrees of it (or of the same look
// half a turn or a full turn away) snaps the bar to it and moves the hint
// from the bar to the waiting bird. Outside the tutorial each back picture
// shows where its bar stood at the last shot.
//
// A turned bar is moved with SetTransform, which wakes nothing: the bird is
// woken with it, or a bird asleep on the bar would hang in the air.
class TrickShotBars {
public:
    static constexpr int NUMBER_OF_SLOTS = 12;
    static constexpr double MARKED_ANGLE_TOLERANCE = 5; // degrees either side, not included

    explicit TrickShotBars(PhysxTrickShot& view);
    ~TrickShotBars();
    TrickShotBars(const TrickShotBars&) = delete;
    TrickShotBars& operator=(const TrickShotBars&) = delete;

    // Whether a bar at `degrees` looks like one at `marked`: strictly within
    // the tolerance of it, of it a full turn either way or half a turn
    // either way.
    static bool atMarkedAngle(double degrees, double marked);

    // The next free slot for a bar of the level, or null when all are used.
    TrickShotBar* takeSlot();
    // The level is cleared: any turn ends, no bar takes the finger, every
    // slot is free.
    void clear();

    // Every used slot takes the finger (none twice), or none does.
    void activateBarsInteractivity();
    void deactiveBarsInteractivity();

    // A turn of `bar` begins where the finger came down.
    void initRotation(TrickShotBar& bar, const MouseEvent& e);
    // The stage's handlers while a bar is turned.
    void rotateBar(MouseEvent& e);
    void stopBarRotation(MouseEvent& e);
    // Ends a turn without the tutorial's check.
    void abortBarRotation();
    // Outside the tutorial: every back picture to its bar's angle.
    void updateBackBars();

    int mNumActiveBars = 0;                 // bars of the current level; the slot of the bar added last
    b2Body* mSelectedBody = nullptr;        // the bar being turned
    bool mHintAngleSet = false;             // tutorial: the bar was last let go at the marked angle
    double mBarBodyAngleBeforeRotation = 0; // radians, when the finger came down
    double mBarInitialTouchX = 0;           // where the finger came down, the view's pixels
    double mBarInitialTouchY = 0;
    double mInitialTouchCalculatedAngle = 0; // radians, from the bar's centre to the finger then
    double mBarCenterX = 0;                  // the turned bar's centre, pixels
    double mBarCenterY = 0;

    TrickShotBar& slot(int k) { return *mSlots.at(k - 1); }

private:
    Point fingerIn(const MouseEvent& e) const;
    double fingerAngle(Point finger) const;
    void turnSelected(double radians);
    void checkTutorialAngle();
    void removeStageListeners();

    PhysxTrickShot& mView;
    std::array<std::unique_ptr<TrickShotBar>, NUMBER_OF_SLOTS> mSlots;
    bool mTurning = false; // the stage listeners are registered
};
