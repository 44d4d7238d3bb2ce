/*
 * Runs the attack of the sling minigame. It sends up to three physics carts from beyond the right
 * edge toward a lost line on the left and launches a flying target after set numbers of destroyed
 * carts. Before each game, setAIParams derives the level's limits and prepare resets the counters
 * and parks the carts. startAttack then sends cart 1 alone three times to measure the spacing
 * between carts. After that, runChecks is called every frame. It reads the hit flags and explosion
 * points that the physics side writes, and it tunes each cart's speed, defence and spacing toward
 * a target average position. It ends the game by setting a won or lost flag on Physx.
 */
#include "minigames/AI.h"

#include "media/SoundManager.h"
#include "minigames/ExplosionEffect.h"
#include "minigames/FlyingTarget.h"
#include "minigames/Physx.h"
#include "minigames/PhysxCart.h"
#include "platform/Logger.h"
#include "shell/GameEngine.h"
#include "shell/Main.h"
#include "tasks/RandomSource.h"
#include "views/IPlayModeHost.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Speeds are negative, because carts move left toward LOST_LINE_X. A more negative speed is
// faster.
constexpr double START_BEYOND_EDGE = 55 + 50;  // a cart starts this far beyond the visible right edge
constexpr double START_MOST_BEYOND = 310 + 55; // ... but never farther beyond the design's edge
constexpr unsigned FRAMES_BETWEEN_EVENTS = 5;  // no cart is sent sooner after a hit or a send
constexpr double SPEED_UP_STEP = 0.5;          // a harder cart is this much faster (rad/s)
constexpr double SLOW_DOWN_STEP = 0.8;         // an easier cart is this much slower
constexpr double SLOW_DOWN_MARGIN = 0.4;       // slowing down stops this far short of the slowest speed
constexpr double DISTANCE_STEP = 10;           // spacing change per destroyed cart

// The flying target's launch points of a level: for fewer than 25 carts,
// 25 to 29, and 30 or more; the first list for a draw above one half.
struct LaunchPoints {
    int minCarts;
    std::array<int, 3> high; // 0 ends a list
    std::array<int, 3> low;
};

// Rows are tried from the top, and the first whose minCarts is not above the count wins. For
// example, 27 carts skip the 30 row and use the 25 row: a draw of 0.7 marks points 9 and 16, a
// draw of 0.3 marks 10 and 18.
constexpr LaunchPoints LAUNCH_POINT_ROWS[] = {
    {30, {9, 16, 22}, {10, 17, 23}},
    {25, {9, 16, 0}, {10, 18, 0}},
    {0, {11, 0, 0}, {13, 0, 0}},
};

// Marks indexes into the launch-point array. runChecks launches the flying target when the
// destroyed count equals a marked index.
void setLaunchPoints(std::array<bool, AI::LAUNCH_POINTS>& points, int carts, double r)
{
    for (const LaunchPoints& row : LAUNCH_POINT_ROWS) {
        if (carts < row.minCarts)
            continue;
        for (int k : r > 0.5 ? row.high : row.low)
            if (k > 0)
                points[k] = true;
        return;
    }
}

} // namespace

AI::AI(GameServices services, Physx& physx, PhysxCart& cart1, PhysxCart& cart2, PhysxCart& cart3,
       FlyingTarget& flyingTarget, double cartY, std::shared_ptr<RandomSource> random)
    : mCartY(cartY), mServices(services), mPhysx(physx), mCart1(cart1), mCart2(cart2), mCart3(cart3),
      mFlyingTarget(flyingTarget), mRandom(std::move(random))
{
    updateStartPositions(Main::GAME_WIDTH);
}

// Index 0 to 2 with no range check. parkPosition, by contrast, takes a 1-based number.
PhysxCart& AI::cartAt(int index)
{
    PhysxCart* carts[] = {&mCart1, &mCart2, &mCart3};
    return *carts[index];
}

bool& AI::running(int index)
{
    bool* flags[] = {&mCart1Running, &mCart2Running, &mCart3Running};
    return *flags[index];
}

bool& AI::hitFlag(int index)
{
    bool* flags[] = {&mTarget1Hit, &mTarget2Hit, &mTarget3Hit};
    return *flags[index];
}

double& AI::currentPos(int index)
{
    double* positions[] = {&mCart1CurrentPos, &mCart2CurrentPos, &mCart3CurrentPos};
    return *positions[index];
}

double AI::parkPosition(int n)
{
    const double positions[] = {mCartParkPosition1, mCartParkPosition2, mCartParkPosition3};
    return positions[n - 1];
}

void AI::updateStartPositions(double visibleRight)
{
    if (!std::isfinite(visibleRight)) {
        Logger::warning("sling game: visible right edge " + std::to_string(visibleRight) + " ignored");
        return;
    }
    // The start is 105 beyond the visible edge, but never past GAME_WIDTH + 365. For example, a
    // visible edge of GAME_WIDTH + 400 gives GAME_WIDTH + 365. A non-finite edge keeps the
    // previous start.
    mCartStartPosition = std::min(visibleRight + START_BEYOND_EDGE, Main::GAME_WIDTH + START_MOST_BEYOND);
}

void AI::stopAI()
{
    for (int i = 0; i < 3; ++i) {
        cartAt(i).setMotorSpeed(0);
        running(i) = false;
        hitFlag(i) = false;
    }
    mFlyingTarget.park();
    mFlyingTargetHit = false;
}

void AI::resetFlyingTargetLaunchPoints()
{
    mFlyingTargetLauchPoints.fill(false);
}

void AI::setAIParams()
{
    const unsigned level = mServices.host().currentLevel();
    const GameEngine* progress = mServices.progress();
    setAIParams(level, progress ? progress->getLevelNumberOfStars(level) : 0);
}

void AI::setAIParams(unsigned level, int stars)
{
    // The flying-target launch points are cleared before the level check, so even a rejected level
    // loses them.
    resetFlyingTargetLaunchPoints();
    if (level == STAR_LEVEL) {
        mConfigNumberOfAttackingCarts = 36;
        mMinimunCartSpeed = -3;
        mConfigCartMaxSpeed = -7;
        mMinimunCartDefence = 4;
        mConfigCartMaxDefence = 8;
        mConfigAgressionLevel = 55;
        // The star level launches the flying target after 5, 10, 15, 20, 25 and 30 destroyed
        // carts.
        for (int k = 5; k <= 30; k += 5)
            mFlyingTargetLauchPoints[k] = true;
        return;
    }
    if (level > STAR_LEVEL) {
        Logger::warning("sling game: no parameters for level " + std::to_string(level) + "; keeping the last");
        return;
    }
    const int s = std::clamp(stars, 0, 3);
    const double L = level;
    // Worked example, level 4 with 2 stars: 26 carts, slowest speed -2, fastest (6) * -0.125 - 5 =
    // -5.75, defence 1 to 5, aggression 4 + 40 + 2 = 46.
    mConfigNumberOfAttackingCarts = static_cast<int>(L + 20 + s);
    const double slowest[] = {-1.8, -1.9, -2, -2.1};
    mMinimunCartSpeed = slowest[s];
    mConfigCartMaxSpeed = (L + s) * -2 * 0.0625 - 5;
    mMinimunCartDefence = static_cast<int>((L + s) * 0.25);
    mConfigCartMaxDefence = static_cast<int>(L / 5 + 5);
    mConfigAgressionLevel = L + 40 + std::min(s, 2);
    setLaunchPoints(mFlyingTargetLauchPoints, mConfigNumberOfAttackingCarts, mRandom->next());
}

void AI::prepare()
{
    parkAllCarts();
    mFlyingTarget.initialize();
    mFlyingTargetHit = mFlyingTargetHitTheBase = false;
    mTarget1Hit = mTarget2Hit = mTarget3Hit = false;
    mCartsLaunched = mCartsDestroyed = mEvaluationCount = 0;
    mFramesLastCartEvent = 0;
    mEvaluatedDistance = 0;
    mEvaluationCompleted = false;
    mCurrentDefence = mMinimunCartDefence;
    mCurrentCartSpeed = mMinimunCartSpeed;
    const double start = mCartStartPosition;
    mTargetCartX = mAverageCartX = start - mConfigAgressionLevel * (start - LOST_LINE_X) / 100;
    parkWithResetCart1();
    parkWithResetCart2();
    parkWithResetCart3();
}

void AI::startAttack()
{
    // Only cart 1 runs during measuring. The other two are parked, and runChecks sends no more
    // until the measurement is complete.
    send(0);
    parkCart2();
    parkCart3();
}

void AI::send(int index)
{
    PhysxCart& cart = cartAt(index);
    cart.setXPosition(mCartStartPosition);
    // Each cart takes the current speed and defence at the moment it is sent. Later tuning only
    // affects carts sent afterwards.
    cart.setDefence(mCurrentDefence);
    cart.setMotorSpeed(mCurrentCartSpeed);
    running(index) = true;
    ++mCartsLaunched;
}

void AI::cartTargetHit(int index)
{
    PhysxCart& cart = cartAt(index);
    if (!mEvaluationCompleted) {
        // Measuring: only cart 1 runs, and it comes again at once.
        ++mEvaluationCount;
        // Adds how far the cart travelled before it was hit. Three runs of 300, 360 and 420
        // average to 360, and the spacing is never set below MIN_CART_DISTANCE.
        mEvaluatedDistance += mCartStartPosition - cart.getXPosition();
        if (mEvaluationCount >= 3) {
            mEvaluationCompleted = true;
            setCartDistance(std::max(mEvaluatedDistance / 3, MIN_CART_DISTANCE));
        }
        cart.resetWheelAngle();
        send(index);
        return;
    }
    updateParams(cart.getXPosition());
    cart.resetWheelAngle();
    park(index);
}

void AI::setCartDistance(double distance)
{
    mCartDistance = distance;
    // A new cart is sent once the rightmost running cart has moved this far left of the start.
    mCartLaunchTriggerX = mCartStartPosition - mCartDistance;
}

void AI::runChecks()
{
    const double explosionX[] = {mPhysx.mCart1ExplosionX, mPhysx.mCart2ExplosionX, mPhysx.mCart3ExplosionX};
    const double explosionY[] = {mPhysx.mCart1ExplosionY, mPhysx.mCart2ExplosionY, mPhysx.mCart3ExplosionY};
    for (int i = 0; i < 3; ++i) {
        if (!hitFlag(i))
            continue;
        // The flag is cleared and the send delay restarted before handling, so each hit is counted
        // once.
        hitFlag(i) = false;
        mFramesLastCartEvent = 0;
        cartTargetHit(i);
        ++mCartsDestroyed;
        explodeAt(explosionX[i], explosionY[i], false);
        // The bound keeps the destroyed count inside the launch-point array. Counts past it never
        // launch.
        if (mCartsDestroyed < LAUNCH_POINTS && mFlyingTargetLauchPoints[mCartsDestroyed])
            mFlyingTarget.launch();
    }
    if (mFlyingTargetHit) {
        mFlyingTarget.park();
        mFlyingTargetHit = false;
        explodeAt(mPhysx.mFlyingTargetExplosionX, mPhysx.mFlyingTargetExplosionY, false);
    }
    // Checked before the loss tests, so destroying the last cart wins even in a frame where a cart
    // also crossed the line.
    if (mCartsDestroyed >= mConfigNumberOfAttackingCarts) {
        gameOverWon();
        return;
    }
    for (int i = 0; i < 3; ++i)
        currentPos(i) = cartAt(i).getXPosition();
    if (mFlyingTargetHitTheBase) {
        gameOverLost(false);
        explodeAt(mPhysx.mFlyingTargetExplosionX, mPhysx.mFlyingTargetExplosionY, true);
        return;
    }
    if (mCart1CurrentPos < LOST_LINE_X || mCart2CurrentPos < LOST_LINE_X || mCart3CurrentPos < LOST_LINE_X) {
        gameOverLost(true);
        return;
    }

    ++mFramesLastCartEvent;
    const bool allRunning = mCart1Running && mCart2Running && mCart3Running;
    // No cart is sent within five frames of the last event, while all three run, while measuring,
    // or once every configured cart has been launched.
    if (mFramesLastCartEvent < FRAMES_BETWEEN_EVENTS || allRunning || !mEvaluationCompleted ||
        mCartsLaunched >= mConfigNumberOfAttackingCarts)
        return;
    // With nothing on the field there is no position to wait for, so cart 1 goes at once.
    if (!mCart1Running && !mCart2Running && !mCart3Running) {
        send(0);
        return;
    }
    mHighestCartX = 0;
    for (int i = 0; i < 3; ++i)
        if (running(i))
            mHighestCartX = std::max(mHighestCartX, currentPos(i));
    // mHighestCartX starts at 0, so only running carts count. The first idle cart in the order 1,
    // 2, 3 is sent.
    if (mHighestCartX < mCartLaunchTriggerX) {
        send(!mCart1Running ? 0 : !mCart2Running ? 1 : 2);
        mFramesLastCartEvent = 0;
    }
}

void AI::explodeAt(double x, double y, bool base)
{
    // A non-finite point skips the picture, but the explosion sound still plays.
    if (!std::isfinite(x) || !std::isfinite(y)) {
        Logger::warning("sling game: an explosion without a place is not shown");
    } else if (base) {
        ExplosionEffect::explosionBase(mPhysx, x, y);
    } else {
        ExplosionEffect::explosionCart(mPhysx, x, y);
    }
    if (SoundManager* sounds = mServices.sounds())
        sounds->playExplosion();
}

void AI::gameOverLost(bool withBaseExplostion)
{
    if (withBaseExplostion)
        explodeAt(BASE_EXPLOSION_X, BASE_EXPLOSION_Y, true);
    parkAllCarts();
    mFlyingTarget.park();
    mPhysx.mGameOverLost = true;
}

void AI::gameOverWon()
{
    parkAllCarts();
    mFlyingTarget.park();
    mPhysx.mGameOverWon = true;
}

// Unlike park, this also restores the height and angle. prepare uses it to undo what the physics
// did to a cart.
void AI::parkWithReset(int index)
{
    PhysxCart& cart = cartAt(index);
    cart.setXPosition(parkPosition(index + 1));
    cart.setYPosition(mCartY);
    cart.setAngle(0);
    cart.setMotorSpeed(0);
    running(index) = false;
}

void AI::park(int index)
{
    cartAt(index).setXPosition(parkPosition(index + 1));
    cartAt(index).setMotorSpeed(0);
    running(index) = false;
}

void AI::parkAllCarts()
{
    for (int i = 0; i < 3; ++i) {
        cartAt(i).resetWheelAngle();
        park(i);
    }
}

void AI::updateParams(double x)
{
    // This is a running average that halves the weight of older hits. For example, an average of
    // 586 and a hit at 500 give 543.
    mAverageCartX = (mAverageCartX + x) * 0.5;
    // The draw picks which property changes first. When 2 * draw truncates to 1, defence changes
    // first; otherwise speed does. The other property changes only if the first is at its limit.
    const int e = static_cast<int>(2 * mRandom->next());
    // A smaller x is nearer the lost line, so an average below the target means carts get too far.
    if (mAverageCartX < mTargetCartX) {
        // Carts get closer to the base than wanted: easier.
        if (e == 1) {
            if (!decreaseDefence())
                decreaseSpeed();
        } else if (!decreaseSpeed()) {
            decreaseDefence();
        }
        // The spacing grows by 10 while below MAX_CART_DISTANCE, so one step can pass the maximum.
        if (mCartDistance < MAX_CART_DISTANCE)
            setCartDistance(mCartDistance + DISTANCE_STEP);
        return;
    }
    if (e == 1) {
        if (!increaseDefence())
            increaseSpeed();
    } else if (!increaseSpeed()) {
        increaseDefence();
    }
    if (mCartDistance > MIN_CART_DISTANCE)
        setCartDistance(mCartDistance - DISTANCE_STEP);
}

bool AI::decreaseSpeed()
{
    // Slowing only happens while the speed is more than 0.4 faster than the slowest speed. With a
    // slowest speed of -2, a speed of -2.5 becomes -1.7, which is past the slowest.
    if (!(mCurrentCartSpeed < mMinimunCartSpeed - SLOW_DOWN_MARGIN))
        return false;
    mCurrentCartSpeed += SLOW_DOWN_STEP;
    return true;
}

bool AI::increaseSpeed()
{
    // Speeding up continues while the speed is slower than the fastest. With a fastest speed of
    // -5.75, a speed of -5.5 becomes -6.0.
    if (!(mCurrentCartSpeed > mConfigCartMaxSpeed))
        return false;
    mCurrentCartSpeed -= SPEED_UP_STEP;
    return true;
}

bool AI::decreaseDefence()
{
    if (mCurrentDefence <= mMinimunCartDefence)
        return false;
    --mCurrentDefence;
    return true;
}

bool AI::increaseDefence()
{
    if (mCurrentDefence >= mConfigCartMaxDefence)
        return false;
    ++mCurrentDefence;
    return true;
}
