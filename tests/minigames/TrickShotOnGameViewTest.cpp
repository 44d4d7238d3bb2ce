#include "minigames/PhysicsPlayModes.h"
#include "minigames/PhysicsWorld.h"
#include "minigames/PhysxTrickShot.h"
#include "minigames/ShotSling.h"
#include "minigames/TrickShotBar.h"
#include "minigames/TrickShotBars.h"
#include "platform/Bitmap.h"
#include "platform/KeyboardEvent.h"
#include "platform/MouseEvent.h"
#include "views/ProgressBar.h"
#include "views/ScriptedLevelFixture.h"
#include "views/SelectionView.h"

#include <cmath>
#include <memory>
#include <string>

namespace {

// The application with the physics play modes as start-up injects them,
// levels laid out from a seeded source, and the recognizer scripted: the
// test sends the reply to each answer written.
class TrickShotOnGameViewTest : public ScriptedLevelFixture {
protected:
    PlayModeFactory playModes() override { return physicsPlayModeFactory(std::make_shared<SeededRandomSource>(5)); }

    void TearDown() override
    {
        if (selection)
            app->removeChild(selection);
        selection.reset();
        ScriptedLevelFixture::TearDown();
    }

    // The child writes the asked number and the recognizer reads it.
    void answerAskedNumber()
    {
        const std::string digits = askedAnswer();
        ASSERT_FALSE(digits.empty());
        writeStroke();
        RecognitionReply reply;
        for (std::size_t i = 0; i < digits.size(); ++i)
            reply[RecognitionReply::FIRST_DIGIT + i] = digits[i] - '0';
        const auto channel = app->mVCWorker->getSharedPropertyAs<std::shared_ptr<MessageChannel>>("workerToMain");
        channel->send(reply, -1);
        runtime.drainPosted();
    }

    std::shared_ptr<PhysxTrickShot> trickShotView() const
    {
        for (const auto& child : gameView->children())
            if (auto view = std::dynamic_pointer_cast<PhysxTrickShot>(child))
                return view;
        return nullptr;
    }

    std::shared_ptr<SelectionView> selection;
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
    AppSettings::WITH_SELECTION_BUTTON_FOR_TRICK_SHOT = true;
    selection = std::make_shared<SelectionView>(app.get());
    app->addChild(selection);
    selection->activate();
    ASSERT_TRUE(tapByName(runtime, "topic1"));
    ASSERT_TRUE(tapByName(runtime, "playModeTrickShot"));
    EXPECT_TRUE(AppSettings::USE_MATH_TRICK_SHOT);
    EXPECT_EQ(levelScreen.activations, 1);

    startLevel(0); // as the level screen does
    const auto game = trickShotView();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->visible());
    EXPECT_NEAR(game->alpha(), 0.3, 1e-9) << "dimmed under the task";
    ASSERT_EQ(game->bars().mNumActiveBars, 1) << "the tutorial level";
    EXPECT_FALSE(game->isRunning());
    EXPECT_EQ(gameView->mProgressBar->mNumOfTasks, 10);

    answerAskedNumber();
    ASSERT_TRUE(gameView->taskAnswered());
    EXPECT_NEAR(game->alpha(), 1, 1e-9);
    EXPECT_TRUE(game->isRunning());
    ASSERT_TRUE(game->sling().isWaiting());
    EXPECT_TRUE(gameView->mImgHint->visible());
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

    const Point rest = game->sling().restingPlace();
    runtime.pointerDown(rest.x, rest.y);
    runtime.pointerMove(739, 687);
    runtime.pointerUp(739, 687);
    ASSERT_NE(game->mBird, nullptr) << "the child's drag reached the waiting bird";
    for (int frame = 0; frame < 900 && gameView->mProgressBar->mProgress == 0; ++frame)
        runtime.stepFrame();
    EXPECT_EQ(gameView->mProgressBar->mProgress, 1);
    EXPECT_TRUE(app->mGameEngine->mFirstTrickShotCompleted);
    EXPECT_FALSE(gameView->mImgHint->visible());
    EXPECT_NEAR(game->alpha(), 0.3, 1e-9) << "the next task shows over the game";
    EXPECT_FALSE(game->isRunning());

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
