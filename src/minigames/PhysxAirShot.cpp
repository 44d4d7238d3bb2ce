/*
 * Runs the air-shot game on the split-wheel sling frame. The constructor adds the flying target,
 * the opponent, the sling and the floor. startPhysics and stopPhysics bracket a run, and each
 * advances the run number so that calls tied to an ended run can tell it has ended. Contacts
 * arrive through judgeContact: a bird on the target core queues that bird, sets mRemoveTarget and
 * starts an explosion whose end calls targetHit. The next updateWorld parks the hit target and
 * clears the flag.
 */
#include "minigames/PhysxAirShot.h"

#include "media/BitmapSprite.h"
#include "media/SoundManager.h"
#include "minigames/AirShotAI.h"
#include "minigames/AirShotFlyingTarget.h"
#include "minigames/ExplosionEffect.h"
#include "minigames/PhysicsWorld.h"
#include "minigames/SlingNew.h"
#include "minigames/SplitWheelBirds.h"
#include "platform/Event.h"
#include "tasks/RandomSource.h"
#include "views/IPlayModeHost.h"

#include <cmath>

// judgeContact compares against this class's own IDs, while the shared birds and floor code tag
// bodies with theirs, so the build fails if the two numberings drift apart.
static_assert(PhysxAirShot::OBJECT_ID_BIRD == SplitWheelBirds::OBJECT_ID_BIRD);
static_assert(PhysxAirShot::OBJECT_ID_FLOOR == SlingNew::OBJECT_ID_FLOOR);

PhysxAirShot::PhysxAirShot(Main* app, IPlayModeHost& gameView, std::shared_ptr<RandomSource> random)
    : SplitWheelSlingGame(app, gameView, true)
{
    // Target and opponent always receive the same source.
    if (!random)
        random = RandomSource::shared();
    mFlyingTarget = std::make_unique<AirShotFlyingTarget>(*mWorld, *this, random);
    mAI = std::make_unique<AirShotAI>(*this, random);
    createSling();
    SlingNew::createFloor(*mWorld);
}

PhysxAirShot::~PhysxAirShot() = default;

void PhysxAirShot::onBirdLaunched()
{
    mAI->onBirdLaunch();
}

void PhysxAirShot::setBirdLimits(double minY, double minX, double maxX)
{
    mBirds->setBirdLimits(minY, minX, maxX);
    // Refused (logged) there when not finite; the crossing band follows.
    if (std::isfinite(minY) && std::isfinite(minX) && std::isfinite(maxX))
        mAI->mMinY = minY + CROSSING_BELOW;
}

void PhysxAirShot::startPhysics()
{
    // A restart without a stop first ends the old run cleanly.
    if (mRunning)
        stopPhysics();
    // Advancing first gives the new run a fresh number before anything of it is scheduled.
    mRuns.advance();
    mRunning = true;
    mAI->setAIParams(mServices.host().currentLevel());
    mBirds->resetSplitState();
    mTimeStep = 1.0 / 60;
    // Clears a hit flag that an ended run may have left behind.
    mRemoveTarget = false;
    mAI->prepare();
    mAI->attack();
    showSling();
    // The handler is registered last, so the first frame finds the opponent, the flags and the
    // sling ready.
    addEventListener(Event::ENTER_FRAME, this, &PhysxAirShot::updateWorld);
}

void PhysxAirShot::stopPhysics()
{
    mRuns.advance();
    mRunning = false;
    removeEventListener(Event::ENTER_FRAME, this, &PhysxAirShot::updateWorld);
    mSling->deactivateSling();
    mAI->stopAI();
    mRemoveTarget = false;
    mSling->reset();
    mBirds->resetSplitState();
}

void PhysxAirShot::updateWorld(Event&)
{
    // The hit was judged from a contact, so the target is parked here, between steps.
    if (mRemoveTarget) {
        mRemoveTarget = false;
        mFlyingTarget->park();
    } else if (mFlyingTarget->mLaunched && mFlyingTarget->targetImage()->x() > mBirds->mBirdMaxX + TARGET_GONE) {
        mFlyingTarget->park();
        mAI->attack();
    }
    // Birds queued in the last frame go before the step, and birds queued after the step go at the
    // next frame.
    mBirds->removeQueued();
    mWorld->step(mTimeStep);
    mWorld->followImages();
    mBirds->queueBirdsBeyondLimits();
}

void PhysxAirShot::targetHit()
{
    IPlayModeHost& host = mServices.host();
    // Once every task is answered, a late explosion's end answers nothing.
    if (host.progress() >= host.numberOfTasks())
        return;
    if (host.answerQuestion()) {
        // The game stops before the game view hears of the win, as the game
        // view's own stop would do, so nothing of this run is left to act.
        stopPhysics();
        host.levelWon();
        return;
    }
    mAI->attack();
}

void PhysxAirShot::judgeContact(b2Body* first, b2Body* second)
{
    const int firstID = PhysicsWorld::userData(first)->objectID;
    const int secondID = PhysicsWorld::userData(second)->objectID;
    // Only pairs with the bird as the first body are judged here.
    if (firstID != OBJECT_ID_BIRD)
        return;
    if (secondID == OBJECT_ID_BLOCKER) {
        if (SoundManager* sounds = mServices.sounds())
            sounds->playPong();
    } else if (secondID == OBJECT_ID_TARGET) {
        judgeBirdOnCore(first);
    }
}

// A second bird on the core in the same step is only removed: one
// explosion, one hit for the opponent.
void PhysxAirShot::judgeBirdOnCore(b2Body* bird)
{
    // The bird is queued in every case, even when the hit does not count.
    mBirds->mBirds.queueRemoval(PhysicsWorld::userData(bird)->birdIndex);
    // The hit does not count when a hit was already taken since the last frame or the target is
    // parked.
    if (mRemoveTarget || !mFlyingTarget->mLaunched)
        return;
    mRemoveTarget = true;
    if (SoundManager* sounds = mServices.sounds())
        sounds->playExplosion();
    const DisplayObject& image = *mFlyingTarget->targetImage();
    ExplosionEffect::explosionTargetAirShot(*this, image.x(), image.y(), mRuns, [this] { targetHit(); });
    // The opponent hears of the hit now; the question is answered only when the explosion ends.
    mAI->onTargetHit();
}
