#pragma once

#include <box2d/box2d.h>

#include <memory>

class BitmapSprite;
class DisplayObjectContainer;
class PhysicsWorld;

// One falling target of the attack game: a solid box (the blocker) that
// falls and spins at a set pace whatever hits it, with a thin target core
// welded onto its upper edge and a slightly smaller blocker core inside it.
// Birds bounce off the blocker; only a bird on the target core destroys the
// target, and the spin turns the core toward the sling and away again. The
// two cores are sensors, so they report a touch of the base without being
// stopped by it. Only the blocker carries the picture.
//
// Idle (no bodies, picture hidden) -> launched (launch) -> idle (destroy).
class MathAttackFlyingTarget {
public:
    static constexpr double TARGET_WIDTH = 54;   // target core, pixels
    static constexpr double TARGET_HEIGHT = 8;   // target core, pixels
    static constexpr double BLOCKER_WIDTH = 94;  // blocker box, pixels
    static constexpr double BLOCKER_HEIGHT = 66; // blocker box, pixels
    static constexpr double CORE_INSET = 4;      // the blocker core is this much smaller on each axis

    // Target `targetNummber` (1, 2 or 3) of every wave; its picture waits,
    // hidden, on `physx`.
    MathAttackFlyingTarget(PhysicsWorld& world, DisplayObjectContainer& physx, int targetNummber);
    MathAttackFlyingTarget(const MathAttackFlyingTarget&) = delete;
    MathAttackFlyingTarget& operator=(const MathAttackFlyingTarget&) = delete;

    // Makes the three bodies around (targetX, targetY) pixels, sets the
    // blocker moving at `velocity` m/s and turning at `rotationSpeed` rad/s,
    // and shows the picture. A launched target is destroyed first.
    void launch(double targetX, double targetY, const b2Vec2& velocity, double rotationSpeed);
    // Destroys the three bodies and hides the picture; an idle target stays
    // as it is. Never inside the world's step.
    void destroy();
    // A box centred at (x, y) pixels of the given size in pixels: the
    // kinematic blocker, or the blocker core (a dynamic sensor).
    b2Body* createBlockerBox(double x, double y, double width, double height);
    b2Body* createBlockerCoreBox(double x, double y, double width, double height);

    bool isLaunched() const { return mBlocker != nullptr; }
    int targetNumber() const { return mTargetNumber; }
    const std::shared_ptr<BitmapSprite>& targetImage() const { return mTargetImage; }
    b2Body* blocker() const { return mBlocker; }
    b2Body* blockerCore() const { return mBlockerCore; }
    b2Body* targetCore() const { return mTargetCore; }

private:
    b2Body* createTargetCore(double x, double y);
    void weldToBlocker(b2Body* core, const b2Vec2& anchor);

    int mTargetNumber;
    PhysicsWorld& mWorld;
    DisplayObjectContainer& mPhysx;
    std::shared_ptr<BitmapSprite> mTargetImage;
    b2Body* mBlocker = nullptr;
    b2Body* mBlockerCore = nullptr;
    b2Body* mTargetCore = nullptr;
};
