#include "minigames/PhysicsOnGameViewFixture.h"
#include "minigames/PhysicsWorld.h"
#include "minigames/PhysxTrickShot.h"
#include "minigames/ShotSling.h"
#include "minigames/TrickShotBar.h"
#include "minigames/TrickShotBars.h"
#include "platform/Bitmap.h"
#include "platform/KeyboardEvent.h"
#include "platform/MouseEvent.h"
#include "views/ProgressBar.h"

#include <cmath>
#include <memory>
#include <string>

namespace {

class TrickShotOnGameViewTest : public PhysicsOnGameViewFixture {
protected:
    std::shared_ptr<PhysxTrickShot> trickShotView() const { return modeView<PhysxTrickShot>(); }
};

} // namespace

// A configuration that offers TrickShot (this product's, with its button
// switched on): the child picks topic 1 and TrickShot in the play-mode
// dialog, starts level 0 and plays its tutorial level on the real game view:
// a right answer loads the sling, the child turns the bar to its mark with
// a finger, the hinted shot drops into the cup, the explosion's end answers
// a question and the next task shows over the dimmed game. Leaving in the
// middle of a turn leaves no frame handler and no stage listener behind.
TEST_F(TrickShotOnGameViewTest, ChosenInThePlayModeDialogAndPlayedOnTheGameView)
{
    ASSERT_NO_FATAL_FAILURE(pickTopicOneAndPlayMode(AppSettings::WITH_SELECTION_BUTTON_FOR_TRICK_SHOT,
                                                    "playModeTrickShot", AppSettings::USE_MATH_TRICK_SHOT));

    startLevel(0); // as the level screen does
    const auto game = trickShotView();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->visible());
    EXPECT_NEAR(game->alpha(), 0.3, 1e-9) << "dimmed under the task";
    ASSERT_EQ(game->bars().mNumActiveBars, 1) << "the tutorial level";
    EXPECT_FALSE(game->isRunning());
    EXPECT_EQ(gameView->mProgressBar->mNumOfTasks, 10);

    ASSERT_NO_FATAL_FAILURE(answerAndExpectBirdWaiting(*game));
    EXPECT_EQ(gameView->mImgHint->x(), 180) << "pointing at the bar";

    // The child turns the bar from -45 to about 53 degrees.
    const auto point = [&](double degrees) {
        const b2Vec2 c = game->bars().slot(1).mBody->GetPosition();
        return Point(c.x * 30 + 50 * std::cos(degrees / 57.29577951308232),
                     c.y * 30 + 50 * std::sin(degrees / 57.29577951308232));
    };
    Point finger = point(-45);
    runtime.pointerDown(finger.x, finger.y);
    for (double degrees : {-15.0, 15.0, 45.0, 53.0}) {
        finger = point(degrees);
        runtime.pointerMove(finger.x, finger.y);
    }
    runtime.pointerUp(finger.x, finger.y);
    EXPECT_TRUE(game->bars().mHintAngleSet) << "the finger reached the bar and it snapped";

    ASSERT_NO_FATAL_FAILURE(playHintedShot(*game, Point(739, 687), 900));
    EXPECT_TRUE(app->mGameEngine->mFirstTrickShotCompleted);

    // The next right answer builds a regular level, and the child leaves
    // while turning one of its bars.
    answerAskedNumber();
    EXPECT_TRUE(game->isRunning());
    ASSERT_GE(game->bars().mNumActiveBars, 2);
    const b2Vec2 c = game->bars().slot(1).mBody->GetPosition();
    const double a = game->bars().slot(1).mBody->GetAngle();
    runtime.pointerDown(c.x * 30 + 50 * std::cos(a), c.y * 30 + 50 * std::sin(a));
    ASSERT_NE(game->bars().mSelectedBody, nullptr);
    runtime.keyDown(Keyboard::BACK); // the finger is still on the bar
    EXPECT_EQ(levelScreen.activations, 2);
    EXPECT_EQ(runtime.enterFrameListenerCount(), 0u);
    EXPECT_FALSE(runtime.stage().hasEventListener(MouseEvent::MOUSE_MOVE));
    EXPECT_EQ(game->bars().mSelectedBody, nullptr);
    EXPECT_EQ(game->world().bodyCount(), 3);
    runtime.pointerUp(c.x * 30, c.y * 30);
}
