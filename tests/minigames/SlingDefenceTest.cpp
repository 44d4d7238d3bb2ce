/*
 * Tests of the sling and of the world it drives: the launch velocity and the trajectory dots
 * derived from the pull, how far the bird can be drawn, the bird pool with its deferred removal
 * queue and slot reuse, the split into three birds, and contacts judged by the kind of body hit.
 * They also check how the per-frame handler hands a level's end to the host once, the automatic
 * end of slow motion, stopping cleanly, and a first-drag hint stored across restarts. Most tests
 * use the fixture's headless runtime and fake host; a few step the physics world directly so
 * nothing else consumes the hit flags.
 */
#include "minigames/AI.h"
#include "minigames/BirdPool.h"
#include "minigames/ExplosionEffect.h"
#include "minigames/SlingDefenceFixture.h"
#include "platform/Bitmap.h"
#include "platform/Event.h"
#include "platform/MouseEvent.h"
#include "platform/SharedObject.h"
#include "platform/TempDataDir.h"
#include "shell/GameEngine.h"
#include "shell/Main.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

using SlingDefenceTest = SlingDefenceFixture;

// One frame at 60 frames per second, used both for direct world steps and for predicting the dots.
constexpr double DT = 1.0 / 60;

// Only direct children of `view` are searched, in child order.
std::vector<std::shared_ptr<ExplosionEffect>> effectsIn(const DisplayObjectContainer& view)
{
    std::vector<std::shared_ptr<ExplosionEffect>> found;
    for (const auto& child : view.children())
        if (auto effect = std::dynamic_pointer_cast<ExplosionEffect>(child))
            found.push_back(effect);
    return found;
}

} // namespace

TEST_F(SlingDefenceTest, ReleasedBirdLeavesWithThePullVelocityAndFliesThroughItsDots)
{
    game->startLevel();
    shoot(90, 690);

    ASSERT_EQ(sling().mBirds.birdsInFlight(), 1);
    b2Body* bird = sling().mBirds.at(sling().mLastFiredBirdIndex);
    // Pull times 0.38, times -0.5, per component: the bird flies away from the pull.
    const double vx = ((90.0 - 160) * 0.38) * -0.5;
    const double vy = ((690.0 - 650) * 0.38) * -0.5;
    EXPECT_NEAR(bird->GetLinearVelocity().x, vx, 1e-5);
    EXPECT_NEAR(bird->GetLinearVelocity().y, vy, 1e-5);
    // 3 and 23 are the release point (90, 690) at 30 pixels per metre.
    EXPECT_NEAR(bird->GetPosition().x, 3.0, 1e-6);
    EXPECT_NEAR(bird->GetPosition().y, 23.0, 1e-6);
    EXPECT_FALSE(sling().birdInSling()->visible());
    EXPECT_EQ(host.answerInputs, 1);
    EXPECT_EQ(host.tasksShown, 1);
    EXPECT_FALSE(host.lastTaskPainting) << "the next task shows while the bird is aimed, writing stays off";

    const TrajectoryDots& dots = sling().dots();
    // n(n + 1)/2 for n = 20, 30, … 100: the gravity part of the position after n steps when
    // velocity is updated before position.
    const int triangle[] = {210, 465, 820, 1275, 1830, 2485, 3240, 4095, 5050};
    for (int k = 0; k < dots.count(); ++k) {
        // Dot k predicts where the bird is after 20 + 10k steps; the factor 30 converts metres to
        // pixels.
        const int n = 20 + 10 * k;
        EXPECT_NEAR(dots.pointOf(k).x, (3.0 + vx * DT * n) * 30, 1e-9) << "dot " << k;
        EXPECT_NEAR(dots.pointOf(k).y, (23.0 + vy * DT * n + 9.81 * DT * DT * triangle[k]) * 30, 1e-3) << "dot " << k;
        EXPECT_FALSE(dots.dot(k)->visible()) << "the dots go with the bird";
    }
    // The world's own stepping brings the bird onto the dots.
    int stepped = 0;
    // Steps are taken in increments so that the total after each round equals `stepsOf(k)`.
    for (int k = 0; k < 3; ++k) {
        frames(dots.stepsOf(k) - stepped);
        stepped = dots.stepsOf(k);
        const auto& image = PhysicsWorld::userData(bird)->image;
        EXPECT_NEAR(image->x(), dots.pointOf(k).x, 0.01) << "after " << stepped << " frames";
        EXPECT_NEAR(image->y(), dots.pointOf(k).y, 0.01) << "after " << stepped << " frames";
    }
}

TEST_F(SlingDefenceTest, TheBirdStaysWithinReachOfTheSling)
{
    struct Case {
        double fingerX, fingerY;
        double birdX, birdY;
    };
    // The reach is a circle of radius 100 around (160, 650), and the bird is never right of x 150:
    // (−500, 650) lands at 160 − 100 = 60, and the diagonal case at 45 degrees on the circle.
    const Case cases[] = {
        {160, 650, 150, 650},                                       // the sling centre itself: never right of x 150
        {400, 650, 150, 650},                                       // far to the right: held at x 150
        {100, 690, 100, 690},                                       // within reach: where the finger is
        {-500, 650, 60, 650},                                       // far to the left: on the circle
        {160, 900, 150, 650 + 100 * 250 / std::hypot(10.0, 250.0)}, // down: on the circle, held at x 150
        {160 - 300, 650 + 300, 160 - 100 / std::sqrt(2.0), 650 + 100 / std::sqrt(2.0)},
    };
    for (const Case& c : cases) {
        // Each case needs a loaded bird, which a right answer gives.
        game->rewardRightAnswer();
        // The press is on the bird's resting centre, so there is no offset between finger and
        // bird.
        runtime.pointerDown(150, 650);
        runtime.pointerMove(c.fingerX, c.fingerY);
        EXPECT_NEAR(sling().birdInSling()->x(), c.birdX, 1e-9) << c.fingerX << ", " << c.fingerY;
        EXPECT_NEAR(sling().birdInSling()->y(), c.birdY, 1e-9) << c.fingerX << ", " << c.fingerY;
        runtime.pointerUp(c.fingerX, c.fingerY);
    }
}

TEST_F(SlingDefenceTest, ABirdKeepsItsOffsetToTheFinger)
{
    game->rewardRightAnswer();
    // The offset of (3, −4) is kept while dragging: the finger at (103, 696) puts the bird at
    // (100, 700).
    runtime.pointerDown(153, 646); // 3 right of and 4 above the bird's centre
    runtime.pointerMove(103, 696);
    EXPECT_NEAR(sling().birdInSling()->x(), 100, 1e-9);
    EXPECT_NEAR(sling().birdInSling()->y(), 700, 1e-9);
    runtime.pointerUp(103, 696);
}

TEST_F(SlingDefenceTest, ABirdOnTheFloorIsGoneNextFrameAndItsPuffRunsTenTicks)
{
    game->startLevel();
    shoot(140, 650); // a gentle shot that drops onto the floor
    const unsigned index = sling().mLastFiredBirdIndex;
    const auto image = PhysicsWorld::userData(sling().mBirds.at(index))->image;

    std::shared_ptr<ExplosionEffect> puff;
    Point drawn; // where the bird was drawn before the step of the contact
    // Frames are stepped until the first effect appears, at most 300.
    for (int frame = 0; frame < 300 && !puff; ++frame) {
        drawn = Point(image->x(), image->y());
        runtime.stepFrame();
        auto effects = effectsIn(*game);
        if (!effects.empty())
            puff = effects.front();
    }
    ASSERT_TRUE(puff) << "the bird never touched the floor";
    EXPECT_TRUE(puff->isPuff());
    // Exact equality is expected because the puff copies the picture's position from before the
    // step of the contact.
    EXPECT_EQ(puff->x(), drawn.x) << "the puff stands where the bird was drawn";
    EXPECT_EQ(puff->y(), drawn.y);
    EXPECT_EQ(sling().mBirds.birdsInFlight(), 1) << "nothing is destroyed inside the step";

    // The removal queued during the contact is carried out on the following frame, taking the body
    // and its picture.
    runtime.stepFrame();
    EXPECT_EQ(sling().mBirds.at(index), nullptr);
    EXPECT_EQ(image->parent(), nullptr);
    EXPECT_EQ(game->world().bodyCount(), SCENE_BODIES) << "the bird is gone";

    // The puff was made at a frame's time; one frame has passed since.
    std::weak_ptr<ExplosionEffect> watch = puff;
    // With the local strong reference gone, only the game holds the puff, so `expired` shows when
    // the game lets it go.
    puff.reset();
    const int ticksSoFar = watch.lock()->counter();
    // Each `DELAY_MS` of virtual time adds one to the counter; until `PUFF_TICKS` the puff stays a
    // child of the game.
    for (int tick = ticksSoFar + 1; tick < ExplosionEffect::PUFF_TICKS; ++tick) {
        runtime.advance(ExplosionEffect::DELAY_MS);
        ASSERT_FALSE(watch.expired());
        EXPECT_EQ(watch.lock()->counter(), tick);
        EXPECT_EQ(watch.lock()->parent(), game.get());
    }
    runtime.advance(ExplosionEffect::DELAY_MS);
    EXPECT_TRUE(watch.expired()) << "the tenth tick took the puff away and nothing holds it";
}

TEST_F(SlingDefenceTest, SplitButtonFromTheSecondBirdOnAndTheSplitCloneGeometry)
{
    game->startLevel();
    shoot(100, 690);
    // The split button is offered from the second bird after a start onwards.
    EXPECT_FALSE(host.splitButton) << "the first bird after a start cannot be split";
    shoot(110, 700);
    EXPECT_TRUE(host.splitButton);

    b2Body* bird = sling().mBirds.at(sling().mLastFiredBirdIndex);
    const b2Vec2 p = bird->GetPosition();
    const b2Vec2 v = bird->GetLinearVelocity();
    game->splitBird();
    EXPECT_FALSE(host.splitButton);
    // The two birds shot plus the two clones made from the second.
    ASSERT_EQ(sling().mBirds.birdsInFlight(), 4);
    EXPECT_EQ(sling().mBirds.at(sling().mLastFiredBirdIndex), bird) << "the split bird stays the last fired";

    const double heading = std::atan2(v.y, v.x);
    // The clones sit 0.9 metres from the split bird at ±45 degrees to its heading, and each flies
    // at the same speed turned ±10 degrees towards its own side.
    const double gap = 3 * 0.3;
    const double turn = 10 * M_PI / 180;
    for (int side : {1, -1}) {
        const double place = heading + side * M_PI / 4;
        const b2Vec2 expectedP(p.x + gap * std::cos(place), p.y + gap * std::sin(place));
        bool found = false;
        // The whole pool is searched for a body other than the split bird within 1e-4 of the
        // expected place.
        for (unsigned i = 0; i < sling().mBirds.size(); ++i) {
            b2Body* clone = sling().mBirds.at(i);
            if (!clone || clone == bird || (clone->GetPosition() - expectedP).Length() > 1e-4)
                continue;
            found = true;
            const b2Vec2 cv = clone->GetLinearVelocity();
            EXPECT_NEAR(cv.Length(), v.Length(), 1e-4) << "same speed";
            EXPECT_NEAR(std::atan2(cv.y, cv.x), heading + side * turn, 1e-5) << "turned towards its own side";
        }
        EXPECT_TRUE(found) << "clone on side " << side;
    }

    shoot(100, 700);
    // After a split the next bird is treated like the first after a start.
    EXPECT_FALSE(host.splitButton) << "the count restarts after a split";
    shoot(100, 700);
    EXPECT_TRUE(host.splitButton);
}

TEST_F(SlingDefenceTest, RemovalQueueTakesEachBirdOnceAndTheLowestSlotIsReused)
{
    game->startLevel();
    const b2Vec2 still(0, 0);
    // Creating birds in an empty pool fills slots 0, 1 and 2 in turn.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(sling().createBird(10 + i, 5, still), static_cast<unsigned>(i));
    // Bird 2 is made the last fired, with the split button shown, to check which removals hide the
    // button.
    sling().mLastFiredBirdIndex = 2;
    host.splitButton = true;

    sling().mBirds.queueRemoval(1);
    // Queueing the same slot twice removes it once: two birds are left, not one.
    sling().mBirds.queueRemoval(1);
    runtime.stepFrame();
    EXPECT_EQ(sling().mBirds.at(1), nullptr);
    EXPECT_EQ(sling().mBirds.birdsInFlight(), 2);
    EXPECT_TRUE(host.splitButton) << "removing another bird leaves the split button";
    EXPECT_TRUE(sling().mBirds.removalQueue().empty());
    // Slot 1 is the lowest empty one and is reused.
    EXPECT_EQ(sling().createBird(20, 5, still), 1u) << "the lowest empty slot";

    sling().mBirds.queueRemoval(2);
    runtime.stepFrame();
    EXPECT_FALSE(host.splitButton) << "removing the last fired bird hides the split button";
    EXPECT_EQ(sling().mBirds.size(), 3u) << "the pool never shrinks";

    // Stopping empties every slot but keeps the pool's size, so the next free index is 0 again.
    game->stop();
    EXPECT_EQ(sling().mBirds.birdsInFlight(), 0);
    EXPECT_EQ(sling().mBirds.size(), 3u);
    EXPECT_EQ(sling().getNextFreeBirdIndex(), 0u);
    EXPECT_EQ(game->world().bodyCount(), SCENE_BODIES);
}

TEST_F(SlingDefenceTest, TheFrameHandsTheEndOfALevelToTheGameViewOnce)
{
    struct Case {
        bool lost, won;
        int expectLost, expectWon;
        bool slingVisible;
    };
    for (const Case& c :
         {Case{true, false, 1, 0, false}, Case{false, true, 0, 1, true}, Case{true, true, 1, 0, false}}) {
        host.won = host.lost = 0;
        game->startLevel();
        // One frame first, so that the flags are read by a running level's handler.
        runtime.stepFrame();
        game->mGameOverLost = c.lost;
        game->mGameOverWon = c.won;
        runtime.stepFrame();
        EXPECT_EQ(host.lost, c.expectLost);
        EXPECT_EQ(host.won, c.expectWon);
        EXPECT_FALSE(game->isRunning());
        EXPECT_FALSE(game->hasEventListener(Event::ENTER_FRAME)) << "that frame was the run's last";
        EXPECT_FALSE(game->mGameOverLost || game->mGameOverWon);
        EXPECT_EQ(game->slingImage()->visible(), c.slingVisible) << "a lost level hides the sling";
        // Further frames report nothing more: the total stays at one end.
        frames(3);
        EXPECT_EQ(host.lost + host.won, 1);
    }
}

TEST_F(SlingDefenceTest, AStartClearsBothEndFlagsOfTheRunBefore)
{
    // Neither flag may be reported after the new start.
    game->mGameOverWon = true; // left over from a run that was left before its next frame
    game->mGameOverLost = true;
    game->startLevel();
    frames(3);
    EXPECT_EQ(host.won, 0);
    EXPECT_EQ(host.lost, 0);
    EXPECT_TRUE(game->isRunning());
}

TEST_F(SlingDefenceTest, SlowMotionEndsOnTheTwelveHundredAndFirstFrame)
{
    game->startLevel();
    for (int warp = 0; warp < 2; ++warp) {
        // Slow motion steps the world by 1/240 per frame.
        host.timeWarp = true;
        game->setTimeStep(1.0 / 240, true);
        EXPECT_EQ(game->mTimeWarpFrameCount, 0u) << "a new warp counts from 0";
        // After 1200 frames there is still no automatic end; frame 1201 ends it and counts one
        // more in `autoEnds`.
        frames(1200);
        EXPECT_EQ(host.autoEnds, warp);
        runtime.stepFrame();
        EXPECT_EQ(host.autoEnds, warp + 1);
        game->setTimeStep(1.0 / 60, false);
        frames(5);
    }
    // Neither NaN nor a negative step is accepted, so the step stays at 1/60.
    game->setTimeStep(std::nan(""), false);
    game->setTimeStep(-1, true);
    EXPECT_DOUBLE_EQ(game->mTimeStep, 1.0 / 60) << "a bad step is ignored";
}

TEST_F(SlingDefenceTest, StoppingLeavesNoListenerAndNoBirdBehind)
{
    game->startLevel();
    shoot(100, 690);
    shoot(110, 690);
    // The third bird is taken mid-aim, so the stage holds the move and up listeners when `stop`
    // runs.
    game->rewardRightAnswer();
    runtime.pointerDown(150, 650);
    runtime.pointerMove(120, 660); // stopped while aiming
    ASSERT_TRUE(runtime.stage().hasEventListener(MouseEvent::MOUSE_MOVE));

    game->stop();
    EXPECT_FALSE(game->hasEventListener(Event::ENTER_FRAME));
    EXPECT_FALSE(runtime.stage().hasEventListener(MouseEvent::MOUSE_MOVE));
    EXPECT_FALSE(runtime.stage().hasEventListener(MouseEvent::MOUSE_UP));
    EXPECT_FALSE(sling().birdInSling()->hasEventListener(MouseEvent::MOUSE_DOWN));
    EXPECT_FALSE(sling().birdInSling()->visible());
    // The bird in the sling is back at its rest x of 150 and hidden.
    EXPECT_EQ(sling().birdInSling()->x(), 150);
    EXPECT_EQ(sling().mBirds.birdsInFlight(), 0);
    EXPECT_FALSE(host.splitButton);
    for (int k = 0; k < sling().dots().count(); ++k)
        EXPECT_FALSE(sling().dots().dot(k)->visible());

    // A release after the stop finds no listener, so nothing is launched.
    runtime.pointerUp(120, 660);
    EXPECT_EQ(sling().mBirds.birdsInFlight(), 0) << "a release after the stop launches nothing";
    game->stop(); // again: nothing changes
    EXPECT_FALSE(game->isRunning());
}

// Contacts as the sling judges them, one world step at a time (the level is
// not running, so the opponent does not consume the flags).
TEST_F(SlingDefenceTest, ContactsAreJudgedByTheOtherBodysKind)
{
    struct Case {
        int kind;
        bool birdRemoved;
        bool puff;
        // Null for kinds that set no hit flag and no explosion coordinate.
        bool AI::*flag;
        double Physx::*explosionX;
    };
    const Case cases[] = {
        {Physx::OBJECT_ID_TARGET_1, true, false, &AI::mTarget1Hit, &Physx::mCart1ExplosionX},
        {Physx::OBJECT_ID_TARGET_2, true, false, &AI::mTarget2Hit, &Physx::mCart2ExplosionX},
        {Physx::OBJECT_ID_TARGET_3, true, false, &AI::mTarget3Hit, &Physx::mCart3ExplosionX},
        {Physx::OBJECT_ID_FLYING_TARGET, true, false, &AI::mFlyingTargetHit, &Physx::mFlyingTargetExplosionX},
        {Physx::OBJECT_ID_DEFENCE, true, true, nullptr, nullptr},
        {Physx::OBJECT_ID_CART2, true, true, nullptr, nullptr},
        {Physx::OBJECT_ID_WHEEL, true, true, nullptr, nullptr},
        {Physx::OBJECT_ID_BASE, false, false, nullptr, nullptr},
        {Physx::OBJECT_ID_BIRD, false, false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // A fresh game for each case, so no flag, queue entry or effect from the case before
        // remains.
        build(nullptr);
        BodyUserData record;
        record.objectID = c.kind;
        // The picture at (600, 300) gives the explosion coordinate that the flag kinds are checked
        // against.
        record.image = std::make_shared<Sprite>();
        record.image->setX(600);
        record.image->setY(300);
        b2BodyDef def;
        def.position.Set(20, 10);
        b2Body* other = game->world().createBody(def, record);
        b2PolygonShape box;
        box.SetAsBox(0.5f, 0.5f);
        // Only the base's fixture is a sensor; a bird passing through it is not queued for
        // removal.
        other->CreateFixture(&box, 1)->SetSensor(c.kind == Physx::OBJECT_ID_BASE);
        // The bird starts 2 metres above the box (y grows downwards here) moving towards it at 6
        // metres per second.
        const unsigned bird = sling().createBird(20, 8, b2Vec2(0, 6));

        // Forty direct steps, about two thirds of a second; the level is not running, so the flags
        // stay for the checks.
        for (int i = 0; i < 40; ++i)
            game->world().step(DT);
        const bool queued = !sling().mBirds.removalQueue().empty();
        EXPECT_EQ(queued, c.birdRemoved);
        if (queued) {
            EXPECT_EQ(sling().mBirds.removalQueue().front(), bird);
        }
        // Defence, cart body and wheel contacts make a puff; target contacts set a flag instead.
        EXPECT_EQ(!effectsIn(*game).empty(), c.puff);
        if (c.flag) {
            EXPECT_TRUE(game->ai().*c.flag);
            EXPECT_EQ(game.get()->*c.explosionX, 600) << "the hit body's picture marks the explosion";
        }
    }
}

TEST_F(SlingDefenceTest, TheFlyingTargetEndsOnTheFloorAndLosesOnTheBase)
{
    for (bool onBase : {false, true}) {
        build(nullptr);
        BodyUserData record;
        record.objectID = Physx::OBJECT_ID_FLYING_TARGET;
        b2BodyDef def;
        def.type = b2_dynamicBody;
        // On the base, the pixel position (148, 700) is converted at 30 pixels per metre;
        // otherwise the target is at (20, 25.5) metres.
        def.position.Set(onBase ? 148 / 30.0f : 20, onBase ? 700 / 30.0f : 25.5f);
        b2Body* target = game->world().createBody(def, record);
        b2PolygonShape box;
        box.SetAsBox(0.9f, 0.9f);
        target->CreateFixture(&box, 1000)->SetSensor(true);
        // One step is enough to see the result.
        game->world().step(DT);
        EXPECT_EQ(game->ai().mFlyingTargetHitTheBase, onBase);
        EXPECT_EQ(game->ai().mFlyingTargetHit, !onBase);
        // An explosion coordinate is recorded in both cases.
        EXPECT_FALSE(std::isnan(game->mFlyingTargetExplosionX));
    }
}

TEST(SlingDefenceHintTest, TheHintShowsOnEveryReloadUntilTheFirstDrag)
{
    // Gives the saved state a temporary directory for the length of the test.
    TempDataDir dir;
    HeadlessRuntime runtime;
    FakePlayModeHost host;
    runtime.stage().addChild(host.layer);
    auto app = std::make_shared<Main>();
    app->mGameEngine = std::make_shared<GameEngine>(app.get());
    // Built without the fixture, so `setupSling` must be called before `startLevel`.
    auto game = std::make_shared<Physx>(app.get(), host);
    host.layer->addChild(game);
    game->setupSling();
    game->startLevel();

    game->rewardRightAnswer();
    EXPECT_TRUE(host.hint->visible());
    // The hint stands at (175, 440).
    EXPECT_EQ(host.hint->x(), 175);
    EXPECT_EQ(host.hint->y(), 440);
    // The first press hides the hint and sets `mFirstBirdLaunched` on the engine.
    runtime.pointerDown(150, 650);
    EXPECT_FALSE(host.hint->visible());
    EXPECT_TRUE(app->mGameEngine->mFirstBirdLaunched);
    runtime.pointerUp(150, 650);
    game->rewardRightAnswer();
    EXPECT_FALSE(host.hint->visible());

    // A new start of the application remembers it.
    game->stop();
    // Shared objects are closed before a new `GameEngine` is made; the new engine still reports
    // the first bird as launched, so no hint shows.
    SharedObject::closeAll();
    app->mGameEngine = std::make_shared<GameEngine>(app.get());
    EXPECT_TRUE(app->mGameEngine->mFirstBirdLaunched);
    game->startLevel();
    game->rewardRightAnswer();
    EXPECT_FALSE(host.hint->visible());
    game->stop();
    // The fixture's `TearDown` does not run here, so the layer is removed by hand.
    runtime.stage().removeChild(host.layer);
}
