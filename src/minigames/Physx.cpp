/*
 * Runs the cart game. The constructor builds the world, floor, three carts, the flying target, the
 * AI and the sling between the two sling pictures, then makes the sling the contact listener.
 * startPhysics resets the run's flags and hooks updateWorld onto every frame. Each frame removes
 * queued birds, steps the world and moves the pictures, then either hands the run's end to the
 * host or lets the AI check the scene. stopPhysics unhooks the frame and resets sling and AI, and
 * handOver calls it before the host hears the result.
 */
#include "minigames/Physx.h"

#include "media/AssetFactory.h"
#include "media/SoundManager.h"
#include "minigames/AI.h"
#include "minigames/ExplosionEffect.h"
#include "minigames/FlyingTarget.h"
#include "minigames/PhysicsWorld.h"
#include "minigames/PhysxCart.h"
#include "minigames/PhysxFloor.h"
#include "minigames/Sling.h"
#include "platform/Bitmap.h"
#include "platform/Event.h"
#include "platform/Logger.h"
#include "shell/Main.h"
#include "tasks/RandomSource.h"
#include "views/IPlayModeHost.h"

#include <cmath>
#include <string>

Physx::Physx(Main* app, IPlayModeHost& gameView, std::shared_ptr<RandomSource> random)
    : mServices(app, gameView), mImgSling(AssetFactory::ImgSling.make()),
      mImgSlingFront(AssetFactory::ImgSlingFront.make())
{
    createWorld();
    mFloor = std::make_unique<PhysxFloor>(*mWorld, *this);
    mFloor->create();
    // The carts stand 7 pixels above GAME_HEIGHT minus the floor height, and the AI is given the
    // same y.
    const double cartY = Main::GAME_HEIGHT - mFloorHeight - 7;
    const int cartIDs[] = {OBJECT_ID_CART1, OBJECT_ID_CART2, OBJECT_ID_CART3};
    const int targetIDs[] = {OBJECT_ID_TARGET_1, OBJECT_ID_TARGET_2, OBJECT_ID_TARGET_3};
    const double cartXs[] = {400, 550, 700};
    // Cart i takes the i-th cart ID, x and target ID, so the cart at x 400 carries target 1.
    for (int i = 0; i < 3; ++i) {
        mCarts[i] = std::make_unique<PhysxCart>(*mWorld, *this);
        mCarts[i]->create(cartIDs[i], cartXs[i], cartY, targetIDs[i]);
    }
    // A null source falls back to the shared one. The flying target copies it before the AI
    // receives the moved pointer, so both draw from the same source.
    if (!random)
        random = RandomSource::shared();
    mFlyingTarget = std::make_unique<FlyingTarget>(*mWorld, *this, OBJECT_ID_FLYING_TARGET, random);
    mAI = std::make_unique<AI>(mServices, *this, *mCarts[0], *mCarts[1], *mCarts[2], *mFlyingTarget, cartY,
                               std::move(random));

    mImgSling->setSmoothing(true);
    mImgSling->setX(122);
    mImgSling->setY(632);
    addChild(mImgSling);
    // The sling adds its trajectory dots here, between the two halves.
    mSling = std::make_unique<Sling>(*mWorld, mServices, *this, *mAI);
    mImgSlingFront->setSmoothing(true);
    mImgSlingFront->setX(122);
    mImgSlingFront->setY(636);
    addChild(mImgSlingFront);
    // The sling judges every contact, so it is made the listener only once it exists; the
    // destructor clears it again.
    mWorld->world().SetContactListener(mSling.get());
}

Physx::~Physx()
{
    // Cleared first so no contact reaches the sling while the members are being torn down.
    mWorld->world().SetContactListener(nullptr);
}

void Physx::createWorld()
{
    mWorld = std::make_unique<PhysicsWorld>(b2Vec2(0, 9.81f));
}

std::shared_ptr<DisplayObject> Physx::view()
{
    return sharedDisplayObject();
}

std::optional<Point> Physx::slingCentre() const
{
    return Point(Sling::mSlingX, Sling::mSlingY);
}

void Physx::setupSling()
{
    mSling->setupSling();
}

void Physx::rewardRightAnswer()
{
    mSling->reloadBird();
}

void Physx::leave()
{
    stopPhysics();
    ExplosionEffect::endEffectsIn(*this);
}

void Physx::setTimeStep(double seconds, bool startsTimeWarp)
{
    // The negated test also refuses NaN, which fails every comparison, along with zero, negative
    // and infinite steps.
    if (!(seconds > 0 && std::isfinite(seconds))) {
        Logger::warning("sling game: time step " + std::to_string(seconds) + " s ignored; keeping " +
                        std::to_string(mTimeStep));
        return;
    }
    mTimeStep = seconds;
    // Restarts the frame count that updateWorld compares against TIME_WARP_FRAMES.
    if (startsTimeWarp)
        mTimeWarpFrameCount = 0;
}

void Physx::setVisibleArea(double, double, double right)
{
    mAI->updateStartPositions(right);
}

void Physx::showSling()
{
    mImgSling->setVisible(true);
    mImgSlingFront->setVisible(true);
}

void Physx::hideSling()
{
    mImgSling->setVisible(false);
    mImgSlingFront->setVisible(false);
}

void Physx::onSplitBirdButtonClick()
{
    if (SoundManager* sounds = mServices.sounds())
        sounds->playSplit();
    mSling->cloneLastFiredBird();
    mServices.host().hideSplitBirdButton();
    mSling->mBirdsLaunchedSinceSplit = 0;
}

void Physx::startPhysics()
{
    // A restart without a stop first ends the old run cleanly.
    if (mRunning)
        stopPhysics();
    mRuns.advance();
    mRunning = true;
    mAI->setAIParams();
    mGameOverLost = false;
    mGameOverWon = false;
    // Each start returns to 60 steps per second, discarding any step size set during the last run.
    mTimeStep = 1.0 / 60;
    mAI->prepare();
    mAI->startAttack();
    showSling();
    // Hooked last, so no frame steps the world before the AI and sling are set up for this run.
    addEventListener(Event::ENTER_FRAME, this, &Physx::updateWorld);
}

void Physx::stopPhysics()
{
    mRuns.advance();
    mRunning = false;
    removeEventListener(Event::ENTER_FRAME, this, &Physx::updateWorld);
    mSling->deactivateSling();
    mAI->stopAI();
    mSling->reset();
}

void Physx::updateWorld(Event&)
{
    // Birds queued by contacts during the last step are removed here, outside the step, where the
    // world allows destruction.
    removeQueuedBirds();
    mWorld->step(mTimeStep);
    mWorld->followImages();
    // Once either end flag is up, the AI's checks are skipped and the run ends in this frame.
    if (mGameOverLost || mGameOverWon) {
        handOver();
        return;
    }
    mAI->runChecks();
    // Frames are counted only while the host's time warp is active. The equality fires once, at
    // exactly TIME_WARP_FRAMES, and later frames count past it.
    if (mServices.host().timeWarpActive() && ++mTimeWarpFrameCount == TIME_WARP_FRAMES)
        mServices.host().autoEndTimeWarp();
}

void Physx::removeQueuedBirds()
{
    // When the removed bird is the last one fired, the split button is hidden, as that bird no
    // longer exists to be split.
    mSling->mBirds.removeQueued(*mWorld, [this](unsigned index) {
        if (index == mSling->mLastFiredBirdIndex)
            mServices.host().hideSplitBirdButton();
    });
}

// Lost is tested first; either way this frame is the run's last. The game
// stops before the game view hears of the end, as the game view's own stop
// would do, so nothing of this run is left to act.
void Physx::handOver()
{
    // The flags are copied and cleared first, so this end is handed to the host only once.
    const bool lost = mGameOverLost;
    mGameOverLost = false;
    mGameOverWon = false;
    // Only a loss hides the sling; after a win it stays as it is.
    if (lost)
        hideSling();
    stopPhysics();
    if (lost)
        mServices.host().levelLost();
    else
        mServices.host().levelWon();
}
