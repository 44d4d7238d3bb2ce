/*
 * Runs the attack game. Waves of three falling targets are defended against from a base sensor
 * over the sling picture. Each frame of updateWorld first settles what the last step decided: hit
 * targets are destroyed, the wave's end is checked, and queued birds are removed. Only then does
 * it step the world, so contact handling only sets flags and queues removals. startPhysics and
 * stopPhysics bracket a run, and each advances mRuns. A win is handed to the host at the end of a
 * frame. A loss is handed over only after the base explosion calls onGameLost.
 */
#include "minigames/PhysxMathAttack.h"

#include "media/BitmapSprite.h"
#include "media/SoundManager.h"
#include "minigames/ExplosionEffect.h"
#include "minigames/MathAttackAI.h"
#include "minigames/MathAttackFlyingTarget.h"
#include "minigames/PhysicsWorld.h"
#include "minigames/SlingNew.h"
#include "minigames/SplitWheelBirds.h"
#include "platform/Bitmap.h"
#include "platform/Event.h"
#include "platform/Logger.h"
#include "shell/Main.h"
#include "tasks/RandomSource.h"
#include "views/IPlayModeHost.h"

#include <cmath>
#include <string>

// The split-wheel birds and the sling floor tag their bodies with their own constants, so these
// IDs must match for judgeContact to recognise them.
static_assert(PhysxMathAttack::OBJECT_ID_BIRD == SplitWheelBirds::OBJECT_ID_BIRD);
static_assert(PhysxMathAttack::OBJECT_ID_FLOOR == SlingNew::OBJECT_ID_FLOOR);

PhysxMathAttack::PhysxMathAttack(Main* app, IPlayModeHost& gameView, std::shared_ptr<RandomSource> random)
    : SplitWheelSlingGame(app, gameView, false)
{
    for (int n = 1; n <= TARGETS; ++n)
        mFlyingTargets[slot(n)] = std::make_unique<MathAttackFlyingTarget>(*mWorld, *this, n);
    mAI = std::make_unique<MathAttackAI>(*this, random ? std::move(random) : RandomSource::shared());
    // The sling has to exist before its picture gives the wave aim point and the base box.
    createSling();
    // Every wave aims at the middle of the sling picture's top edge.
    const Bitmap& image = *mSling->slingImage();
    mAI->setBaseCoordinates(image.x() + image.width() / 2, image.y());
    createBaseAndWalls();
}

PhysxMathAttack::~PhysxMathAttack() = default;

void PhysxMathAttack::setTimeStep(double seconds, bool startsTimeWarp)
{
    // Zero, negative, NaN and infinite steps are logged and the old step is kept.
    if (!(seconds > 0 && std::isfinite(seconds))) {
        Logger::warning("attack game: time step " + std::to_string(seconds) + " s ignored; keeping " +
                        std::to_string(mTimeStep));
        return;
    }
    mTimeStep = seconds;
    // Counting restarts, so TIME_WARP_FRAMES is measured from the start of this slow motion.
    if (startsTimeWarp)
        mTimeWarpFrameCount = 0;
}

void PhysxMathAttack::onBirdGrabbed()
{
    // The next task shows while the bird is aimed, ready for writing.
    mServices.host().showTask(true);
}

void PhysxMathAttack::setBirdLimits(double minY, double minX, double maxX)
{
    mBirds->setBirdLimits(minY, minX, maxX);
}

void PhysxMathAttack::createBaseAndWalls()
{
    const Bitmap& image = *mSling->slingImage();
    BodyUserData base;
    base.objectID = OBJECT_ID_BASE;
    // The base keeps the picture's top-left corner but is BASE_SHORTER pixels less tall.
    createStaticCollisionBox(image.x(), image.y(), image.width(), image.height() - BASE_SHORTER, base);
    SlingNew::createFloor(*mWorld);
}

b2Body* PhysxMathAttack::createStaticCollisionBox(double x, double y, double width, double height,
                                                  const BodyUserData& userData)
{
    return mWorld->createStaticSensorBox(x, y, width, height, userData);
}

void PhysxMathAttack::startPhysics()
{
    // A restart without a stop first ends the old run cleanly.
    if (mRunning)
        stopPhysics();
    mRuns.advance();
    mRunning = true;
    // The level's parameters are set before prepare and attack, which launch the first wave.
    mAI->setAIParams(mServices.host().currentLevel());
    mGameOverLost = false;
    mGameOverWon = false;
    mBirds->resetSplitState();
    // Any slow-motion step left over from an earlier run is dropped.
    mTimeStep = 1.0 / 60;
    mRemoveTarget.fill(false);
    mTargetLaunched.fill(false);
    mAI->prepare();
    mAI->attack();
    showSling();
    addEventListener(Event::ENTER_FRAME, this, &PhysxMathAttack::updateWorld);
}

void PhysxMathAttack::stopPhysics()
{
    mRuns.advance();
    mRunning = false;
    // Removing the handler first means no frame runs on the half-reset state that follows.
    removeEventListener(Event::ENTER_FRAME, this, &PhysxMathAttack::updateWorld);
    mSling->deactivateSling();
    mAI->stopAI();
    mRemoveTarget.fill(false);
    mSling->reset();
    mBirds->resetSplitState();
}

void PhysxMathAttack::updateWorld(Event&)
{
    // Destroying hit targets clears their launched flags, so endWaveIfGone in this same frame can
    // see the wave as gone.
    destroyHitTargets();
    endWaveIfGone();
    // Queued birds are destroyed here, outside the step, before the world moves again.
    mBirds->removeQueued();
    mWorld->step(mTimeStep);
    mWorld->followImages();
    mBirds->queueBirdsBeyondLimits();
    if (mGameOverWon) {
        // The game stops before the game view hears of the win, as the game
        // view's own stop would do, so nothing of this run is left to act.
        mGameOverWon = false;
        stopPhysics();
        mServices.host().levelWon();
        return;
    }
    // The pre-increment matches exactly once. The host is told to end slow motion on frame 1201.
    if (mServices.host().timeWarpActive() && ++mTimeWarpFrameCount == TIME_WARP_FRAMES)
        mServices.host().autoEndTimeWarp();
}

void PhysxMathAttack::destroyHitTargets()
{
    for (int n = 1; n <= TARGETS; ++n) {
        if (!removeTarget(n))
            continue;
        // The flag is cleared first so the target is destroyed only once.
        mRemoveTarget[slot(n)] = false;
        setTargetLaunched(n, false);
        flyingTarget(n).destroy();
    }
}

// A wave is gone when none of its targets flies; while the level is being
// lost no new wave starts.
void PhysxMathAttack::endWaveIfGone()
{
    if (mGameOverLost)
        return;
    for (int n = 1; n <= TARGETS; ++n)
        if (targetLaunched(n))
            return;
    mAI->mCurrentAttackNumber += 1;
    // For example, with 3 waves to complete and the counter at 2, clearing the wave makes it 3 and
    // sets the win flag instead of starting a new wave.
    if (mAI->mCurrentAttackNumber < mAI->mNumberOfAttacksToComplete) {
        mAI->updateParams();
        mAI->attack();
    } else {
        mGameOverWon = true;
    }
}

void PhysxMathAttack::onGameLost()
{
    // The flag is cleared so a later run does not start with new waves blocked.
    mGameOverLost = false;
    stopPhysics();
    mServices.host().levelLost();
}

void PhysxMathAttack::judgeContact(b2Body* first, b2Body* second)
{
    const int firstID = PhysicsWorld::userData(first)->objectID;
    const int secondID = PhysicsWorld::userData(second)->objectID;
    // The check depends on order: only pairs with the bird or the base as the first body are
    // handled, and every other pair is ignored.
    if (firstID == OBJECT_ID_BIRD && secondID == OBJECT_ID_BLOCKER) {
        if (SoundManager* sounds = mServices.sounds())
            sounds->playPong();
    } else if (firstID == OBJECT_ID_BIRD && secondID == OBJECT_ID_TARGET) {
        judgeBirdOnCore(first, second);
    } else if (firstID == OBJECT_ID_BASE && (secondID == OBJECT_ID_TARGET || secondID == OBJECT_ID_BLOCKER_CORE)) {
        judgeTargetOnBase(second);
    }
}

void PhysxMathAttack::judgeBirdOnCore(b2Body* bird, b2Body* core)
{
    // The bird is queued for removal even when the target it hit is already out of play.
    mBirds->mBirds.queueRemoval(PhysicsWorld::userData(bird)->birdIndex);
    const int n = PhysicsWorld::userData(core)->targetNummber;
    if (!targetInPlay(n))
        return;
    mRemoveTarget[slot(n)] = true;
    const DisplayObject& image = *flyingTarget(n).targetImage();
    // The AI is given the position where the target was destroyed.
    mAI->updateCurrentDistance(image.x(), image.y());
    if (SoundManager* sounds = mServices.sounds())
        sounds->playExplosion();
    ExplosionEffect::explosionMathAttack(*this, image.x(), image.y());
}

void PhysxMathAttack::judgeTargetOnBase(b2Body* core)
{
    // Once a loss is triggered, every launched target is marked for removal, so later base
    // contacts fail this test and the loss is not triggered twice.
    if (!targetInPlay(PhysicsWorld::userData(core)->targetNummber))
        return;
    mGameOverLost = true;
    hideSling();
    for (int n = 1; n <= TARGETS; ++n)
        if (targetLaunched(n))
            mRemoveTarget[slot(n)] = true;
    if (SoundManager* sounds = mServices.sounds())
        sounds->playExplosion();
    const Bitmap& sling = *mSling->slingImage();
    // The explosion receives the current mRuns value along with the callback that reports the
    // loss.
    ExplosionEffect::explosionBaseMathAttack(*this, sling.x() + sling.width() / 2, sling.y() + sling.height() / 2,
                                             mRuns, [this] { onGameLost(); });
}
