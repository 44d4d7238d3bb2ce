#pragma once

#include <box2d/box2d.h>

class PhysicsWorld;
class Physx;
struct BodyUserData;

// One attacking cart of the sling-defence game: a flat body on two
// motor-driven wheels, a target box welded on top (what the child must hit)
// and, when the opponent asks for it, an armour plate welded in front of the
// target, 10 pixels taller per armour level. Built once and never destroyed;
// the opponent moves, parks, drives and armours it.
//
// Every body of the cart is moved together: moving the body alone would
// leave the others to be dragged after it by their joints, and the cart
// would land tilted and braked. Moved bodies are woken, since Box2D leaves a
// body asleep after SetTransform.
class PhysxCart {
public:
    static constexpr double CART_HALF_WIDTH = 55; // pixels
    static constexpr double TARGET_SIZE = 54;     // pixels
    static constexpr int MAX_DEFENCE = 10;        // highest armour level with a picture

    PhysxCart(PhysicsWorld& world, Physx& physx);
    PhysxCart(const PhysxCart&) = delete;
    PhysxCart& operator=(const PhysxCart&) = delete;

    // Builds the cart with its centre at (x, y) pixels: body, right and left
    // wheel with their motor joints, target box and its weld. Once.
    void create(int cartID, double x, double y, int targetID);

    // Both wheels' angles to 0.
    void resetWheelAngle();
    // No armour afterwards; nothing happens without one.
    void removeDefence();
    // One armour level more, up to 10.
    void increaseDefence();
    // The armour plate of `level` (0: none), replacing any plate there was.
    // A level outside 0..10 is clamped (logged).
    void setDefence(int level);
    // Motor speed of both wheels, rad/s; negative drives left, 0 brakes.
    void setMotorSpeed(double speed);
    // A wheel at (x, y) metres; a target box at (x, y) pixels.
    b2Body* addWheel(double x, double y);
    b2Body* addTarget(double x, double y, int targetID);

    // The cart body's centre in pixels and its angle in radians. Setting
    // one moves (or turns about the body's centre) the whole cart.
    double getXPosition() const;
    void setXPosition(double x);
    double getYPosition() const;
    void setYPosition(double y);
    double getAngle() const;
    void setAngle(double a);

    int defenceLevel() const { return mCurrentDefenceLevel; }
    bool hasDefence() const { return mDefenceSet; }
    b2Body* cartBody() const { return mCartBody; }
    b2Body* leftWheel() const { return mLeftWheel; }
    b2Body* rightWheel() const { return mRightWheel; }
    b2Body* target() const { return mTarget; }
    b2Body* defence() const { return mDefence; }
    double motorSpeed() const;

private:
    b2Body* addBox(BodyUserData record, const b2Vec2& at, double halfWidth, double halfHeight, float density,
                   float friction, float restitution);
    // Where a point at `local` pixels from the cart's centre is now, metres.
    b2Vec2 onCart(double localX, double localY) const;
    void weld(b2Body* attached, double cartAnchorX, double cartAnchorY, double ownAnchorX, double ownAnchorY);
    // Moves and turns every body of the cart so that the cart body ends at
    // `position` with `angle`, keeping the others where they sit on it.
    void place(const b2Vec2& position, double angle);

    static constexpr double mWorldScale = 30;    // design pixels per metre
    static constexpr double mCartHeight = 12;    // pixels
    static constexpr double mCartHalfHeight = 6; // pixels
    static constexpr double mCartHalfWidth = 55; // pixels
    static constexpr double mWheelDiameter = 20; // pixels
    static constexpr double mWheelRadius = 10;   // pixels
    static constexpr double MOTOR_TORQUE = 200;  // maximum torque of each wheel motor

    PhysicsWorld& mWorld;
    Physx& mPhysx;
    b2Body* mCartBody = nullptr;
    b2Body* mLeftWheel = nullptr;
    b2Body* mRightWheel = nullptr;
    b2Body* mTarget = nullptr;
    b2Body* mDefence = nullptr;
    b2RevoluteJoint* mRightRevoluteJoint = nullptr;
    b2RevoluteJoint* mLeftRevoluteJoint = nullptr;
    b2WeldJoint* mDefenceJoint = nullptr;
    bool mDefenceSet = false;
    int mCurrentDefenceLevel = 0;
};
