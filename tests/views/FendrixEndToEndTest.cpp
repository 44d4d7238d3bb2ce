// A child plays level 0 of the first topic ("1 + 2 = ?") in Fendrix on the
// game view: every answer written with real handwritten digits and read by
// the real recognizer; every right answer a bird in the sling, which the
// child takes (the next task shows), aims at the cart nearest the base and
// lets go, all through pointer events. Enough carts destroyed, the won panel
// shows and the star is stored under the topic's Fendrix suffix.
#include "GameViewFixture.h"

#include "minigames/AI.h"
#include "minigames/AimingChild.h"
#include "minigames/PhysicsPlayModes.h"
#include "minigames/Physx.h"
#include "minigames/SharedPlayMode.h"
#include "tasks/SeededRandomSource.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

class FendrixEndToEndTest : public GameViewFixture {
protected:
    // The start-up's physics games, seeded; the sling-defence game is kept
    // for the child to look at.
    PlayModeFactory playModes() override
    {
        auto games = physicsPlayModeFactory(std::make_shared<SeededRandomSource>(5));
        return [this, games](PlayModeKind kind, Main* app, IPlayModeHost& host) {
            auto mode = games(kind, app, host);
            if (auto* shared = dynamic_cast<SharedPlayMode*>(mode.get()))
                if (auto game = std::dynamic_pointer_cast<Physx>(shared->mode()))
                    fendrix = game;
            return mode;
        };
    }

    nlohmann::json storedProgress() const
    {
        std::ifstream in(dataDir.path() / ("appData" + AppSettings::UNIQUE_SHARED_OBJECT_SUFFIX + ".json"));
        return nlohmann::json::parse(in, nullptr, false);
    }

    std::shared_ptr<Physx> fendrix;
};

constexpr int FENDRIX_SLOT = 1;   // the second play mode of a topic
constexpr int ANSWER_FRAMES = 60; // a second to write the next answer

} // namespace

TEST_F(FendrixEndToEndTest, LevelZeroOfTheFirstTopicIsWonWithRealWritingAndAimedBirds)
{
    if (!writer.available())
        GTEST_SKIP() << realDigitsPath() << " not found";
    ASSERT_TRUE(fendrix) << "the start-up's factory builds the sling-defence game";
    openRecognizer();
    chooseTopic(1, &AppSettings::enableFendrix, FENDRIX_SLOT);
    startLevel(0);
    ASSERT_TRUE(fendrix->isRunning());
    ASSERT_TRUE(fendrix->view()->visible());
    EXPECT_EQ(fendrix->ai().mConfigNumberOfAttackingCarts, 20) << "level 0 without stars";

    AimingChild child(runtime, *fendrix);
    bool taskShown = true; // the level starts with its first task
    int frame = 0, lastShot = -ANSWER_FRAMES;
    for (; frame < 10 * 60 * 60 && !findShownByName(runtime.stage(), "youWonPanel"); ++frame) {
        ASSERT_FALSE(findShownByName(runtime.stage(), "youLostPanel")) << "after " << frame / 60 << " s";
        if (taskShown && gameView->levelRunning() && frame - lastShot >= ANSWER_FRAMES) {
            SCOPED_TRACE("answer " + askedAnswer());
            ASSERT_TRUE(answerTask()) << "not read as right in any attempt";
            EXPECT_TRUE(fendrix->sling().isLoaded()) << "a right answer puts a bird into the sling";
            taskShown = false;
        }
        if (child.shootIfAimed()) {
            taskShown = true;
            lastShot = frame;
        }
        runtime.stepFrame();
    }
    ASSERT_TRUE(findShownByName(runtime.stage(), "youWonPanel")) << fendrix->ai().mCartsDestroyed << " carts";
    EXPECT_TRUE(findShownByName(runtime.stage(), "stars1"));
    EXPECT_EQ(levelScreen.buttonRefreshes, 1) << "levelCompleted ran once";
    EXPECT_GE(child.shots, 20) << "a bird for every cart of the level at least";
    EXPECT_FALSE(fendrix->isRunning());

    const nlohmann::json stored = storedProgress();
    ASSERT_TRUE(stored.is_object());
    const std::string suffix = std::to_string(AppSettings::GAME_STORAGE_SUFFIX);
    EXPECT_EQ(stored.at("gameProgress" + suffix).at(0).at(0).at(0).at(2), 1);
    EXPECT_EQ(stored.at("totalNumberOfStars" + suffix).at(0).at(0), 1);

    // Back to the level screen: nothing of the game keeps running (once the
    // click has sounded).
    ASSERT_TRUE(tapByName(runtime, "btnBack"));
    EXPECT_EQ(levelScreen.activations, 1);
    runtime.advance(5000);
    EXPECT_EQ(runtime.runningTimerCount(), 0u);
    EXPECT_EQ(runtime.enterFrameListenerCount(), 0u);
}
