#pragma once

#include <array>
#include <memory>

class PhysxAirShot;
class RandomSource;

// The opponent of the air-shot game: it sends the one target across the sky
// at a random height and keeps the child's hit ratio near the level's goal
// (0.67 on level 0, 0.03 less on every level after it) by making the target
// faster or slower and its spin stronger or weaker after every shot and
// every hit. The measured ratio weighs the last ten birds 80 % and the whole
// game 20 % once more than ten birds have flown.
//
// Life cycle: setAIParams (the level's goal) and prepare at every start;
// attack for every crossing; onBirdLaunch per shot, onTargetHit per hit;
// stopAI parks the target.
class AirShotAI {
public:
    static constexpr unsigned LEVELS = 15;           // 0..13 and the star level 14
    static constexpr double FIRST_GOAL = 0.67;       // level 0's hits per bird
    static constexpr double GOAL_STEP = 0.03;        // the goal falls this much per level
    static constexpr double START_FACTOR_BASE = 0.8; // start pace: bounds mixed by (this - goal)
    static constexpr int WINDOW = 10;                // birds in the recent window
    static constexpr double WINDOW_WEIGHT = 0.8;     // share of the window in the measured ratio
    static constexpr double EASIER = 0.9;            // pace factor when the child hits too rarely
    static constexpr double HARDER = 1.1;            // pace factor otherwise

    // `physx` holds the target; `random` draws heights and adaptations.
    AirShotAI(PhysxAirShot& physx, std::shared_ptr<RandomSource> random);

    // The goal of `level`; an unknown level keeps the goal loaded last
    // (level 0's before any), logged.
    void setAIParams(unsigned level);
    // Starts a game: the target parked, the level's starting pace, no
    // birds and no hits counted.
    void prepare();
    // A bird touched the crossing target's core: credited to the newest bird.
    void onTargetHit();
    // A bird left the sling.
    void onBirdLaunch();
    // Measures the child and makes the next crossing easier or harder.
    void updateParams();
    // The next crossing, from the left at a random height of the band.
    void attack();
    // Parks the target.
    void stopAI();

    double mMinSpeed = 1;                        // crossing speed bounds, m/s
    double mMaxSpeed = 14;                       // (above: slowest, here: fastest)
    double mMinRotationSpeed = 0.5;              // spin bounds, rad/s
    double mMaxRotationSpeed = 5;                // (above: weakest, here: strongest)
    double mMinY = 100;                          // band of crossing heights (target centre, design pixels);
    double mMaxY = 350;                          // the view moves mMinY with the visible area's top
    double mCurrentSpeed = 0;                    // pace of the next launch, m/s
    double mCurrentRotationSpeed = 0;            // spin of the next launch, rad/s
    double mCurrentY = 0;                        // height of the current crossing
    int mNumLaunches = 0;                        // birds fired since the game started
    int mNumHits = 0;                            // hits since the game started
    double mTargetLaunchToHitRatio = FIRST_GOAL; // the level's goal, hits per bird
    double mCurrentLaunchToHitRatio = 0;         // the measured ratio
    // The last ten birds, oldest first (mLaunch1 .. mLaunch10): hits credited to each.
    std::array<int, WINDOW> mLaunch{};

private:
    void startPace();

    PhysxAirShot& mPhysx;
    std::shared_ptr<RandomSource> mRandom;
};
