#include "minigames/ShotLevelGame.h"

#include "minigames/ExplosionEffect.h"
#include "minigames/PhysicsWorld.h"
#include "platform/Event.h"
#include "platform/Logger.h"
#include "shell/GameEngine.h"
#include "views/IPlayModeHost.h"

#include <cmath>
#include <string>
#include <vector>

ShotLevelGame::ShotLevelGame(const Setup& setup, Main* app, IPlayModeHost& gameView)
    : mTimeStep(setup.timeStep), mSetup(setup), mServices(app, gameView),
      mWorld(std::make_unique<PhysicsWorld>(b2Vec2(0, static_cast<float>(setup.gravityY))))
{
    mSling = std::make_unique<ShotSling>(setup.sling, *this, mServices);
    mWorld->world().SetContactListener(mSling.get());
}

ShotLevelGame::~ShotLevelGame()
{
    mWorld->world().SetContactListener(nullptr);
}

std::shared_ptr<DisplayObject> ShotLevelGame::view()
{
    return sharedDisplayObject();
}

void ShotLevelGame::setupSling()
{
    mSling->setupSling();
}

void ShotLevelGame::rewardRightAnswer()
{
    createLevel();
    mSling->reloadBird();
}

// Whatever the ended run left running (an explosion finishing its frames)
// goes with it: an effect taken out of the view takes its timer along.
void ShotLevelGame::leave()
{
    stopPhysics();
    std::vector<std::shared_ptr<DisplayObject>> effects;
    for (const auto& child : children())
        if (std::dynamic_pointer_cast<ExplosionEffect>(child))
            effects.push_back(child);
    for (const auto& effect : effects)
        removeChild(effect.get());
}

void ShotLevelGame::setTimeStep(double seconds, bool)
{
    if (!(seconds > 0 && std::isfinite(seconds))) {
        Logger::warning("shot game: time step " + std::to_string(seconds) + " s ignored; keeping " +
                        std::to_string(mTimeStep));
        return;
    }
    mTimeStep = seconds;
}

// Only while a bird waits for the child: a bird in flight or an explosion
// on its way would otherwise lose its outcome with the level.
void ShotLevelGame::recreateLevel()
{
    if (!mSling->isWaiting()) {
        Logger::warning("shot game: the level is recreated only while a bird waits in the sling");
        return;
    }
    destroyCurrentLevel();
    createLevel();
}

bool ShotLevelGame::tutorialDone() const
{
    GameEngine* progress = mServices.progress();
    return progress && progress->*mSetup.tutorialDone;
}

Point ShotLevelGame::waitingHintPlace(Point bird) const
{
    return Point(bird.x + ShotSling::HINT_DX, bird.y + ShotSling::HINT_DY);
}

// A new play starts with nothing left of the last one: no miss count and no
// recreate-level button carried over.
void ShotLevelGame::createFirstLevel()
{
    stopPhysics();
    mNumberOfMissesSinceLevelCreated = 0;
    mEnableLevelRecreation = false;
    mFadeOutCurrentBird = false;
    mLevelCreated = true;
    mSling->mFirstBirdOnCurrentLevelLaunched = false;
    buildFirstLevel(!tutorialDone());
    mWorld->followImages();
}

void ShotLevelGame::createLevel()
{
    if (mLevelCreated) {
        startPhysics();
        return;
    }
    const IPlayModeHost& host = mServices.host();
    mEnableLevelRecreation = buildLevel(host.progress(), host.numberOfTasks());
    mNumberOfMissesSinceLevelCreated = 0;
    mFadeOutCurrentBird = false;
    mLevelCreated = true;
    mSling->mFirstBirdOnCurrentLevelLaunched = false;
    mWorld->followImages();
    startPhysics();
}

// The bird and the target go with their bodies, and so does whatever was
// still to happen to them.
void ShotLevelGame::destroyCurrentLevel()
{
    onDestroyLevel();
    mLevelCreated = false;
    destroyLevelBodies();
    mBird = nullptr;
    mTarget = nullptr;
    mRemoveBird = false;
    mRemoveTarget = false;
    mFadeOutCurrentBird = false;
}

void ShotLevelGame::destroyLevelBodies()
{
    b2Body* body = mWorld->world().GetBodyList();
    while (body) {
        b2Body* next = body->GetNext();
        const BodyUserData* record = PhysicsWorld::userData(body);
        if (record && (record->objectID < 1 || record->objectID > mSetup.lastBorderID))
            mWorld->destroyBody(body);
        body = next;
    }
}

void ShotLevelGame::targetHit()
{
    destroyCurrentLevel();
    IPlayModeHost& host = mServices.host();
    if (!tutorialDone()) {
        if (GameEngine* progress = mServices.progress())
            (progress->*mSetup.tutorialCompleted)();
        host.hideHint();
    }
    if (host.answerQuestion()) {
        // The game stops before the game view hears of the end, as the game
        // view's own stop would do.
        stopPhysics();
        host.levelWon();
        return;
    }
    pausePhysics();
    host.showTask(true);
}

void ShotLevelGame::startPhysics()
{
    addEventListener(Event::ENTER_FRAME, this, &ShotLevelGame::updateWorld);
    mPausePhysics = false;
}

void ShotLevelGame::pausePhysics()
{
    removeEventListener(Event::ENTER_FRAME, this, &ShotLevelGame::updateWorld);
    mPausePhysics = false;
}

void ShotLevelGame::stopPhysics()
{
    pausePhysics();
    mSling->deactivateSling();
    mSling->reset();
    destroyCurrentLevel();
    mRuns.advance();
}

bool ShotLevelGame::isRunning() const
{
    return hasEventListener(Event::ENTER_FRAME, const_cast<ShotLevelGame*>(this), &ShotLevelGame::updateWorld);
}

void ShotLevelGame::updateWorld(Event&)
{
    // The game's forces act on a bird that flew into this frame and neither
    // fades nor goes now; they take effect in the next step.
    bool forces = mBird != nullptr;
    if (mPausePhysics)
        pausePhysics();
    if (mFadeOutCurrentBird) {
        fadeOutBird();
        forces = false;
    }
    if (mRemoveBird)
        forces = false;
    removeHitBodies();
    mWorld->step(mTimeStep);
    if (mBird)
        boundFlight();
    if (forces && mBird)
        applyForces(*mBird);
    mWorld->followImages();
}

void ShotLevelGame::fadeOutBird()
{
    ++mFadeOutCounter;
    if (mFadeOutCounter < FADE_FRAMES) {
        if (const BodyUserData* record = PhysicsWorld::userData(mBird); record && record->image)
            record->image->setAlpha(static_cast<double>(FADE_FRAMES - mFadeOutCounter) / FADE_FRAMES);
        return;
    }
    mFadeOutCurrentBird = false;
    mRemoveBird = true;
    mSling->onBirdMissTheTarget();
}

// Removing the bird ends its fade: the shot has its one outcome.
void ShotLevelGame::removeHitBodies()
{
    if (mRemoveBird) {
        mWorld->destroyBody(mBird);
        mBird = nullptr;
        mRemoveBird = false;
        mFadeOutCurrentBird = false;
    }
    if (mRemoveTarget) {
        mWorld->destroyBody(mTarget);
        mTarget = nullptr;
        mRemoveTarget = false;
    }
}

// A shot whose outcome is still open ends as a miss when the bird has flown
// too long (caught round a planet) or lies still.
void ShotLevelGame::boundFlight()
{
    if (mRemoveBird || mFadeOutCurrentBird)
        return;
    ++mFlightFrames;
    const bool still = mBird->GetLinearVelocity().Length() < REST_SPEED;
    mRestFrames = still ? mRestFrames + 1 : 0;
    if (mFlightFrames > MAX_FLIGHT_FRAMES || mRestFrames >= REST_FRAMES)
        startFadeOut();
}

void ShotLevelGame::startFadeOut()
{
    mFadeOutCurrentBird = true;
    mFadeOutCounter = 0;
}

void ShotLevelGame::createTarget(const b2BodyDef& def, BodyUserData record, double size)
{
    b2FixtureDef sensor;
    sensor.isSensor = true;
    mTarget = mWorld->createBox(def, std::move(record), size, size, sensor);
}

void ShotLevelGame::createStaticCollisionBox(double x, double y, double width, double height, int objectID)
{
    BodyUserData record;
    record.objectID = objectID;
    mWorld->createStaticSensorBox(x, y, width, height, std::move(record));
}
