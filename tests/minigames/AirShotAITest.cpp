#include "minigames/AirShotFixture.h"

#include <cmath>
#include <memory>

namespace {

// Hands out one chosen number for every draw and counts the draws.
class ChosenRandom : public RandomSource {
public:
    double next() override
    {
        ++draws;
        return value;
    }
    double value = 0.5;
    int draws = 0;
};

class AirShotAITest : public AirShotFixture {
protected:
    void SetUp() override
    {
        random = std::make_shared<ChosenRandom>();
        build(random);
    }

    AirShotAI& ai() { return game->ai(); }

    // A level started as the view starts it.
    void start(unsigned level)
    {
        host.level = level;
        game->startLevel();
    }

    std::shared_ptr<ChosenRandom> random;
};

} // namespace

// The goal falls by 0.03 a level; the start pace mixes the bounds by
// 0.8 - goal. An unknown level keeps the goal loaded last.
TEST_F(AirShotAITest, EachLevelHasItsGoalAndStartingPace)
{
    struct Case {
        unsigned level;
        double goal, speed, spin;
    };
    for (const Case& c : {Case{0, 0.67, 2.69, 1.085}, Case{1, 0.64, 3.08, 1.22}, Case{14, 0.25, 8.15, 2.975},
                          Case{15, 0.25, 8.15, 2.975}, Case{99, 0.25, 8.15, 2.975}}) {
        SCOPED_TRACE(c.level);
        start(c.level);
        EXPECT_NEAR(ai().mTargetLaunchToHitRatio, c.goal, 1e-12);
        EXPECT_NEAR(ai().mCurrentSpeed, c.speed, 1e-12);
        EXPECT_NEAR(ai().mCurrentRotationSpeed, c.spin, 1e-12);
        EXPECT_EQ(ai().mNumLaunches, 0);
        EXPECT_TRUE(game->flyingTarget().mLaunched);
    }
}

// One draw per adaptation picks the speed (below 0.33), the spin (below
// 0.66) or both; too few hits scale by 0.9, enough hits by 1.1.
TEST_F(AirShotAITest, EachShotAndHitMakesTheGameEasierOrHarderByThirds)
{
    struct Case {
        double r;
        bool hit;
        double speedFactor, spinFactor;
    };
    for (const Case& c : {Case{0.0, false, 0.9, 1}, Case{0.329, false, 0.9, 1}, Case{0.33, false, 1, 0.9},
                          Case{0.659, false, 1, 0.9}, Case{0.66, false, 0.9, 0.9}, Case{0.999, false, 0.9, 0.9},
                          Case{0.1, true, 1.1, 1}, Case{0.5, true, 1, 1.1}, Case{0.9, true, 1.1, 1.1}}) {
        SCOPED_TRACE(testing::Message() << "r " << c.r << (c.hit ? " hit" : " launch"));
        start(0);
        if (c.hit) {
            random->value = 0.99; // the launch itself makes both easier
            ai().onBirdLaunch();
        }
        const double speed = ai().mCurrentSpeed;
        const double spin = ai().mCurrentRotationSpeed;
        random->value = c.r;
        const int draws = random->draws;
        c.hit ? ai().onTargetHit() : ai().onBirdLaunch();
        EXPECT_EQ(random->draws, draws + 1);
        EXPECT_NEAR(ai().mCurrentSpeed, speed * c.speedFactor, 1e-12);
        EXPECT_NEAR(ai().mCurrentRotationSpeed, spin * c.spinFactor, 1e-12);
    }
}

// A child who always misses slows the target to 1 m/s and 0.5 rad/s; one
// who always hits drives it to 14 m/s and 5 rad/s; it never goes beyond.
TEST_F(AirShotAITest, ThePaceStaysWithinItsBounds)
{
    random->value = 0.9;
    start(0);
    for (int shot = 0; shot < 40; ++shot)
        ai().onBirdLaunch();
    EXPECT_DOUBLE_EQ(ai().mCurrentSpeed, 1);
    EXPECT_DOUBLE_EQ(ai().mCurrentRotationSpeed, 0.5);
    start(0);
    for (int shot = 0; shot < 40; ++shot) {
        ai().onBirdLaunch();
        ai().onTargetHit();
    }
    EXPECT_DOUBLE_EQ(ai().mCurrentSpeed, 14);
    EXPECT_DOUBLE_EQ(ai().mCurrentRotationSpeed, 5);
}

// The whole game until the eleventh bird; then the last ten birds weigh
// 80 %: ten misses after ten hits measure only 0.2 times the game's ratio.
TEST_F(AirShotAITest, TheLastTenBirdsWeighMostFromTheEleventhOn)
{
    start(0);
    for (int shot = 0; shot < 10; ++shot) {
        ai().onBirdLaunch();
        ai().onTargetHit();
    }
    EXPECT_DOUBLE_EQ(ai().mCurrentLaunchToHitRatio, 1);
    ai().onBirdLaunch();
    EXPECT_NEAR(ai().mCurrentLaunchToHitRatio, 0.8 * 0.9 + 0.2 * 10.0 / 11, 1e-12);
    for (int shot = 0; shot < 9; ++shot)
        ai().onBirdLaunch();
    EXPECT_NEAR(ai().mCurrentLaunchToHitRatio, 0.2 * 10.0 / 20, 1e-12);
}

// A hit reported before any bird flew is counted but adapts nothing.
TEST_F(AirShotAITest, AHitBeforeAnyLaunchOnlyCounts)
{
    start(0);
    const double speed = ai().mCurrentSpeed;
    const int draws = random->draws;
    ai().onTargetHit();
    EXPECT_EQ(ai().mNumHits, 1);
    EXPECT_EQ(ai().mLaunch.back(), 1);
    EXPECT_EQ(random->draws, draws);
    EXPECT_DOUBLE_EQ(ai().mCurrentSpeed, speed);
}
