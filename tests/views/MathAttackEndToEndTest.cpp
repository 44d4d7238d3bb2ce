// A child plays level 0 of the first topic ("1 + 2 = ?") in MathAttack on
// the game view: every answer written with real handwritten digits and read
// by the real recognizer; every right answer a bird in the sling, which the
// child takes (the next task shows), aims at the lowest falling target and
// lets go, all through pointer events. The split wheel comes after each
// launch and its buttons split the bird. The last wave cleared, the won
// panel shows and the star is stored under the topic's MathAttack suffix.
#include "PhysicsEndToEndFixture.h"

#include "minigames/InterceptingChild.h"
#include "minigames/PhysxMathAttack.h"
#include "minigames/SlingNew.h"
#include "minigames/SplitWheelBirds.h"

namespace {

class MathAttackEndToEndTest : public PhysicsEndToEndFixture<PhysxMathAttack> {
protected:
    MathAttackEndToEndTest() : PhysicsEndToEndFixture(3) {}
};

// MathAttack keeps its progress under TrickShot's suffix + 100; TrickShot is
// the fourth play mode of a topic.
constexpr int MATH_ATTACK_SLOT = 3 + 100;

} // namespace

TEST_F(MathAttackEndToEndTest, LevelZeroOfTheFirstTopicIsWonWithRealWritingAndAimedBirds)
{
    if (!writer.available())
        GTEST_SKIP() << realDigitsPath() << " not found";
    ASSERT_NO_FATAL_FAILURE(startLevelZeroOfTopicOne(&AppSettings::enableMathAttack, MATH_ATTACK_SLOT));

    InterceptingChild child(runtime, *game);
    bool taskShown = true; // the level starts with its first task
    bool splitTried = false;
    for (int frame = 0; frame < 15 * 60 * 60 && !findShownByName(runtime.stage(), "youWonPanel"); ++frame) {
        if (taskShown && gameView->levelRunning()) {
            ASSERT_NO_FATAL_FAILURE(answerToLoadSling());
            taskShown = false;
        }
        if (child.shootIfAimed()) {
            taskShown = true;
            ASSERT_TRUE(findShownByName(runtime.stage(), "btnSplitBirdN")) << "the wheel after a launch";
            if (!splitTried) {
                // The first launch is split twice, up and then up and right.
                splitTried = true;
                ASSERT_TRUE(tapByName(runtime, "btnSplitBirdN"));
                EXPECT_EQ(game->birds().mBirds.birdsInFlight(), 3);
                EXPECT_FALSE(findShownByName(runtime.stage(), "btnSplitBirdN"));
                ASSERT_TRUE(tapByName(runtime, "btnSplitBirdNO"));
                EXPECT_EQ(game->birds().mBirds.birdsInFlight(), 9);
                EXPECT_FALSE(findShownByName(runtime.stage(), "btnSplitBirdO")) << "gone after the second press";
            }
        }
        runtime.stepFrame();
    }
    ASSERT_TRUE(findShownByName(runtime.stage(), "youWonPanel"));
    EXPECT_TRUE(findShownByName(runtime.stage(), "stars1"));
    EXPECT_EQ(levelScreen.buttonRefreshes, 1) << "levelCompleted ran once";
    EXPECT_GE(child.shots, 21) << "a bird for every target of the seven waves at least";
    EXPECT_FALSE(game->isRunning());
    expectStarStoredAndNothingLeftRunning();
}
