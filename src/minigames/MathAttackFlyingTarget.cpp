#include "minigames/MathAttackFlyingTarget.h"

#include "media/AssetFactory.h"
#include "media/BitmapSprite.h"
#include "minigames/PhysicsWorld.h"
#include "minigames/PhysxMathAttack.h"
#include "platform/DisplayObjectContainer.h"

namespace {

// One box fixture of `width` x `height` pixels on `body`.
void addBox(b2Body* body, double width, double height, float density, float restitution, bool sensor)
{
    constexpr double scale = PhysicsWorld::WORLD_SCALE;
    b2PolygonShape box;
    box.SetAsBox(static_cast<float>(width / 2 / scale), static_cast<float>(height / 2 / scale));
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.density = density;
    fixture.friction = 0;
    fixture.restitution = restitution;
    fixture.isSensor = sensor;
    body->CreateFixture(&fixture);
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
    record.objectID = PhysxMathAttack::OBJECT_ID_TARGET;
    record.targetNummber = mTargetNumber;
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(static_cast<float>(x / mWorldScale), static_cast<float>(y / mWorldScale));
    b2Body* core = mWorld.createBody(def, record);
    addBox(core, TARGET_WIDTH, TARGET_HEIGHT, 0.01f, 0, true);
    return core;
}

b2Body* MathAttackFlyingTarget::createBlockerBox(double x, double y, double width, double height)
{
    BodyUserData record;
    record.objectID = PhysxMathAttack::OBJECT_ID_BLOCKER;
    record.image = mTargetImage;
    b2BodyDef def;
    def.type = b2_kinematicBody;
    def.position.Set(static_cast<float>(x / mWorldScale), static_cast<float>(y / mWorldScale));
    b2Body* blocker = mWorld.createBody(def, record);
    addBox(blocker, width, height, 100, 1, false);
    return blocker;
}

b2Body* MathAttackFlyingTarget::createBlockerCoreBox(double x, double y, double width, double height)
{
    BodyUserData record;
    record.objectID = PhysxMathAttack::OBJECT_ID_BLOCKER_CORE;
    record.targetNummber = mTargetNumber;
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(static_cast<float>(x / mWorldScale), static_cast<float>(y / mWorldScale));
    b2Body* core = mWorld.createBody(def, record);
    addBox(core, width, height, 0.01f, 0, true);
    return core;
}

void MathAttackFlyingTarget::weldToBlocker(b2Body* core, const b2Vec2& anchor)
{
    b2WeldJointDef weld;
    weld.Initialize(mBlocker, core, anchor);
    mWorld.world().CreateJoint(&weld);
}
