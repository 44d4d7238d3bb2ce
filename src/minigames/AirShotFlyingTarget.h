#pragma once

#include <box2d/box2d.h>

#include <memory>

class BitmapSprite;
class PhysicsWorld;
class PhysxAirShot;
class RandomSource;
struct BodyUserData;

// The one target of the air-shot game: a solid box (the blocker) that
// crosses the sky at a set pace and spin whatever hits it, with a thin
// target core welded onto its upper edge. Birds bounce off the blocker;
// only a bird on the core is a hit. The bodies are made once and kept: a
// parked target is inactive (birds fly through it) and hidden, waiting
// beyond the left edge of the visible area.
//
// Parked (construction, park) <-> crossing (launch).
class AirShotFlyingTarget {
public:
    static constexpr double TARGET_WIDTH = 54;   // target core, pixels
    static constexpr double TARGET_HEIGHT = 8;   // target core, pixels
    static constexpr double BLOCKER_WIDTH = 94;  // blocker box, pixels
    static constexpr double BLOCKER_HEIGHT = 66; // blocker box, pixels
    static constexpr double START_X = 300;       // where the bodies are made, pixels
    static constexpr double START_Y = 150;       // (the blocker's centre)
    static constexpr double PARK_LEFT = 40;      // the park column lies this far left of the bird limit
    static constexpr double PARK_Y = 100;        // height of the park column, pixels
    static constexpr double PARK_TURN = 6;       // a parked target turns to a random angle below this, radians

    // The bodies in `world`, the picture (hidden) on `physx`; `random` turns
    // the parked target.
    AirShotFlyingTarget(PhysicsWorld& world, PhysxAirShot& physx, std::shared_ptr<RandomSource> random);
    AirShotFlyingTarget(const AirShotFlyingTarget&) = delete;
    AirShotFlyingTarget& operator=(const AirShotFlyingTarget&) = delete;

    // A crossing from the park column at height `y` pixels, `speed` m/s to
    // the right, spinning at `rotation` rad/s.
    void launch(double speed, double rotation, double y);
    // Back to the park column, turned at random, inactive and hidden.
    void park();
    // A kinematic box centred at (x, y) pixels of the given size in pixels.
    b2Body* createKineticBox(double x, double y, double width, double height, BodyUserData userData);

    bool mLaunched = false; // crossing; read by the contact judgement

    const std::shared_ptr<BitmapSprite>& targetImage() const { return mTargetImage; }
    b2Body* blocker() const { return mTarget; }
    b2Body* targetCore() const { return mTargetCore; }

private:
    b2Body* createTargetCore(double x, double y);
    // Moves the blocker to (x, y) metres at `angle` and puts the core in
    // its welded place at once, so no step sees it drift there.
    void place(double x, double y, double angle);
    void setEnabled(bool enabled);
    double parkX() const;

    PhysicsWorld& mWorld;
    PhysxAirShot& mPhysx;
    std::shared_ptr<RandomSource> mRandom;
    std::shared_ptr<BitmapSprite> mTargetImage;
    b2Body* mTarget = nullptr;     // the blocker
    b2Body* mTargetCore = nullptr; // the core
};
