/*
 * Runs the sling-defence sling: aiming the waiting bird, firing it into the bird pool, splitting
 * it and judging contacts. reloadBird arms the waiting bird with a mouse-down listener. birdClick
 * swaps that listener for stage move and up listeners. birdMove limits the bird through PULL and
 * redraws the dots, and birdRelease turns the bird's final place into a body and velocity.
 * BeginContact never removes bodies itself: it queues birds in mBirds and writes the opponent's
 * flags in mAI and the explosion points in mPhysx for the game to act on later.
 */
#include "minigames/Sling.h"

#include "media/AssetFactory.h"
#include "media/BitmapSprite.h"
#include "media/SoundManager.h"
#include "minigames/AI.h"
#include "minigames/ExplosionEffect.h"
#include "minigames/PhysicsWorld.h"
#include "minigames/Physx.h"
#include "platform/MouseEvent.h"
#include "platform/Runtime.h"
#include "platform/Stage.h"
#include "shell/GameEngine.h"
#include "views/IPlayModeHost.h"

#include <cmath>

// The launch factor works out to -0.19 m/s per pixel, so the bird flies away from the pull: a bird
// 100 pixels left of the centre leaves at 19 m/s to the right.
const SlingPull Sling::PULL{
    .centreX = mSlingX,
    .centreY = mSlingY,
    .maxR = mSlingR,
    .maxBirdX = mBirdMaxX,
    .velocityFactor = 0.38 * -0.5,
};

namespace {

constexpr double HINT_X = 175; // where the tutorial hint points at the waiting bird
constexpr double HINT_Y = 440;

// What a bird's hit on a target sets: the opponent's flag and where the view
// will show the explosion.
struct TargetHit {
    int objectID;
    bool AI::*flag;
    double Physx::*explosionX;
    double Physx::*explosionY;
};

// Maps each target kind to the opponent flag its hit sets and the Physx fields that hold its
// explosion point; judgeBird writes through these member pointers, so a new target kind only needs
// a row here.
constexpr TargetHit TARGET_HITS[] = {
    {Physx::OBJECT_ID_TARGET_1, &AI::mTarget1Hit, &Physx::mCart1ExplosionX, &Physx::mCart1ExplosionY},
    {Physx::OBJECT_ID_TARGET_2, &AI::mTarget2Hit, &Physx::mCart2ExplosionX, &Physx::mCart2ExplosionY},
    {Physx::OBJECT_ID_TARGET_3, &AI::mTarget3Hit, &Physx::mCart3ExplosionX, &Physx::mCart3ExplosionY},
    {Physx::OBJECT_ID_FLYING_TARGET, &AI::mFlyingTargetHit, &Physx::mFlyingTargetExplosionX,
     &Physx::mFlyingTargetExplosionY},
};

// A linear search over the four rows; nullptr means the body is no target, and judgeBird then
// treats the contact as a plain burst.
const TargetHit* targetHitOf(int objectID)
{
    for (const TargetHit& hit : TARGET_HITS)
        if (hit.objectID == objectID)
            return &hit;
    return nullptr;
}

} // namespace

// The bird's world radius is 9 / 30 = 0.3 m; setupSling computes it again.
Sling::Sling(PhysicsWorld& world, GameServices services, Physx& physx, AI& aI)
    : mWorld(world), mServices(services), mPhysx(physx), mAI(aI),
      mBirdInSling(std::make_shared<BitmapSprite>(AssetFactory::BirdInSling.make(), true, 0, true)),
      mDots(physx, AssetFactory::BirdTrjectory, TrajectoryDots::Placement::Centred, {20, 10}),
      mBirdWorldRadius(mBirdRadius / mWorldScale)
{
}

Sling::~Sling()
{
    mBirdInSling->removeEventListener(MouseEvent::MOUSE_DOWN, this, &Sling::birdClick);
    // Stage listeners exist only while a bird is aimed.
    if (mAiming && Runtime::currentOrNull())
        removeAimListeners();
}

// putBirdBack hides the bird and places it before it joins the game layer, so it is added already
// hidden at (150, 650).
void Sling::setupSling()
{
    mBirdWorldRadius = mBirdRadius / mWorldScale;
    putBirdBack();
    mServices.host().gameLayer().addChild(mBirdInSling);
}

// While a bird is held no mouse-down listener is added, because birdClick removed it and
// birdRelease does not bring it back; the sprite is still made visible. The hint shows only while
// a progress record exists and its first launch has not happened yet.
void Sling::reloadBird()
{
    mBirdInSling->setVisible(true);
    if (!mAiming)
        mBirdInSling->addEventListener(MouseEvent::MOUSE_DOWN, this, &Sling::birdClick);
    GameEngine* progress = mServices.progress();
    if (progress && !progress->mFirstBirdLaunched) {
        mServices.host().hintImage().setX(HINT_X);
        mServices.host().hintImage().setY(HINT_Y);
        mServices.host().showHint();
    }
}

// Loaded has no flag of its own: it is exactly the presence of the mouse-down listener that
// reloadBird adds and birdClick and deactivateSling remove.
bool Sling::isLoaded() const
{
    return mBirdInSling->hasEventListener(MouseEvent::MOUSE_DOWN, const_cast<Sling*>(this), &Sling::birdClick);
}

void Sling::birdClick(MouseEvent& e)
{
    // localX and localY place the touch relative to the sprite's origin, so their negation, added
    // to later finger positions, keeps the same spot of the bird under the finger.
    mDeltaX = -e.localX();
    mDeltaY = -e.localY();
    mAiming = true;
    Stage& stage = mServices.stage();
    // Move and release are watched on the stage, so they still arrive when the finger leaves the
    // bird's picture.
    stage.addEventListener(MouseEvent::MOUSE_MOVE, this, &Sling::birdMove);
    stage.addEventListener(MouseEvent::MOUSE_UP, this, &Sling::birdRelease);
    mBirdInSling->removeEventListener(MouseEvent::MOUSE_DOWN, this, &Sling::birdClick);
    mServices.host().showTask(false);
    // Calling birdMove at once shows the dots on the press itself. It also marks the first launch
    // in the progress record and hides the hint, already at the grab.
    birdMove(e);
}

void Sling::birdMove(MouseEvent& e)
{
    const Point finger = viewPoint(e);
    // PULL keeps the bird within 100 pixels of (160, 650) and never right of x 150.
    const Point bird = PULL.aim(finger.x + mDeltaX, finger.y + mDeltaY);
    mBirdInSling->setX(bird.x);
    mBirdInSling->setY(bird.y);
    const Point v = PULL.launchVelocity(bird.x, bird.y);
    // The dots start at the bird's own position, converted to metres, and use the world's current
    // gravity.
    mDots.show(bird.x / mWorldScale, bird.y / mWorldScale, v.x, v.y, mWorld.world().GetGravity().y, mTimeStep);
    GameEngine* progress = mServices.progress();
    if (progress && !progress->mFirstBirdLaunched) {
        progress->firstBirdLaunched();
        mServices.host().hideHint();
    }
}

void Sling::birdRelease(MouseEvent&)
{
    removeAimListeners();
    const double x = mBirdInSling->x();
    const double y = mBirdInSling->y();
    // The velocity comes from the sprite's last place. For example, a release at (60, 650) gives
    // (19, 0) m/s, and the body starts at (2, 21.67) m.
    const Point v = PULL.launchVelocity(x, y);
    mLastFiredBirdIndex =
        createBird(x / mWorldScale, y / mWorldScale, b2Vec2(static_cast<float>(v.x), static_cast<float>(v.y)));
    // putBirdBack also clears mAiming and hides the waiting bird, leaving the sling empty until
    // the next reloadBird.
    putBirdBack();
    hideDots();
    mServices.host().enableAnswerInput();
    ++mBirdsLaunchedSinceSplit;
    // The split button first appears on the second release after reset and on each release after
    // that.
    if (mBirdsLaunchedSinceSplit > 1)
        mServices.host().showSplitBirdButton();
    if (SoundManager* sounds = mServices.sounds())
        sounds->playWhoosh();
}

void Sling::deactivateSling()
{
    mBirdInSling->removeEventListener(MouseEvent::MOUSE_DOWN, this, &Sling::birdClick);
    removeAimListeners();
    putBirdBack();
    hideDots();
}

void Sling::reset()
{
    mLastFiredBirdIndex = 0;
    mBirdsLaunchedSinceSplit = 0;
    mServices.host().hideSplitBirdButton();
    mBirds.clear(mWorld);
}

void Sling::hideDots()
{
    mDots.hide();
}

// The record is moved into createCircle, so the slot index is copied out first; the record cannot
// be read after the move.
unsigned Sling::createBird(double x, double y, const b2Vec2& velocity)
{
    BodyUserData record;
    record.objectID = Physx::OBJECT_ID_BIRD;
    record.image = std::make_shared<BitmapSprite>(AssetFactory::Bird.make(), true, 0, true);
    record.birdIndex = getNextFreeBirdIndex();
    // Placed at once, so the picture never shows at the view's origin
    // before the next frame moves it.
    record.image->setX(x * mWorldScale);
    record.image->setY(y * mWorldScale);
    mPhysx.addChild(record.image);
    const unsigned index = record.birdIndex;

    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(static_cast<float>(x), static_cast<float>(y));
    b2Body* bird = mWorld.createCircle(def, std::move(record), static_cast<float>(mBirdWorldRadius),
                                       PhysicsWorld::material(0.01f, 0.5f, 0.5f));
    bird->SetLinearVelocity(velocity);
    mBirds.put(index, bird);
    return index;
}

void Sling::cloneLastFiredBird()
{
    // An empty slot, such as a bird already removed, gives nullptr and no split.
    b2Body* bird = mBirds.at(mLastFiredBirdIndex);
    if (!bird)
        return;
    const b2Vec2 p = bird->GetPosition();
    const b2Vec2 v = bird->GetLinearVelocity();
    const double heading = std::atan2(v.y, v.x);
    // Each clone starts 0.9 m from the bird (three radii of 0.3 m), 45 degrees to either side of
    // its heading, with the same speed turned 10 degrees to its side. For a bird at (10, 5)
    // heading along +x, the clones start near (10.64, 5.64) and (10.64, 4.36). The original bird
    // keeps flying.
    const double gap = 3 * mBirdWorldRadius;
    for (int side : {1, -1}) {
        const double placement = heading + side * mPositionAngle;
        const b2Vec2 turned = b2Mul(b2Rot(static_cast<float>(side * mVelocityAngle)), v);
        createBird(p.x + gap * std::cos(placement), p.y + gap * std::sin(placement), turned);
    }
}

void Sling::BeginContact(b2Contact* contact)
{
    b2Body* a = contact->GetFixtureA()->GetBody();
    b2Body* b = contact->GetFixtureB()->GetBody();
    // Every body of this world carries a record; a foreign one is ignored.
    if (!PhysicsWorld::userData(a) || !PhysicsWorld::userData(b))
        return;
    // Box2D gives the two fixtures in no fixed order, so each check runs with both bodies in each
    // role.
    judgeBird(a, b);
    judgeBird(b, a);
    judgeFlyingTarget(a, b);
    judgeFlyingTarget(b, a);
}

void Sling::judgeBird(b2Body* bird, b2Body* other)
{
    const BodyUserData& record = *PhysicsWorld::userData(bird);
    const int otherID = PhysicsWorld::userData(other)->objectID;
    // A bird ignores other birds and the base; any other contact ends it.
    if (record.objectID != Physx::OBJECT_ID_BIRD || otherID == Physx::OBJECT_ID_BIRD ||
        otherID == Physx::OBJECT_ID_BASE)
        return;
    // Box2D locks the world during contact callbacks, so the bird is only queued here and removed
    // at the next frame.
    mBirds.queueRemoval(record.birdIndex);
    // A target hit sets the opponent's flag and the explosion point, and the opponent plays the
    // effect; there is no puff or sound here.
    if (const TargetHit* hit = targetHitOf(otherID)) {
        const Point at = picturePoint(other);
        mAI.*hit->flag = true;
        mPhysx.*hit->explosionX = at.x;
        mPhysx.*hit->explosionY = at.y;
        return;
    }
    if (SoundManager* sounds = mServices.sounds())
        sounds->playBirdPoof();
    const Point burst = picturePoint(bird);
    ExplosionEffect::explosionPff(mPhysx, burst.x, burst.y);
}

void Sling::judgeFlyingTarget(b2Body* target, b2Body* other)
{
    if (PhysicsWorld::userData(target)->objectID != Physx::OBJECT_ID_FLYING_TARGET)
        return;
    const int otherID = PhysicsWorld::userData(other)->objectID;
    // Hitting the floor sets the same flag as a bird's hit on the flying target. Any other contact
    // leaves no trace.
    if (otherID == Physx::OBJECT_ID_BASE)
        mAI.mFlyingTargetHitTheBase = true;
    else if (otherID == Physx::OBJECT_ID_FLOOR)
        mAI.mFlyingTargetHit = true;
    else
        return;
    const Point at = picturePoint(target);
    mPhysx.mFlyingTargetExplosionX = at.x;
    mPhysx.mFlyingTargetExplosionY = at.y;
}

void Sling::putBirdBack()
{
    mAiming = false;
    mBirdInSling->setVisible(false);
    // The resting place (150, 650) is 10 pixels left of the centre, at the limit of x that aim
    // allows.
    mBirdInSling->setX(mBirdMaxX);
    mBirdInSling->setY(mSlingY);
}

void Sling::removeAimListeners()
{
    Stage& stage = Runtime::current().stage();
    stage.removeEventListener(MouseEvent::MOUSE_MOVE, this, &Sling::birdMove);
    stage.removeEventListener(MouseEvent::MOUSE_UP, this, &Sling::birdRelease);
}

Point Sling::viewPoint(const MouseEvent& e) const
{
    // Converts the stage position into the Physx view, the same space as PULL's centre and the
    // bird's coordinates.
    return mPhysx.globalToLocal(Point(e.stageX(), e.stageY()));
}

// Where a body is drawn: its picture's place after the last frame, or the
// body's own place for a body without a picture.
Point Sling::picturePoint(b2Body* body) const
{
    const BodyUserData* record = PhysicsWorld::userData(body);
    if (record && record->image)
        return Point(record->image->x(), record->image->y());
    return Point(body->GetPosition().x * mWorldScale, body->GetPosition().y * mWorldScale);
}
