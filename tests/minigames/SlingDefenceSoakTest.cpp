#include "media/SoundManager.h"
#include "minigames/SlingDefenceFixture.h"
#include "platform/TempDataDir.h"
#include "shell/GameEngine.h"
#include "shell/Main.h"

#include <cmath>
#include <random>

// Ten minutes of play on the virtual clock: a shot whenever the child would
// have answered (every one to three seconds), pulled anywhere, splits when
// offered, now and then a restart, slow motion and the notepad's step.
// Nothing may become NaN and the world may not fill up.
TEST_F(SlingDefenceFixture, TenMinutesOfRandomShotsStayFiniteAndBounded)
{
    TempDataDir dir;
    auto app = std::make_shared<Main>();
    app->mGameEngine = std::make_shared<GameEngine>(app.get());
    app->mSoundManager = std::make_shared<SoundManager>();
    build(app.get());

    std::mt19937 random(21);
    std::uniform_real_distribution<double> unit(0, 1);
    game->startLevel();
    int nextShot = 60;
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
        if (frame % 7200 == 3600) { // a restart every two minutes
            game->stop();
            game->startLevel();
        }
        if (frame % 5000 == 100) {
            host.timeWarp = true;
            game->setTimeStep(1.0 / 240, true);
        }
        if (!host.timeWarp && game->mTimeStep != 1.0 / 60)
            game->setTimeStep(1.0 / 60, false);
        runtime.stepFrame();

        for (b2Body* body = game->world().world().GetBodyList(); body; body = body->GetNext()) {
            const b2Vec2 p = body->GetPosition();
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << "frame " << frame;
            ASSERT_TRUE(std::isfinite(body->GetAngle())) << "frame " << frame;
        }
        mostBodies = std::max(mostBodies, game->world().bodyCount());
        mostBirds = std::max(mostBirds, static_cast<int>(sling().mBirds.size()));
    }
    EXPECT_GT(shots, 250);
    EXPECT_GT(splits, 10);
    EXPECT_GE(host.autoEnds, 5);
    EXPECT_LE(mostBodies, 2 + 24) << "floor, base and the birds of a few seconds";
    EXPECT_LE(mostBirds, 24) << "the pool reuses its slots";
    EXPECT_LE(game->numChildren(), 2 + 9 + 24 + 10) << "pictures and effects leave with their birds";
    game->stop();
    EXPECT_EQ(game->world().bodyCount(), 2);
}
