#include "minigames/MathAttackFlyingTarget.h"

#include "media/AssetFactory.h"
#include "media/BitmapSprite.h"
#include "minigames/PhysicsWorld.h"
#include "minigames/PhysxMathAttack.h"
#include "platform/DisplayObjectContainer.h"

namespace {

// How each of a target's three bodies is made.
struct Part {
    int objectID;
    b2BodyType type;
    float density;
    float restitution;
    bool sensor;
};

constexpr Part BLOCKER{PhysxMathAttack::OBJECT_ID_BLOCKER, b2_kinematicBody, 100, 1, false};
constexpr Part TARGET_CORE{PhysxMathAttack::OBJECT_ID_TARGET, b2_dynamicBody, 0.01f, 0, true};
constexpr Part BLOCKER_CORE{PhysxMathAttack::OBJECT_ID_BLOCKER_CORE, b2_dynamicBody, 0.01f, 0, true};

// A frictionless box body of `width` x `height` pixels centred at (x, y)
// pixels, carrying `record` (whose kind the part sets).
b2Body* createPart(PhysicsWorld& world, const Part& part, BodyUserData record, double x, double y, double width,
                   double height)
{
    constexpr double scale = PhysicsWorld::WORLD_SCALE;
    record.objectID = part.objectID;
    b2BodyDef def;
    def.type = part.type;
    def.position.Set(static_cast<float>(x / scale), static_cast<float>(y / scale));
    return world.createBox(def, std::move(record), width, height,
                           PhysicsWorld::material(part.density, 0, part.restitution, part.sensor));
}

} // namespace

MathAttackFlyingTarget::MathAttackFlyingTarget(PhysicsWorld& world, DisplayObjectContainer& physx, int targetNummber)
    : mTargetNumber(targetNummber), mWorld(world), mPhysx(physx),
      mTargetImage(std::make_shared<BitmapSprite>(AssetFactory::ImgFlyingTarget.make(), true, 0, true))
{
    mTargetImage->setVisible(false);
    mPhysx.addChild(mTargetImage);
}

void MathAttackFlyingTarget::launch(double targetX, double targetY, const b2Vec2& velocity, double rotationSpeed)
{
    destroy();
    mTargetCore = createTargetCore(targetX, targetY - BLOCKER_HEIGHT / 2 - TARGET_HEIGHT / 2);
    mBlocker = createBlockerBox(targetX, targetY, BLOCKER_WIDTH, BLOCKER_HEIGHT);
    // Both cores are welded where the blocker's centre is now.
    const b2Vec2 anchor = mBlocker->GetWorldCenter();
    weldToBlocker(mTargetCore, anchor);
    mBlockerCore = createBlockerCoreBox(targetX, targetY, BLOCKER_WIDTH - CORE_INSET, BLOCKER_HEIGHT - CORE_INSET);
    weldToBlocker(mBlockerCore, anchor);
    mBlocker->SetLinearVelocity(velocity);
    mBlocker->SetAngularVelocity(static_cast<float>(rotationSpeed));
    // Placed at once, so the picture never shows where the last wave ended.
    mTargetImage->setX(targetX);
    mTargetImage->setY(targetY);
    mTargetImage->setRotation(0);
    mTargetImage->setVisible(true);
}

void MathAttackFlyingTarget::destroy()
{
    if (!mBlocker)
        return;
    // The picture stays on the view, where it keeps its place among the
    // view's children, until the next launch.
    if (BodyUserData* record = PhysicsWorld::userData(mBlocker))
        record->image.reset();
    mWorld.destroyBody(mBlocker);
    mWorld.destroyBody(mBlockerCore);
    mWorld.destroyBody(mTargetCore);
    mBlocker = mBlockerCore = mTargetCore = nullptr;
    mTargetImage->setVisible(false);
}

b2Body* MathAttackFlyingTarget::createTargetCore(double x, double y)
{
    BodyUserData record;
    record.targetNummber = mTargetNumber;
    return createPart(mWorld, TARGET_CORE, record, x, y, TARGET_WIDTH, TARGET_HEIGHT);
}

b2Body* MathAttackFlyingTarget::createBlockerBox(double x, double y, double width, double height)
{
    BodyUserData record;
    record.image = mTargetImage;
    return createPart(mWorld, BLOCKER, record, x, y, width, height);
}

b2Body* MathAttackFlyingTarget::createBlockerCoreBox(double x, double y, double width, double height)
{
    BodyUserData record;
    record.targetNummber = mTargetNumber;
    return createPart(mWorld, BLOCKER_CORE, record, x, y, width, height);
}

void MathAttackFlyingTarget::weldToBlocker(b2Body* core, const b2Vec2& anchor)
{
    b2WeldJointDef weld;
    weld.Initialize(mBlocker, core, anchor);
    mWorld.world().CreateJoint(&weld);
}
