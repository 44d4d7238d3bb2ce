#include "minigames/GravityFixture.h"
#include "minigames/PhysicsPlayModes.h"
#include "platform/Event.h"
#include "platform/MouseEvent.h"
#include "platform/Runtime.h"

#include <cmath>

namespace {

using GravityTest = GravityFixture;

constexpr double DT = 1.0 / 60;

// The tutorial's suggested aim: where the bird must be pulled for its flight
// to run along the hint's trace (the trace's step is 8 frames of flight).
constexpr double HINT_AIM_X = 76.5;
constexpr double HINT_AIM_Y = 688.6;

// Distance of point p from the line through a and b.
double distanceFromLine(Point p, Point a, Point b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    return std::abs(dy * (p.x - a.x) - dx * (p.y - a.y)) / std::hypot(dx, dy);
}

Point imageOf(b2Body* body)
{
    const auto& image = PhysicsWorld::userData(body)->image;
    return Point(image->x(), image->y());
}

} // namespace

TEST_F(GravityTest, TheTutorialLevelIsHitByTheShotTheHintShows)
{
    withProgressStore(false);
    game->startLevel();
    ASSERT_EQ(game->planets().size(), 1u);
    EXPECT_NEAR(game->planets()[0]->GetPosition().x * 30, 840, 1e-3);
    EXPECT_NEAR(game->planets()[0]->GetPosition().y * 30, 400, 1e-3);
    EXPECT_NEAR(PhysicsWorld::userData(game->planets()[0])->gravityBorder * 30, 220, 1e-9);
    ASSERT_NE(game->mTarget, nullptr);
    EXPECT_NEAR(imageOf(game->mTarget).x, 1012.9, 0.1) << "the first frame placed the target's picture";
    EXPECT_NEAR(imageOf(game->mTarget).y, 342.4, 0.1);
    EXPECT_NEAR(PhysicsWorld::userData(game->mTarget)->image->rotation(), 71.57, 0.01);
    EXPECT_FALSE(game->isRunning()) << "the physics starts with the first right answer";

    game->rewardRightAnswer();
    const Point rest = sling().restingPlace();
    EXPECT_NEAR(rest.x, 147.95, 0.01);
    EXPECT_NEAR(rest.y, 643.94, 0.01);
    EXPECT_TRUE(host.hint->visible());
    EXPECT_DOUBLE_EQ(host.hint->x(), rest.x + 25);
    EXPECT_DOUBLE_EQ(host.hint->y(), rest.y - 190);

    runtime.pointerDown(rest.x, rest.y);
    EXPECT_EQ(host.hint->x(), 1045);
    EXPECT_EQ(host.hint->y(), 115);
    EXPECT_EQ(sling().traces()[0]->x(), 211.1) << "the suggested aim";
    EXPECT_EQ(sling().traces()[8]->y(), 420.35);
    runtime.pointerMove(HINT_AIM_X, HINT_AIM_Y);
    const Point t0(sling().traces()[0]->x(), sling().traces()[0]->y());
    const Point t8(sling().traces()[8]->x(), sling().traces()[8]->y());
    for (int k = 0; k < sling().dots().count(); ++k)
        EXPECT_LT(distanceFromLine(Point(sling().dots().dot(k)->x(), sling().dots().dot(k)->y()), t0, t8), 1.0)
            << "the dots lie along the hint's trace, dot " << k;
    runtime.pointerUp(HINT_AIM_X, HINT_AIM_Y);

    ASSERT_TRUE(runUntil([&] { return !effects().empty(); })) << "the bird never reached the target";
    EXPECT_TRUE(game->mRemoveTarget);
    EXPECT_EQ(host.answered, 0) << "the question is answered when the explosion ends";
    runtime.stepFrame();
    EXPECT_EQ(game->mBird, nullptr);
    EXPECT_EQ(game->mTarget, nullptr);

    ASSERT_TRUE(untilShotEnds(1000));
    EXPECT_EQ(host.answered, 1);
    EXPECT_TRUE(effects().empty()) << "the explosion left before its end call";
    EXPECT_TRUE(app->mGameEngine->mFirstGravityCompleted);
    EXPECT_FALSE(host.hint->visible());
    EXPECT_TRUE(game->planets().empty());
    EXPECT_EQ(game->world().bodyCount(), 4) << "only the borders are left";
    EXPECT_FALSE(game->isRunning());
    EXPECT_EQ(host.tasksShown, 1);
    EXPECT_TRUE(host.lastTaskPainting);

    // A new play skips the tutorial: the opening level lies in the middle.
    game->stop();
    game->startLevel();
    ASSERT_EQ(game->planets().size(), 1u);
    const b2Vec2 p = game->planets()[0]->GetPosition();
    EXPECT_TRUE(p.x * 30 >= 550 && p.x * 30 <= 730 && p.y * 30 >= 310 && p.y * 30 <= 490);
    game->rewardRightAnswer();
    EXPECT_FALSE(host.hint->visible());
}

// The dots start where the bird starts and stand for 8, 16, ... 72 steps of
// the sling's own 1/60 s, whatever step the world takes; the bird flies
// through them while nothing pulls it (at 1/90 s a frame, after 12, 24, ...
// frames).
TEST_F(GravityTest, TheBirdFliesThroughItsDotsWhateverTheWorldsStep)
{
    for (double dt : {DT, 1.0 / 90}) {
        SCOPED_TRACE(dt);
        build(nullptr);
        game->setTimeStep(dt, false);
        game->startLevel();
        game->rewardRightAnswer();
        const Point rest = sling().restingPlace();
        runtime.pointerDown(rest.x, rest.y);
        runtime.pointerMove(300, 520);
        const TrajectoryDots& dots = sling().dots();
        const double vx = (300 - 180) * -0.08 * 30;
        const double vy = (520 - 620) * -0.08 * 30;
        const double dotStep = 1.0 / 60;
        for (int k = 0; k < dots.count(); ++k) {
            EXPECT_NEAR(dots.pointOf(k).x, 300 + vx * dotStep * 8 * (k + 1), 1e-9) << "dot " << k;
            EXPECT_NEAR(dots.pointOf(k).y, 520 + vy * dotStep * 8 * (k + 1), 1e-9) << "dot " << k;
        }
        runtime.pointerUp(300, 520);
        for (int k = 0; k < 3; ++k) {
            frames(static_cast<int>(std::lround(8 * dotStep / dt)));
            EXPECT_NEAR(imageOf(game->mBird).x, dots.pointOf(k).x, 0.01) << "dot " << k;
            EXPECT_NEAR(imageOf(game->mBird).y, dots.pointOf(k).y, 0.01) << "dot " << k;
        }
    }
}

TEST_F(GravityTest, ThePullStopsAtTheRings)
{
    game->startLevel();
    game->rewardRightAnswer();
    const Point rest = sling().restingPlace();
    runtime.pointerDown(rest.x, rest.y);
    runtime.pointerMove(180 - 400, 620 + 300); // 500 away: onto the outer ring at whole pixels
    EXPECT_EQ(sling().birdInSling()->x(), 52);
    EXPECT_EQ(sling().birdInSling()->y(), 716);
    runtime.pointerMove(182, 621); // too near: onto the inner ring
    EXPECT_NEAR(std::hypot(sling().birdInSling()->x() - 180, sling().birdInSling()->y() - 620), 40, 0.8);
    runtime.pointerUp(182, 621);
    ASSERT_NE(game->mBird, nullptr) << "a release is always a launch";
    EXPECT_NEAR(game->mBird->GetLinearVelocity().Length(), 3.2, 0.05);
}

// A border crossing fades the bird over 20 frames, a planet hit shows a puff
// of 10 ticks: only then does the miss count and the next bird come, back at
// the last release point with that shot's trace. The third miss pauses the
// game and shows the next task; its right answer resumes the same level.
TEST_F(GravityTest, ThreeMissesPauseTheLevelAndTheNextRightAnswerResumesIt)
{
    withProgressStore(true);
    game->startLevel();
    game->rewardRightAnswer();
    shootOffScreen();
    ASSERT_TRUE(runUntil([&] { return game->mFadeOutCurrentBird; }, 3000));
    b2Body* fading = game->mBird;
    const auto fadingImage = PhysicsWorld::userData(fading)->image;
    frames(10);
    EXPECT_NEAR(fadingImage->alpha(), 0.5, 1e-9);
    EXPECT_FALSE(sling().isWaiting());
    frames(9);
    EXPECT_NEAR(fadingImage->alpha(), 0.05, 1e-9);
    runtime.stepFrame();
    EXPECT_EQ(game->mNumberOfMissesSinceLevelCreated, 1);
    EXPECT_EQ(game->mBird, nullptr);
    EXPECT_EQ(fadingImage->parent(), nullptr);
    EXPECT_TRUE(sling().isWaiting());
    EXPECT_EQ(sling().birdInSling()->x(), 180) << "back where the last shot was let go";
    EXPECT_EQ(sling().birdInSling()->y(), 460);
    for (int k = 0; k < 9; ++k) {
        EXPECT_TRUE(sling().traces()[k]->visible());
        EXPECT_EQ(sling().traces()[k]->x(), sling().dots().dot(k)->x());
    }

    // Straight at the planet's centre, through the sling centre.
    const b2Vec2 centre = game->planets()[0]->GetPosition();
    const double dx = centre.x * 30 - 180, dy = centre.y * 30 - 620;
    const double len = std::hypot(dx, dy);
    drag(180 - 100 * dx / len, 620 - 100 * dy / len);
    EXPECT_FALSE(sling().traces()[0]->visible()) << "a release hides the trace";
    ASSERT_TRUE(runUntil([&] { return !effects().empty(); }, 5000));
    EXPECT_TRUE(effects()[0]->isPuff());
    runtime.stepFrame();
    EXPECT_EQ(game->mBird, nullptr) << "gone at the next frame";
    EXPECT_EQ(game->mNumberOfMissesSinceLevelCreated, 1) << "the miss counts when the puff ends";
    ASSERT_TRUE(untilShotEnds(1000));
    EXPECT_EQ(game->mNumberOfMissesSinceLevelCreated, 2);
    EXPECT_TRUE(effects().empty());

    shootOffScreen();
    ASSERT_TRUE(untilShotEnds(5000));
    EXPECT_EQ(game->mNumberOfMissesSinceLevelCreated, 3);
    EXPECT_FALSE(sling().isWaiting());
    EXPECT_EQ(host.tasksShown, 1);
    EXPECT_TRUE(host.lastTaskPainting);
    runtime.stepFrame();
    EXPECT_FALSE(game->isRunning()) << "paused by the frame after the third miss";

    const b2Vec2 planet = game->planets()[0]->GetPosition();
    game->rewardRightAnswer();
    EXPECT_TRUE(game->isRunning());
    ASSERT_EQ(game->planets().size(), 1u);
    EXPECT_EQ(game->planets()[0]->GetPosition(), planet) << "the same level";
    EXPECT_EQ(game->mNumberOfMissesSinceLevelCreated, 3) << "the count runs over every set of the level";
    EXPECT_EQ(sling().mShotsFiredAfterReload, 0);
    EXPECT_TRUE(sling().isWaiting());
}

// From the sixth miss on a level whose plan allows it, the button is offered
// whenever a bird waits, and taken away when the child grabs the bird.
TEST_F(GravityTest, TheRecreateLevelButtonComesAfterSixMissesOnPlansWithObstacles)
{
    struct Case {
        int progress;
        bool offered;
    };
    for (const Case& c : {Case{3, false}, Case{4, true}}) { // plan 2, plan 3 of a 10-question level
        SCOPED_TRACE(c.progress);
        build(nullptr);
        host.answered = c.progress;
        host.recreateButton = false;
        game->startLevel();
        game->stop();
        game->rewardRightAnswer(); // no level after the stop: the plan of the progress is built
        EXPECT_EQ(game->mEnableLevelRecreation, c.offered);
        for (int miss = 1; miss <= 6; ++miss) {
            shootOffScreen();
            ASSERT_TRUE(untilShotEnds(5000));
            if (!sling().isWaiting())
                game->rewardRightAnswer();
            EXPECT_EQ(host.recreateButton, c.offered && miss == 6) << "miss " << miss;
        }
        if (!c.offered)
            continue;
        const Point bird(sling().birdInSling()->x(), sling().birdInSling()->y());
        const b2Vec2 planet = game->planets()[0]->GetPosition();
        game->recreateLevel();
        EXPECT_NE(game->planets()[0]->GetPosition(), planet) << "a new level of the same plan";
        EXPECT_GE(game->planets().size(), 2u);
        EXPECT_EQ(game->mNumberOfMissesSinceLevelCreated, 0);
        EXPECT_TRUE(sling().isWaiting()) << "the waiting bird is left alone";
        EXPECT_EQ(sling().birdInSling()->x(), bird.x);
        runtime.pointerDown(bird.x, bird.y);
        EXPECT_FALSE(host.recreateButton);
        runtime.pointerUp(bird.x, bird.y);
        const std::size_t planets = game->planets().size();
        game->recreateLevel(); // a bird in flight: refused
        EXPECT_EQ(game->planets().size(), planets);
        EXPECT_NE(game->mBird, nullptr);
    }
}

TEST(PlanetPullTest, PullsTowardsTheCentreAndStaysFiniteAtIt)
{
    const b2Vec2 f = PhysxGravity::planetPull(b2Vec2(14, 7), b2Vec2(10, 10), 3);
    EXPECT_NEAR(f.x, -0.343, 1e-3);
    EXPECT_NEAR(f.y, 0.257, 1e-3);
    EXPECT_NEAR(f.Length(), 3.0 / 7, 1e-6);
    const b2Vec2 atCentre = PhysxGravity::planetPull(b2Vec2(10, 10), b2Vec2(10, 10), 3);
    EXPECT_EQ(atCentre.x, 0);
    EXPECT_EQ(atCentre.y, 0);
}

// A bird on the edge of an atmosphere is pulled, one inside two gets both
// pulls; no pull acts while a bird fades.
TEST_F(GravityTest, EveryAtmosphereHoldingTheBirdPullsIt)
{
    game->startLevel();
    game->destroyCurrentLevel();
    game->addPlanet(300, 300, 60, 90, 0x808080); // outer radius 150 = 5 m
    game->addPlanet(500, 300, 60, 90, 0x808080); // overlaps the first between x 350 and 450
    struct Case {
        double x, y;
        double expectX; // m/s after one frame of pull and one step
        bool fading;
    };
    const Case cases[] = {
        {150, 300, 1, false}, // on the first's outer circle: pulled right
        {400, 300, 0, false}, // between the two: the pulls cancel
        {100, 300, 0, false}, // outside every atmosphere
        {150, 300, 0, true},  // fading: no pull
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << (c.fading ? " fading" : ""));
        sling().createBird(c.x / 30, c.y / 30, b2Vec2(0, 0));
        game->mFadeOutCurrentBird = c.fading;
        game->startPhysics();
        frames(2); // the first frame's pull acts in the second frame's step
        const b2Vec2 v = game->mBird->GetLinearVelocity();
        ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
        EXPECT_EQ(v.x > 1e-4, c.expectX > 0);
        EXPECT_NEAR(v.y, 0, 1e-6);
        if (c.x == 400) {
            EXPECT_NEAR(v.x, 0, 1e-6);
        }
        game->pausePhysics();
    }
}

// A bird caught round a planet, or lying still, would keep its shot open for
// ever: after 15 s of flight, or 1 s without moving, it fades out as a miss.
TEST_F(GravityTest, ACapturedOrRestingBirdCountsAsAMissWithinTheBound)
{
    struct Case {
        const char* name;
        double speed; // m/s, upwards, 6 m right of the planet's centre
        int atMostFrames;
    };
    const Case cases[] = {
        {"orbiting", 8, ShotLevelGame::MAX_FLIGHT_FRAMES + ShotLevelGame::FADE_FRAMES + 2},
        {"still", 0, ShotLevelGame::REST_FRAMES + ShotLevelGame::FADE_FRAMES + 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build(nullptr);
        game->startLevel();
        game->destroyCurrentLevel();
        game->addPlanet(640, 400, 60, 200, 0x808080);
        game->mLevelCreated = true; // resumed, not rebuilt
        game->rewardRightAnswer();
        launchFrom(c.speed > 0 ? 820 : 100, 400, b2Vec2(0, -c.speed));
        int frame = 0;
        while (game->mBird && frame < c.atMostFrames + 100) {
            runtime.stepFrame();
            ++frame;
            if (c.speed > 0 && frame == ShotLevelGame::MAX_FLIGHT_FRAMES) {
                ASSERT_NE(game->mBird, nullptr);
                const b2Vec2 d = game->mBird->GetPosition() - game->planets()[0]->GetPosition();
                EXPECT_LT(d.Length() * 30, 260) << "still caught in the atmosphere";
            }
        }
        EXPECT_LE(frame, c.atMostFrames);
        EXPECT_EQ(game->mNumberOfMissesSinceLevelCreated, 1);
        EXPECT_TRUE(sling().isWaiting()) << "the next shot";
    }
}

// Whatever the bird touches once its outcome is decided does not count: a
// fading bird that reaches the target is a hit and no miss, and a bird that
// touches a planet and the target in the same step has one of the two.
TEST_F(GravityTest, EveryShotHasOneOutcome)
{
    game->startLevel(); // tutorial: target at about (1013, 342), turned 71.57 degrees
    game->rewardRightAnswer();
    launchFrom(960, 342, b2Vec2(10, 0));
    game->mFadeOutCurrentBird = true;
    game->mFadeOutCounter = 0;
    ASSERT_TRUE(untilShotEnds(2000));
    frames(60);
    EXPECT_EQ(host.answered, 1);
    EXPECT_EQ(game->mNumberOfMissesSinceLevelCreated, 0);
    EXPECT_FALSE(sling().isWaiting());
    EXPECT_EQ(host.tasksShown, 1);

    build(nullptr);
    host.answered = 0;
    host.tasksShown = 0;
    game->startLevel();
    game->addTarget(840, 400, 0); // on the planet's core
    game->rewardRightAnswer();
    launchFrom(840, 400, b2Vec2(0, 0));
    runtime.stepFrame();
    EXPECT_EQ(effects().size(), 1u);
    ASSERT_TRUE(untilShotEnds(2000));
    frames(60);
    EXPECT_EQ(host.answered + game->mNumberOfMissesSinceLevelCreated, 1);
}

// Destroying a level forgets its bird and target with everything that was
// still to happen to them; a new play starts without the last one's misses.
TEST_F(GravityTest, DestroyingALevelLeavesNothingOfItBehind)
{
    host.answered = 5; // plan 4 of a 10-question level: recreation allowed
    game->startLevel();
    game->stop();
    game->rewardRightAnswer();
    ASSERT_TRUE(game->mEnableLevelRecreation);
    shootOffScreen();
    frames(20);
    game->mNumberOfMissesSinceLevelCreated = 7;
    ASSERT_TRUE(game->mFadeOutCurrentBird || game->mBird);
    game->mRemoveTarget = true;

    game->destroyCurrentLevel();
    EXPECT_EQ(game->mBird, nullptr);
    EXPECT_EQ(game->mTarget, nullptr);
    EXPECT_FALSE(game->mRemoveBird || game->mRemoveTarget || game->mFadeOutCurrentBird);
    EXPECT_EQ(game->world().bodyCount(), 4);
    frames(30); // nothing of the old level is touched

    game->stop();
    game->startLevel();
    EXPECT_EQ(game->mNumberOfMissesSinceLevelCreated, 0);
    EXPECT_FALSE(game->mEnableLevelRecreation);
    game->rewardRightAnswer();
    EXPECT_FALSE(host.recreateButton);
}

TEST_F(GravityTest, TheLastQuestionWinsTheLevelAndStopsTheGame)
{
    withProgressStore(false);
    host.tasks = 1;
    game->startLevel();
    game->rewardRightAnswer();
    drag(HINT_AIM_X, HINT_AIM_Y);
    ASSERT_TRUE(untilShotEnds());
    EXPECT_EQ(host.won, 1);
    EXPECT_EQ(host.tasksShown, 0);
    EXPECT_FALSE(game->isRunning());
    EXPECT_FALSE(sling().isWaiting());
    EXPECT_EQ(game->world().bodyCount(), 4);
}

// A stop ends the run: no frame handler, no pointer listener, and an
// explosion still running makes no end call. Leaving the game view also
// ends the effects themselves.
TEST_F(GravityTest, StopAndLeaveLeaveNoListenerTimerOrLateCall)
{
    game->startLevel();
    game->rewardRightAnswer();
    runtime.pointerDown(sling().restingPlace().x, sling().restingPlace().y);
    runtime.pointerMove(100, 700);
    ASSERT_TRUE(runtime.stage().hasEventListener(MouseEvent::MOUSE_MOVE));
    game->stop();
    EXPECT_EQ(runtime.enterFrameListenerCount(), 0u);
    EXPECT_FALSE(runtime.stage().hasEventListener(MouseEvent::MOUSE_MOVE));
    EXPECT_FALSE(runtime.stage().hasEventListener(MouseEvent::MOUSE_UP));
    EXPECT_FALSE(sling().birdInSling()->visible());
    EXPECT_EQ(sling().birdInSling()->x(), 180);
    runtime.pointerUp(100, 700);
    EXPECT_EQ(game->mBird, nullptr) << "a release after the stop launches nothing";

    for (bool leave : {false, true}) {
        SCOPED_TRACE(leave ? "leave" : "stop");
        build(nullptr);
        game->startLevel();
        game->rewardRightAnswer();
        drag(HINT_AIM_X, HINT_AIM_Y);
        ASSERT_TRUE(runUntil([&] { return !effects().empty(); }));
        if (leave)
            game->leave();
        else
            game->stop();
        EXPECT_EQ(runtime.enterFrameListenerCount(), 0u);
        EXPECT_EQ(effects().empty(), leave);
        EXPECT_EQ(runtime.runningTimerCount(), leave ? 0u : 1u);
        runtime.advance(1000);
        EXPECT_EQ(host.answered, 0) << "the explosion's end call belongs to the ended run";
        EXPECT_EQ(host.tasksShown, 0);
        EXPECT_EQ(runtime.runningTimerCount(), 0u);
    }
}

TEST(GravityPlayModeTest, TheFactoryMakesTheGravityGame)
{
    HeadlessRuntime runtime;
    FakePlayModeHost host;
    auto mode = makePhysicsPlayMode(PlayModeKind::Gravity, nullptr, host);
    ASSERT_NE(mode, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<PhysxGravity>(mode->view()), nullptr);
    host.layer->addChild(mode->view());
    mode->setupSling();
    mode->startLevel();
    mode->rewardRightAnswer();
    EXPECT_EQ(runtime.enterFrameListenerCount(), 1u);
    mode->leave();
    EXPECT_EQ(runtime.enterFrameListenerCount(), 0u);
}
