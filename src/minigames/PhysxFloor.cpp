/*
 * Builds the static floor and the base of the sling-defence game. Both go through createBox, which
 * turns an upper-left pixel rectangle into a centred Box2D box in metres, 60 px deeper than asked.
 * The base is made as a sensor, and neither body carries a picture.
 */
#include "minigames/PhysxFloor.h"

#include "minigames/PhysicsWorld.h"
#include "minigames/Physx.h"
#include "shell/Main.h"

namespace {

constexpr double EXTRA_DEPTH = 60; // a static box reaches this much deeper than asked

} // namespace

PhysxFloor::PhysxFloor(PhysicsWorld& world, Physx& physx) : mWorld(world), mPhysx(physx)
{
}

void PhysxFloor::create()
{
    BodyUserData floor;
    floor.objectID = Physx::OBJECT_ID_FLOOR;
    // The strip spans x from -10000 to 10000 and its top lies 20 px above the game's lower edge.
    mFloor = createStaticBox(-10000, Main::GAME_HEIGHT - mPhysx.mFloorHeight, 20000, mPhysx.mFloorHeight, floor);
    createBase();
}

b2Body* PhysxFloor::createBase()
{
    BodyUserData base;
    base.objectID = Physx::OBJECT_ID_BASE;
    // A 52 by 84 px sensor with its upper-left corner at (122, 632).
    mBase = createStaticCollisionBox(122, 632, 52, 84, base);
    return mBase;
}

b2Body* PhysxFloor::createStaticBox(double x, double y, double width, double height, const BodyUserData& userData)
{
    // The base's sensor path skips this step.
    if (userData.image)
        mPhysx.addChild(userData.image);
    return createBox(x, y, width, height, userData, false);
}

b2Body* PhysxFloor::createStaticCollisionBox(double x, double y, double width, double height,
                                             const BodyUserData& userData)
{
    return createBox(x, y, width, height, userData, true);
}

b2Body* PhysxFloor::createBox(double x, double y, double width, double height, const BodyUserData& userData,
                              bool sensor)
{
    b2BodyDef def;
    def.type = b2_staticBody;
    // For the base, x = 122 + 26 = 148 px (4.93 m) and y = 632 + 42 + 30 = 704 px (23.47 m); the
    // box is 144 px tall, so its top stays at 632.
    def.position.Set(static_cast<float>((x + width / 2) / mWorldScale),
                     static_cast<float>((y + height / 2 + EXTRA_DEPTH / 2) / mWorldScale));
    // Density 500, friction 1, no bounce; the sensor flag decides whether the box stops bodies.
    return mWorld.createBox(def, userData, width, height + EXTRA_DEPTH, PhysicsWorld::material(500, 1, 0, sensor));
}
