#pragma once

#include "minigames/BodyUserData.h"

#include <box2d/box2d.h>

#include <memory>

// One game's Box2D world together with the records of its bodies. Box2D
// keeps only a number as a body's user data and never frees anything behind
// it, so every body is made and destroyed here: the record is created with
// the body and freed with it, and a body's picture leaves the display list
// when the body goes. Bodies are never destroyed while the world steps (the
// contact listener queues them instead); a destroy asked for then is refused
// and logged.
//
// Units: 30 design pixels per metre, y downwards in both.
class PhysicsWorld {
public:
    static constexpr double WORLD_SCALE = 30;               // design pixels per metre
    static constexpr double RAD_TO_DEG = 57.29577951308232; // body angle to picture rotation
    static constexpr int VELOCITY_ITERATIONS = 8;           // per step
    static constexpr int POSITION_ITERATIONS = 3;           // per step

    explicit PhysicsWorld(const b2Vec2& gravity);
    // Frees the record of every body still in the world.
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    b2World& world() { return *mWorld; }
    const b2World& world() const { return *mWorld; }

    // A body of `def` that owns `record` (def's own user data is replaced).
    // The record's picture is not added anywhere: the caller places it.
    b2Body* createBody(b2BodyDef def, BodyUserData record);
    // A body of `def` that owns `record`, with one box of `width` x `height`
    // design pixels centred on the body's position, made of `material` (whose
    // shape is set here). Null when the body cannot be made now.
    b2Body* createBox(b2BodyDef def, BodyUserData record, double width, double height, b2FixtureDef material);
    // The same with one circle of `radius` metres.
    b2Body* createCircle(b2BodyDef def, BodyUserData record, float radius, b2FixtureDef material);
    // What a box is made of; no shape yet.
    static b2FixtureDef material(float density, float friction, float restitution, bool sensor = false);
    // A static sensor box with its upper-left corner at (left, top) design
    // pixels, carrying `record`: it reports touches and stops nothing.
    b2Body* createStaticSensorBox(double left, double top, double width, double height, BodyUserData record);
    // The body's record; null for a body made elsewhere or a null body.
    static BodyUserData* userData(const b2Body* body);
    // Removes the body's pictures (front and back) from their parents, frees its record and
    // destroys the body with its joints. A null body is ignored; inside a
    // step nothing happens (logged) and false is returned.
    bool destroyBody(b2Body* body);

    // One step of dt seconds, with the game's iteration counts (forces are
    // cleared by Box2D after every step).
    void step(double dt);
    // Moves every body's picture onto its body: position times the world
    // scale, rotation from the body's angle.
    void followImages();

    int bodyCount() const { return mWorld->GetBodyCount(); }

private:
    static void removeFromParent(const std::shared_ptr<DisplayObject>& picture);

    std::unique_ptr<b2World> mWorld;
};
