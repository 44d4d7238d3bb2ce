/*
 * Builds the sling game's flying target as a picture in the Physx view and a dynamic box body in
 * the physics world. Both are placed at one fixed spot, and the body is disabled. initialize draws
 * the first path and parks; launch enables the body with the current path's velocities and makes
 * that path's next one current.
 */
#include "minigames/FlyingTarget.h"

#include "media/AssetFactory.h"
#include "media/BitmapSprite.h"
#include "minigames/PhysicsWorld.h"
#include "minigames/Physx.h"
#include "platform/Logger.h"
#include "tasks/RandomSource.h"

// Each path reaches the base (x 122..174, y 632..776) after about 24 s.
const FlyingTarget::FlightPath FlyingTarget::PATHS[3] = {
    {1615, 440, -2, -0.8, 0.8, 0.01, 2},
    {1615, 70, -2, 0, 0.8, 0.0078, 3},
    {1615, 540, -2, -2.9, 0.8, 0.026, 1},
};

namespace {

constexpr double BUILT_X = 1200; // where the body is made, pixels; parked before its first flight
constexpr double BUILT_Y = 400;

} // namespace

FlyingTarget::FlyingTarget(PhysicsWorld& world, Physx& physx, int targetID, std::shared_ptr<RandomSource> random)
    : mWorld(world), mRandom(std::move(random)),
      mPicture(std::make_shared<BitmapSprite>(AssetFactory::ImgTarget.make(), true, 0, true))
{
    BodyUserData record;
    record.objectID = targetID;
    record.image = mPicture;
    mPicture->setX(BUILT_X);
    mPicture->setY(BUILT_Y);
    physx.addChild(mPicture);
    b2BodyDef def;
    def.type = b2_dynamicBody;
    // Converted at 30 pixels per metre: (1200, 400) pixels becomes (40, about 13.33) metres.
    def.position.Set(static_cast<float>(BUILT_X / mWorldScale), static_cast<float>(BUILT_Y / mWorldScale));
    mTarget = mWorld.createBox(def, std::move(record), TARGET_SIZE, TARGET_SIZE,
                               PhysicsWorld::material(1000, 0.5f, 0.5f, true));
    // Disabled so that the body neither moves nor touches anything before its first launch.
    mTarget->SetEnabled(false);
}

const FlyingTarget::FlightPath& FlyingTarget::path() const
{
    // Any type but 1 and 2 counts as 3.
    return PATHS[(mLaunchType == 1 || mLaunchType == 2) ? mLaunchType - 1 : 2];
}

void FlyingTarget::initialize()
{
    // A value above 0.5 gives path 1, any other value gives path 2.
    mLaunchType = mRandom->next() > 0.5 ? 1 : 2;
    park();
}

void FlyingTarget::park()
{
    // Box2D does not allow SetTransform while the world steps. The target then keeps its state,
    // including mLaunched.
    if (mWorld.world().IsLocked()) {
        Logger::error("sling game: the flying target cannot be parked while the world steps");
        return;
    }
    mLaunched = false;
    const FlightPath& start = path();
    mTarget->SetLinearVelocity(b2Vec2_zero);
    mTarget->SetAngularVelocity(0);
    mTarget->SetTransform(
        b2Vec2(static_cast<float>(start.startX / mWorldScale), static_cast<float>(start.startY / mWorldScale)), 0);
    mTarget->SetEnabled(false);
}

void FlyingTarget::launch()
{
    if (mLaunched)
        return;
    mLaunched = true;
    const FlightPath& flight = path();
    mTarget->SetEnabled(true);
    mTarget->SetAwake(true);
    mTarget->SetLinearVelocity(b2Vec2(static_cast<float>(flight.velocityX), static_cast<float>(flight.velocityY)));
    mTarget->SetAngularVelocity(static_cast<float>(flight.angularVelocity));
    mTarget->SetGravityScale(static_cast<float>(flight.gravityScale));
    // By the next fields the paths run 1, 2, 3, 1; a parked target waits at the start of this new
    // path.
    mLaunchType = flight.next;
}
