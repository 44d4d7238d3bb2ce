/*
 * Owns a Box2D world and the heap record each body points at through its user-data number.
 * createBody allocates the record and hands it to the body, destroyBody and the destructor free
 * it, and userData casts the number back. Sizes go in as design pixels divided by WORLD_SCALE, and
 * followImages multiplies positions back so pictures track their bodies. Destruction is refused
 * while the world is locked, so bodies touched by contacts must be removed after the step.
 */
#include "minigames/PhysicsWorld.h"

#include "platform/DisplayObject.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/Logger.h"

#include <utility>

PhysicsWorld::PhysicsWorld(const b2Vec2& gravity) : mWorld(std::make_unique<b2World>(gravity))
{
    // Resting bodies may sleep and are skipped by the solver until something wakes them.
    mWorld->SetAllowSleeping(true);
}

PhysicsWorld::~PhysicsWorld()
{
    // The world may call its listeners while it tears down; none of ours
    // should run on a half-destroyed game.
    mWorld->SetContactListener(nullptr);
    // Box2D frees its bodies but not what their user data points at, so each record is freed here;
    // the world itself goes later, with mWorld.
    for (b2Body* body = mWorld->GetBodyList(); body; body = body->GetNext())
        delete userData(body);
}

b2Body* PhysicsWorld::createBody(b2BodyDef def, BodyUserData record)
{
    // The record stays in a unique_ptr until the body exists, so a CreateBody refused during a
    // step frees it rather than leaking it.
    auto owned = std::make_unique<BodyUserData>(std::move(record));
    def.userData.pointer = reinterpret_cast<uintptr_t>(owned.get());
    b2Body* body = mWorld->CreateBody(&def);
    if (!body) {
        Logger::error("physics: a body cannot be made while the world steps");
        return nullptr;
    }
    // From here the body owns the record; only destroyBody or the destructor frees it.
    owned.release();
    return body;
}

b2Body* PhysicsWorld::createBox(b2BodyDef def, BodyUserData record, double width, double height, b2FixtureDef material)
{
    b2Body* body = createBody(def, std::move(record));
    if (!body)
        return nullptr;
    b2PolygonShape box;
    // SetAsBox takes half sizes in metres: a 94 x 66 pixel box gets half extents of about 1.57 x
    // 1.1 m.
    box.SetAsBox(static_cast<float>(width / 2 / WORLD_SCALE), static_cast<float>(height / 2 / WORLD_SCALE));
    material.shape = &box;
    body->CreateFixture(&material);
    return body;
}

b2Body* PhysicsWorld::createCircle(b2BodyDef def, BodyUserData record, float radius, b2FixtureDef material)
{
    b2Body* body = createBody(def, std::move(record));
    if (!body)
        return nullptr;
    b2CircleShape circle;
    // The radius is taken in metres as given, unlike createBox's pixel sizes.
    circle.m_radius = radius;
    material.shape = &circle;
    body->CreateFixture(&material);
    return body;
}

b2FixtureDef PhysicsWorld::material(float density, float friction, float restitution, bool sensor)
{
    b2FixtureDef fixture;
    fixture.density = density;
    fixture.friction = friction;
    fixture.restitution = restitution;
    fixture.isSensor = sensor;
    return fixture;
}

b2Body* PhysicsWorld::createStaticSensorBox(double left, double top, double width, double height, BodyUserData record)
{
    b2BodyDef def;
    def.type = b2_staticBody;
    // Box2D places a body by its centre, so the top-left corner is shifted by half the size. A box
    // at left 0, top 600, 1280 wide and 40 high centres at about (21.33, 20.67) m.
    def.position.Set(static_cast<float>((left + width / 2) / WORLD_SCALE),
                     static_cast<float>((top + height / 2) / WORLD_SCALE));
    b2FixtureDef sensor;
    sensor.isSensor = true;
    return createBox(def, std::move(record), width, height, sensor);
}

BodyUserData* PhysicsWorld::userData(const b2Body* body)
{
    if (!body)
        return nullptr;
    return reinterpret_cast<BodyUserData*>(const_cast<b2Body*>(body)->GetUserData().pointer);
}

bool PhysicsWorld::destroyBody(b2Body* body)
{
    if (!body)
        return false;
    // Box2D must not destroy a body mid-step. Refusing leaves the body, record and pictures
    // untouched, so the caller can retry after the step.
    if (mWorld->IsLocked()) {
        Logger::error("physics: a body was to be destroyed while the world steps; it is kept");
        return false;
    }
    // The unique_ptr frees the record when this function returns, after its pictures have left
    // their parents.
    std::unique_ptr<BodyUserData> record(userData(body));
    if (record) {
        removeFromParent(record->image);
        removeFromParent(record->imageBack);
    }
    // Cleared before DestroyBody, so the body never points at a record that is about to be freed.
    body->GetUserData().pointer = 0;
    mWorld->DestroyBody(body);
    return true;
}

void PhysicsWorld::removeFromParent(const std::shared_ptr<DisplayObject>& picture)
{
    if (!picture)
        return;
    if (DisplayObjectContainer* parent = picture->parent())
        parent->removeChild(picture.get());
}

void PhysicsWorld::step(double dt)
{
    mWorld->Step(static_cast<float>(dt), VELOCITY_ITERATIONS, POSITION_ITERATIONS);
}

void PhysicsWorld::followImages()
{
    // Bodies without a record or without a front picture are skipped; the back picture is not
    // moved here.
    for (b2Body* body = mWorld->GetBodyList(); body; body = body->GetNext()) {
        BodyUserData* record = userData(body);
        if (!record || !record->image)
            continue;
        const b2Vec2& p = body->GetPosition();
        // Position in metres times 30 gives pixels, so (5, 20) m puts the picture at (150, 600);
        // the angle is turned from radians into degrees.
        record->image->setX(p.x * WORLD_SCALE);
        record->image->setY(p.y * WORLD_SCALE);
        record->image->setRotation(body->GetAngle() * RAD_TO_DEG);
    }
}
