#include "minigames/ExplosionEffect.h"
#include "minigames/PhysicsOnGameViewFixture.h"
#include "minigames/PhysicsWorld.h"
#include "minigames/PhysxGravity.h"
#include "minigames/ShotSling.h"
#include "platform/Bitmap.h"
#include "views/ProgressBar.h"

#include <memory>
#include <string>

namespace {

class GravityOnGameViewTest : public PhysicsOnGameViewFixture {
protected:
    std::shared_ptr<PhysxGravity> gravityView() const { return modeView<PhysxGravity>(); }
};

} // namespace

// A configuration that offers Gravity (this product's, with its button
// switched on): the child picks topic 1 and Gravity in the play-mode dialog,
// starts level 0 and plays its tutorial level on the real game view: a right
// answer loads the sling, the hinted shot hits, the explosion's end answers a
// question and the next task shows over the dimmed game. Leaving the level
// leaves no frame handler and no timer of the game behind.
TEST_F(GravityOnGameViewTest, ChosenInThePlayModeDialogAndPlayedOnTheGameView)
{
    ASSERT_NO_FATAL_FAILURE(pickTopicOneAndPlayMode(AppSettings::WITH_SELECTION_BUTTON_FOR_GRAVITY, "playModeGravity",
                                                    AppSettings::USE_MATH_GRAVITY));
    ASSERT_NE(threeNumbers(), nullptr) << "the topic installed its task generator";

    startLevel(0); // as the level screen does
    const auto gravity = gravityView();
    ASSERT_NE(gravity, nullptr);
    EXPECT_TRUE(gravity->visible());
    EXPECT_NEAR(gravity->alpha(), 0.3, 1e-9) << "dimmed under the task";
    ASSERT_EQ(gravity->planets().size(), 1u) << "the tutorial level";
    EXPECT_FALSE(gravity->isRunning());
    EXPECT_EQ(gameView->mProgressBar->mNumOfTasks, 10);

    ASSERT_NO_FATAL_FAILURE(answerAndExpectBirdWaiting(*gravity));

    const Point rest = gravity->sling().restingPlace();
    ASSERT_NO_FATAL_FAILURE(playHintedShot(*gravity, Point(76.5, 688.6), 600));
    EXPECT_TRUE(app->mGameEngine->mFirstGravityCompleted);

    // The next right answer builds the next level, and the child leaves
    // while its target explodes.
    answerAskedNumber();
    EXPECT_TRUE(gravity->isRunning());
    ASSERT_FALSE(gravity->planets().empty());
    runtime.pointerDown(rest.x, rest.y);
    runtime.pointerUp(rest.x, rest.y);
    gravity->mRemoveTarget = true; // as if the bird had reached the target
    gravity->mRemoveBird = true;
    std::weak_ptr<ExplosionEffect> explosion =
        ExplosionEffect::explosionTargetGravity(*gravity, 600, 400, gravity->runs(), [&] { gravity->targetHit(); });
    ASSERT_NO_FATAL_FAILURE(leaveWhileExploding(explosion));
    EXPECT_EQ(gravity->world().bodyCount(), 4);
    runtime.advance(1000);
    EXPECT_EQ(gameView->mProgressBar->mProgress, 1);
}
