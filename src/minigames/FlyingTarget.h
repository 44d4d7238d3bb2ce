#pragma once

#include <box2d/box2d.h>

#include <memory>

class BitmapSprite;
class PhysicsWorld;
class Physx;
class RandomSource;

// The gliding target of the sling-defence game: a 54-pixel box that the
// opponent sends from beyond the right edge towards the child's base. It
// drifts left at 2 m/s on one of three flight paths, each with its own start
// height, upward speed and weakened gravity, so that it comes down on the
// base after about 24 seconds unless a bird hits it first. It is a sensor:
// it stops nothing and only reports what it touches. The paths are used in
// turn, 1, 2, 3, 1 ...
//
// Out (launch) -> parked (park: inactive, waiting at the next path's start).
// A new target counts as out, so the first launch needs initialize's park.
class FlyingTarget {
public:
    static constexpr double TARGET_SIZE = 54; // pixels

    // One flight path: start (park) position in pixels, launch velocity in
    // m/s (y down), spin in rad/s, the share of the world's gravity that
    // pulls it, and the path after it.
    struct FlightPath {
        double startX, startY;
        double velocityX, velocityY;
        double angularVelocity;
        double gravityScale;
        int next;
    };
    static const FlightPath PATHS[3]; // launch types 1, 2, 3

    FlyingTarget(PhysicsWorld& world, Physx& physx, int targetID, std::shared_ptr<RandomSource> random);
    FlyingTarget(const FlyingTarget&) = delete;
    FlyingTarget& operator=(const FlyingTarget&) = delete;

    // A level run starts: path 1 or 2 with equal chance, then park.
    void initialize();
    // Inactive at the start of the current path, not turned.
    void park();
    // Sends the target off on the current path and makes the next path
    // current; nothing while it is out already.
    void launch();

    int launchType() const { return mLaunchType; }
    bool isLaunched() const { return mLaunched; }
    b2Body* body() const { return mTarget; }
    const std::shared_ptr<BitmapSprite>& picture() const { return mPicture; }

private:
    const FlightPath& path() const;

    static constexpr double mWorldScale = 30; // design pixels per metre

    int mLaunchType = 1;   // the path of the next launch, 1..3
    bool mLaunched = true; // out until the first park
    PhysicsWorld& mWorld;
    std::shared_ptr<RandomSource> mRandom;
    std::shared_ptr<BitmapSprite> mPicture;
    b2Body* mTarget = nullptr;
};
