/*
 * Runs the attack game's waves from a table of fifteen level rows. load copies a row into the AI's
 * public fields, and prepare resets the counters for each level. attack launches a wave's three
 * targets along one line aimed at the base point. updateCurrentDistance and updateParams then
 * scale the next wave's falling speed by how close this wave came. Every wave aims at the base
 * point set last, which is (0, 0) before any call to setBaseCoordinates.
 */
#include "minigames/MathAttackAI.h"

#include "minigames/MathAttackFlyingTarget.h"
#include "minigames/PhysxMathAttack.h"
#include "minigames/SplitWheelBirds.h"
#include "platform/Logger.h"
#include "tasks/RandomSource.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// One level's row: waves to clear, reference hit distance (pixels), bounds
// of the falling speed (m/s) and the fastest spin (rad/s).
struct LevelRow {
    int waves;
    double targetDistance;
    double minYSpeed;
    double maxYSpeed;
    double maxRotationSpeed;
};

// Indexed by level 0..14. The waves to clear grow from 7 to 14 while the reference distance
// shrinks from 410 to 300 pixels, so the same hit distance speeds up later levels more.
constexpr LevelRow LEVEL_ROWS[MathAttackAI::LEVELS] = {
    {7, 410, 0.30, 2.0, 1.10},  {7, 400, 0.31, 2.1, 1.15},   {8, 395, 0.32, 2.2, 1.20},  {8, 385, 0.33, 2.3, 1.25},
    {9, 380, 0.34, 2.4, 1.30},  {9, 370, 0.35, 2.5, 1.35},   {9, 365, 0.36, 2.6, 1.40},  {10, 360, 0.37, 2.65, 1.45},
    {10, 355, 0.38, 2.7, 1.50}, {10, 350, 0.39, 2.75, 1.55}, {11, 340, 0.40, 2.8, 1.60}, {11, 330, 0.42, 2.85, 1.65},
    {12, 320, 0.43, 2.9, 1.70}, {12, 310, 0.44, 2.95, 1.75}, {14, 300, 0.45, 3.0, 1.80},
};

// The slowest spin is the same constant on every level; only the fastest spin comes from the row.
void load(MathAttackAI& ai, const LevelRow& row)
{
    ai.mNumberOfAttacksToComplete = row.waves;
    ai.mTargetDistance = row.targetDistance;
    ai.mMinYSpeed = row.minYSpeed;
    ai.mMaxYSpeed = row.maxYSpeed;
    ai.mMinRotationSpeed = MathAttackAI::MIN_ROTATION_SPEED;
    ai.mMaxRotationSpeed = row.maxRotationSpeed;
}

} // namespace

MathAttackAI::MathAttackAI(PhysxMathAttack& physx, std::shared_ptr<RandomSource> random)
    : mPhysx(physx), mRandom(std::move(random))
{
    // Row 0 is loaded at once, so an AI that never hears setAIParams still has speed bounds, and
    // an unknown level later keeps level 0's row.
    load(*this, LEVEL_ROWS[0]);
}

void MathAttackAI::setBaseCoordinates(double x, double y)
{
    mBaseX = x;
    mBaseY = y;
}

void MathAttackAI::setAIParams(unsigned level)
{
    // Level 15 or above would index past the table, so it is refused and the fields keep the row
    // loaded last.
    if (level >= LEVELS) {
        Logger::warning("attack game: no waves for level " + std::to_string(level) + "; keeping the last level's");
        return;
    }
    load(*this, LEVEL_ROWS[level]);
}

void MathAttackAI::prepare()
{
    mCurrentAttackNumber = 0;
    mCurrentTargetDistance = NO_HIT;
    mCurrentRotationSpeed = mMinRotationSpeed;
    mCurrentYSpeed = mMinYSpeed;
}

void MathAttackAI::updateCurrentDistance(double x, double y)
{
    // Straight-line distance in pixels from the base point to the hit picture; a base at (640,
    // 700) and a hit at (640, 400) give 300.
    const double d = std::sqrt((mBaseY - y) * (mBaseY - y) + (x - mBaseX) * (x - mBaseX));
    // Only the wave's closest hit is kept, and because the start value is NO_HIT (10000), any
    // nearer hit replaces it.
    if (d < mCurrentTargetDistance)
        mCurrentTargetDistance = d;
}

void MathAttackAI::updateParams()
{
    // The speed scales by closest hit over reference distance. At 0.5 m/s, a closest hit at 600 px
    // against a 400 px reference gives 0.75 m/s for the next wave. A wave with no hit keeps 10000
    // and so gives 12.5.
    mCurrentYSpeed = mCurrentYSpeed * mCurrentTargetDistance / mTargetDistance;
    // The clamp keeps the result within the level's bounds: on level 0, 0.75 stays and 12.5
    // becomes 2.0.
    mCurrentYSpeed = std::clamp(mCurrentYSpeed, mMinYSpeed, mMaxYSpeed);
    // The spin is drawn afresh for each wave between the level's slowest and fastest spin,
    // independent of the hits.
    mCurrentRotationSpeed = mMinRotationSpeed + (mMaxRotationSpeed - mMinRotationSpeed) * mRandom->next();
    // Reset so the next wave's hits are measured from scratch.
    mCurrentTargetDistance = NO_HIT;
}

void MathAttackAI::attack()
{
    // START_X_FROM plus START_X_RANGE times a random number, so a wave can start left of zero.
    const double startX = mRandom->next() * START_X_RANGE + START_X_FROM;
    double startY = mPhysx.birds().mBirdMinY - WAVE_START_ABOVE;
    if (!(startY < mBaseY)) {
        // A visible area that starts below the base cannot be: fall from
        // above the design instead of never reaching the base.
        Logger::warning("attack game: wave start " + std::to_string(startY) + " lies below the base");
        startY = -SplitWheelBirds::LIMIT_MARGIN - WAVE_START_ABOVE;
    }
    // The velocity follows the line from the start to the base. With vertical speed v, the
    // horizontal speed is -dx/dy times v, so a start 400 px right of and 800 px above the base
    // moves at -0.5 v sideways.
    const double dx = startX - mBaseX;
    const double dy = mBaseY - startY;
    const b2Vec2 velocity(static_cast<float>(-dx * mCurrentYSpeed / dy), static_cast<float>(mCurrentYSpeed));
    for (int n = 1; n <= PhysxMathAttack::TARGETS; ++n) {
        // Target n starts (n-1) * 120 px higher, shifted by the same dx/dy slope, so all three
        // share one velocity and follow one another down the same line.
        const double above = TARGET_SPACING * (n - 1);
        mPhysx.flyingTarget(n).launch(startX + above * dx / dy, startY - above, velocity, mCurrentRotationSpeed);
        // stopAI reads this flag to know which targets have bodies to destroy.
        mPhysx.setTargetLaunched(n, true);
    }
}

void MathAttackAI::stopAI()
{
    // Only launched targets are destroyed, but all three flags are cleared so the next attack
    // starts from no launched target.
    for (int n = 1; n <= PhysxMathAttack::TARGETS; ++n) {
        if (mPhysx.targetLaunched(n))
            mPhysx.flyingTarget(n).destroy();
        mPhysx.setTargetLaunched(n, false);
    }
}
