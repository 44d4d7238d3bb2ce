/*
 * Shared base of the gravity-free sling games: builds a zero-gravity world, the split-wheel birds
 * and, on request, the sling, and passes the play-mode calls on to them.
 */
#include "minigames/SplitWheelSlingGame.h"

#include "media/BitmapSprite.h"
#include "minigames/ExplosionEffect.h"
#include "minigames/PhysicsWorld.h"
#include "minigames/SlingNew.h"
#include "minigames/SplitWheelBirds.h"

// mBirds is built from *mWorld, so mWorld must stay declared before it.
SplitWheelSlingGame::SplitWheelSlingGame(Main* app, IPlayModeHost& gameView, bool wheelGoneShowsTask)
    : mServices(app, gameView), mWorld(std::make_unique<PhysicsWorld>(b2Vec2(0, 0))),
      mBirds(std::make_unique<SplitWheelBirds>(*mWorld, *this, gameView, wheelGoneShowsTask))
{
}

SplitWheelSlingGame::~SplitWheelSlingGame()
{
    // The sling member is destroyed before the world, so the world must stop calling it first.
    mWorld->world().SetContactListener(nullptr);
}

void SplitWheelSlingGame::createSling()
{
    // Every sling call below dereferences mSling, so createSling must come before them.
    mSling = std::make_unique<SlingNew>(*mWorld, mServices, *this, *mBirds, *this);
    mWorld->world().SetContactListener(mSling.get());
}

std::shared_ptr<DisplayObject> SplitWheelSlingGame::view()
{
    return sharedDisplayObject();
}

void SplitWheelSlingGame::setupSling()
{
    mSling->setupSling();
}

void SplitWheelSlingGame::rewardRightAnswer()
{
    mSling->reloadBird();
}

void SplitWheelSlingGame::leave()
{
    stopPhysics();
    ExplosionEffect::endEffectsIn(*this);
}

void SplitWheelSlingGame::splitWheel(int direction)
{
    mBirds->splitWheel(direction);
}

void SplitWheelSlingGame::showSling()
{
    mSling->showSling();
}

void SplitWheelSlingGame::hideSling()
{
    mSling->hideSling();
}
