/*
 * Tests of the sling-defence opponent (`AI`), with its random draws fixed through a
 * `SettableRandom` so that each launch-point table and each easier-or-harder choice can be picked
 * by hand. Most tests drive the game without birds. They set the opponent's hit flags and
 * explosion coordinates directly, step frames so the opponent consumes them, and then check its
 * counters, the carts' positions and speeds, the flying target and the explosion effects it adds
 * as children of the game. `setAIParams`, `updateParams` and `startLevel` are also called on their
 * own to check the numbers they derive.
 */
#include "minigames/AI.h"
#include "minigames/ExplosionEffect.h"
#include "minigames/FlyingTarget.h"
#include "minigames/PhysxCart.h"
#include "minigames/SettableRandom.h"
#include "minigames/SlingDefenceFixture.h"
#include "tasks/RandomSource.h"

#include <vector>

namespace {

class SlingDefenceOpponentTest : public SlingDefenceFixture {
protected:
    // Replaces the fixture's `SetUp` so that `random` is set before `build`, which hands it to the
    // `Physx` constructor; building first would give the opponent the shared source.
    void SetUp() override
    {
        random = draws;
        build(nullptr);
    }
    // Goes through `game` on every call, so it keeps following the current game after a rebuild.
    AI& ai() { return game->ai(); }

    // Collects the indices of the set launch-point flags in ascending order, so the result
    // compares directly with a case's expected vector.
    std::vector<int> launchPoints()
    {
        std::vector<int> points;
        for (int k = 0; k < AI::LAUNCH_POINTS; ++k)
            if (ai().mFlyingTargetLauchPoints[k])
                points.push_back(k);
        return points;
    }

    // A bird hit the target box of cart n in the last step, at (x, y).
    void hitCart(int n, double x = 700, double y = 730)
    {
        // Cart number n must be 1, 2 or 3; each table maps n − 1 to that cart's hit flag and to
        // its explosion coordinates on the game.
        bool* flags[] = {&ai().mTarget1Hit, &ai().mTarget2Hit, &ai().mTarget3Hit};
        // Pointers to members let one index pick which field of `*game` is written.
        double Physx::*xs[] = {&Physx::mCart1ExplosionX, &Physx::mCart2ExplosionX, &Physx::mCart3ExplosionX};
        double Physx::*ys[] = {&Physx::mCart1ExplosionY, &Physx::mCart2ExplosionY, &Physx::mCart3ExplosionY};
        *flags[n - 1] = true;
        game.get()->*xs[n - 1] = x;
        game.get()->*ys[n - 1] = y;
    }

    // Only direct children of the game that are `ExplosionEffect`s are kept, in child order, which
    // the tests use to take the newest with `back()`.
    std::vector<std::shared_ptr<ExplosionEffect>> effects()
    {
        std::vector<std::shared_ptr<ExplosionEffect>> found;
        for (const auto& child : game->children())
            if (auto effect = std::dynamic_pointer_cast<ExplosionEffect>(child))
                found.push_back(effect);
        return found;
    }

    // The default initialiser has run by the time `SetUp`'s body assigns it to `random`.
    std::shared_ptr<SettableRandom> draws = std::make_shared<SettableRandom>();
};

} // namespace

TEST_F(SlingDefenceOpponentTest, LevelParametersFollowTheLevelAndItsStars)
{
    struct Case {
        unsigned level;
        int stars;
        int carts;
        double minSpeed, maxSpeed;
        int minDefence, maxDefence;
        double aggression;
        std::vector<int> pointsHigh, pointsLow; // for a draw above one half, and otherwise
    };
    // Levels 13 and 14 keep the top carts and aggression whatever the stars, and level 14 uses the
    // same six launch points for both draws.
    const Case cases[] = {
        {0, 0, 20, -1.8, -5, 0, 5, 40, {11}, {13}},
        {5, 1, 26, -1.9, -5.75, 1, 6, 46, {9, 16}, {10, 18}},
        {7, 3, 30, -2.1, -6.25, 2, 6, 49, {9, 16, 22}, {10, 17, 23}},
        {13, 3, 36, -2.1, -7, 4, 7, 55, {9, 16, 22}, {10, 17, 23}},
        {13, 7, 36, -2.1, -7, 4, 7, 55, {9, 16, 22}, {10, 17, 23}}, // more than three stars count as three
        {12, 2, 34, -2, -6.75, 3, 7, 54, {9, 16, 22}, {10, 17, 23}},
        {14, 0, 36, -3, -7, 4, 8, 55, {5, 10, 15, 20, 25, 30}, {5, 10, 15, 20, 25, 30}},
        {14, 3, 36, -3, -7, 4, 8, 55, {5, 10, 15, 20, 25, 30}, {5, 10, 15, 20, 25, 30}},
    };
    // Each case is set twice, once with a draw above one half and once below, so both launch-point
    // tables are reached.
    for (const Case& c : cases) {
        for (double draw : {0.7, 0.3}) {
            SCOPED_TRACE(testing::Message() << "level " << c.level << ", stars " << c.stars << ", draw " << draw);
            // The draw is set before `setAIParams`, which picks the table from it.
            draws->value = draw;
            // The same opponent is reused across cases, so each expectation also shows that every
            // field is overwritten rather than left from the case before.
            ai().setAIParams(c.level, c.stars);
            EXPECT_EQ(ai().mConfigNumberOfAttackingCarts, c.carts);
            EXPECT_DOUBLE_EQ(ai().mMinimunCartSpeed, c.minSpeed);
            EXPECT_DOUBLE_EQ(ai().mConfigCartMaxSpeed, c.maxSpeed);
            EXPECT_EQ(ai().mMinimunCartDefence, c.minDefence);
            EXPECT_EQ(ai().mConfigCartMaxDefence, c.maxDefence);
            EXPECT_DOUBLE_EQ(ai().mConfigAgressionLevel, c.aggression);
            EXPECT_EQ(launchPoints(), draw > 0.5 ? c.pointsHigh : c.pointsLow);
        }
    }
    // An unknown level keeps what was set, without launch points.
    ai().setAIParams(15, 0);
    // 36 is what the last case (level 14) left behind; the unknown level 15 changes none of it but
    // still clears every launch point.
    EXPECT_EQ(ai().mConfigNumberOfAttackingCarts, 36);
    EXPECT_TRUE(launchPoints().empty());
}

TEST_F(SlingDefenceOpponentTest, ALevelStartsWithCartOneAloneAtTheSlowestSpeed)
{
    // Level 0: one cart at the slowest speed of −1.8, armour 0 and 40 percent aggression (see the
    // first case above).
    host.level = 0;
    game->startLevel();
    EXPECT_DOUBLE_EQ(ai().mCartStartPosition, 1385) << "105 beyond the design's right edge";
    EXPECT_NEAR(game->cart(1).getXPosition(), 1385, 1e-3);
    EXPECT_NEAR(game->cart(1).motorSpeed(), -1.8, 1e-6);
    EXPECT_EQ(game->cart(1).defenceLevel(), 0);
    EXPECT_TRUE(ai().cartRunning(1));
    for (int n : {2, 3}) {
        EXPECT_FALSE(ai().cartRunning(n));
        EXPECT_NEAR(game->cart(n).getXPosition(), AI::parkPosition(n), 1e-3);
        EXPECT_EQ(game->cart(n).motorSpeed(), 0);
    }
    EXPECT_EQ(ai().mCartsLaunched, 1);
    // 1385 − 0.4 × (1385 − 235) = 1385 − 460 = 925.
    EXPECT_DOUBLE_EQ(ai().mTargetCartX, 1385 - 0.4 * (1385 - 235)) << "aggression percent of the way to the base";
    EXPECT_FALSE(game->flyingTarget().isLaunched());

    // A wide screen moves the start, but never more than 365 beyond the design.
    game->setVisibleArea(0, 0, 1400);
    // The start is the visible right edge plus 105: 1400 + 105 = 1505. With width 2000 it would be
    // 2105, so it is held at 1280 + 365 = 1645.
    EXPECT_DOUBLE_EQ(ai().mCartStartPosition, 1505);
    game->setVisibleArea(0, 0, 2000);
    EXPECT_DOUBLE_EQ(ai().mCartStartPosition, 1645);
}

// The first three hits measure the child: cart 1 comes again at once each
// time, and the spacing of later carts is the average distance it travelled
// (150 at least). Then carts come one behind the other at that spacing.
TEST_F(SlingDefenceOpponentTest, TheFirstThreeHitsMeasureTheSpacingOfLaterCarts)
{
    game->startLevel();
    for (int hit = 1; hit <= 3; ++hit) {
        // The first hit waits 200 frames, the later ones 30, so each travel is short and the
        // average falls below the 150 floor.
        frames(hit == 1 ? 200 : 30);
        hitCart(1);
        // One frame lets the opponent consume the flag set by `hitCart`.
        runtime.stepFrame();
        EXPECT_EQ(ai().mCartsDestroyed, hit);
        EXPECT_EQ(ai().mCartsLaunched, hit + 1) << "sent again at once";
        EXPECT_NEAR(game->cart(1).getXPosition(), 1385, 1e-3);
        EXPECT_FALSE(ai().cartRunning(2)) << "only cart 1 while measuring";
        EXPECT_EQ(effects().back()->x(), 700) << "the cart explodes where its target was drawn";
    }
    EXPECT_TRUE(ai().mEvaluationCompleted);
    EXPECT_DOUBLE_EQ(ai().mCartDistance, 150) << "short travels give the least spacing";
    EXPECT_DOUBLE_EQ(ai().mCartLaunchTriggerX, 1385 - 150);

    // `frame` is shared by both waits, which cap the total at 1000 and then 2000 frames so a cart
    // that never starts fails the test instead of hanging it.
    int frame = 0;
    while (!ai().cartRunning(2) && frame++ < 1000)
        runtime.stepFrame();
    // A cart moves several pixels a frame, hence the tolerance of 3 around the trigger at 1235.
    EXPECT_NEAR(game->cart(1).getXPosition(), 1385 - 150, 3) << "cart 2 follows when cart 1 is 150 ahead";
    EXPECT_NEAR(game->cart(2).getXPosition(), 1385, 1e-3);
    while (!ai().cartRunning(3) && frame++ < 2000)
        runtime.stepFrame();
    EXPECT_NEAR(game->cart(2).getXPosition(), 1385 - 150, 3);
    // Four launches of cart 1 (the start and three re-sends after the hits), then one each for
    // carts 2 and 3.
    EXPECT_EQ(ai().mCartsLaunched, 6);
}

TEST_F(SlingDefenceOpponentTest, AdaptingMakesItEasierWhenCartsComeTooCloseAndHarderOtherwise)
{
    struct Case {
        const char* what;
        double at;   // where the cart was destroyed, against a wanted average of 900
        double draw; // above one half: armour first
        int defence;
        double speed, distance;
        int expectDefence;
        double expectSpeed, expectDistance;
    };
    // The level: speeds -1.8 to -5, armour 0 to 5.
    const Case cases[] = {
        {"closer, armour first", 300, 0.7, 2, -3, 400, 1, -3, 410},
        {"closer, no armour left: slower", 300, 0.7, 0, -3, 400, 0, -2.2, 410},
        {"closer, speed first", 300, 0.3, 2, -3, 400, 2, -2.2, 410},
        {"closer, slowest already: less armour", 300, 0.3, 2, -2.1, 400, 1, -2.1, 410},
        {"closer, nothing left to ease", 300, 0.3, 0, -2.1, 400, 0, -2.1, 410},
        {"closer, the spacing stops at 800", 300, 0.3, 0, -2.1, 800, 0, -2.1, 800},
        {"farther, armour first", 1300, 0.7, 2, -3, 400, 3, -3, 390},
        {"farther, the most armour: faster", 1300, 0.7, 5, -3, 400, 5, -3.5, 390},
        {"farther, speed first, may pass the fastest", 1300, 0.3, 2, -4.8, 400, 2, -5.3, 390},
        {"farther, fastest already: more armour", 1300, 0.3, 2, -5.3, 400, 3, -5.3, 390},
        {"farther, the spacing stops at 150", 1300, 0.3, 2, -3, 150, 2, -3.5, 150},
        {"farther, a measured spacing above 800 only shrinks", 1300, 0.3, 2, -3, 900, 2, -3.5, 890},
    };
    // Level 0 gives the bounds of speeds −1.8 to −5 and armour 0 to 5 that the cases test against.
    ai().setAIParams(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        draws->value = c.draw;
        // With target and average at 900, a hit at 300 gives a new average of 600 (carts came
        // closer) and a hit at 1300 gives 1100 (they stayed farther out).
        ai().mTargetCartX = ai().mAverageCartX = 900;
        ai().mCurrentDefence = c.defence;
        ai().mCurrentCartSpeed = c.speed;
        ai().mCartDistance = c.distance;
        // The trigger is set to match the spacing, so that its check below follows the spacing's
        // change.
        ai().mCartLaunchTriggerX = ai().mCartStartPosition - c.distance;
        ai().updateParams(c.at);
        EXPECT_DOUBLE_EQ(ai().mAverageCartX, (900 + c.at) / 2);
        EXPECT_EQ(ai().mCurrentDefence, c.expectDefence);
        // Speeds move in steps such as −3 + 0.8 = −2.2 or −3 − 0.5 = −3.5, which are not exact in
        // binary, hence the tolerance.
        EXPECT_NEAR(ai().mCurrentCartSpeed, c.expectSpeed, 1e-12);
        // The spacing grows by 10 when carts come closer (400 to 410, stopping at 800) and shrinks
        // by 10 otherwise (400 to 390, stopping at 150).
        EXPECT_DOUBLE_EQ(ai().mCartDistance, c.expectDistance);
        EXPECT_DOUBLE_EQ(ai().mCartLaunchTriggerX, ai().mCartStartPosition - c.expectDistance);
    }
}

TEST_F(SlingDefenceOpponentTest, TheLevelEndsWonOrLostByWhatHappensInAFrame)
{
    struct Case {
        const char* what;
        bool lastCartHit, cartAtBase, flyingOnBase;
        int won, lost;
        bool fixedBaseExplosion;
    };
    const Case cases[] = {
        {"a cart reaches the base", false, true, false, 0, 1, true},
        {"the flying target lands on the base", false, false, true, 0, 1, false},
        {"the last cart is destroyed as another reaches the base", true, true, false, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.won = host.lost = 0;
        game->startLevel();
        // Evaluation is marked complete and the count is one short of the level's carts, so one
        // more destroyed cart wins.
        ai().mEvaluationCompleted = true;
        ai().mCartsDestroyed = ai().mConfigNumberOfAttackingCarts - 1;
        if (c.lastCartHit)
            hitCart(1);
        if (c.cartAtBase) {
            game->cart(1).setXPosition(234); // past the lost line at x 235
        }
        if (c.flyingOnBase) {
            ai().mFlyingTargetHitTheBase = true;
            game->mFlyingTargetExplosionX = 150;
            game->mFlyingTargetExplosionY = 700;
        }
        // In this frame the opponent sees the hit, the cart at the base or the target on the base.
        runtime.stepFrame();
        frames(2); // the frame after hands the end over
        EXPECT_EQ(host.won, c.won);
        EXPECT_EQ(host.lost, c.lost);
        EXPECT_FALSE(game->isRunning());
        for (int n = 1; n <= 3; ++n)
            EXPECT_NEAR(game->cart(n).getXPosition(), AI::parkPosition(n), 5) << "every cart parked";
        EXPECT_FALSE(game->flyingTarget().isLaunched());
        bool fixed = false, atFlyingTarget = false;
        for (const auto& effect : effects()) {
            // The fixed base explosion is expected only when a cart reaches the base; the third
            // case shows that a win in the same frame takes precedence and adds none.
            fixed = fixed || (effect->x() == AI::BASE_EXPLOSION_X && effect->y() == AI::BASE_EXPLOSION_Y);
            atFlyingTarget = atFlyingTarget || (effect->x() == 150 && effect->y() == 700);
        }
        EXPECT_EQ(fixed, c.fixedBaseExplosion);
        EXPECT_EQ(atFlyingTarget, c.flyingOnBase);
        // Ends this case's explosions so the next case's search through the effects sees only its
        // own.
        ExplosionEffect::endEffectsIn(*game);
    }
}

TEST_F(SlingDefenceOpponentTest, TheFlyingTargetGoesOutWhenALaunchPointIsReached)
{
    draws->value = 0.7; // level 0: launched at the 11th destroyed cart
    game->startLevel();
    ai().mEvaluationCompleted = true;
    // Starting from 9, the first hit makes 10 (no launch) and the second makes 11, which is level
    // 0's launch point for a draw of 0.7.
    ai().mCartsDestroyed = 9;
    hitCart(1);
    runtime.stepFrame();
    EXPECT_FALSE(game->flyingTarget().isLaunched());
    hitCart(1);
    runtime.stepFrame();
    EXPECT_TRUE(game->flyingTarget().isLaunched());
    EXPECT_EQ(game->flyingTarget().launchType(), 2) << "path 1 flies, path 2 is next";

    // A bird on it parks it, with an explosion; it does not count as a cart.
    ai().mFlyingTargetHit = true;
    // These coordinates should mark where the target's explosion appears.
    game->mFlyingTargetExplosionX = 900;
    game->mFlyingTargetExplosionY = 300;
    runtime.stepFrame();
    EXPECT_FALSE(game->flyingTarget().isLaunched());
    EXPECT_FALSE(game->flyingTarget().body()->IsEnabled());
    // The count stays at the 11 from the cart hits above.
    EXPECT_EQ(ai().mCartsDestroyed, 11);
}

TEST_F(SlingDefenceOpponentTest, StoppingStopsTheMotorsAndLeavingEndsTheExplosions)
{
    game->startLevel();
    hitCart(1);
    runtime.stepFrame();
    // The single hit on cart 1 gives exactly one explosion.
    ASSERT_EQ(effects().size(), 1u);
    game->stop();
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(game->cart(n).motorSpeed(), 0);
        EXPECT_FALSE(ai().cartRunning(n));
    }
    EXPECT_FALSE(game->flyingTarget().isLaunched());
    // Stopping parks the carts and the target but keeps the explosions; only leaving removes them,
    // along with every timer and enter-frame listener.
    game->leave();
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(runtime.runningTimerCount(), 0u);
    EXPECT_EQ(runtime.enterFrameListenerCount(), 0u);
}
