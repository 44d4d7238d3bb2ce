/*
 * Keeps the air-shot target's pace near the level's hit goal. setAIParams sets the goal. prepare
 * parks the target, clears the counts and derives the starting pace from that goal. Every
 * onBirdLaunch and onTargetHit then runs updateParams, which measures hits per bird and scales
 * speed, spin or both by EASIER or HARDER, within their bounds. attack launches the target at a
 * random height in the band with the current pace, and stopAI parks it.
 */
#include "minigames/AirShotAI.h"

#include "minigames/AirShotFlyingTarget.h"
#include "minigames/PhysxAirShot.h"
#include "platform/Logger.h"
#include "tasks/RandomSource.h"

#include <algorithm>
#include <numeric>
#include <string>

AirShotAI::AirShotAI(PhysxAirShot& physx, std::shared_ptr<RandomSource> random)
    : mPhysx(physx), mRandom(std::move(random))
{
    // Until setAIParams and prepare run, the pace comes from the default goal FIRST_GOAL.
    startPace();
}

void AirShotAI::setAIParams(unsigned level)
{
    if (level >= LEVELS) {
        Logger::warning("air-shot game: no goal for level " + std::to_string(level) + "; keeping " +
                        std::to_string(mTargetLaunchToHitRatio));
        return;
    }
    // Level 5, for example, gets 0.67 - 0.03 * 5 = 0.52 hits per bird.
    mTargetLaunchToHitRatio = FIRST_GOAL - GOAL_STEP * level;
}

void AirShotAI::prepare()
{
    stopAI();
    startPace();
    mNumLaunches = 0;
    mNumHits = 0;
    mCurrentLaunchToHitRatio = 0;
    mLaunch.fill(0);
}

// The lower the goal, the faster and the more spinning the target starts.
void AirShotAI::startPace()
{
    // Level 0 (goal 0.67) gives f = 0.13: speed 1 + 13 * 0.13 = 2.69 m/s and spin 0.5 + 4.5 * 0.13
    // = 1.085 rad/s. The star level 14 (goal 0.25) gives f = 0.55.
    const double f = START_FACTOR_BASE - mTargetLaunchToHitRatio;
    mCurrentSpeed = mMinSpeed + (mMaxSpeed - mMinSpeed) * f;
    mCurrentRotationSpeed = mMinRotationSpeed + (mMaxRotationSpeed - mMinRotationSpeed) * f;
}

void AirShotAI::onTargetHit()
{
    mNumHits += 1;
    // The hit is credited to the last window entry, which onBirdLaunch zeroed for the newest bird.
    mLaunch.back() += 1;
    // A hit before any bird is counted but does not adapt the pace.
    if (mNumLaunches != 0)
        updateParams();
}

void AirShotAI::onBirdLaunch()
{
    // Shifts the window left by one, so the oldest bird's count drops off the front and the last
    // entry is reused for the new bird.
    std::rotate(mLaunch.begin(), mLaunch.begin() + 1, mLaunch.end());
    mLaunch.back() = 0;
    mNumLaunches += 1;
    updateParams();
}

void AirShotAI::updateParams()
{
    const double r = mRandom->next();
    const double whole = mNumLaunches > 0 ? static_cast<double>(mNumHits) / mNumLaunches : 0;
    double ratio = whole;
    // With 12 birds, 9 hits overall (0.75) and 6 in the last ten (0.6), the ratio is 0.8 * 0.6 +
    // 0.2 * 0.75 = 0.63.
    if (mNumLaunches > WINDOW) {
        const double recent = std::accumulate(mLaunch.begin(), mLaunch.end(), 0.0) / WINDOW;
        ratio = WINDOW_WEIGHT * recent + (1 - WINDOW_WEIGHT) * whole;
    }
    mCurrentLaunchToHitRatio = ratio;

    const bool easier = ratio < mTargetLaunchToHitRatio;
    const double factor = easier ? EASIER : HARDER;
    // A draw below 0.33 scales only speed, 0.33 to 0.66 only spin, and anything higher scales
    // both.
    if (r < 0.66)
        (r < 0.33 ? mCurrentSpeed : mCurrentRotationSpeed) *= factor;
    else {
        mCurrentSpeed *= factor;
        mCurrentRotationSpeed *= factor;
    }
    // A speed of 13.5 made harder becomes 14.85 and is clamped to 14.
    mCurrentSpeed = std::clamp(mCurrentSpeed, mMinSpeed, mMaxSpeed);
    mCurrentRotationSpeed = std::clamp(mCurrentRotationSpeed, mMinRotationSpeed, mMaxRotationSpeed);
    if (easier)
        Logger::trace("Make game easier " + std::to_string(ratio) + "<" + std::to_string(mTargetLaunchToHitRatio));
    else
        Logger::trace("Make game harder" + std::to_string(ratio) + ">" + std::to_string(mTargetLaunchToHitRatio));
}

void AirShotAI::attack()
{
    mCurrentY = mMinY + mRandom->next() * (mMaxY - mMinY);
    mPhysx.flyingTarget().launch(mCurrentSpeed, mCurrentRotationSpeed, mCurrentY);
}

void AirShotAI::stopAI()
{
    mPhysx.flyingTarget().park();
}
