#pragma once

#include "minigames/GameServices.h"

#include <array>
#include <memory>

class FlyingTarget;
class Physx;
class PhysxCart;
class RandomSource;

// The opponent of the sling-defence game. It sets a level's difficulty from
// the level number and the stars already earned on it, sends the three carts
// and the flying target towards the child's base, measures at what distance
// the child destroys carts and adapts speed, armour and spacing to it, and
// decides when the level is won (enough carts destroyed) or lost (a cart
// reaches the base, or the flying target lands on it).
//
// A cart's speed is its wheels' motor speed in rad/s: negative drives left,
// so the "minimum" speed is the slowest (nearest 0) and the "maximum" the
// fastest (most negative). Armour is a level 0..10.
//
// Life cycle of a level run: setAIParams, prepare, startAttack; runChecks
// once per frame after the world step, on the flags the sling's contact
// listener set during it; stopAI when the run ends.
class AI {
public:
    static constexpr double LOST_LINE_X = 235;       // a cart whose centre is left of this x has reached the base
    static constexpr int LAUNCH_POINTS = 40;         // destroyed-cart counts that may launch the flying target
    static constexpr double MIN_CART_DISTANCE = 150; // spacing between carts never measured below this
    static constexpr double MAX_CART_DISTANCE = 800; // adaptation grows the spacing only below this
    static constexpr unsigned STAR_LEVEL = 14;       // the fixed star level
    static constexpr double BASE_EXPLOSION_X = 210;  // where the base explodes when a cart reaches it
    static constexpr double BASE_EXPLOSION_Y = 690;

    AI(GameServices services, Physx& physx, PhysxCart& cart1, PhysxCart& cart2, PhysxCart& cart3,
       FlyingTarget& flyingTarget, double cartY, std::shared_ptr<RandomSource> random);

    // Where carts start: just beyond the visible right edge (design units),
    // at most 365 beyond the design's edge.
    void updateStartPositions(double visibleRight);
    // Motors off, nothing running, no hit pending, the flying target parked.
    void stopAI();
    void resetFlyingTargetLaunchPoints();
    // The parameters of the game view's level and the stars earned on it.
    void setAIParams();
    void setAIParams(unsigned level, int stars);
    void cart1TargetHit() { cartTargetHit(0); }
    void cart2TargetHit() { cartTargetHit(1); }
    void cart3TargetHit() { cartTargetHit(2); }
    // Everything parked and counted from nothing, the slowest carts.
    void prepare();
    // Cart 1 goes; the others wait.
    void startAttack();
    // Once per frame, after the step.
    void runChecks();
    void gameOverLost(bool withBaseExplostion);
    void gameOverWon();
    void parkWithResetCart1() { parkWithReset(0); }
    void parkWithResetCart2() { parkWithReset(1); }
    void parkWithResetCart3() { parkWithReset(2); }
    void parkCart1() { park(0); }
    void parkCart2() { park(1); }
    void parkCart3() { park(2); }
    void parkAllCarts();
    // Adapts to a cart destroyed at x: easier when carts get closer to the
    // base than the level wants, harder otherwise.
    void updateParams(double x);
    bool decreaseSpeed();
    bool increaseSpeed();
    bool decreaseDefence();
    bool increaseDefence();

    // Cart n (1..3): whether it runs, and where it waits off screen.
    bool cartRunning(int n) const { return n == 1 ? mCart1Running : n == 2 ? mCart2Running : mCart3Running; }
    static double parkPosition(int n);

    bool mCart1Running = false;           // cart 1 is on its way to the base
    bool mCart2Running = false;           // ... cart 2
    bool mCart3Running = false;           // ... cart 3
    bool mTarget1Hit = false;             // a bird hit the target box of cart 1 in the last step
    bool mTarget2Hit = false;             // ... of cart 2
    bool mTarget3Hit = false;             // ... of cart 3
    bool mFlyingTargetHit = false;        // a bird hit the flying target, or it touched the floor
    bool mFlyingTargetHitTheBase = false; // the flying target touched the base

    int mConfigNumberOfAttackingCarts = 0; // carts to destroy to win the level
    int mConfigCartMaxDefence = 0;         // highest armour of the level
    int mMinimunCartDefence = 0;           // lowest armour of the level
    int mCurrentDefence = 0;               // armour of the next cart sent
    int mCartsLaunched = 0;                // carts sent in this run
    int mCartsDestroyed = 0;               // carts destroyed in this run
    bool mEvaluationCompleted = false;     // the child's first three hits are measured
    int mEvaluationCount = 0;              // hits measured so far
    unsigned mFramesLastCartEvent = 0;     // frames since the last hit or launch behind a running cart
    std::array<bool, LAUNCH_POINTS> mFlyingTargetLauchPoints{}; // k true: launch when k carts are destroyed
    double mConfigCartMaxSpeed = -5;                            // fastest speed of the level
    double mConfigAgressionLevel = 40;                          // percent of the way from the start to the lost line
    double mMinimunCartSpeed = -2;                              // slowest speed of the level
    double mCurrentCartSpeed = -2;                              // speed of the next cart sent
    double mCartStartPosition = 0;                              // x where carts start
    double mTargetCartX = 0;                                    // where the opponent wants carts destroyed on average
    double mAverageCartX = 0;                                   // running average of where carts were destroyed
    double mEvaluatedDistance = 0;                              // travel of cart 1 before each measured hit, summed
    double mCartDistance = MIN_CART_DISTANCE;                   // spacing between carts, pixels of travel
    double mHighestCartX = 0;                                   // x of the rearmost running cart
    double mCartLaunchTriggerX = 0; // the next cart goes when the rearmost running cart is left of this
    double mCartY;                  // y at which carts are reset
    double mCart1CurrentPos = 0;    // x of cart 1, read every frame
    double mCart2CurrentPos = 0;    // ... cart 2
    double mCart3CurrentPos = 0;    // ... cart 3
    static constexpr double mCartParkPosition1 = 5000; // where cart 1 waits off screen
    static constexpr double mCartParkPosition2 = 5400; // ... cart 2
    static constexpr double mCartParkPosition3 = 5800; // ... cart 3

private:
    void cartTargetHit(int index);
    void parkWithReset(int index);
    void park(int index);
    void send(int index);
    // The fields of the cart at index 0..2.
    PhysxCart& cartAt(int index);
    bool& running(int index);
    bool& hitFlag(int index);
    double& currentPos(int index);
    void explodeAt(double x, double y, bool base);
    void setCartDistance(double distance);

    GameServices mServices;
    Physx& mPhysx;
    PhysxCart& mCart1;
    PhysxCart& mCart2;
    PhysxCart& mCart3;
    FlyingTarget& mFlyingTarget;
    std::shared_ptr<RandomSource> mRandom; // the opponent's draws
};
