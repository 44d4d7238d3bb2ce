#pragma once

class Physx;
class PhysicsWorld;
class b2Body;
struct BodyUserData;

// The floor and the child's base of the sling-defence game: two static
// bodies without pictures. The floor reaches far beyond both screen edges,
// so every bird ends on it at the latest; the base beside the sling is a
// sensor that reports touches and stops nothing.
class PhysxFloor {
public:
    PhysxFloor(PhysicsWorld& world, Physx& physx);

    // Builds the floor and the base; once.
    void create();
    // A static box with its upper-left corner at (x, y) design pixels,
    // reaching 60 pixels deeper than `height`.
    b2Body* createStaticBox(double x, double y, double width, double height, const BodyUserData& userData);
    b2Body* createBase();
    // The same box as a sensor.
    b2Body* createStaticCollisionBox(double x, double y, double width, double height, const BodyUserData& userData);

    b2Body* floor() const { return mFloor; }
    b2Body* base() const { return mBase; }

private:
    b2Body* createBox(double x, double y, double width, double height, const BodyUserData& userData, bool sensor);

    static constexpr double mWorldScale = 30; // design pixels per metre

    PhysicsWorld& mWorld;
    Physx& mPhysx;
    b2Body* mFloor = nullptr;
    b2Body* mBase = nullptr;
};
