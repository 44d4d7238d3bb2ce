/*
 * Builds and moves one cart. create makes the body, then two wheels on braking motor joints at its
 * lower edge, then a target box welded above it. setDefence swaps a welded armour plate in front
 * of the target. Every part is made through addBox or addWheel, which put its picture on the Physx
 * view; addBox also gives the part the cart body's current angle, so the target and plate match a
 * tilted cart. The position and angle setters all funnel into place. create must run before any
 * other method, since they dereference mCartBody.
 */
#include "minigames/PhysxCart.h"

#include "media/AssetFactory.h"
#include "media/BitmapSprite.h"
#include "minigames/PhysicsWorld.h"
#include "minigames/Physx.h"
#include "platform/Logger.h"

#include <algorithm>
#include <string>

namespace {

// The picture for armour level n sits at index n - 1; level 0 has none.
const ImageClass* const DEFENCE_PICTURES[PhysxCart::MAX_DEFENCE] = {
    &AssetFactory::ImgDefence1, &AssetFactory::ImgDefence2,  &AssetFactory::ImgDefence3, &AssetFactory::ImgDefence4,
    &AssetFactory::ImgDefence5, &AssetFactory::ImgDefence6,  &AssetFactory::ImgDefence7, &AssetFactory::ImgDefence8,
    &AssetFactory::ImgDefence9, &AssetFactory::ImgDefence10,
};

// 55 - 10 - 5 = 40, so the wheel centres sit at ±40 px and each 10 px wheel leaves 5 px of body
// beyond its outer edge.
constexpr double WHEEL_X = PhysxCart::CART_HALF_WIDTH - 10 - 5; // wheel centres from the cart's centre, pixels
constexpr double WHEEL_Y = 6;                                   // on the cart body's lower edge
constexpr double TARGET_ANCHOR_Y = -34;                         // the target's weld point above the cart's centre
constexpr double TARGET_ANCHOR_X = -15;                         // ... on the target, from its centre
constexpr double DEFENCE_AHEAD = 45;                            // the armour stands this far ahead of the centre

std::shared_ptr<BitmapSprite> picture(const ImageClass& image, double offsetY = 0)
{
    return std::make_shared<BitmapSprite>(image.make(), true, offsetY, true);
}

float metres(double pixels)
{
    // For example, 40 px becomes 1.333 m.
    return static_cast<float>(pixels / PhysicsWorld::WORLD_SCALE);
}

} // namespace

PhysxCart::PhysxCart(PhysicsWorld& world, Physx& physx) : mWorld(world), mPhysx(physx)
{
}

void PhysxCart::create(int cartID, double x, double y, int targetID)
{
    BodyUserData record;
    record.objectID = cartID;
    // A 110 by 12 px body of density 200. mCartBody is still null during this call, so the body
    // starts at angle 0.
    record.image = picture(AssetFactory::ImgPhysicsBrick110x12, -1);
    mCartBody =
        addBox(std::move(record), b2Vec2(metres(x), metres(y)), mCartHalfWidth, mCartHalfHeight, 200, 0.5f, 0.5f);

    // Wheels and target are made where they sit on the cart, not at the
    // world's origin: the joints would otherwise fling them across the
    // world at the first step.
    mRightWheel = addWheel(mCartBody->GetPosition().x + metres(WHEEL_X), mCartBody->GetPosition().y + metres(WHEEL_Y));
    // The offsets are in world axes; the body was just made at angle 0, so they match its local
    // frame.
    mLeftWheel = addWheel(mCartBody->GetPosition().x - metres(WHEEL_X), mCartBody->GetPosition().y + metres(WHEEL_Y));
    // One definition serves both motors, and only bodyB and the anchor change for the left wheel.
    // Speed 0 means the cart starts braked.
    b2RevoluteJointDef motor;
    motor.bodyA = mCartBody;
    motor.bodyB = mRightWheel;
    motor.localAnchorA.Set(metres(WHEEL_X), metres(WHEEL_Y));
    motor.localAnchorB.SetZero();
    motor.enableMotor = true;
    motor.maxMotorTorque = static_cast<float>(MOTOR_TORQUE);
    motor.motorSpeed = 0;
    mRightRevoluteJoint = static_cast<b2RevoluteJoint*>(mWorld.world().CreateJoint(&motor));
    motor.bodyB = mLeftWheel;
    motor.localAnchorA.Set(metres(-WHEEL_X), metres(WHEEL_Y));
    mLeftRevoluteJoint = static_cast<b2RevoluteJoint*>(mWorld.world().CreateJoint(&motor));

    // This puts the target centre 15 px right of and 34 px above the cart centre. The weld
    // anchors, cart (0, -34) and target (-15, 0), name that same point, so the weld starts without
    // pull.
    const b2Vec2 targetAt = onCart(-TARGET_ANCHOR_X, TARGET_ANCHOR_Y);
    // addTarget takes pixels, so the metres are scaled back.
    mTarget = addTarget(targetAt.x * mWorldScale, targetAt.y * mWorldScale, targetID);
    weld(mTarget, 0, TARGET_ANCHOR_Y, TARGET_ANCHOR_X, 0);
}

b2Body* PhysxCart::addWheel(double x, double y)
{
    BodyUserData record;
    record.objectID = Physx::OBJECT_ID_WHEEL;
    record.image = picture(AssetFactory::ImgPhysicsWheel20);
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(static_cast<float>(x), static_cast<float>(y));
    // addWheel takes metres; its picture is placed in pixels.
    record.image->setX(x * mWorldScale);
    record.image->setY(y * mWorldScale);
    mPhysx.addChild(record.image);
    // Radius 10 px is 0.333 m; density 5, friction and restitution 0.5.
    return mWorld.createCircle(def, std::move(record), metres(mWheelRadius), PhysicsWorld::material(5, 0.5f, 0.5f));
}

b2Body* PhysxCart::addTarget(double x, double y, int targetID)
{
    BodyUserData record;
    record.objectID = targetID;
    record.image = picture(AssetFactory::ImgTarget);
    // 54 px gives a half size of 27 and a 54 by 54 box.
    const double half = TARGET_SIZE / 2;
    return addBox(std::move(record), b2Vec2(metres(x), metres(y)), half, half, 0.1f, 1, 1);
}

b2Body* PhysxCart::addBox(BodyUserData record, const b2Vec2& at, double halfWidth, double halfHeight, float density,
                          float friction, float restitution)
{
    record.image->setX(at.x * mWorldScale);
    record.image->setY(at.y * mWorldScale);
    mPhysx.addChild(record.image);
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = at;
    def.angle = mCartBody ? mCartBody->GetAngle() : 0;
    // createBox takes full sizes, so the halves are doubled.
    return mWorld.createBox(def, std::move(record), 2 * halfWidth, 2 * halfHeight,
                            PhysicsWorld::material(density, friction, restitution));
}

b2Vec2 PhysxCart::onCart(double localX, double localY) const
{
    return mCartBody->GetWorldPoint(b2Vec2(metres(localX), metres(localY)));
}

void PhysxCart::weld(b2Body* attached, double cartAnchorX, double cartAnchorY, double ownAnchorX, double ownAnchorY)
{
    b2WeldJointDef def;
    def.bodyA = mCartBody;
    def.bodyB = attached;
    def.localAnchorA.Set(metres(cartAnchorX), metres(cartAnchorY));
    def.localAnchorB.Set(metres(ownAnchorX), metres(ownAnchorY));
    // Angle 0 holds the part at the cart's own angle, which addBox gave it at creation.
    def.referenceAngle = 0;
    b2Joint* joint = mWorld.world().CreateJoint(&def);
    // Only the armour's joint is kept; the target's weld is not stored.
    if (attached == mDefence)
        mDefenceJoint = static_cast<b2WeldJoint*>(joint);
}

void PhysxCart::resetWheelAngle()
{
    for (b2Body* wheel : {mRightWheel, mLeftWheel}) {
        wheel->SetTransform(wheel->GetPosition(), 0);
        wheel->SetAwake(true);
    }
}

void PhysxCart::removeDefence()
{
    if (!mDefenceSet)
        return;
    // The armour's joint goes with its body.
    if (mWorld.destroyBody(mDefence)) {
        // State is cleared only when the world accepted the removal; otherwise the plate and
        // mDefenceSet stay as they were.
        mDefence = nullptr;
        mDefenceJoint = nullptr;
        mDefenceSet = false;
        mCurrentDefenceLevel = 0;
    }
}

void PhysxCart::increaseDefence()
{
    if (mCurrentDefenceLevel < MAX_DEFENCE)
        setDefence(mCurrentDefenceLevel + 1);
}

void PhysxCart::setDefence(int level)
{
    // For example, 12 is logged and becomes 10, and -1 becomes 0.
    if (level < 0 || level > MAX_DEFENCE) {
        Logger::warning("sling game: armour level " + std::to_string(level) + " clamped to 0.." +
                        std::to_string(MAX_DEFENCE));
        level = std::clamp(level, 0, MAX_DEFENCE);
    }
    removeDefence();
    if (mDefenceSet) // the old plate could not go (the world is stepping): keep it
        return;
    mCurrentDefenceLevel = level;
    if (level == 0)
        return;
    mDefenceSet = true;
    BodyUserData record;
    record.objectID = Physx::OBJECT_ID_DEFENCE;
    record.image = picture(*DEFENCE_PICTURES[level - 1]);
    // For example, level 3 gives an anchor of -22 and a half height of 15, so the plate's lower
    // edge is at -7, 1 px above the cart's top edge at -6.
    const double anchorY = -5.0 * level - 7;
    mDefence = addBox(std::move(record), onCart(-DEFENCE_AHEAD, anchorY), 6, 5.0 * level, 0.1f, 1, 1);
    // The anchors, cart (0, anchorY) and plate (45, 0), name the point where the plate centre was
    // made, 45 px ahead.
    weld(mDefence, 0, anchorY, DEFENCE_AHEAD, 0);
}

void PhysxCart::setMotorSpeed(double speed)
{
    for (b2RevoluteJoint* joint : {mRightRevoluteJoint, mLeftRevoluteJoint}) {
        joint->SetMotorSpeed(static_cast<float>(speed));
        // A parked cart sleeps; a new speed must reach it.
        joint->GetBodyA()->SetAwake(true);
        joint->GetBodyB()->SetAwake(true);
    }
}

double PhysxCart::motorSpeed() const
{
    // setMotorSpeed sets both wheels alike, so the right wheel's speed stands for both.
    return mRightRevoluteJoint->GetMotorSpeed();
}

double PhysxCart::getXPosition() const
{
    return mCartBody->GetPosition().x * mWorldScale;
}

void PhysxCart::setXPosition(double x)
{
    place(b2Vec2(metres(x), mCartBody->GetPosition().y), mCartBody->GetAngle());
}

double PhysxCart::getYPosition() const
{
    return mCartBody->GetPosition().y * mWorldScale;
}

void PhysxCart::setYPosition(double y)
{
    place(b2Vec2(mCartBody->GetPosition().x, metres(y)), mCartBody->GetAngle());
}

double PhysxCart::getAngle() const
{
    return mCartBody->GetAngle();
}

void PhysxCart::setAngle(double a)
{
    place(mCartBody->GetPosition(), a);
}

void PhysxCart::place(const b2Vec2& position, double angle)
{
    // The cart's transform before the move is the frame in which the parts' positions are read.
    const b2Transform from = mCartBody->GetTransform();
    const b2Transform to(position, b2Rot(static_cast<float>(angle)));
    const float turn = static_cast<float>(angle) - mCartBody->GetAngle();
    for (b2Body* body : {mCartBody, mRightWheel, mLeftWheel, mTarget, mDefence}) {
        // mDefence is null while the cart has no armour.
        if (!body)
            continue;
        // Where the body sits on the cart stays as it is.
        const b2Vec2 onCart = b2MulT(from, body->GetPosition());
        // For example, moving the cart 100 px right at the same angle shifts every part 100 px; a
        // turn also adds the same angle change to each part.
        body->SetTransform(b2Mul(to, onCart), body->GetAngle() + turn);
        body->SetAwake(true);
    }
}
