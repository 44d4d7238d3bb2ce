/*
 * Tests for the explosion effects on a headless runtime whose clock moves in whole effect ticks of
 * DELAY_MS. Each test builds effects through the static factories onto a Sprite owner. It then
 * checks the pictures' scale, visibility and centring tick by tick, the effect's removal from its
 * owner after its last tick, and the end call's order, its single firing and the release of the
 * effect. The last test uses the sling-defence fixture to show that an end call from a stopped run
 * is not made after a restart.
 */
#include "minigames/ExplosionEffect.h"

#include "media/AssetFactory.h"
#include "minigames/RunNumber.h"
#include "minigames/SlingDefenceFixture.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/HeadlessRuntime.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class ExplosionEffectTest : public ::testing::Test {
protected:
    // Advances the virtual clock by n effect periods, so every running effect gets exactly n
    // ticks.
    void tick(int n = 1) { runtime.advance(ExplosionEffect::DELAY_MS * n); }

    HeadlessRuntime runtime;
    std::shared_ptr<Sprite> owner = std::make_shared<Sprite>();
};

// A picture counts as centred when its offset is minus half its size (width 80 gives x -40), so
// scaling the picture keeps it round the effect's own position.
void expectCentred(const Bitmap& image)
{
    EXPECT_NEAR(image.x(), -image.width() / 2, 1e-9);
    EXPECT_NEAR(image.y(), -image.height() / 2, 1e-9);
}

} // namespace

TEST_F(ExplosionEffectTest, ThreeImagesGrowAndShrinkInTurnAndStayCentred)
{
    auto effect = ExplosionEffect::explosionCart(*owner, 300, 200);
    ASSERT_EQ(owner->numChildren(), 1);
    EXPECT_EQ(effect->x(), 300);
    EXPECT_EQ(effect->y(), 200);
    EXPECT_EQ(effect->getChildIndex(effect->cloud()), 0);
    EXPECT_EQ(effect->getChildIndex(effect->spark()), 2);

    struct State {
        int tick;
        double fire, spark, cloud;
        bool fireShown, sparkShown, cloudShown;
    };
    // Each picture grows from 0.4 by 0.1 a tick to 1.0 in six ticks and then shrinks, and the next
    // one starts as its predecessor peaks. Fire is 1.0 at tick 6 and 0.9 at tick 7, while spark is
    // already 0.5 by then. Fire is hidden from tick 13, and the cloud shrinks from 1.0 at tick 18
    // to 0.2 at tick 26.
    const State states[] = {
        {0, 0.4, 0.4, 0.4, true, false, false},  {6, 1.0, 0.4, 0.4, true, false, false},
        {7, 0.9, 0.5, 0.4, true, true, false},   {12, 0.4, 1.0, 0.4, true, true, false},
        {13, 0.4, 0.9, 0.5, false, true, true},  {18, 0.4, 0.4, 1.0, false, true, true},
        {19, 0.4, 0.4, 0.9, false, false, true}, {26, 0.4, 0.4, 0.2, false, false, true},
    };
    // Counts the ticks already run across all rows, so each row runs only the ticks up to its own
    // number.
    int at = 0;
    for (const State& s : states) {
        for (; at < s.tick; ++at) {
            tick();
            // Centring is checked after every single tick, not only at the table's rows.
            for (const auto* image : {effect->fire().get(), effect->spark().get(), effect->cloud().get()})
                expectCentred(*image);
        }
        SCOPED_TRACE(s.tick);
        EXPECT_EQ(effect->counter(), s.tick);
        EXPECT_NEAR(effect->fire()->scaleX(), s.fire, 1e-9);
        EXPECT_NEAR(effect->fire()->scaleY(), s.fire, 1e-9);
        EXPECT_NEAR(effect->spark()->scaleX(), s.spark, 1e-9);
        EXPECT_NEAR(effect->cloud()->scaleX(), s.cloud, 1e-9);
        EXPECT_EQ(effect->fire()->visible(), s.fireShown);
        EXPECT_EQ(effect->spark()->visible(), s.sparkShown);
        EXPECT_EQ(effect->cloud()->visible(), s.cloudShown);
        EXPECT_EQ(effect->parent(), owner.get());
    }
    tick();
    EXPECT_EQ(effect->parent(), nullptr) << "the 27th tick removes it";
    EXPECT_EQ(owner->numChildren(), 0);
    EXPECT_EQ(effect->x(), 300) << "the effect itself never moves";
}

TEST_F(ExplosionEffectTest, APuffGrowsAsAWholeAndEndsOnItsTenthTick)
{
    // A puff scales the whole effect from 0.5 by 0.05 a tick, so after 9 ticks it is 0.5 + 9 ×
    // 0.05 = 0.95, and the tenth tick removes it.
    auto puff = ExplosionEffect::explosionPff(*owner, 40, 50);
    ASSERT_TRUE(puff->isPuff());
    EXPECT_EQ(puff->numChildren(), 1);
    EXPECT_DOUBLE_EQ(puff->scaleX(), 0.5);
    const double naturalWidth = puff->explosion()->width();
    tick(9);
    EXPECT_NEAR(puff->scaleX(), 0.95, 1e-9);
    EXPECT_NEAR(puff->scaleY(), 0.95, 1e-9);
    EXPECT_EQ(puff->explosion()->width(), naturalWidth) << "the picture keeps its natural size";
    expectCentred(*puff->explosion());
    EXPECT_EQ(puff->parent(), owner.get());
    tick();
    EXPECT_EQ(puff->parent(), nullptr);
}

TEST_F(ExplosionEffectTest, TheEndCallFollowsTheRemovalOnceAndAnEndedEffectIsReleased)
{
    RunNumber runs;
    std::vector<bool> wasChild;
    // Only a weak pointer is kept, so the owner is the sole holder. The end call records whether
    // the owner still had a child at the moment it ran.
    std::weak_ptr<ExplosionEffect> watch = ExplosionEffect::explosionTargetAirShot(
        *owner, 10, 10, runs, [&] { wasChild.push_back(owner->numChildren() != 0); });
    ASSERT_FALSE(watch.expired()) << "its owner holds it";
    // One tick short of the effect's end, so no end call may have happened yet.
    tick(ExplosionEffect::EXPLOSION_TICKS - 1);
    EXPECT_TRUE(wasChild.empty());
    tick();
    EXPECT_EQ(wasChild, std::vector<bool>{false}) << "removed first, then the end call";
    EXPECT_TRUE(watch.expired()) << "released once its last tick returned";
    // Later ticks must not repeat the end call.
    tick(100);
    EXPECT_EQ(wasChild.size(), 1u);
}

TEST_F(ExplosionEffectTest, EffectsRunSideBySideOnTheirOwnTicks)
{
    int ends = 0;
    RunNumber runs;
    // The base attack starts 5 ticks before the other two. After 5 + PUFF_TICKS ticks the puff
    // ends, at EXPLOSION_TICKS in all the base attack ends, and 5 ticks later the target-gravity
    // effect ends.
    ExplosionEffect::explosionBaseMathAttack(*owner, 0, 0, runs, [&] { ++ends; });
    tick(5);
    ExplosionEffect::explosionTargetGravity(*owner, 0, 0, runs, [&] { ++ends; });
    ExplosionEffect::explosionPffGravity(*owner, 0, 0, runs, [&] { ++ends; });
    EXPECT_EQ(owner->numChildren(), 3);
    tick(ExplosionEffect::PUFF_TICKS);
    EXPECT_EQ(ends, 1) << "the puff ended first";
    tick(ExplosionEffect::EXPLOSION_TICKS - ExplosionEffect::PUFF_TICKS - 5);
    EXPECT_EQ(ends, 2);
    tick(5);
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(owner->numChildren(), 0);
}

TEST_F(ExplosionEffectTest, TheBaseExplosionOfTheSlingGameHasItsOwnPictures)
{
    // Compares only the size and the centre pixel with freshly made data of the expected picture,
    // a quick likeness check rather than a full comparison.
    auto sameAs = [](const Bitmap& image, const ImageClass& picture) {
        auto expected = picture.makeBitmapData();
        return image.bitmapData()->width() == expected->width() && image.bitmapData()->height() == expected->height() &&
               image.bitmapData()->getPixel32(expected->width() / 2, expected->height() / 2) ==
                   expected->getPixel32(expected->width() / 2, expected->height() / 2);
    };
    RunNumber runs;
    auto base = ExplosionEffect::explosionBase(*owner, 0, 0);
    auto attackBase = ExplosionEffect::explosionBaseMathAttack(*owner, 0, 0, runs, [] {});
    EXPECT_TRUE(sameAs(*base->fire(), AssetFactory::ImgExplosionBaseFire));
    EXPECT_TRUE(sameAs(*base->cloud(), AssetFactory::ImgExplosionBaseCloud));
    EXPECT_TRUE(sameAs(*attackBase->fire(), AssetFactory::ImgExplosionCartFire)) << "looks like a cart explosion";
    EXPECT_TRUE(sameAs(*attackBase->spark(), AssetFactory::ImgExplosionCartSpark));
}

// An effect made in one run of a game must not act in the next: the game was
// stopped and started again before the effect's last tick.
TEST_F(SlingDefenceFixture, AStaleEndCallChangesNothing)
{
    int calls = 0;
    game->startLevel();
    ExplosionEffect::explosionTargetAirShot(*game, 100, 100, game->runs(), [&] { ++calls; });
    // Ten ticks into the effect the run is stopped and a new one started, so the effect's
    // remaining ticks fall into the new run.
    runtime.advance(ExplosionEffect::DELAY_MS * 10);
    game->stop();
    game->startLevel();
    runtime.advance(ExplosionEffect::DELAY_MS * ExplosionEffect::EXPLOSION_TICKS);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(game->numChildren(), SCENE_PICTURES) << "the effect still took itself away";

    // The same effect made within the current run does make its end call.
    ExplosionEffect::explosionTargetAirShot(*game, 100, 100, game->runs(), [&] { ++calls; });
    runtime.advance(ExplosionEffect::DELAY_MS * ExplosionEffect::EXPLOSION_TICKS);
    EXPECT_EQ(calls, 1) << "within its own run the end call is made";
}
