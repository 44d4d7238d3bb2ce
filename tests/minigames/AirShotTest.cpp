#include "minigames/AirShotFixture.h"
#include "platform/Bitmap.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

using AirShotTest = AirShotFixture;

// Every bird in flight, by slot.
std::vector<unsigned> birdsInFlight(SplitWheelBirds& birds)
{
    std::vector<unsigned> slots;
    for (unsigned i = 0; i < birds.mBirds.size(); ++i)
        if (birds.mBirds.at(i))
            slots.push_back(i);
    return slots;
}

} // namespace

// The next task shows when the birds the wheel acts on are gone: the fired
// bird without a split, the fired bird and both clones after one split.
// After the second split the game view shows it at the press (see the game
// view test), so removing the nine birds shows nothing more.
TEST_F(AirShotTest, TheNextTaskShowsWhenTheBirdsOfTheLaunchAreGone)
{
    struct Case {
        int splits;
        std::size_t birds;
        int tasksWhenAllGone;
    };
    for (const Case& c : {Case{0, 1, 1}, Case{1, 3, 1}, Case{2, 9, 0}}) {
        SCOPED_TRACE(c.splits);
        host.tasksShown = 0;
        game->startLevel();
        target().park(); // nothing to hit: every bird goes only when removed here
        shoot(640, 700);
        EXPECT_TRUE(host.splitWheel);
        for (int s = 0; s < c.splits; ++s)
            game->splitWheel(3);
        std::vector<unsigned> slots = birdsInFlight(birds());
        ASSERT_EQ(slots.size(), c.birds);
        for (unsigned slot : slots)
            birds().mBirds.at(slot)->SetLinearVelocity(b2Vec2(0, 0));
        // The fired bird first, so that its clones are what the wheel waits for.
        std::erase(slots, static_cast<unsigned>(birds().mLastFiredBirdIndex));
        slots.insert(slots.begin(), static_cast<unsigned>(birds().mLastFiredBirdIndex));

        EXPECT_EQ(host.tasksShown, 0) << "taking the bird shows no task in this game";
        for (std::size_t i = 0; i < slots.size(); ++i) {
            birds().mBirds.queueRemoval(slots[i]);
            frames(1);
            const bool last = i + 1 == slots.size();
            EXPECT_EQ(host.tasksShown, last ? c.tasksWhenAllGone : 0) << "after removing " << i + 1;
        }
        EXPECT_EQ(host.lastTaskPainting, true);
        game->stop();
    }
}

// Two birds on the crossing target's core in one step: one explosion, one
// hit for the opponent, both birds removed. The target is parked at the next
// frame (birds then fly through it) and the question is answered, and the
// target relaunched, only when the explosion has ended.
TEST_F(AirShotTest, AHitCountsWhenItsExplosionEndsAndTheTargetWaitsParked)
{
    game->startLevel();
    frames(90);
    ASSERT_TRUE(target().mLaunched);
    birdOnCore();
    birdOnCore();
    frames(1);
    EXPECT_TRUE(game->mRemoveTarget);
    EXPECT_EQ(effects().size(), 1u);
    EXPECT_EQ(game->ai().mNumHits, 1);
    frames(1);
    EXPECT_FALSE(game->mRemoveTarget);
    EXPECT_FALSE(target().mLaunched);
    EXPECT_FALSE(target().targetImage()->visible());
    EXPECT_FALSE(target().blocker()->IsEnabled());
    EXPECT_FALSE(target().targetCore()->IsEnabled());
    EXPECT_EQ(birds().mBirds.birdsInFlight(), 0);

    // A bird on the parked core passes through it.
    birdOnCore();
    frames(1);
    EXPECT_EQ(game->ai().mNumHits, 1);
    EXPECT_EQ(effects().size(), 1u);
    birds().clear();

    std::weak_ptr<ExplosionEffect> explosion = effects().front();
    while (!explosion.expired() && explosion.lock()->parent()) {
        EXPECT_EQ(host.answered, 0) << "tick " << explosion.lock()->counter();
        EXPECT_FALSE(target().mLaunched) << "the edge test cannot relaunch a parked target";
        runtime.advance(1);
    }
    EXPECT_EQ(host.answered, 1);
    EXPECT_TRUE(target().mLaunched);
    EXPECT_TRUE(target().targetImage()->visible());
    EXPECT_EQ(host.won, 0);
}

TEST_F(AirShotTest, AHitOnTheLastOpenQuestionWinsTheLevelOnce)
{
    host.tasks = 10;
    host.answered = 9;
    game->startLevel();
    frames(90);
    birdOnCore();
    frames(2);
    runtime.advance(27 * ExplosionEffect::DELAY_MS + 20);
    EXPECT_EQ(host.answered, 10);
    EXPECT_EQ(host.won, 1);
    EXPECT_FALSE(game->isRunning());
    EXPECT_FALSE(target().mLaunched);
    EXPECT_EQ(runtime.enterFrameListenerCount(), 0u);

    // A late hit after the bar is full counts and relaunches nothing.
    game->targetHit();
    EXPECT_EQ(host.answered, 10);
    EXPECT_EQ(host.won, 1);
    EXPECT_FALSE(target().mLaunched);
}

// The visible area moves the bird limits and the highest crossing line; a
// target is parked and relaunched in the frame after its picture has passed
// 38 pixels beyond the right bird limit, not at that line itself.
TEST_F(AirShotTest, TheVisibleAreaSetsTheLimitsAndTheTargetTurnsBackBeyondTheRightEdge)
{
    game->setVisibleArea(-40, 0, 1322);
    EXPECT_DOUBLE_EQ(birds().mBirdMinY, -60);
    EXPECT_DOUBLE_EQ(birds().mBirdMaxX, 1342);
    EXPECT_DOUBLE_EQ(game->ai().mMinY, 60);
    game->startLevel();
    for (int i = 0; i < 50; ++i) {
        game->ai().attack();
        const double y = target().blocker()->GetPosition().y * PhysicsWorld::WORLD_SCALE;
        EXPECT_GE(y, 60 - 1e-3);
        EXPECT_LE(y, 350 + 1e-3);
    }
    game->setVisibleArea(0, 0, 1280);
    EXPECT_DOUBLE_EQ(game->ai().mMinY, 100);

    game->ai().attack();
    const double parkX = birds().mBirdMinX - AirShotFlyingTarget::PARK_LEFT;
    const double edge = birds().mBirdMaxX + PhysxAirShot::TARGET_GONE;
    target().blocker()->SetTransform(b2Vec2(30, 5), 0);
    target().targetImage()->setX(edge);
    const double y = game->ai().mCurrentY;
    frames(1);
    EXPECT_TRUE(target().mLaunched);
    EXPECT_NEAR(target().blocker()->GetPosition().x, 30 + game->ai().mCurrentSpeed / 60, 1e-3) << "flies on";
    EXPECT_EQ(game->ai().mCurrentY, y);

    target().targetImage()->setX(edge + 1);
    frames(1);
    EXPECT_TRUE(target().mLaunched) << "relaunched in the same frame";
    EXPECT_NE(game->ai().mCurrentY, y) << "at a new height";
    EXPECT_NEAR(target().blocker()->GetPosition().x * PhysicsWorld::WORLD_SCALE,
                parkX + game->ai().mCurrentSpeed / 60 * PhysicsWorld::WORLD_SCALE, 0.01);
    EXPECT_NEAR(target().blocker()->GetPosition().y * PhysicsWorld::WORLD_SCALE, game->ai().mCurrentY, 0.01);
    // The core sits on the blocker's upper edge from the first frame of a
    // crossing and stays there while the target turns.
    for (int frame = 0; frame < 120; frame += 40) {
        const b2Vec2 arm = target().targetCore()->GetPosition() - target().blocker()->GetPosition();
        const double angle = target().blocker()->GetAngle();
        EXPECT_NEAR(arm.x * PhysicsWorld::WORLD_SCALE, 37 * std::sin(angle), 0.5) << "frame " << frame;
        EXPECT_NEAR(arm.y * PhysicsWorld::WORLD_SCALE, -37 * std::cos(angle), 0.5) << "frame " << frame;
        frames(40);
    }
}

// An explosion's end call belongs to the run it was made in: stopping or
// restarting the level drops it, and leaving ends the explosion itself, with
// its timer and the frame handler.
TEST_F(AirShotTest, ExplosionEndCallsAndTimersFollowTheRun)
{
    for (int ending = 0; ending < 3; ++ending) {
        SCOPED_TRACE(ending);
        host.answered = 0;
        game->startLevel();
        frames(90);
        birdOnCore();
        frames(2);
        ASSERT_EQ(effects().size(), 1u);
        std::weak_ptr<ExplosionEffect> explosion = effects().front();
        if (ending == 0) {
            game->stop();
        } else if (ending == 1) {
            game->startLevel();
        } else {
            game->leave();
            EXPECT_TRUE(explosion.expired());
            EXPECT_EQ(runtime.runningTimerCount(), 0u);
            EXPECT_EQ(runtime.enterFrameListenerCount(), 0u);
        }
        const bool running = game->isRunning();
        const double speed = target().blocker()->GetLinearVelocity().x;
        runtime.advance(1000);
        EXPECT_EQ(host.answered, 0);
        EXPECT_EQ(game->ai().mNumHits, 0 + (ending == 0 || ending == 2 ? 1 : 0)) << "a restart prepares anew";
        if (!running) {
            EXPECT_FALSE(target().mLaunched) << "nothing relaunched the stopped game's target";
        } else {
            EXPECT_FLOAT_EQ(target().blocker()->GetLinearVelocity().x, static_cast<float>(speed));
        }
        game->stop();
        EXPECT_EQ(runtime.runningTimerCount(), 0u);
    }
}
