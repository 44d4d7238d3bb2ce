/*
 * Checks the physics world wrapper on the headless runtime. A body made through it carries a
 * record whose picture follows the body after a step and leaves its parent when the body is
 * destroyed. Destroying a body from inside a step is refused, so the body count stays the same.
 * The play-mode factory builds three kinds of game, each placing its view and then its waiting
 * bird, and returns null for the trick shot.
 */
#include "minigames/FakePlayModeHost.h"
#include "minigames/PhysicsPlayModes.h"
#include "minigames/PhysicsWorld.h"
#include "platform/HeadlessRuntime.h"
#include "platform/Sprite.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds a dynamic circle of radius 0.5 m and density 1 at (x, y) metres, with record ID 7 and the
// given picture, which may be null.
b2Body* dynamicBall(PhysicsWorld& world, double x, double y, std::shared_ptr<DisplayObject> image)
{
    BodyUserData record;
    record.objectID = 7;
    record.image = std::move(image);
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(static_cast<float>(x), static_cast<float>(y));
    b2Body* body = world.createBody(def, std::move(record));
    b2CircleShape circle;
    circle.m_radius = 0.5f;
    body->CreateFixture(&circle, 1);
    return body;
}

// Tries to destroy the other body of every contact from inside the step.
struct DestroyingListener : b2ContactListener {
    PhysicsWorld* world = nullptr;
    int refused = 0;
    void BeginContact(b2Contact* contact) override
    {
        // Asks the world to destroy body A while the step is running; each false return is
        // counted, so the test can see the world turned the request down.
        if (!world->destroyBody(contact->GetFixtureA()->GetBody()))
            ++refused;
    }
};

} // namespace

TEST(PhysicsWorldTest, PicturesFollowTheirBodiesAndLeaveWithThem)
{
    HeadlessRuntime runtime;
    auto view = std::make_shared<Sprite>();
    PhysicsWorld world(b2Vec2(0, 9.81f));
    auto image = std::make_shared<Sprite>();
    view->addChild(image);
    b2Body* ball = dynamicBall(world, 2, 3, image);
    ball->SetAngularVelocity(1);
    ASSERT_EQ(PhysicsWorld::userData(ball)->image, image);

    world.step(1.0 / 60);
    world.followImages();
    // Pictures sit at 30 pixels per metre: the ball starts at 3 m, which is 90 pixels, so one step
    // under downward gravity leaves it below 90.
    EXPECT_NEAR(image->x(), ball->GetPosition().x * 30, 1e-4);
    EXPECT_NEAR(image->y(), ball->GetPosition().y * 30, 1e-4);
    EXPECT_GT(image->y(), 90) << "gravity pulls down the screen";
    // Box2D angles are radians and picture rotation is degrees, so the angle is scaled by 180/π.
    EXPECT_NEAR(image->rotation(), ball->GetAngle() * 57.29577951308232, 1e-4);

    EXPECT_TRUE(world.destroyBody(ball));
    EXPECT_EQ(image->parent(), nullptr);
    EXPECT_EQ(world.bodyCount(), 0);
    // A null body is reported as not destroyed rather than failing.
    EXPECT_FALSE(world.destroyBody(nullptr));
}

TEST(PhysicsWorldTest, NoBodyIsDestroyedInsideTheStep)
{
    HeadlessRuntime runtime;
    PhysicsWorld world(b2Vec2(0, 0));
    DestroyingListener listener;
    listener.world = &world;
    world.world().SetContactListener(&listener);
    dynamicBall(world, 0, 0, nullptr);
    // With a radius of 0.5 m each, centres 0.8 m apart overlap by 0.2 m.
    dynamicBall(world, 0.8, 0, nullptr); // overlapping: a contact in the first step
    world.step(1.0 / 60);
    EXPECT_GE(listener.refused, 1);
    EXPECT_EQ(world.bodyCount(), 2);
    // The listener is declared after the world, so it is destroyed first; unsetting it keeps the
    // world from holding a pointer to it.
    world.world().SetContactListener(nullptr);
    // Both records are freed with the world (the sanitizer build checks it).
}

TEST(PhysicsPlayModesTest, TheFactoryMakesTheBuiltGamesAndNothingElseYet)
{
    HeadlessRuntime runtime;
    FakePlayModeHost host;
    for (PlayModeKind kind : {PlayModeKind::Fendrix, PlayModeKind::MathAttack, PlayModeKind::AirShot}) {
        auto mode = makePhysicsPlayMode(kind, nullptr, host);
        ASSERT_NE(mode, nullptr);
        ASSERT_NE(mode->view(), nullptr);
        // The layer is emptied each round so that the count of two holds for every kind, not a
        // running total.
        host.layer->removeChildren();
        host.layer->addChild(mode->view());
        mode->setupSling();
        EXPECT_EQ(host.layer->numChildren(), 2) << "the view, then the waiting bird";
    }
    // Kinds not yet built give null rather than a half-made game.
    for (PlayModeKind kind : {PlayModeKind::TrickShot})
        EXPECT_EQ(makePhysicsPlayMode(kind, nullptr, host), nullptr);
}
