#pragma once

#include "minigames/ExplosionEffect.h"
#include "minigames/PhysicsPlayModes.h"
#include "platform/Bitmap.h"
#include "views/ProgressBar.h"
#include "views/ScriptedLevelFixture.h"
#include "views/SelectionView.h"

#include <memory>
#include <string>

// The application with the physics play modes as start-up injects them,
// their opponents and levels drawing from a seeded source, and the
// recognizer scripted: the test sends the reply to each answer written. A
// test may open the selection screen to pick a topic and a play mode.
class PhysicsOnGameViewFixture : public ScriptedLevelFixture {
protected:
    PlayModeFactory playModes() override { return physicsPlayModeFactory(std::make_shared<SeededRandomSource>(5)); }

    void TearDown() override
    {
        if (selection)
            app->removeChild(selection);
        selection.reset();
        ScriptedLevelFixture::TearDown();
    }

    void openSelection()
    {
        selection = std::make_shared<SelectionView>(app.get());
        app->addChild(selection);
        selection->activate();
    }

    // With `offered` switched on, the child opens the selection screen and
    // picks topic 1 and the play mode of button `button`: `chosen` is set and
    // the level screen opens.
    void pickTopicOneAndPlayMode(bool& offered, const std::string& button, const bool& chosen)
    {
        offered = true;
        openSelection();
        ASSERT_TRUE(tapByName(runtime, "topic1"));
        ASSERT_TRUE(tapByName(runtime, button));
        EXPECT_TRUE(chosen);
        EXPECT_EQ(levelScreen.activations, 1);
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
        reply.request = gameView->recognitionSequence().sent(); // the stroke's request
        const auto channel = app->mVCWorker->getSharedPropertyAs<std::shared_ptr<MessageChannel>>("workerToMain");
        channel->send(reply, -1);
        runtime.drainPosted();
    }

    // A right answer starts the shot game: it shows undimmed and runs, and
    // the bird waits in the sling with the hint shown.
    template <class Game>
    void answerAndExpectBirdWaiting(Game& game)
    {
        answerAskedNumber();
        ASSERT_TRUE(gameView->taskAnswered());
        EXPECT_NEAR(game.alpha(), 1, 1e-9);
        EXPECT_TRUE(game.isRunning());
        ASSERT_TRUE(game.sling().isWaiting());
        EXPECT_TRUE(gameView->mImgHint->visible());
    }

    // The child drags the waiting bird from its resting place to `to`; the
    // hinted shot answers a question within `frameLimit` frames, and the
    // next task shows over the dimmed, stopped game without the hint.
    template <class Game>
    void playHintedShot(Game& game, Point to, int frameLimit)
    {
        const Point rest = game.sling().restingPlace();
        runtime.pointerDown(rest.x, rest.y);
        runtime.pointerMove(to.x, to.y);
        runtime.pointerUp(to.x, to.y);
        ASSERT_NE(game.mBird, nullptr) << "the child's drag reached the waiting bird";
        for (int frame = 0; frame < frameLimit && gameView->mProgressBar->mProgress == 0; ++frame)
            runtime.stepFrame();
        EXPECT_EQ(gameView->mProgressBar->mProgress, 1);
        EXPECT_FALSE(gameView->mImgHint->visible());
        EXPECT_NEAR(game.alpha(), 0.3, 1e-9) << "the next task shows over the game";
        EXPECT_FALSE(game.isRunning());
    }

    // The child leaves with the back button while `explosion` runs: the
    // level screen opens again, and no frame handler, no explosion and not
    // its timer stay behind.
    void leaveWhileExploding(const std::weak_ptr<ExplosionEffect>& explosion)
    {
        const std::size_t timers = runtime.runningTimerCount();
        ASSERT_TRUE(tapByName(runtime, "btnBack"));
        EXPECT_EQ(levelScreen.activations, 2);
        EXPECT_EQ(runtime.enterFrameListenerCount(), 0u);
        EXPECT_TRUE(explosion.expired()) << "the explosion went with its timer";
        EXPECT_LE(runtime.runningTimerCount(), timers - 1);
    }

    // The game view's physics view of type View, or null.
    template <class View>
    std::shared_ptr<View> modeView() const
    {
        for (const auto& child : gameView->children())
            if (auto view = std::dynamic_pointer_cast<View>(child))
                return view;
        return nullptr;
    }

    std::shared_ptr<SelectionView> selection;
};
