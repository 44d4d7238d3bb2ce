/*
 * Tests for the gravity level generator, driven through a PhysxGravity game from GravityFixture.
 * The helpers read planets and the target back from Box2D bodies, converted to pixels at 30 per
 * metre. One test checks the mapping from progress to plan, and a seeded sweep checks the layout
 * rules of every plan. The rest use scripted draws to pin exact planet and target positions and
 * colours, and each checks that exactly the scripted draws were used.
 */
#include "minigames/GravityFixture.h"
#include "tasks/ScriptedRandomSource.h"

#include <cmath>
#include <vector>

namespace {

struct PlanetShape {
    // r is the core fixture's radius and outer is the atmosphere border from the body's user data,
    // both in pixels.
    double x, y, r, outer; // pixels
};

// Keeps the order of planets(); the seeded test treats the first entry as the target's planet.
std::vector<PlanetShape> planetsOf(PhysxGravity& game)
{
    std::vector<PlanetShape> shapes;
    for (b2Body* planet : game.planets()) {
        const b2Vec2 p = planet->GetPosition();
        shapes.push_back({p.x * 30.0, p.y * 30.0, planet->GetFixtureList()->GetShape()->m_radius * 30.0,
                          PhysicsWorld::userData(planet)->gravityBorder * 30});
    }
    return shapes;
}

Point targetOf(PhysxGravity& game)
{
    const b2Vec2 p = game.mTarget->GetPosition();
    return Point(p.x * 30.0, p.y * 30.0);
}

} // namespace

TEST(GravityPlanTest, ThePlanFollowsTheProgressAndLongLevelsSkipTheEasiest)
{
    // Expected plan per progress. For 10- or 14-question levels, progress 0 and 1 both give plan
    // 0. A 15-question level skips plan 0 and starts at plan 1. Both cap at plan 6.
    const int upTo14[] = {0, 0, 1, 2, 3, 4, 5, 6, 6, 6, 6, 6, 6, 6};
    const int from15[] = {1, 1, 2, 3, 4, 4, 5, 5, 6, 6, 6, 6, 6, 6};
    for (int p = 0; p < 14; ++p) {
        EXPECT_EQ(GravityLevelGenerator::planOf(p, 14), upTo14[p]) << "progress " << p << " of 14";
        EXPECT_EQ(GravityLevelGenerator::planOf(p, 10), upTo14[p]) << "progress " << p << " of 10";
        EXPECT_EQ(GravityLevelGenerator::planOf(p, 15), from15[p]) << "progress " << p << " of 15";
    }
    // A negative progress maps to plan 0.
    EXPECT_EQ(GravityLevelGenerator::planOf(-3, 14), 0) << "a bad progress counts as none";
    // Recreation is allowed exactly from plan 3 up.
    for (int plan = 0; plan < GravityLevelGenerator::NUMBER_OF_PLANS; ++plan)
        EXPECT_EQ(GravityLevelGenerator::planAllowsRecreation(plan), plan >= 3) << "plan " << plan;
}

// Many seeded levels of every plan: every core and target lies on the
// screen, the target stands in its planet's atmosphere clear of the core by
// more than a bird, and every obstacle's core stays left of the target
// planet's atmosphere.
TEST_F(GravityFixture, SeededLevelsOfEveryPlanStayOnTheScreen)
{
    // Minimum and maximum planet count per plan, counting the target's planet, so plan 6 has 3 to
    // 5.
    const int planets[][2] = {{1, 1}, {1, 1}, {1, 1}, {2, 2}, {3, 3}, {3, 4}, {3, 5}};
    int thirdObstacles = 0;
    for (std::uint64_t seed = 1; seed <= 150; ++seed) {
        // Rebuilding the game per seed restarts the seeded source, so each seed gives a repeatable
        // set of seven levels.
        build(nullptr, seed);
        for (int plan = 0; plan < GravityLevelGenerator::NUMBER_OF_PLANS; ++plan) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", plan " << plan);
            // The previous level is destroyed first, so only this plan's planets are counted.
            game->destroyCurrentLevel();
            game->generator().buildPlan(plan);
            const auto shapes = planetsOf(*game);
            ASSERT_GE(static_cast<int>(shapes.size()), planets[plan][0]);
            ASSERT_LE(static_cast<int>(shapes.size()), planets[plan][1]);
            // Four or more planets means the target's planet plus at least three obstacles.
            thirdObstacles += shapes.size() >= 4;
            for (const PlanetShape& s : shapes) {
                // Each core lies wholly on the 1280 × 800 screen with a radius of at least 50,
                // allowing for float rounding.
                EXPECT_GE(s.x - s.r, 0);
                EXPECT_LE(s.x + s.r, 1280);
                EXPECT_GE(s.y - s.r, 0);
                EXPECT_LE(s.y + s.r, 800);
                EXPECT_GE(s.r, 50 - 1e-4);
            }
            const Point t = targetOf(*game);
            // The target's centre lies at least 27 pixels inside every edge.
            EXPECT_TRUE(t.x >= 27 && t.x <= 1280 - 27 && t.y >= 27 && t.y <= 800 - 27) << t.x << ", " << t.y;
            const PlanetShape& home = shapes[0];
            const double d = std::hypot(t.x - home.x, t.y - home.y);
            // The target is at least core radius + 49 from its planet's centre and at most outer −
            // 27, so it lies inside that atmosphere.
            EXPECT_GE(d, home.r + 49 - 1e-6);
            EXPECT_LE(d, home.outer - 27 + 1e-6);
            // Each obstacle's right edge stays left of the home planet's atmosphere.
            for (std::size_t i = 1; i < shapes.size(); ++i)
                EXPECT_LE(shapes[i].x + shapes[i].r, home.x - home.outer) << "obstacle " << i;
        }
    }
    // More than 50 of the 150 × 7 levels.
    EXPECT_GT(thirdObstacles, 50) << "plans 5 and 6 often find room for a third obstacle";
}

TEST_F(GravityFixture, AnAreaTooSmallForThePlanetGetsTheSmallestOneKeptOnTheScreen)
{
    struct Case {
        double startX, endX, startY, endY;
        std::vector<double> draws; // position draws, then the colour's two
        double x, y;
    };
    // Every area is too small for the smallest planet, whose atmosphere reaches 130. The first
    // case's centre 50 is moved to 130, and the second's centre to 1280 − 130 = 1150 and 800 − 130
    // = 670. The third draws x in 130..870 and gets 130 + 0.5 × 740 = 500 with y centred at 400.
    // The fourth draws y in 230..870 and gets 230 + 640 / 4 = 390 with x centred at 500.
    const Case cases[] = {
        {0, 100, 0, 100, {0, 0}, 130, 130},            // centred would leave the screen: 130 inside
        {1200, 1280, 700, 800, {0, 0}, 1150, 670},     // likewise at the right and bottom edges
        {0, 1000, 300, 500, {0.5, 0, 0}, 500, 400},    // the long side drawn 130 inside the area
        {400, 600, 100, 1000, {0.25, 0, 0}, 500, 390}, // y drawn: 230 + 640 / 4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.startX << ".." << c.endX << " x " << c.startY << ".." << c.endY);
        // A fresh game per case, so the scripted source starts at its first draw.
        auto random = std::make_shared<ScriptedRandomSource>(c.draws);
        game = std::make_shared<PhysxGravity>(nullptr, host, random);
        game->generator().fitPlanetWithinArea(c.startX, c.endX, c.startY, c.endY, {});
        const auto shapes = planetsOf(*game);
        ASSERT_EQ(shapes.size(), 1u);
        EXPECT_NEAR(shapes[0].r, 50, 1e-5);
        EXPECT_NEAR(shapes[0].outer, 130, 1e-9);
        EXPECT_NEAR(shapes[0].x, c.x, 1e-4);
        EXPECT_NEAR(shapes[0].y, c.y, 1e-4);
        // Exactly the scripted draws were taken, none left over or missing.
        EXPECT_EQ(random->used(), random->scripted());
    }
}

TEST_F(GravityFixture, TargetsStandBehindTheirPlanetOrAtARandomAngle)
{
    // A planet on the sling centre itself gives no line from the sling: the
    // target stands to its right, at the nearest distance drawn.
    auto random = std::make_shared<ScriptedRandomSource>(std::vector<double>{0.3, 0.7, 0, 0, 0.999, 0});
    game = std::make_shared<PhysxGravity>(nullptr, host, random);
    game->generator().addTargetPlanetWithXYInArea(180, 180, 620, 620);
    // 50 is the core radius and 49 the nearest distance; 57.29577951308232 converts radians to
    // degrees.
    EXPECT_NEAR(targetOf(*game).x, 180 + 50 + 49, 1e-4);
    EXPECT_NEAR(targetOf(*game).y, 620, 1e-4);
    EXPECT_NEAR(game->mTarget->GetAngle() * 57.29577951308232, 90, 1e-4);
    EXPECT_EQ(random->used(), random->scripted());

    // Fitted into the right strip with a random angle: a quarter turn puts
    // the target straight below its planet, its bottom side facing the core.
    random = std::make_shared<ScriptedRandomSource>(std::vector<double>{0, 0.5, 0.5, 0, 0.999, 1.0 / 3, 0.25});
    game = std::make_shared<PhysxGravity>(nullptr, host, random);
    game->generator().fitTargetPlanetWithinArea(780, 1280, 0, 800, true);
    const auto shapes = planetsOf(*game);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_NEAR(shapes[0].r, 50, 1e-5);
    EXPECT_NEAR(shapes[0].x, 1030, 1e-4);
    EXPECT_NEAR(shapes[0].y, 400, 1e-4);
    EXPECT_NEAR(targetOf(*game).x, 1030, 1e-3);
    EXPECT_NEAR(targetOf(*game).y, 400 + 50 + 49 + (80 - 27 - 49) / 3.0, 1e-3);
    EXPECT_NEAR(game->mTarget->GetAngle() * 57.29577951308232, 180, 1e-3);
    // Left edge of the last planet's atmosphere: centre 1030 minus 130.
    EXPECT_NEAR(game->generator().mLastPlanetAtmosphereLeft, 1030 - 130, 1e-4);
}

TEST(GravityColourTest, EveryChannelLiesBetween110And190)
{
    HeadlessRuntime runtime;
    FakePlayModeHost host;
    auto random = std::make_shared<ScriptedRandomSource>(std::vector<double>{0, 0.9999, 0.9999, 0.9999, 0, 0});
    PhysxGravity game(nullptr, host, random);
    // A colour packs red into bits 16 to 23, green into 8 to 15 and blue into 0 to 7. Every
    // expected channel is 110, 150 or 190, inside the 110..190 range.
    EXPECT_EQ(game.generator().getRandomColor(), (110u << 16) | (190u << 8) | 150u);
    EXPECT_EQ(game.generator().getRandomColor(), (190u << 16) | (190u << 8) | 110u);
    EXPECT_EQ(game.generator().getRandomColor(), (110u << 16) | (110u << 8) | 190u);
}
