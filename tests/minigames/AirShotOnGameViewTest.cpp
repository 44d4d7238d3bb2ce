#include "media/BitmapSprite.h"
#include "minigames/AirShotFlyingTarget.h"
#include "minigames/ExplosionEffect.h"
#include "minigames/PhysicsOnGameViewFixture.h"
#include "minigames/PhysicsWorld.h"
#include "minigames/PhysxAirShot.h"
#include "minigames/SlingNew.h"
#include "minigames/SplitWheelBirds.h"
#include "views/ProgressBar.h"

#include <memory>

namespace {

class AirShotOnGameViewTest : public PhysicsOnGameViewFixture {
protected:
    // A bird on the target's core; frames run until its hit has been
    // counted (the explosion has ended) or a second has passed.
    void hitAndWait(PhysxAirShot& air)
    {
        const int before = gameView->mProgressBar->mProgress;
        const b2Vec2 core = air.flyingTarget().targetCore()->GetPosition();
        air.birds().createBird(core.x, core.y, b2Vec2(0, 0));
        for (int frame = 0; frame < 60 && gameView->mProgressBar->mProgress == before; ++frame)
            runtime.stepFrame();
    }

    std::shared_ptr<ExplosionEffect> explosionOn(PhysxAirShot& air) const
    {
        for (const auto& child : air.children())
            if (auto effect = std::dynamic_pointer_cast<ExplosionEffect>(child))
                return effect;
        return nullptr;
    }
};

} // namespace

// A configuration that offers AirShot (this product's, with its button
// switched on): the child picks topic 1 and AirShot in the play-mode dialog
// and plays level 0 on the real game view. A right answer loads the sling;
// taking and firing the bird shows no task, the first split neither, the
// second split shows the next task at once. Every hit answers a question,
// two within one task as well. Leaving while a hit explodes leaves no frame
// handler, no explosion and no late count behind.
TEST_F(AirShotOnGameViewTest, ChosenInThePlayModeDialogAndPlayedOnTheGameView)
{
    ASSERT_NO_FATAL_FAILURE(pickTopicOneAndPlayMode(AppSettings::WITH_SELECTION_BUTTON_FOR_AIR_SHOT, "playModeAirShot",
                                                    AppSettings::USE_MATH_AIR_SHOT));

    startLevel(0); // as the level screen does
    const auto air = modeView<PhysxAirShot>();
    ASSERT_NE(air, nullptr);
    EXPECT_TRUE(air->visible());
    EXPECT_TRUE(air->isRunning());
    EXPECT_TRUE(air->flyingTarget().mLaunched);
    EXPECT_TRUE(gameView->mProgressBar->visible());
    EXPECT_EQ(gameView->mProgressBar->mNumOfTasks, 10);

    answerAskedNumber();
    ASSERT_TRUE(gameView->taskAnswered());
    ASSERT_TRUE(air->sling().isLoaded());
    const auto& bird = air->sling().birdInSling();
    runtime.pointerDown(bird->x(), bird->y());
    runtime.pointerMove(640, 700);
    runtime.pointerUp(640, 700);
    EXPECT_TRUE(gameView->taskAnswered()) << "taking and firing the bird shows no task";
    ASSERT_EQ(air->birds().mBirds.birdsInFlight(), 1);
    ASSERT_TRUE(tapByName(runtime, "btnSplitBirdO"));
    EXPECT_TRUE(gameView->taskAnswered()) << "the first split shows no task";
    EXPECT_EQ(air->birds().mBirds.birdsInFlight(), 3);
    ASSERT_TRUE(tapByName(runtime, "btnSplitBirdN"));
    EXPECT_FALSE(gameView->taskAnswered()) << "the second split shows the next task";
    EXPECT_EQ(air->birds().mBirds.birdsInFlight(), 9);
    EXPECT_FALSE(shown("btnSplitBirdS")) << "the wheel is closed";
    for (int frame = 0; frame < 600 && air->birds().mBirds.birdsInFlight() > 0; ++frame)
        runtime.stepFrame();
    EXPECT_EQ(air->birds().mBirds.birdsInFlight(), 0);

    // Two hits within the next task count two questions.
    answerAskedNumber();
    ASSERT_TRUE(gameView->taskAnswered());
    const int progress = gameView->mProgressBar->mProgress;
    hitAndWait(*air);
    hitAndWait(*air);
    EXPECT_EQ(gameView->mProgressBar->mProgress, progress + 2);
    EXPECT_TRUE(air->flyingTarget().mLaunched);

    // The child leaves while a third hit explodes.
    const b2Vec2 core = air->flyingTarget().targetCore()->GetPosition();
    air->birds().createBird(core.x, core.y, b2Vec2(0, 0));
    runtime.stepFrame();
    std::weak_ptr<ExplosionEffect> explosion = explosionOn(*air);
    ASSERT_FALSE(explosion.expired());
    ASSERT_NO_FATAL_FAILURE(leaveWhileExploding(explosion));
    EXPECT_FALSE(air->isRunning());
    EXPECT_EQ(air->world().bodyCount(), 3) << "the floor and the target's two bodies";
    runtime.advance(1000);
    EXPECT_EQ(gameView->mProgressBar->mProgress, progress + 2);
}
