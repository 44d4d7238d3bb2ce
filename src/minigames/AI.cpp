#include "minigames/AI.h"

#include "shell/Main.h"

#include <algorithm>

AI::AI(Physx& physx, double cartY, std::shared_ptr<RandomSource> random)
    : mCartY(cartY), mPhysx(physx), mRandom(std::move(random))
{
    updateStartPositions(Main::GAME_WIDTH);
}

void AI::updateStartPositions(double visibleRight)
{
    mCartStartPosition = std::min(visibleRight + 55 + 50, Main::GAME_WIDTH + 310 + 55);
}

void AI::prepare()
{
    clearFlags();
}

void AI::runChecks()
{
    clearFlags();
}

void AI::stopAI()
{
    clearFlags();
}

void AI::clearFlags()
{
    mTarget1Hit = mTarget2Hit = mTarget3Hit = false;
    mFlyingTargetHit = mFlyingTargetHitTheBase = false;
}
