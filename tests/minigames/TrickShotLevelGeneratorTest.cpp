#include "minigames/TrickShotFixture.h"
#include "minigames/TrickShotLevelGenerator.h"
#include "tasks/ScriptedRandomSource.h"

#include <cmath>
#include <vector>

namespace {

using Generator = TrickShotLevelGenerator;
using TrickShotLevelTest = TrickShotFixture;

struct Placed {
    double x, y, degrees;
};

// The bars of the current level in slot order: centre and angle.
std::vector<Placed> barsOf(PhysxTrickShot& game)
{
    std::vector<Placed> placed;
    for (int k = 1; k <= game.bars().mNumActiveBars; ++k) {
        const b2Body* body = game.bars().slot(k).mBody;
        placed.push_back(
            {body->GetPosition().x * 30.0, body->GetPosition().y * 30.0, body->GetAngle() * PhysxTrickShot::mRadToDeg});
    }
    return placed;
}

// A draw that puts a random bar's candidate at pixel `v` on an axis whose
// candidates start at 85 and span `span` pixels.
double drawFor(double v, double span)
{
    return (v - 85) / span;
}

} // namespace

TEST(TrickShotDifficultyTest, TheDifficultyFollowsTheTargetsHitAndTheLevelsLength)
{
    struct Case {
        int progress, tasks, difficulty;
    };
    const Case cases[] = {
        {0, 10, 1},  {1, 14, 1}, {3, 14, 2}, {11, 14, 6}, {30, 14, 6}, {0, 15, 1}, {2, 15, 2},  {4, 20, 4},  {9, 20, 6},
        {10, 15, 7}, {0, 21, 2}, {1, 21, 2}, {2, 21, 3},  {7, 30, 6},  {8, 21, 7}, {11, 30, 7}, {-1, 10, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Generator::difficultyOf(c.progress, c.tasks), c.difficulty)
            << c.progress << " of " << c.tasks << " questions";
    for (int p = 0; p < 40; ++p)
        EXPECT_LE(Generator::difficultyOf(p, 14), 6) << "levels of 14 questions never reach 7";
}

// Every draw of a level pinned: the target's x and y, each box bar's x, y
// and angle, then each random bar's candidates and its angle. Refused
// candidates: one on the target's box, one with a corner in the left box
// bar's box, one in the top-left corner, one crossing the blocker's box.
TEST_F(TrickShotLevelTest, ScriptedDrawsGiveExactlyThePlannedLevel)
{
    const std::vector<double> draws = {
        0.5,  0.5,        // target (640, 290)
        0,    0,    0.5,  // lower right bar (1010, 575), 90 degrees
        0.25, 0.75, 0.1,  // lower left bar (131.25, 680), 18 degrees
        0.5,  0.5,        // (640, 400): on the target's box
        0.9,  0.1,  0.25, // (1084, 148), 45 degrees
        0.1,  0.9,        // (196, 652): a corner in the lower left bar's box
        0.3,  0.2,  0.5,  // (418, 211), 90 degrees
        0,    0,          // (85, 85): in the top-left corner
        0.7,  0.6,        // (862, 463): the blocker's box has a corner inside it
        0.75, 0.3,  0.9,  // (917.5, 274), 162 degrees
    };
    for (int build2 = 0; build2 < 2; ++build2) {
        SCOPED_TRACE(build2);
        auto random = std::make_shared<ScriptedRandomSource>(draws);
        build(nullptr, random);
        game->generator().createBaseLevel(1);
        EXPECT_EQ(random->used(), draws.size());
        ASSERT_NE(game->mTarget, nullptr);
        EXPECT_NEAR(game->mTarget->GetPosition().x * 30, 640, 1e-3);
        EXPECT_NEAR(game->mTarget->GetPosition().y * 30, 290, 1e-3);
        const std::vector<Placed> expected = {
            {1010, 575, 90}, {131.25, 680, 18}, {1084, 148, 45}, {418, 211, 90}, {917.5, 274, 162}};
        const std::vector<Placed> placed = barsOf(*game);
        ASSERT_EQ(placed.size(), expected.size());
        for (std::size_t i = 0; i < placed.size(); ++i) {
            EXPECT_NEAR(placed[i].x, expected[i].x, 1e-3) << "bar " << i + 1;
            EXPECT_NEAR(placed[i].y, expected[i].y, 1e-3) << "bar " << i + 1;
            EXPECT_NEAR(placed[i].degrees, expected[i].degrees, 1e-4) << "bar " << i + 1;
            EXPECT_NEAR(game->bars().slot(static_cast<int>(i) + 1).back()->rotation(), expected[i].degrees, 1e-9);
        }
    }
}

TEST_F(TrickShotLevelTest, OnlyACornerStrictlyInsideABoxCollides)
{
    game->addBar(300, 300, 10, 0); // its box: 220..380 x 220..380
    struct Case {
        const char* name;
        double startX, startY, endX, endY;
        bool free;
    };
    const Case cases[] = {
        {"touching the sling's box at x = 495", 345, 500, 495, 650, true},
        {"a pixel into the sling's box", 346, 500, 496, 650, false},
        {"holding the top-right box's corner", 1100, 50, 1250, 200, false},
        {"crossing the sling's box without a corner inside", 600, 400, 700, 900, true},
        {"155 to the right of a bar", 380, 225, 530, 375, true},
        {"154 to the right of a bar", 379, 226, 529, 376, false},
        {"155 below a bar, 100 to the side", 325, 380, 475, 530, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game->generator().freeFromCollision(c.startX, c.startY, c.endX, c.endY), c.free) << c.name;
}

// At most 100 candidates can be used: the 101st is drawn and tested but
// dropped, and a bar without a free place is left out.
TEST_F(TrickShotLevelTest, ARandomBarIsTriedAtMostAHundredTimes)
{
    const double spanX = 1110, spanY = 630;
    const double inSlingX = drawFor(640, spanX), inSlingY = drawFor(640, spanY); // always refused
    const double freeX = drawFor(200, spanX), freeY = drawFor(300, spanY);
    struct Case {
        int refused;   // candidates refused before a free one
        bool freeLast; // then a free candidate
        bool added;
    };
    const Case cases[] = {{99, true, true}, {100, true, false}, {101, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refused);
        std::vector<double> draws;
        for (int i = 0; i < c.refused; ++i)
            draws.insert(draws.end(), {inSlingX, inSlingY});
        if (c.freeLast)
            draws.insert(draws.end(), {freeX, freeY});
        if (c.added)
            draws.push_back(0.5); // the accepted bar's angle
        auto random = std::make_shared<ScriptedRandomSource>(draws);
        build(nullptr, random);
        EXPECT_EQ(game->generator().addRandomBar(), c.added);
        EXPECT_EQ(random->used(), draws.size());
        EXPECT_EQ(game->bars().mNumActiveBars, c.added ? 1 : 0);
    }
}

// Levels of every difficulty from many seeds: the target's cup and the
// bars stay on the screen, the random bars keep out of the fixed areas and
// at least 155 pixels from every other bar in x or in y, no bar touches the
// target, its cup or the blocker, and no level asks for more than its bars.
TEST_F(TrickShotLevelTest, SeededLevelsNeverOverlapTheirBars)
{
    for (int seed = 1; seed <= 30; ++seed) {
        build(nullptr, std::make_shared<SeededRandomSource>(seed));
        for (int difficulty = 1; difficulty <= 7; ++difficulty) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", difficulty " << difficulty);
            game->destroyCurrentLevel();
            game->generator().createBaseLevel(difficulty);
            const std::vector<Placed> placed = barsOf(*game);
            ASSERT_GE(placed.size(), 2u);
            ASSERT_LE(placed.size(), 2u + Generator::randomBarsOf(difficulty));
            const b2Vec2 t = 30 * game->mTarget->GetPosition();
            EXPECT_TRUE(t.x >= 392 && t.x < 888 && t.y >= 197 && t.y < 383);
            for (std::size_t i = 0; i < placed.size(); ++i) {
                const Placed& a = placed[i];
                EXPECT_TRUE(a.x >= 85 && a.x <= 1195 && a.y >= 85 && a.y <= 715) << "bar " << i + 1;
                for (std::size_t j = 0; j < i; ++j)
                    EXPECT_TRUE(std::abs(a.x - placed[j].x) >= 155 || std::abs(a.y - placed[j].y) >= 155)
                        << "bars " << j + 1 << " and " << i + 1;
                if (i < 2)
                    continue;
                for (const Generator::Box& box : Generator::EXCLUSION_BOXES)
                    EXPECT_TRUE(a.x + 75 <= box.x || a.x - 75 >= box.x + box.width || a.y + 75 <= box.y ||
                                a.y - 75 >= box.y + box.height)
                        << "bar " << i + 1 << " in the fixed area at " << box.x << ", " << box.y;
            }
            // Solid contact between a bar and the cup, the target or the
            // blocker would show as an overlap of their fixtures.
            for (int k = 1; k <= game->bars().mNumActiveBars; ++k) {
                b2Body* bar = game->bars().slot(k).mBody;
                for (b2Body* other = game->world().world().GetBodyList(); other; other = other->GetNext()) {
                    const int kind = PhysicsWorld::userData(other)->objectID;
                    if (kind != PhysxTrickShot::OBJECT_ID_TARGET && kind != PhysxTrickShot::OBJECT_ID_BLOCKER)
                        continue;
                    EXPECT_FALSE(b2TestOverlap(bar->GetFixtureList()->GetShape(), 0,
                                               other->GetFixtureList()->GetShape(), 0, bar->GetTransform(),
                                               other->GetTransform()))
                        << "bar " << k << " touches a body of kind " << kind;
                }
            }
        }
    }
}

// The same seed gives the same level.
TEST_F(TrickShotLevelTest, TheSameSeedGivesTheSameLevel)
{
    std::vector<Placed> first;
    for (int run = 0; run < 2; ++run) {
        build(nullptr, std::make_shared<SeededRandomSource>(99));
        game->generator().createBaseLevel(7);
        const std::vector<Placed> placed = barsOf(*game);
        if (run == 0) {
            first = placed;
            continue;
        }
        ASSERT_EQ(placed.size(), first.size());
        for (std::size_t i = 0; i < placed.size(); ++i) {
            EXPECT_EQ(placed[i].x, first[i].x);
            EXPECT_EQ(placed[i].y, first[i].y);
            EXPECT_EQ(placed[i].degrees, first[i].degrees);
        }
    }
}
