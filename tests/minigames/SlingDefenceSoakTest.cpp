#include "media/SoundManager.h"
#include "minigames/AI.h"
#include "minigames/SlingDefenceFixture.h"
#include "platform/TempDataDir.h"
#include "shell/GameEngine.h"
#include "shell/Main.h"
#include "tasks/SeededRandomSource.h"

#include <cmath>
#include <random>

// Ten minutes of play on the virtual clock: a shot whenever the child would
// have answered (every one to three seconds), pulled anywhere, splits when
// offered, slow motion and the notepad's step now and then; every ended level
// is followed by the next. Nothing may become NaN, the world may not fill up,
// and no level may run for ever: each ends, won or lost, within a bound.
TEST_F(SlingDefenceFixture, TenMinutesOfRandomShotsStayFiniteBoundedAndEveryLevelEnds)
{
    TempDataDir dir;
    auto app = std::make_shared<Main>();
    app->mGameEngine = std::make_shared<GameEngine>(app.get());
    app->mSoundManager = std::make_shared<SoundManager>();
    random = std::make_shared<SeededRandomSource>(21);
    build(app.get());

    std::mt19937 random(21);
    std::uniform_real_distribution<double> unit(0, 1);
    // Every cart sent is destroyed or reaches the base, and a level has a
    // fixed number of carts to destroy: a level ends as long as something
    // happens to a cart now and then. The slowest cart (about 1.4 rad/s on
    // wheels of 10 pixels) drives from the start to the base in under two
    // minutes, slow motion adds some.
    constexpr int MOST_FRAMES_WITHOUT_PROGRESS = 3 * 60 * 60;
    game->startLevel();
    int nextShot = 60, levelStart = 0, longestLevel = 0, levels = 0, lastProgress = 0, destroyed = 0;
    int shots = 0, splits = 0, mostBodies = 0, mostBirds = 0;
    const int totalFrames = 10 * 60 * 60;
    for (int frame = 0; frame < totalFrames; ++frame) {
        if (frame == nextShot) {
            const double angle = unit(random) * 2 * M_PI;
            const double reach = unit(random) * 160;
            shoot(150 + reach * std::cos(angle), 650 + reach * std::sin(angle));
            ++shots;
            nextShot = frame + 60 + static_cast<int>(unit(random) * 120);
        }
        if (host.splitButton && unit(random) < 0.02) {
            game->splitBird();
            ++splits;
        }
        if (frame % 5000 == 100) {
            host.timeWarp = true;
            game->setTimeStep(1.0 / 240, true);
        }
        if (!host.timeWarp && game->mTimeStep != 1.0 / 60)
            game->setTimeStep(1.0 / 60, false);
        runtime.stepFrame();
        if (!game->isRunning()) { // won or lost: the next level
            ++levels;
            longestLevel = std::max(longestLevel, frame - levelStart);
            host.level = (host.level + 1) % 15;
            levelStart = lastProgress = frame;
            destroyed = 0;
            host.timeWarp = false;
            game->startLevel();
        }

        for (b2Body* body = game->world().world().GetBodyList(); body; body = body->GetNext()) {
            const b2Vec2 p = body->GetPosition();
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << "frame " << frame;
            ASSERT_TRUE(std::isfinite(body->GetAngle())) << "frame " << frame;
        }
        mostBodies = std::max(mostBodies, game->world().bodyCount());
        mostBirds = std::max(mostBirds, static_cast<int>(sling().mBirds.size()));
        if (game->ai().mCartsDestroyed != destroyed) {
            destroyed = game->ai().mCartsDestroyed;
            lastProgress = frame;
        }
        ASSERT_LT(frame - lastProgress, MOST_FRAMES_WITHOUT_PROGRESS)
            << "a level that never ends, level " << host.level;
        ASSERT_LE(game->ai().mCartsDestroyed, game->ai().mConfigNumberOfAttackingCarts);
    }
    EXPECT_GE(levels, 1);
    EXPECT_EQ(host.won + host.lost, levels);
    EXPECT_GT(shots, 250);
    EXPECT_GT(splits, 10);
    EXPECT_GE(host.autoEnds, 3);
    EXPECT_LE(mostBodies, SCENE_BODIES + 3 + 24) << "the scene, three armour plates and the birds of a few seconds";
    EXPECT_LE(mostBirds, 24) << "the pool reuses its slots";
    EXPECT_LE(game->numChildren(), SCENE_PICTURES + 3 + 24 + 10) << "pictures and effects leave with their birds";
    RecordProperty("levels", levels);
    RecordProperty("longestLevelSeconds", longestLevel / 60);
    game->stop();
    EXPECT_LE(game->world().bodyCount(), SCENE_BODIES + 3);
}
