#include "minigames/PhysicsPlayModes.h"
#include "minigames/TrickShotFixture.h"
#include "platform/MouseEvent.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using TrickShotTest = TrickShotFixture;

// The tutorial's suggested aim: the pull whose flight runs along the hint's
// trace, off the bar at its marked angle and down into the cup.
constexpr double HINT_AIM_X = 739;
constexpr double HINT_AIM_Y = 687;

Point imageOf(b2Body* body)
{
    const auto& image = PhysicsWorld::userData(body)->image;
    return Point(image->x(), image->y());
}

// The bodies of `kind` in the world.
std::vector<b2Body*> bodiesOf(PhysxTrickShot& game, int kind)
{
    std::vector<b2Body*> found;
    for (b2Body* body = game.world().world().GetBodyList(); body; body = body->GetNext())
        if (const BodyUserData* record = PhysicsWorld::userData(body); record && record->objectID == kind)
            found.push_back(body);
    return found;
}

// The pixel box of a body's first fixture, without Box2D's skin.
b2AABB boxOf(b2Body* body)
{
    b2AABB box;
    body->GetFixtureList()->GetShape()->ComputeAABB(&box, body->GetTransform(), 0);
    const b2Vec2 skin(b2_polygonRadius, b2_polygonRadius);
    box.lowerBound = 30 * (box.lowerBound + skin);
    box.upperBound = 30 * (box.upperBound - skin);
    return box;
}

} // namespace

// The tutorial level: the target in its cup at (800, 300), one bar at
// (100, 600) turned -45 degrees whose back picture shows the marked 55, the
// blocker from x = 460 to 820. The hinted shot misses while the bar stands
// as it came; the child turns the bar near the mark, it snaps there, the
// hint moves to the bird, and the same shot drops into the cup.
TEST_F(TrickShotTest, TheTutorialLevelIsHitByTheHintedShotWithTheBarAtItsMarkedAngle)
{
    withProgressStore(false);
    game->startLevel();
    ASSERT_NE(game->mTarget, nullptr);
    EXPECT_NEAR(imageOf(game->mTarget).x, 800, 1e-3) << "the first frame placed the target's picture";
    EXPECT_NEAR(imageOf(game->mTarget).y, 300, 1e-3);
    const std::vector<b2Body*> walls = bodiesOf(*game, PhysxTrickShot::OBJECT_ID_BLOCKER);
    ASSERT_EQ(walls.size(), 4u) << "three walls of the cup and the blocker";
    const b2AABB blocker = boxOf(walls[0]);
    EXPECT_NEAR(blocker.lowerBound.x, 460, 1e-3);
    EXPECT_NEAR(blocker.upperBound.x, 820, 1e-3);
    EXPECT_NEAR(blocker.lowerBound.y, 470, 1e-3);
    EXPECT_NEAR(blocker.upperBound.y, 490, 1e-3);
    EXPECT_NEAR(boxOf(walls[3]).lowerBound.y, 281, 1e-3) << "the left wall starts 8 pixels below the target's top";
    ASSERT_EQ(bars().mNumActiveBars, 1);
    TrickShotBar& bar = bars().slot(1);
    EXPECT_NEAR(barDegrees(1), -45, 1e-4);
    EXPECT_NEAR(bar.front()->rotation(), -45, 1e-4);
    EXPECT_EQ(bar.back()->rotation(), 55);
    EXPECT_EQ(bar.back()->x(), 100);
    EXPECT_EQ(bar.back()->y(), 600);
    EXPECT_EQ(game->getChildIndex(bar.back()) + 1, game->getChildIndex(bar.front()));
    EXPECT_EQ(game->world().bodyCount(), 3 + 1 + 3 + 1 + 1);
    EXPECT_FALSE(game->isRunning()) << "the physics starts with the first right answer";

    game->rewardRightAnswer();
    EXPECT_TRUE(host.hint->visible());
    EXPECT_EQ(host.hint->x(), 180) << "the hint points at the bar";
    EXPECT_EQ(host.hint->y(), 370);
    EXPECT_TRUE(bar.isListening());

    runtime.pointerDown(sling().restingPlace().x, sling().restingPlace().y);
    EXPECT_EQ(host.hint->x(), 840) << "above the target while the bird is held";
    EXPECT_EQ(host.hint->y(), 100);
    runtime.pointerMove(HINT_AIM_X, HINT_AIM_Y);
    runtime.pointerUp(HINT_AIM_X, HINT_AIM_Y);
    ASSERT_TRUE(untilShotEnds());
    EXPECT_EQ(game->mNumberOfMissesSinceLevelCreated, 1) << "the bar as it came sends the bird astray";
    EXPECT_EQ(host.hint->x(), 180);

    turnBar(1, 97); // let go at 52 degrees
    EXPECT_FLOAT_EQ(bar.mBody->GetAngle(), static_cast<float>(55 / PhysxTrickShot::mRadToDeg)) << "snapped";
    EXPECT_TRUE(bars().mHintAngleSet);
    const Point rest = sling().restingPlace();
    EXPECT_DOUBLE_EQ(host.hint->x(), rest.x + 25) << "the hint moved to the bird";
    EXPECT_DOUBLE_EQ(host.hint->y(), rest.y - 190);
    EXPECT_EQ(bar.back()->rotation(), 55) << "the mark stays through the tutorial";

    drag(HINT_AIM_X, HINT_AIM_Y);
    ASSERT_TRUE(runUntil([&] { return !effects().empty(); })) << "the bird never reached the target";
    EXPECT_EQ(host.answered, 0) << "the question is answered when the explosion ends";
    ASSERT_TRUE(untilShotEnds(1000));
    EXPECT_EQ(host.answered, 1);
    EXPECT_TRUE(app->mGameEngine->mFirstTrickShotCompleted);
    EXPECT_FALSE(host.hint->visible());
    EXPECT_EQ(game->world().bodyCount(), 3) << "only the borders are left";
    EXPECT_EQ(bar.front()->parent(), nullptr);
    EXPECT_EQ(bar.back()->parent(), nullptr);
    EXPECT_FALSE(bar.isListening());
    EXPECT_FALSE(game->isRunning());
    EXPECT_EQ(host.tasksShown, 1);

    // A new play skips the tutorial: a level of difficulty 1.
    game->stop();
    game->startLevel();
    EXPECT_GE(bars().mNumActiveBars, 2);
    EXPECT_LE(bars().mNumActiveBars, 5);
}

// A bird leaving by an edge fades over 20 frames and then misses; the third
// miss switches the bars off and pauses the game, and the next right answer
// resumes the same level with its bars where the child left them.
TEST_F(TrickShotTest, ThreeMissesPauseTheLevelAndTheNextRightAnswerResumesIt)
{
    withProgressStore(true);
    game->startLevel();
    game->rewardRightAnswer();
    const int used = bars().mNumActiveBars;
    for (int k = 1; k <= TrickShotBars::NUMBER_OF_SLOTS; ++k)
        EXPECT_EQ(bars().slot(k).isListening(), k <= used) << "slot " << k;

    shootOffScreen();
    ASSERT_TRUE(runUntil([&] { return game->mFadeOutCurrentBird; }, 3000));
    const auto fadingImage = PhysicsWorld::userData(game->mBird)->image;
    frames(10);
    EXPECT_NEAR(fadingImage->alpha(), 0.5, 1e-9);
    frames(10);
    EXPECT_EQ(fadingImage->parent(), nullptr);
    EXPECT_EQ(game->mNumberOfMissesSinceLevelCreated, 1);
    EXPECT_TRUE(sling().isWaiting());

    shootOffScreen();
    ASSERT_TRUE(untilShotEnds(5000));
    shootOffScreen();
    ASSERT_TRUE(untilShotEnds(5000));
    EXPECT_EQ(game->mNumberOfMissesSinceLevelCreated, 3);
    EXPECT_EQ(host.tasksShown, 1);
    runtime.stepFrame();
    EXPECT_FALSE(game->isRunning()) << "paused by the frame after the third miss";
    EXPECT_FALSE(bars().slot(1).isListening());
    const double before = barDegrees(1);
    const Point onBar = aroundBar(1, before);
    runtime.pointerDown(onBar.x, onBar.y);
    runtime.pointerMove(onBar.x, onBar.y + 40);
    runtime.pointerUp(onBar.x, onBar.y + 40);
    EXPECT_EQ(barDegrees(1), before) << "no turning while no shot is left";

    b2Body* target = game->mTarget;
    game->rewardRightAnswer();
    EXPECT_EQ(game->mTarget, target) << "the same level";
    EXPECT_EQ(game->mNumberOfMissesSinceLevelCreated, 3);
    EXPECT_TRUE(game->isRunning());
    EXPECT_TRUE(bars().slot(1).isListening());
    turnBar(1, 30);
    EXPECT_NEAR(barDegrees(1), before + 30, 1e-3);
}

// Restitution is ignored below 1 m/s, so a bird can come to rest on the
// blocker, on a flat bar or in a V of two bars; and on a flat surface at
// full restitution it bounces for ever. Either way the shot ends as a miss:
// after 1 s at rest, or when its flight passes the bound.
TEST_F(TrickShotTest, ARestingOrEndlesslyBouncingBirdCountsAsAMissWithinTheBound)
{
    struct Case {
        const char* name;
        std::function<void(PhysxTrickShot&)> addBars;
        double x, y; // where the bird starts, at rest
        int atLeastFrames;
        int atMostFrames;
    };
    const int rest = ShotLevelGame::REST_FRAMES + ShotLevelGame::FADE_FRAMES;
    const int bound = ShotLevelGame::MAX_FLIGHT_FRAMES + ShotLevelGame::FADE_FRAMES + 2;
    const Case cases[] = {
        {"on the blocker", [](PhysxTrickShot&) {}, 640, 460.5, rest, rest + 5},
        {"on a flat bar", [](PhysxTrickShot& g) { g.addBar(300, 300, 180, 0); }, 300, 270.5, rest, rest + 5},
        {"in a V",
         [](PhysxTrickShot& g) {
             g.addBar(335, 262.5, 30, 0);
             g.addBar(465, 262.5, 150, 0);
         },
         400, 266, rest, rest + 60},
        {"bouncing on the blocker", [](PhysxTrickShot&) {}, 640, 250, bound - 30, bound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build(nullptr);
        game->startLevel(); // the tutorial level: its blocker lies from 460 to 820
        c.addBars(*game);
        game->rewardRightAnswer();
        shootOffScreen();
        game->mBird->SetTransform(b2Vec2(static_cast<float>(c.x / 30), static_cast<float>(c.y / 30)), 0);
        game->mBird->SetLinearVelocity(b2Vec2(0, 0));
        int frame = 0;
        while (game->mBird && frame < bound + 100) {
            runtime.stepFrame();
            ++frame;
        }
        EXPECT_GE(frame, c.atLeastFrames);
        EXPECT_LE(frame, c.atMostFrames);
        EXPECT_EQ(game->mNumberOfMissesSinceLevelCreated, 1);
        EXPECT_TRUE(sling().isWaiting()) << "the next shot";
    }
}

// A turned bar is moved with SetTransform, which wakes nothing: a bird that
// fell asleep on it must roll off once the child tilts it.
TEST_F(TrickShotTest, TurningABarWakesTheBirdLyingOnIt)
{
    game->startLevel();
    game->addBar(300, 300, 180, 0);
    game->rewardRightAnswer();
    shootOffScreen();
    game->mBird->SetTransform(b2Vec2(300 / 30.0f, 270.5f / 30), 0);
    game->mBird->SetLinearVelocity(b2Vec2(0, 0));
    ASSERT_TRUE(runUntil([&] { return !game->mBird->IsAwake(); }, 1000)) << "the bird never fell asleep";
    ASSERT_FALSE(game->mFadeOutCurrentBird) << "asleep before the rest bound";

    turnBar(2, 25);
    EXPECT_TRUE(game->mBird->IsAwake());
    const b2Vec2 before = game->mBird->GetPosition();
    frames(40);
    ASSERT_NE(game->mBird, nullptr);
    EXPECT_GT((game->mBird->GetPosition() - before).Length() * 30, 5) << "the bird slides down the tilted bar";
}

// Outside the tutorial the back pictures lie under their bars until the
// first launch on a level and then show where the bars stood at each launch.
TEST_F(TrickShotTest, BackPicturesShowWhereTheBarsStoodAtTheLastShot)
{
    withProgressStore(true);
    game->startLevel();
    game->rewardRightAnswer();
    for (int k = 1; k <= bars().mNumActiveBars; ++k)
        EXPECT_NEAR(bars().slot(k).back()->rotation(), bars().slot(k).front()->rotation(), 1e-4) << "bar " << k;
    const double first = barDegrees(1);
    turnBar(1, 40);
    frames(1);
    EXPECT_NEAR(bars().slot(1).back()->rotation(), first, 1e-4) << "not before the launch";
    EXPECT_FALSE(bars().mHintAngleSet) << "no tutorial snapping";
    shootOffScreen();
    EXPECT_NEAR(bars().slot(1).back()->rotation(), first + 40, 1e-3);
}

// The recreate-level button replaces the level only while a bird waits; the
// new level's bars take the finger, and its misses count from 0.
TEST_F(TrickShotTest, ARecreatedLevelHasTurnableBarsAndNoMisses)
{
    withProgressStore(true);
    host.tasks = 21;
    game->startLevel();
    game->rewardRightAnswer();
    shootOffScreen();
    const b2Vec2 target = game->mTarget->GetPosition();
    game->recreateLevel();
    EXPECT_EQ(game->mTarget->GetPosition().x, target.x) << "refused while the bird flies";
    ASSERT_TRUE(untilShotEnds(5000));
    game->mNumberOfMissesSinceLevelCreated = 6;

    game->recreateLevel();
    EXPECT_NE(game->mTarget->GetPosition().x, target.x);
    EXPECT_EQ(game->mNumberOfMissesSinceLevelCreated, 0);
    EXPECT_TRUE(game->mEnableLevelRecreation);
    EXPECT_GE(bars().mNumActiveBars, 2);
    EXPECT_LE(bars().mNumActiveBars, 6) << "difficulty 2 at the start of a level of 21 questions";
    for (int k = 1; k <= TrickShotBars::NUMBER_OF_SLOTS; ++k)
        EXPECT_EQ(bars().slot(k).isListening(), k <= bars().mNumActiveBars) << "slot " << k;
    EXPECT_TRUE(sling().isWaiting());
}

// A stop in the middle of a turn leaves no stage listener, no listening bar
// and no bar picture; a leave does the same.
TEST_F(TrickShotTest, StopAndLeaveEndATurnAndClearTheBars)
{
    for (bool leave : {false, true}) {
        SCOPED_TRACE(leave ? "leave" : "stop");
        build(nullptr);
        game->startLevel();
        game->rewardRightAnswer();
        const Point onBar = aroundBar(1, barDegrees(1));
        runtime.pointerDown(onBar.x, onBar.y);
        ASSERT_NE(bars().mSelectedBody, nullptr);
        ASSERT_TRUE(runtime.stage().hasEventListener(MouseEvent::MOUSE_MOVE));
        if (leave)
            game->leave();
        else
            game->stop();
        EXPECT_FALSE(runtime.stage().hasEventListener(MouseEvent::MOUSE_MOVE));
        EXPECT_FALSE(runtime.stage().hasEventListener(MouseEvent::MOUSE_UP));
        EXPECT_EQ(bars().mSelectedBody, nullptr);
        EXPECT_EQ(bars().mNumActiveBars, 0);
        EXPECT_FALSE(bars().slot(1).isListening());
        EXPECT_EQ(bars().slot(1).front()->parent(), nullptr);
        EXPECT_EQ(bars().slot(1).back()->parent(), nullptr);
        EXPECT_EQ(game->world().bodyCount(), 3);
        EXPECT_EQ(runtime.enterFrameListenerCount(), 0u);
        runtime.pointerMove(onBar.x + 30, onBar.y + 30);
        runtime.pointerUp(onBar.x + 30, onBar.y + 30);
    }
}

TEST(TrickShotPlayModeTest, TheFactoryMakesTheTrickShotGame)
{
    HeadlessRuntime runtime;
    FakePlayModeHost host;
    auto mode = makePhysicsPlayMode(PlayModeKind::TrickShot, nullptr, host);
    ASSERT_NE(mode, nullptr);
    const auto game = std::dynamic_pointer_cast<PhysxTrickShot>(mode->view());
    ASSERT_NE(game, nullptr);
    host.layer->addChild(mode->view());
    mode->setupSling();
    EXPECT_EQ(host.layer->numChildren(), 2) << "the view, then the waiting bird";
    EXPECT_DOUBLE_EQ(game->mTimeStep, 1.0 / 90);
    EXPECT_FLOAT_EQ(game->world().world().GetGravity().y, 9.81f);
}
