// Whole levels of the sling-defence game on the virtual clock, played by
// scripted children: seeded, headless, at 60 frames per second.
#include "minigames/AI.h"
#include "minigames/AimingChild.h"
#include "minigames/SlingDefenceFixture.h"
#include "platform/Bitmap.h"
#include "tasks/SeededRandomSource.h"

namespace {

constexpr int FPS = 60;

class SlingDefencePlayTest : public SlingDefenceFixture {
protected:
    void SetUp() override
    {
        random = std::make_shared<SeededRandomSource>(22);
        build(nullptr);
    }
    bool ended() const { return host.won + host.lost > 0; }
};

} // namespace

// A child who answers every task right (a bird a second after the last one
// flew) and aims each bird at the cart nearest the base.
TEST_F(SlingDefencePlayTest, AnAimingChildWhoAlwaysAnswersRightWinsLevelZeroWithinTenMinutes)
{
    host.level = 0;
    game->startLevel();
    AimingChild child(runtime, *game);
    int frame = 0, lastShot = 0;
    for (; frame < 10 * 60 * FPS && !ended(); ++frame) {
        if (!sling().isLoaded() && frame - lastShot >= FPS)
            game->rewardRightAnswer();
        if (child.shootIfAimed())
            lastShot = frame;
        runtime.stepFrame();
    }
    EXPECT_EQ(host.won, 1) << "after " << frame / FPS << " s, " << child.shots << " shots, "
                           << game->ai().mCartsDestroyed << " carts destroyed";
    EXPECT_EQ(host.lost, 0);
    EXPECT_GE(child.shots, 20) << "a bird for every cart of the level at least";
    EXPECT_FALSE(game->isRunning());
    RecordProperty("seconds", frame / FPS);
    RecordProperty("shots", child.shots);
}

// A child who never answers has no bird: the first cart reaches the base.
// At the slowest speed of level 0 (1.8 rad/s on wheels of 10 pixels) it
// drives the 1150 pixels from the start to the lost line in about a minute.
TEST_F(SlingDefencePlayTest, AChildWhoNeverAnswersLosesWithinTwoMinutes)
{
    game->startLevel();
    int frame = 0;
    for (; frame < 2 * 60 * FPS && !ended(); ++frame)
        runtime.stepFrame();
    EXPECT_EQ(host.lost, 1);
    EXPECT_EQ(host.won, 0);
    EXPECT_GT(frame, 50 * FPS) << "the cart drove all the way";
    EXPECT_FALSE(game->isRunning());
    EXPECT_FALSE(game->slingImage()->visible()) << "a lost level hides the sling";
}
