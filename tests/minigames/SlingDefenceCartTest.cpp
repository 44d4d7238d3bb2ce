/*
 * Checks the carts, armour plates, flying target and floor of the sling-defence game that the
 * fixture builds. Body positions are read in pixels, either in the cart body's own frame or in
 * world coordinates scaled by S. The world is stepped directly at 1/60 s, without frame handlers,
 * to let bodies settle, roll or fly. The flying target's launch type is stepped through its three
 * paths by launching and parking it in turn.
 */
#include "minigames/AI.h"
#include "minigames/FlyingTarget.h"
#include "minigames/PhysxCart.h"
#include "minigames/PhysxFloor.h"
#include "minigames/SettableRandom.h"
#include "minigames/SlingDefenceFixture.h"
#include "tasks/RandomSource.h"

#include <cmath>
#include <vector>

namespace {

constexpr double S = 30; // design pixels per metre

class SlingDefenceCartTest : public SlingDefenceFixture {
protected:
    // Steps only the physics world; the default 240 steps are 4 seconds of world time.
    void settle(int steps = 240)
    {
        for (int i = 0; i < steps; ++i)
            game->world().step(1.0 / 60);
    }
    std::vector<b2Body*> bodiesOf(PhysxCart& cart)
    {
        // The order is fixed so that index i names the same body in two calls; the plate comes
        // last and only when the cart has one.
        std::vector<b2Body*> bodies = {cart.cartBody(), cart.rightWheel(), cart.leftWheel(), cart.target()};
        if (cart.defence())
            bodies.push_back(cart.defence());
        return bodies;
    }
    // Where a body sits on its cart, in pixels of the cart's own frame.
    static b2Vec2 onCart(PhysxCart& cart, b2Body* body)
    {
        // Because the point is taken in the cart body's frame, it stays put when the whole cart
        // moves or turns and changes only if a body slips off its place.
        const b2Vec2 local = cart.cartBody()->GetLocalPoint(body->GetPosition());
        return b2Vec2(static_cast<float>(local.x * S), static_cast<float>(local.y * S));
    }
};

} // namespace

TEST_F(SlingDefenceCartTest, ACartIsBuiltInPlaceWithItsTargetWeldedOnTop)
{
    PhysxCart& cart = game->cart(2);
    EXPECT_NEAR(cart.getXPosition(), 550, 1e-3);
    EXPECT_NEAR(cart.getYPosition(), 773, 1e-3);
    const struct {
        b2Body* body;
        double x, y;
        int kind;
    } attached[] = {
        {cart.rightWheel(), 40, 6, Physx::OBJECT_ID_WHEEL},
        {cart.leftWheel(), -40, 6, Physx::OBJECT_ID_WHEEL},
        {cart.target(), 15, -34, Physx::OBJECT_ID_TARGET_2},
    };
    // Each wheel and the target is checked against its seat on the cart and against its record's
    // kind.
    for (const auto& body : attached) {
        // Made where the joints want them, not at the world's origin.
        EXPECT_NEAR(onCart(cart, body.body).x, body.x, 1e-3);
        EXPECT_NEAR(onCart(cart, body.body).y, body.y, 1e-3);
        EXPECT_EQ(PhysicsWorld::userData(body.body)->objectID, body.kind);
    }
    EXPECT_EQ(PhysicsWorld::userData(cart.cartBody())->objectID, Physx::OBJECT_ID_CART2);

    settle();
    // Wheels on the floor's top at 780: the body's centre 16 above it.
    EXPECT_NEAR(cart.getYPosition(), 780 - 10 - 6, 1.0);
    // Both wheels rest on the flat floor, so the cart settles level.
    EXPECT_NEAR(cart.getAngle(), 0, 1e-3);
    EXPECT_NEAR(onCart(cart, cart.target()).x, 15, 0.5) << "the weld holds the target in place";
    EXPECT_NEAR(onCart(cart, cart.target()).y, -34, 0.5);
}

TEST_F(SlingDefenceCartTest, MovingACartMovesAllItsBodiesTogetherAndWakesThem)
{
    PhysxCart& cart = game->cart(1);
    // A plate is set so that bodiesOf also returns the defence body and moving the cart is checked
    // with it on board.
    cart.setDefence(4);
    // Ten seconds of steps let every body fall asleep, which the asserts below need before the
    // move can show that it wakes them.
    settle(600);
    std::vector<b2Vec2> seats;
    for (b2Body* body : bodiesOf(cart)) {
        ASSERT_FALSE(body->IsAwake()) << "a cart at rest sleeps";
        seats.push_back(onCart(cart, body));
    }
    const double restingY = cart.getYPosition();

    // One call shifts every body of the cart together and wakes them; the seats must match within
    // a hundredth of a pixel at once, with no stepping.
    cart.setXPosition(1000);
    EXPECT_NEAR(cart.getXPosition(), 1000, 1e-3);
    const std::vector<b2Body*> bodies = bodiesOf(cart);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        EXPECT_TRUE(bodies[i]->IsAwake()) << "body " << i;
        EXPECT_NEAR(onCart(cart, bodies[i]).x, seats[i].x, 1e-2) << "body " << i << " came along at once";
        EXPECT_NEAR(onCart(cart, bodies[i]).y, seats[i].y, 1e-2) << "body " << i;
    }

    // Driven from there it rolls level and at full speed.
    cart.setMotorSpeed(-3);
    // Two seconds of driving at the motor speed.
    settle(120);
    EXPECT_NEAR(cart.getAngle(), 0, 0.02) << "not tilted";
    EXPECT_NEAR(cart.getYPosition(), restingY, 1.0);
    // The negative motor speed rolls the cart left, so the x velocity is negated and turned into
    // pixels: 3 rad/s on a 10-pixel wheel gives 30 pixels a second.
    const double speed = -cart.cartBody()->GetLinearVelocity().x * S;
    EXPECT_NEAR(speed, 3 * 10, 3) << "wheel radius 10 pixels at 3 rad/s";

    // Turned and lifted, the whole cart goes with it.
    cart.setYPosition(500);
    // After lifting and turning by 0.5 rad, the seats are compared with a looser half-pixel
    // tolerance.
    cart.setAngle(0.5);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        EXPECT_NEAR(onCart(cart, bodies[i]).x, seats[i].x, 0.5) << "body " << i;
        EXPECT_NEAR(onCart(cart, bodies[i]).y, seats[i].y, 0.5) << "body " << i;
    }
}

TEST_F(SlingDefenceCartTest, ArmourPlatesGrowTenPixelsALevelAndAreReplacedWhole)
{
    PhysxCart& cart = game->cart(3);
    // Counts before any plate; each step compares against these, so a plate left behind would show
    // as an extra body or picture.
    const int bodies = game->world().bodyCount();
    const int pictures = game->numChildren();
    struct Step {
        void (*change)(PhysxCart&);
        int level;
    };
    const Step steps[] = {
        {[](PhysxCart& c) { c.removeDefence(); }, 0}, // nothing to remove
        {[](PhysxCart& c) { c.setDefence(5); }, 5},
        {[](PhysxCart& c) { c.setDefence(3); }, 3}, // a shorter plate in place of the taller
        {[](PhysxCart& c) { c.increaseDefence(); }, 4},
        {[](PhysxCart& c) { c.setDefence(0); }, 0},
        {[](PhysxCart& c) { c.setDefence(10); }, 10},
        {[](PhysxCart& c) { c.increaseDefence(); }, 10}, // the highest stays
        {[](PhysxCart& c) { c.setDefence(14); }, 10},    // clamped, logged
        {[](PhysxCart& c) { c.setDefence(-2); }, 0},
    };
    for (const Step& step : steps) {
        step.change(cart);
        SCOPED_TRACE(step.level);
        EXPECT_EQ(cart.defenceLevel(), step.level);
        EXPECT_EQ(cart.hasDefence(), step.level > 0);
        // At most one plate exists at a time: any level above 0 adds exactly one body and one
        // picture.
        EXPECT_EQ(game->world().bodyCount(), bodies + (step.level > 0));
        EXPECT_EQ(game->numChildren(), pictures + (step.level > 0)) << "the old plate's picture went";
        if (step.level == 0)
            continue;
        b2Body* plate = cart.defence();
        EXPECT_EQ(PhysicsWorld::userData(plate)->objectID, Physx::OBJECT_ID_DEFENCE);
        const b2AABB box = plate->GetFixtureList()->GetAABB(0);
        // The plate is 10 pixels tall a level; its bounding box includes Box2D's skin, hence the
        // one-pixel tolerance.
        EXPECT_NEAR((box.upperBound.y - box.lowerBound.y) * S, 10 * step.level, 1) << "with Box2D's skin";
        EXPECT_NEAR(onCart(cart, plate).x, -45, 1e-3) << "ahead of the cart, made in place";
        // The bottom edge stays 7 pixels above the cart's centre whatever the level: at level 4
        // the centre is at -27 and half of the 40-pixel height reaches -7.
        EXPECT_NEAR(onCart(cart, plate).y, -5 * step.level - 7, 1e-3);
    }
}

TEST_F(SlingDefenceCartTest, FlyingTargetWaitsParkedAndGoesOutOnceUntilParkedAgain)
{
    auto draws = std::make_shared<SettableRandom>();
    // The fixture's random source is swapped before build so that the rebuilt game draws the
    // settable value.
    random = draws;
    // A draw of 0.7 (above 0.5) gives path 1, parked at 440 pixels; 0.3 gives path 2, parked at
    // 70.
    for (double draw : {0.7, 0.3}) {
        draws->value = draw;
        build(nullptr);
        FlyingTarget& target = game->flyingTarget();
        EXPECT_EQ(PhysicsWorld::userData(target.body())->objectID, Physx::OBJECT_ID_FLYING_TARGET);
        EXPECT_TRUE(target.body()->GetFixtureList()->IsSensor());
        target.initialize();
        EXPECT_EQ(target.launchType(), draw > 0.5 ? 1 : 2);
        EXPECT_FALSE(target.isLaunched());
        // A parked target is disabled, so it neither moves nor collides.
        EXPECT_FALSE(target.body()->IsEnabled());
        EXPECT_NEAR(target.body()->GetPosition().x * S, 1615, 1e-3);
        EXPECT_NEAR(target.body()->GetPosition().y * S, draw > 0.5 ? 440 : 70, 1e-3);
    }

    // The game from the last build, with draw 0.3, is the one in play.
    FlyingTarget& target = game->flyingTarget(); // on path 2
    // Launching advances the path number, so from path 2 the type reads 3; parking then waits at
    // path 3's start, 540 pixels.
    target.launch();
    target.launch();
    EXPECT_EQ(target.launchType(), 3) << "the second launch did nothing";
    EXPECT_TRUE(target.body()->IsEnabled());
    EXPECT_NEAR(target.body()->GetLinearVelocity().x, -2, 1e-6);
    // A small gravity scale makes the target sink slowly as it crosses leftward at 2 m/s.
    EXPECT_NEAR(target.body()->GetGravityScale(), 0.0078, 1e-6);
    target.park();
    EXPECT_NEAR(target.body()->GetPosition().y * S, 540, 1e-3) << "waits at the next path's start";
    target.launch();
    target.park();
    EXPECT_EQ(target.launchType(), 1) << "after path 3 comes path 1";
    EXPECT_NEAR(target.body()->GetPosition().y * S, 440, 1e-3);
}

// Each path carries the target onto the child's base in about 24 seconds,
// passing through nothing on its way (it is a sensor).
TEST_F(SlingDefenceCartTest, EveryFlightPathEndsOnTheBaseAfterAboutTwentyFourSeconds)
{
    FlyingTarget& target = game->flyingTarget();
    for (int path : {1, 2, 3}) {
        SCOPED_TRACE(path);
        // Both flags are cleared so that the previous path's result cannot end this path's loop at
        // once.
        game->ai().mFlyingTargetHitTheBase = game->ai().mFlyingTargetHit = false;
        target.park();
        // Launching and parking cycle the path number until the wanted path is the next to fly.
        while (target.launchType() != path) {
            target.launch();
            target.park();
        }
        target.launch();
        int steps = 0;
        // The loop is capped at 40 seconds, 2400 steps, so a path that never arrives fails instead
        // of hanging.
        while (!game->ai().mFlyingTargetHitTheBase && !game->ai().mFlyingTargetHit && steps < 40 * 60) {
            game->world().step(1.0 / 60);
            ++steps;
        }
        EXPECT_TRUE(game->ai().mFlyingTargetHitTheBase);
        EXPECT_FALSE(game->ai().mFlyingTargetHit) << "never touched the floor first";
        EXPECT_NEAR(steps / 60.0, 24, 2.5);
    }
}

TEST_F(SlingDefenceCartTest, FloorStopsCartsAtSevenHundredEightyAndTheBaseIsASensor)
{
    // Box2D adds a skin of 0.3 pixels round every box.
    const b2AABB floor = game->floor().floor()->GetFixtureList()->GetAABB(0);
    // In y-down coordinates the lower bound is the floor's top at 780, and the box is 80 pixels
    // deep.
    EXPECT_NEAR(floor.lowerBound.y * S, 780, 0.5);
    EXPECT_NEAR(floor.upperBound.y * S, 860, 0.5);
    const b2Fixture* base = game->floor().base()->GetFixtureList();
    EXPECT_TRUE(base->IsSensor());
    EXPECT_NEAR(base->GetAABB(0).lowerBound.x * S, 122, 0.5);
    // The base's bottom edge at 776 sits just above the floor's top at 780.
    EXPECT_NEAR(base->GetAABB(0).upperBound.y * S, 776, 0.5);
    // The base has no picture, so following images passes it by.
    EXPECT_EQ(PhysicsWorld::userData(game->floor().base())->image, nullptr);
}
