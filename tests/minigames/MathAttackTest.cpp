#include "minigames/MathAttackFixture.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/Event.h"
#include "platform/MouseEvent.h"
#include "shell/AppSettings.h"
#include "tasks/ScriptedRandomSource.h"

#include <cmath>
#include <memory>
#include <utility>

namespace {

using MathAttackTest = MathAttackFixture;

constexpr double DT = 1.0 / 60;

void stepWorld(PhysxMathAttack& game, int steps)
{
    for (int i = 0; i < steps; ++i)
        game.world().step(DT);
}

// The bird of slot `index`, or fails the test.
b2Body* birdAt(SplitWheelBirds& birds, int index)
{
    b2Body* bird = birds.mBirds.at(static_cast<unsigned>(index));
    EXPECT_NE(bird, nullptr) << "slot " << index;
    return bird;
}

void removeBirds(SplitWheelBirds& birds, std::initializer_list<unsigned> slots)
{
    for (unsigned slot : slots)
        birds.mBirds.queueRemoval(slot);
    birds.removeQueued();
}

} // namespace

TEST_F(MathAttackTest, TheEightSplitVelocitiesAndTheClonesBesideTheBird)
{
    const double s = 5; // the bird flies at (3, -4)
    const double f = 1.414 * s;
    struct Case {
        int direction;
        double vx, vy;
    };
    const Case cases[] = {
        {1, 0, -f}, {2, s, -s}, {3, f, 0}, {4, s, s}, {5, 0, f}, {6, -s, s}, {7, -f, 0}, {8, -s, -s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        birds().clear();
        birds().resetSplitState();
        const unsigned index = birds().createBird(20, 10, b2Vec2(3, -4));
        birds().splitSelectedBird(index, c.direction);

        b2Body* bird = birdAt(birds(), static_cast<int>(index));
        EXPECT_NEAR(bird->GetLinearVelocity().x, c.vx, 1e-5);
        EXPECT_NEAR(bird->GetLinearVelocity().y, c.vy, 1e-5);
        EXPECT_EQ(birds().mBirds.birdsInFlight(), 3);

        // Clone 1 on the +45 degree side turned by +10 degrees, clone 2 the
        // other way, both 3 bird radii (27 pixels) from the bird's centre.
        const double heading = std::atan2(c.vy, c.vx);
        const int clones[] = {birds().mLastSplitBirdIndex1, birds().mLastSplitBirdIndex2};
        for (int side : {1, -1}) {
            b2Body* clone = birdAt(birds(), clones[side == 1 ? 0 : 1]);
            const double place = heading + side * M_PI / 4;
            EXPECT_NEAR(clone->GetPosition().x, 20 + 0.9 * std::cos(place), 1e-5);
            EXPECT_NEAR(clone->GetPosition().y, 10 + 0.9 * std::sin(place), 1e-5);
            const b2Vec2 cv = clone->GetLinearVelocity();
            EXPECT_NEAR(cv.Length(), std::hypot(c.vx, c.vy), 1e-4) << "at the bird's new speed";
            EXPECT_NEAR(std::remainder(std::atan2(cv.y, cv.x) - heading - side * M_PI / 18, 2 * M_PI), 0, 1e-5);
        }
    }
    const b2Vec2 v(3, -4);
    EXPECT_EQ(SplitWheelBirds::splitVelocity(v, 0), v);
    EXPECT_EQ(SplitWheelBirds::splitVelocity(v, 9), v);
}

TEST_F(MathAttackTest, TheWheelSplitsTheLastBirdThenItsThreeAndClosesWhenTheyAreGone)
{
    // Nothing fired yet: a press changes nothing.
    game->splitWheel(3);
    EXPECT_EQ(birds().mSplitUseCount, 0);

    // One split: the wheel stays until the bird and both clones are gone,
    // and goes without a task (the next task showed when the bird was taken).
    shoot(640, 770);
    EXPECT_TRUE(host.splitWheel);
    const int tasks = host.tasksShown;
    game->splitWheel(3);
    EXPECT_EQ(birds().mSplitUseCount, 1);
    EXPECT_EQ(birds().mBirds.birdsInFlight(), 3);
    removeBirds(birds(), {0, 1});
    EXPECT_TRUE(host.splitWheel);
    removeBirds(birds(), {2, 2});
    EXPECT_FALSE(host.splitWheel);
    EXPECT_EQ(host.tasksShown, tasks);

    // No split: a bird of an older launch going keeps the wheel of the new
    // one; the new one going closes it.
    shoot(640, 770);
    shoot(600, 770);
    const int last = birds().mLastFiredBirdIndex;
    removeBirds(birds(), {static_cast<unsigned>(last == 0 ? 1 : 0)});
    EXPECT_TRUE(host.splitWheel);
    removeBirds(birds(), {static_cast<unsigned>(last)});
    EXPECT_FALSE(host.splitWheel);

    // Two presses: nine birds; a third press does nothing.
    shoot(640, 770);
    game->splitWheel(1);
    game->splitWheel(3);
    EXPECT_EQ(birds().mBirds.birdsInFlight(), 9);
    game->splitWheel(5);
    EXPECT_EQ(birds().mBirds.birdsInFlight(), 9);
    EXPECT_EQ(birds().mSplitUseCount, 2);

    // The second press after the fired bird is gone splits only its clones.
    birds().clear();
    shoot(640, 770);
    game->splitWheel(1);
    removeBirds(birds(), {static_cast<unsigned>(birds().mLastFiredBirdIndex)});
    EXPECT_TRUE(host.splitWheel);
    game->splitWheel(7);
    EXPECT_EQ(birds().mBirds.birdsInFlight(), 6) << "seven birds made in all, one gone";

    game->splitWheel(0);
    game->splitWheel(9);
    EXPECT_EQ(birds().mBirds.birdsInFlight(), 6) << "unknown directions are ignored";
}

TEST_F(MathAttackTest, TheRingSlingLaunchesFromWhereTheBirdWasLetGo)
{
    const auto& picture = sling().slingImage();
    EXPECT_EQ(picture->x(), (1280 - picture->width()) / 2);
    EXPECT_EQ(picture->y(), 645);
    const BitmapData& pixels = *picture->bitmapData();
    int tinted = 0;
    for (int x = 0; x < pixels.width(); ++x)
        for (int y = 0; y < pixels.height(); ++y)
            if (pixels.getPixel32(x, y) >> 24 == 0xFF) {
                EXPECT_EQ(pixels.getPixel32(x, y) & 0xFFFFFF, AppSettings::DESIGN_NEW_SLING_COLOR);
                ++tinted;
            }
    EXPECT_GT(tinted, 100) << "the sling picture is one colour";
    EXPECT_EQ(game->ai().mBaseX, 640) << "waves aim at the middle of the picture's top edge";
    EXPECT_EQ(game->ai().mBaseY, 645);

    // A tap without moving: straight up, slowly, from the resting place.
    game->rewardRightAnswer();
    EXPECT_TRUE(sling().birdInSling()->visible());
    runtime.pointerDown(640, 655);
    EXPECT_EQ(host.tasksShown, 1) << "taking the bird shows the next task";
    EXPECT_TRUE(host.lastTaskPainting);
    runtime.pointerUp(640, 655);
    b2Body* bird = birdAt(birds(), 0);
    EXPECT_NEAR(bird->GetPosition().x, 640 / 30.0, 1e-5);
    EXPECT_NEAR(bird->GetPosition().y, 655 / 30.0, 1e-5);
    EXPECT_NEAR(bird->GetLinearVelocity().x, 0, 1e-6);
    EXPECT_NEAR(bird->GetLinearVelocity().y, -3, 1e-6);
    EXPECT_TRUE(host.splitWheel);
    EXPECT_EQ(birds().mLastFiredBirdIndex, 0);
    EXPECT_FALSE(sling().birdInSling()->visible());

    // Far to the left at the centre's height: held on the outer ring, the
    // dots on the line away from the pull.
    game->rewardRightAnswer();
    runtime.pointerDown(640, 655);
    runtime.pointerMove(100, 625);
    EXPECT_EQ(sling().birdInSling()->x(), 495);
    EXPECT_EQ(sling().birdInSling()->y(), 625);
    for (int k = 0; k < 9; ++k) {
        EXPECT_NEAR(sling().dots().dot(k)->x(), 640 + 58 * (k + 1) - 2, 1e-9) << "dot " << k;
        EXPECT_NEAR(sling().dots().dot(k)->y(), 623, 1e-9) << "dot " << k;
    }
    runtime.pointerUp(100, 625);
    bird = birdAt(birds(), 1);
    EXPECT_NEAR(bird->GetPosition().x, 16.5, 1e-5);
    EXPECT_NEAR(bird->GetPosition().y, 625 / 30.0, 1e-5);
    EXPECT_NEAR(bird->GetLinearVelocity().x, 14.5, 1e-5);
    EXPECT_NEAR(bird->GetLinearVelocity().y, 0, 1e-6);
    EXPECT_FALSE(sling().dots().dot(0)->visible());
    EXPECT_EQ(sling().birdInSling()->x(), 640);
    EXPECT_EQ(sling().birdInSling()->y(), 655);

    // A right answer while a bird is held loads the next one at the release.
    game->rewardRightAnswer();
    runtime.pointerDown(640, 655);
    game->rewardRightAnswer();
    EXPECT_FALSE(sling().isLoaded());
    runtime.pointerUp(640, 700);
    EXPECT_TRUE(sling().isLoaded());
    EXPECT_TRUE(sling().birdInSling()->visible());
}

TEST_F(MathAttackTest, BirdsOnACoreHitItOnceBirdsOnABlockerBounceBirdsOnTheFloorBurst)
{
    MathAttackFlyingTarget& target = game->flyingTarget(1);
    target.launch(640, 300, b2Vec2(0, 0), 0);
    game->setTargetLaunched(1, true);
    const b2Vec2 core = target.targetCore()->GetPosition();
    EXPECT_NEAR(core.y * 30, 300 - 37, 1e-4) << "the core rests on the blocker's upper edge";

    // Two birds reach the core in the same step: one hit.
    birds().createBird(core.x, core.y - 1, b2Vec2(0, 3));
    birds().createBird(core.x + 0.2, core.y - 1, b2Vec2(0, 3));
    // One bird flies up into the blocker's lower face, one onto the floor.
    const unsigned bouncer = birds().createBird(640 / 30.0, 400 / 30.0, b2Vec2(0, -6));
    const unsigned faller = birds().createBird(300 / 30.0, 760 / 30.0, b2Vec2(0, 6));
    stepWorld(*game, 30);

    EXPECT_TRUE(game->removeTarget(1));
    auto shown = effects();
    ASSERT_EQ(shown.size(), 2u) << "one hit explosion and one puff";
    if (shown[0]->isPuff())
        std::swap(shown[0], shown[1]);
    EXPECT_FALSE(shown[0]->isPuff());
    EXPECT_EQ(shown[0]->x(), 640);
    EXPECT_EQ(shown[0]->y(), 300);
    EXPECT_TRUE(shown[1]->isPuff());
    EXPECT_EQ(shown[1]->x(), 300) << "where the bird was drawn";
    EXPECT_NEAR(game->ai().mCurrentTargetDistance, 345, 1e-9) << "the hit target's picture from the base point";
    const auto& queue = birds().mBirds.removalQueue();
    EXPECT_EQ(std::count(queue.begin(), queue.end(), 0u), 1);
    EXPECT_EQ(std::count(queue.begin(), queue.end(), 1u), 1);
    EXPECT_EQ(std::count(queue.begin(), queue.end(), faller), 1);
    EXPECT_EQ(std::count(queue.begin(), queue.end(), bouncer), 0);
    EXPECT_GT(birdAt(birds(), static_cast<int>(bouncer))->GetLinearVelocity().y, 5.9) << "bounced back down";

    // A core of a target not in flight only takes the bird.
    birds().removeQueued();
    game->setTargetLaunched(2, false);
    game->flyingTarget(2).launch(200, 300, b2Vec2(0, 0), 0);
    const b2Vec2 idle = game->flyingTarget(2).targetCore()->GetPosition();
    const unsigned lost = birds().createBird(idle.x, idle.y - 1, b2Vec2(0, 3));
    stepWorld(*game, 30);
    EXPECT_FALSE(game->removeTarget(2));
    EXPECT_EQ(birds().mBirds.removalQueue(), std::vector<unsigned>{lost});
    EXPECT_EQ(effects().size(), 2u);
}

TEST_F(MathAttackTest, TwoCoresOnTheBaseInOneStepStartOneBaseExplosion)
{
    for (int n : {1, 2}) {
        game->flyingTarget(n).launch(n == 1 ? 600 : 680, 600, b2Vec2(0, 1), 0);
        game->setTargetLaunched(n, true);
    }
    stepWorld(*game, 30);
    EXPECT_TRUE(game->mGameOverLost);
    EXPECT_FALSE(sling().slingImage()->visible());
    EXPECT_TRUE(game->removeTarget(1));
    EXPECT_TRUE(game->removeTarget(2));
    EXPECT_FALSE(game->removeTarget(3)) << "a target not in flight is not flagged";
    const auto shown = effects();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->x(), 640) << "at the centre of the sling picture";
    EXPECT_EQ(shown[0]->y(), 645 + sling().slingImage()->height() / 2);
    EXPECT_EQ(game->ai().mCurrentTargetDistance, MathAttackAI::NO_HIT);
}

TEST(MathAttackAITest, LevelRowsAndTheAdaptationToTheChild)
{
    HeadlessRuntime runtime;
    FakePlayModeHost host;
    // Spins drawn at 0.5 by every adaptation.
    auto random = std::make_shared<ScriptedRandomSource>(std::vector<double>(8, 0.5));
    auto game = std::make_shared<PhysxMathAttack>(nullptr, host, random);
    MathAttackAI& ai = game->ai();

    ai.setAIParams(0);
    ai.prepare();
    EXPECT_EQ(ai.mNumberOfAttacksToComplete, 7);
    EXPECT_EQ(ai.mCurrentYSpeed, 0.30);
    EXPECT_EQ(ai.mCurrentRotationSpeed, 0.3);
    ai.setAIParams(14);
    ai.prepare();
    EXPECT_EQ(ai.mNumberOfAttacksToComplete, 14);
    EXPECT_EQ(ai.mTargetDistance, 300);
    EXPECT_EQ(ai.mMinYSpeed, 0.45);
    EXPECT_EQ(ai.mMaxYSpeed, 3.0);
    EXPECT_EQ(ai.mMaxRotationSpeed, 1.8);
    ai.setAIParams(15); // unknown: the last row stays
    EXPECT_EQ(ai.mNumberOfAttacksToComplete, 14);

    ai.setAIParams(0);
    struct Case {
        double speed, closestHit, nextSpeed;
    };
    const Case cases[] = {
        {0.5, 410, 0.5},  // hit at the reference distance: unchanged
        {0.5, 820, 1.0},  // twice as far: twice as fast
        {1.5, 820, 2.0},  // ... but never above the level's fastest
        {0.5, 41, 0.3},   // a tenth: a tenth, but never below the slowest
        {0.9, 41, 0.3},   //
        {0.9, 205, 0.45}, // half
    };
    for (const Case& c : cases) {
        ai.mCurrentYSpeed = c.speed;
        ai.mCurrentTargetDistance = MathAttackAI::NO_HIT;
        ai.updateCurrentDistance(640 + c.closestHit * 0.6, 645 - c.closestHit * 0.8);
        ai.updateCurrentDistance(640, 645 - c.closestHit - 50); // a farther hit of the same wave
        ai.updateParams();
        EXPECT_NEAR(ai.mCurrentYSpeed, c.nextSpeed, 1e-12) << c.speed << " hit at " << c.closestHit;
        EXPECT_NEAR(ai.mCurrentRotationSpeed, 0.3 + 0.8 * 0.5, 1e-12);
        EXPECT_EQ(ai.mCurrentTargetDistance, MathAttackAI::NO_HIT);
    }
}

TEST(MathAttackAITest, AWaveLiesOnALineThroughTheBasePoint)
{
    HeadlessRuntime runtime;
    FakePlayModeHost host;
    // startX = r * 1480 - 100: 270 (left of the base), then 640 (above it).
    auto random = std::make_shared<ScriptedRandomSource>(std::vector<double>{370.0 / 1480, 740.0 / 1480});
    auto game = std::make_shared<PhysxMathAttack>(nullptr, host, random);
    MathAttackAI& ai = game->ai();
    ai.setAIParams(0);
    ai.prepare();

    ai.attack();
    const double dx = 270 - 640.0;
    const double dy = 645 - (-60.0); // waves start 40 above the bird limit at -20
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(game->targetLaunched(n));
        const MathAttackFlyingTarget& target = game->flyingTarget(n);
        const b2Vec2 p = target.blocker()->GetPosition();
        EXPECT_NEAR(p.x * 30, 270 + 120 * (n - 1) * dx / dy, 1e-3) << "farther left";
        EXPECT_NEAR(p.y * 30, -60 - 120 * (n - 1), 1e-3) << "and higher";
        const b2Vec2 v = target.blocker()->GetLinearVelocity();
        EXPECT_NEAR(v.x, -dx * 0.3 / dy, 1e-6) << "heading right, for the base";
        EXPECT_NEAR(v.y, 0.3, 1e-6);
        EXPECT_NEAR(target.blocker()->GetAngularVelocity(), 0.3, 1e-6);
        EXPECT_TRUE(target.targetImage()->visible());
    }

    ai.stopAI();
    ai.attack();
    for (int n = 1; n <= 3; ++n) {
        const b2Vec2 p = game->flyingTarget(n).blocker()->GetPosition();
        EXPECT_NEAR(p.x * 30, 640, 1e-3);
        EXPECT_NEAR(p.y * 30, -60 - 120 * (n - 1), 1e-3) << "stacked 120 apart";
        EXPECT_NEAR(game->flyingTarget(n).blocker()->GetLinearVelocity().x, 0, 1e-6);
    }

    // Only target 2 still in flight: only it is destroyed, every flag cleared.
    for (int n : {1, 3}) {
        game->flyingTarget(n).destroy();
        game->setTargetLaunched(n, false);
    }
    ai.stopAI();
    for (int n = 1; n <= 3; ++n) {
        EXPECT_FALSE(game->targetLaunched(n));
        EXPECT_FALSE(game->flyingTarget(n).isLaunched());
        EXPECT_FALSE(game->flyingTarget(n).targetImage()->visible());
    }
    EXPECT_EQ(game->world().bodyCount(), 2) << "the floor and the base";
}

TEST_F(MathAttackTest, ALevelIsWonInTheFrameThatDestroysTheLastTargetOfItsLastWave)
{
    host.level = 0;
    game->startLevel();
    for (int wave = 0; wave < 7; ++wave) {
        SCOPED_TRACE(wave);
        EXPECT_EQ(game->ai().mCurrentAttackNumber, wave);
        for (int n = 1; n <= 3; ++n)
            ASSERT_TRUE(game->targetLaunched(n));
        // Targets 1 and 2 first, target 3 a few frames later.
        hitTarget(1);
        hitTarget(2);
        frames(2);
        EXPECT_FALSE(game->targetLaunched(1));
        EXPECT_TRUE(game->targetLaunched(3));
        hitTarget(3);
        runtime.stepFrame(); // the touch
        EXPECT_TRUE(game->removeTarget(3));
        EXPECT_EQ(host.won, 0);
        runtime.stepFrame(); // destroyed: the next wave, or the win
    }
    EXPECT_EQ(host.won, 1);
    EXPECT_EQ(game->ai().mCurrentAttackNumber, 7);
    EXPECT_FALSE(game->isRunning());
    EXPECT_FALSE(game->hasEventListener(Event::ENTER_FRAME));
    for (int n = 1; n <= 3; ++n)
        EXPECT_FALSE(game->targetLaunched(n)) << "no eighth wave";
    frames(3);
    EXPECT_EQ(host.won, 1);
    EXPECT_EQ(host.lost, 0);
}

TEST_F(MathAttackTest, SlowMotionEndsOnTheTwelveHundredAndFirstFrame)
{
    game->startLevel();
    host.timeWarp = true;
    game->setTimeStep(1.0 / 240, true);
    frames(1200);
    EXPECT_EQ(host.autoEnds, 0);
    runtime.stepFrame();
    EXPECT_EQ(host.autoEnds, 1);

    game->setTimeStep(std::nan(""), false);
    game->setTimeStep(0, true);
    EXPECT_DOUBLE_EQ(game->mTimeStep, 1.0 / 240) << "a bad step is ignored";
}

TEST_F(MathAttackTest, BirdsBeyondTheVisibleAreaAreRemoved)
{
    game->setVisibleArea(-50, -100, 1380);
    struct Case {
        double x, y;
        bool removed;
    };
    const Case cases[] = {
        {-121, 300, true}, {-119, 300, false}, {1401, 300, true}, {1399, 300, false},
        {640, -71, true},  {640, -69, false},  {640, 900, false}, // no lower limit: the floor takes birds
    };
    for (const Case& c : cases) {
        birds().clear();
        const unsigned index = birds().createBird(c.x / 30, c.y / 30, b2Vec2(0, 0));
        birds().queueBirdsBeyondLimits();
        EXPECT_EQ(birds().mBirds.removalQueue().size(), c.removed ? 1u : 0u) << c.x << ", " << c.y;
        birds().removeQueued();
        EXPECT_EQ(birds().mBirds.at(index) == nullptr, c.removed);
    }
    game->setVisibleArea(std::nan(""), 0, 1280);
    EXPECT_EQ(birds().mBirdMinY, -70) << "a broken area keeps the limits";

    // Waves start 40 above the bird limit.
    game->startLevel();
    EXPECT_NEAR(game->flyingTarget(1).blocker()->GetPosition().y * 30, -110, 1e-3);
}

// Leaving the game view for another screen: nothing of the game may keep a
// timer, a frame handler or a stage listener, and no end call may come.
TEST_F(MathAttackTest, LeavingEndsEveryEffectTimerAndListener)
{
    for (bool stopFirst : {false, true}) {
        SCOPED_TRACE(stopFirst);
        host.lost = host.won = 0;
        game->startLevel();
        // A target on the base, a hit explosion, a bird held in the sling.
        hitTarget(2);
        runtime.stepFrame();
        game->flyingTarget(1).launch(640, 620, b2Vec2(0, 1), 0);
        runtime.stepFrame();
        ASSERT_TRUE(game->mGameOverLost);
        game->rewardRightAnswer();
        runtime.pointerDown(640, 655);
        runtime.pointerMove(600, 700);
        ASSERT_GE(runtime.runningTimerCount(), 2u);
        ASSERT_EQ(runtime.enterFrameListenerCount(), 1u);

        if (stopFirst) {
            game->stop();
            EXPECT_GE(runtime.runningTimerCount(), 2u) << "a stop lets the effects run on";
        }
        game->leave();
        EXPECT_EQ(runtime.runningTimerCount(), 0u);
        EXPECT_EQ(runtime.enterFrameListenerCount(), 0u);
        EXPECT_FALSE(runtime.stage().hasEventListener(MouseEvent::MOUSE_MOVE));
        EXPECT_FALSE(runtime.stage().hasEventListener(MouseEvent::MOUSE_UP));
        EXPECT_TRUE(effects().empty());
        EXPECT_FALSE(host.splitWheel);
        EXPECT_EQ(game->world().bodyCount(), 2);
        runtime.pointerUp(600, 700);
        runtime.advance(2000);
        EXPECT_EQ(host.lost, 0) << "the base explosion's end call is gone";
        EXPECT_EQ(birds().mBirds.birdsInFlight(), 0);
    }
}
