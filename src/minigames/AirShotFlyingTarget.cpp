/*
 * Makes the air-shot target once as two welded bodies: a kinematic blocker box that carries the
 * picture, and a light dynamic core box on its upper edge, which alone has the target's object ID.
 * launch puts both at the park column at the given height, gives the blocker its velocity and spin
 * and the core the matching motion, then enables and shows them. park returns them to the column
 * at a random angle, still, disabled and hidden. place keeps the core at its welded offset
 * whenever the blocker moves.
 */
#include "minigames/AirShotFlyingTarget.h"

#include "media/AssetFactory.h"
#include "media/BitmapSprite.h"
#include "minigames/PhysicsWorld.h"
#include "minigames/PhysxAirShot.h"
#include "minigames/SplitWheelBirds.h"
#include "tasks/RandomSource.h"

namespace {

constexpr double SCALE = PhysicsWorld::WORLD_SCALE;
// The core's centre above the blocker's, in the blocker's own frame.
constexpr double CORE_ABOVE = AirShotFlyingTarget::BLOCKER_HEIGHT / 2 + AirShotFlyingTarget::TARGET_HEIGHT / 2;

// Divides pixels by WORLD_SCALE and narrows to float for Box2D.
b2Vec2 metres(double x, double y)
{
    return b2Vec2(static_cast<float>(x / SCALE), static_cast<float>(y / SCALE));
}

} // namespace

AirShotFlyingTarget::AirShotFlyingTarget(PhysicsWorld& world, PhysxAirShot& physx, std::shared_ptr<RandomSource> random)
    : mWorld(world), mPhysx(physx), mRandom(std::move(random)),
      mTargetImage(std::make_shared<BitmapSprite>(AssetFactory::ImgFlyingTarget.make(), true, 0, true))
{
    BodyUserData blocker;
    blocker.objectID = PhysxAirShot::OBJECT_ID_BLOCKER;
    blocker.image = mTargetImage;
    // Only the blocker's record holds the picture, so the picture follows the blocker, not the
    // core.
    mTarget = createKineticBox(START_X, START_Y, BLOCKER_WIDTH, BLOCKER_HEIGHT, std::move(blocker));
    // CORE_ABOVE is 66 / 2 + 8 / 2 = 37 pixels, so the core's lower edge lies on the blocker's
    // upper edge.
    mTargetCore = createTargetCore(START_X, START_Y - CORE_ABOVE);
    b2WeldJointDef weld;
    // The weld, anchored at the blocker's centre, holds the core at that offset while the
    // kinematic blocker drives it.
    weld.Initialize(mTarget, mTargetCore, mTarget->GetWorldCenter());
    mWorld.world().CreateJoint(&weld);
    // Idle until the first start parks and launches it.
    setEnabled(false);
    mTargetImage->setVisible(false);
    // The picture joins the view while hidden, so launch only has to place and show it.
    mPhysx.addChild(mTargetImage);
}

b2Body* AirShotFlyingTarget::createKineticBox(double x, double y, double width, double height, BodyUserData userData)
{
    b2BodyDef def;
    def.type = b2_kinematicBody;
    def.position = metres(x, y);
    // Being kinematic, the blocker ignores gravity and impacts, so birds bounce off without
    // changing its path.
    return mWorld.createBox(def, std::move(userData), width, height, PhysicsWorld::material(100, 0, 1));
}

b2Body* AirShotFlyingTarget::createTargetCore(double x, double y)
{
    BodyUserData record;
    record.objectID = PhysxAirShot::OBJECT_ID_TARGET;
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = metres(x, y);
    return mWorld.createBox(def, std::move(record), TARGET_WIDTH, TARGET_HEIGHT,
                            PhysicsWorld::material(0.01f, 0, 0, true));
}

void AirShotFlyingTarget::launch(double speed, double rotation, double y)
{
    // Keeps the blocker's current angle and moves both bodies before any velocity is set.
    place(parkX() / SCALE, y / SCALE, mTarget->GetAngle());
    mTarget->SetLinearVelocity(b2Vec2(static_cast<float>(speed), 0));
    mTarget->SetAngularVelocity(static_cast<float>(rotation));
    // The core starts with the motion it has on the turning blocker.
    const b2Vec2 arm = mTargetCore->GetPosition() - mTarget->GetPosition();
    // A point on a turning body moves at v + ω × r. With arm (0, -1) m and rotation 2 rad/s,
    // b2Cross gives (2, 0), so the core gets speed + 2 m/s along x.
    mTargetCore->SetLinearVelocity(mTarget->GetLinearVelocity() + b2Cross(static_cast<float>(rotation), arm));
    mTargetCore->SetAngularVelocity(static_cast<float>(rotation));
    // Enabled and woken only after the transforms and velocities are set.
    setEnabled(true);
    // The picture is set at once, with the angle turned from radians to degrees, so it does not
    // show at an old spot before the next frame.
    mTargetImage->setX(parkX());
    mTargetImage->setY(y);
    mTargetImage->setRotation(mTarget->GetAngle() * PhysicsWorld::RAD_TO_DEG);
    mTargetImage->setVisible(true);
    mLaunched = true;
}

void AirShotFlyingTarget::park()
{
    // The angle is the draw times PARK_TURN, in radians.
    place(parkX() / SCALE, PARK_Y / SCALE, mRandom->next() * PARK_TURN);
    // Both bodies are stilled, so a disabled target holds no leftover motion.
    for (b2Body* body : {mTarget, mTargetCore}) {
        body->SetLinearVelocity(b2Vec2(0, 0));
        body->SetAngularVelocity(0);
    }
    setEnabled(false);
    mTargetImage->setVisible(false);
    mLaunched = false;
}

void AirShotFlyingTarget::place(double x, double y, double angle)
{
    const b2Vec2 centre(static_cast<float>(x), static_cast<float>(y));
    const auto turn = static_cast<float>(angle);
    mTarget->SetTransform(centre, turn);
    // The core's offset (0, -CORE_ABOVE) is rotated by the angle. At 0 the core sits straight
    // above the centre; at π/2 it lies the same distance to the right.
    const b2Vec2 core = centre + b2Mul(b2Rot(turn), b2Vec2(0, static_cast<float>(-CORE_ABOVE / SCALE)));
    mTargetCore->SetTransform(core, turn);
}

void AirShotFlyingTarget::setEnabled(bool enabled)
{
    mTarget->SetEnabled(enabled);
    mTargetCore->SetEnabled(enabled);
    // Re-enabled bodies are woken so the first step moves them.
    if (enabled) {
        mTarget->SetAwake(true);
        mTargetCore->SetAwake(true);
    }
}

double AirShotFlyingTarget::parkX() const
{
    // Parks 40 pixels left of the birds' lowest x.
    return mPhysx.birds().mBirdMinX - PARK_LEFT;
}
