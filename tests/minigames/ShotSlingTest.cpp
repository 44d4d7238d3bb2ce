#include "media/BitmapSprite.h"
#include "minigames/ExplosionEffect.h"
#include "minigames/FakePlayModeHost.h"
#include "minigames/PhysicsWorld.h"
#include "minigames/ShotLevelGame.h"
#include "minigames/ShotSling.h"
#include "platform/HeadlessRuntime.h"
#include "platform/Stage.h"
#include "shell/GameEngine.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A game of the trick-shot kind as far as the sling sees it: gravity, 1/90 s
// a frame, three borders, levels without bodies of their own. It counts the
// sling's calls into the game's controls.
class TrickShotLikeGame : public ShotLevelGame {
public:
    static inline const Setup SETUP{
        .gravityY = 9.81,
        .timeStep = 1.0 / 90,
        .lastBorderID = 3,
        .tutorialDone = &GameEngine::mFirstTrickShotCompleted,
        .tutorialCompleted = &GameEngine::firstTrickShotCompleted,
        .sling = ShotSling::SLING_TRICK_SHOT,
    };

    explicit TrickShotLikeGame(IPlayModeHost& host) : ShotLevelGame(SETUP, nullptr, host) {}

    void onShotsGiven() override { ++shotsGiven; }
    void onBirdReleased() override { ++released; }
    void onLastShotMissed(bool) override { ++lastMissed; }

    // A static box of `kind` with its centre at (x, y) pixels.
    b2Body* addBox(double x, double y, int kind, bool sensor)
    {
        BodyUserData record;
        record.objectID = kind;
        record.image = std::make_shared<Sprite>();
        record.image->setX(x);
        record.image->setY(y);
        b2BodyDef def;
        def.position.Set(static_cast<float>(x / 30), static_cast<float>(y / 30));
        b2Body* body = world().createBody(def, record);
        b2PolygonShape box;
        box.SetAsBox(2, 0.5f);
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.isSensor = sensor;
        fixture.restitution = 1;
        fixture.friction = 0;
        body->CreateFixture(&fixture);
        return body;
    }

    int shotsGiven = 0;
    int released = 0;
    int lastMissed = 0;

protected:
    void buildFirstLevel(bool) override {}
    bool buildLevel(int, int) override { return true; }
};

class ShotSlingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        runtime.stage().addChild(host.layer);
        build();
    }
    // A new game with a set of shots given.
    void build()
    {
        if (game) {
            game->leave();
            host.layer->removeChildren();
        }
        game = std::make_shared<TrickShotLikeGame>(host);
        host.layer->addChild(game);
        game->setupSling();
        game->startLevel();
        game->rewardRightAnswer();
    }
    void TearDown() override
    {
        game->leave();
        runtime.stage().removeChild(host.layer);
    }

    HeadlessRuntime runtime;
    FakePlayModeHost host;
    std::shared_ptr<TrickShotLikeGame> game;
};

} // namespace

// The trick-shot bird waits down and to the right of its centre; its dots
// stand for 20, 25, ... 60 steps of the sling's own 1/60 s under gravity
// (not of the world's 1/90 s, which would show a third less of the flight),
// from where the bird starts, and the bird flies through them.
TEST_F(ShotSlingTest, TheTrickShotDotsStepWithTheSlingsOwnStepUnderGravity)
{
    ShotSling& sling = game->sling();
    EXPECT_NEAR(sling.restingPlace().x, 672.05, 0.01);
    EXPECT_NEAR(sling.restingPlace().y, 663.94, 0.01);
    EXPECT_EQ(game->shotsGiven, 1);

    runtime.pointerDown(sling.restingPlace().x, sling.restingPlace().y);
    runtime.pointerMove(600, 760); // 126.5 pixels of pull, down and left
    const double vx = (600 - 640) * -0.19;
    const double vy = (760 - 640) * -0.19;
    const double dt = 1.0 / 60;
    for (int k = 0; k < sling.dots().count(); ++k) {
        const int n = 20 + 5 * k;
        EXPECT_NEAR(sling.dots().pointOf(k).x, 600 + vx * dt * n * 30, 1e-9) << "dot " << k;
        EXPECT_NEAR(sling.dots().pointOf(k).y, 760 + (vy * dt * n + 9.81 * dt * dt * n * (n + 1) / 2) * 30, 1e-4)
            << "dot " << k;
    }
    runtime.pointerUp(600, 760);
    EXPECT_EQ(game->released, 1);
    ASSERT_NE(game->mBird, nullptr);
    const b2Fixture* fixture = game->mBird->GetFixtureList();
    EXPECT_FLOAT_EQ(fixture->GetDensity(), 1);
    EXPECT_FLOAT_EQ(fixture->GetFriction(), 0);
    EXPECT_FLOAT_EQ(fixture->GetRestitution(), 1);
    EXPECT_EQ(PhysicsWorld::userData(game->mBird)->objectID, 4);

    // Three frames of the world's 1/90 s take as long as two of the dots'
    // steps: the bird passes dot k after 1.5 n frames (within a pixel: the
    // finer steps fall a little less far).
    int stepped = 0;
    for (int k : {0, 2, 4}) {
        for (; stepped < sling.dots().stepsOf(k) * 3 / 2; ++stepped)
            runtime.stepFrame();
        const auto& image = PhysicsWorld::userData(game->mBird)->image;
        EXPECT_NEAR(image->x(), sling.dots().pointOf(k).x, 0.05) << "dot " << k;
        EXPECT_NEAR(image->y(), sling.dots().pointOf(k).y, 1) << "dot " << k;
    }
}

// The trick-shot kinds: the side and bottom borders fade the bird, the target
// removes bird and target and explodes, the blocker and the bars only bounce.
TEST_F(ShotSlingTest, TheTrickShotBirdReactsToEachKindOfBody)
{
    struct Case {
        int kind;
        bool sensor;
        bool fades;
        bool removed;
        bool bounces;
    };
    const Case cases[] = {
        {1, true, true, false, false},  {3, true, true, false, false},  {5, true, false, true, false},
        {6, false, false, false, true}, {7, false, false, false, true}, {9, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        build();
        b2Body* other = game->addBox(640, 300, c.kind, c.sensor);
        if (c.kind == 5)
            game->mTarget = other;
        game->sling().createBird(640 / 30.0, 200 / 30.0, b2Vec2(0, 8));
        for (int i = 0; i < 30 && !game->mRemoveBird && !game->mFadeOutCurrentBird; ++i)
            game->world().step(1.0 / 90);
        EXPECT_EQ(game->mFadeOutCurrentBird, c.fades);
        EXPECT_EQ(game->mRemoveBird, c.removed);
        EXPECT_EQ(game->mRemoveTarget, c.removed);
        EXPECT_EQ(game->mBird->GetLinearVelocity().y < 0, c.bounces);
        int effects = 0;
        for (const auto& child : game->children())
            effects += std::dynamic_pointer_cast<ExplosionEffect>(child) != nullptr;
        EXPECT_EQ(effects, c.removed ? 1 : 0) << "an explosion only for the target";
    }
}
