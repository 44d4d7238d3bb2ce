// A child plays level 0 of the first topic ("1 + 2 = ?") in Fendrix on the
// game view: every answer written with real handwritten digits and read by
// the real recognizer; every right answer a bird in the sling, which the
// child takes (the next task shows), aims at the cart nearest the base and
// lets go, all through pointer events. Enough carts destroyed, the won panel
// shows and the star is stored under the topic's Fendrix suffix.
#include "PhysicsEndToEndFixture.h"

#include "minigames/AI.h"
#include "minigames/AimingChild.h"
#include "minigames/Physx.h"

namespace {

class FendrixEndToEndTest : public PhysicsEndToEndFixture<Physx> {
protected:
    FendrixEndToEndTest() : PhysicsEndToEndFixture(5) {}
};

constexpr int FENDRIX_SLOT = 1;   // the second play mode of a topic
constexpr int ANSWER_FRAMES = 60; // a second to write the next answer

} // namespace

TEST_F(FendrixEndToEndTest, LevelZeroOfTheFirstTopicIsWonWithRealWritingAndAimedBirds)
{
    if (!writer.available())
        GTEST_SKIP() << realDigitsPath() << " not found";
    ASSERT_NO_FATAL_FAILURE(startLevelZeroOfTopicOne(&AppSettings::enableFendrix, FENDRIX_SLOT));
    EXPECT_EQ(game->ai().mConfigNumberOfAttackingCarts, 20) << "level 0 without stars";

    AimingChild child(runtime, *game);
    bool taskShown = true; // the level starts with its first task
    int frame = 0, lastShot = -ANSWER_FRAMES;
    for (; frame < 10 * 60 * 60 && !findShownByName(runtime.stage(), "youWonPanel"); ++frame) {
        ASSERT_FALSE(findShownByName(runtime.stage(), "youLostPanel")) << "after " << frame / 60 << " s";
        if (taskShown && gameView->levelRunning() && frame - lastShot >= ANSWER_FRAMES) {
            ASSERT_NO_FATAL_FAILURE(answerToLoadSling());
            taskShown = false;
        }
        if (child.shootIfAimed()) {
            taskShown = true;
            lastShot = frame;
        }
        runtime.stepFrame();
    }
    ASSERT_TRUE(findShownByName(runtime.stage(), "youWonPanel")) << game->ai().mCartsDestroyed << " carts";
    EXPECT_TRUE(findShownByName(runtime.stage(), "stars1"));
    EXPECT_EQ(levelScreen.buttonRefreshes, 1) << "levelCompleted ran once";
    EXPECT_GE(child.shots, 20) << "a bird for every cart of the level at least";
    EXPECT_FALSE(game->isRunning());
    expectStarStoredAndNothingLeftRunning();
}
