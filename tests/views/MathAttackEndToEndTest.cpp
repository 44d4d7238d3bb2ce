// A child plays level 0 of the first topic ("1 + 2 = ?") in MathAttack on
// the game view: every answer written with real handwritten digits and read
// by the real recognizer; every right answer a bird in the sling, which the
// child takes (the next task shows), aims at the lowest falling target and
// lets go, all through pointer events. The split wheel comes after each
// launch and its buttons split the bird. The last wave cleared, the won
// panel shows and the star is stored under the topic's MathAttack suffix.
#include "GameViewFixture.h"

#include "minigames/InterceptingChild.h"
#include "minigames/PhysicsPlayModes.h"
#include "minigames/PhysxMathAttack.h"
#include "minigames/SharedPlayMode.h"
#include "minigames/SlingNew.h"
#include "minigames/SplitWheelBirds.h"
#include "tasks/SeededRandomSource.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

class MathAttackEndToEndTest : public GameViewFixture {
protected:
    // The start-up's physics games, seeded; the attack game is kept for the
    // child to look at.
    PlayModeFactory playModes() override
    {
        auto games = physicsPlayModeFactory(std::make_shared<SeededRandomSource>(3));
        return [this, games](PlayModeKind kind, Main* app, IPlayModeHost& host) {
            auto mode = games(kind, app, host);
            if (auto* shared = dynamic_cast<SharedPlayMode*>(mode.get()))
                if (auto game = std::dynamic_pointer_cast<PhysxMathAttack>(shared->mode()))
                    attack = game;
            return mode;
        };
    }

    nlohmann::json storedProgress() const
    {
        std::ifstream in(dataDir.path() / ("appData" + AppSettings::UNIQUE_SHARED_OBJECT_SUFFIX + ".json"));
        return nlohmann::json::parse(in, nullptr, false);
    }

    std::shared_ptr<PhysxMathAttack> attack;
};

// MathAttack keeps its progress under TrickShot's suffix + 100; TrickShot is
// the fourth play mode of a topic.
constexpr int MATH_ATTACK_SLOT = 3 + 100;

} // namespace

TEST_F(MathAttackEndToEndTest, LevelZeroOfTheFirstTopicIsWonWithRealWritingAndAimedBirds)
{
    if (!writer.available())
        GTEST_SKIP() << realDigitsPath() << " not found";
    ASSERT_TRUE(attack) << "the start-up's factory builds the attack game";
    openRecognizer();
    chooseTopic(1, &AppSettings::enableMathAttack, MATH_ATTACK_SLOT);
    startLevel(0);
    ASSERT_TRUE(attack->isRunning());
    ASSERT_TRUE(attack->view()->visible());

    InterceptingChild child(runtime, *attack);
    bool taskShown = true; // the level starts with its first task
    bool splitTried = false;
    for (int frame = 0; frame < 15 * 60 * 60 && !findShownByName(runtime.stage(), "youWonPanel"); ++frame) {
        if (taskShown && gameView->levelRunning()) {
            SCOPED_TRACE("answer " + askedAnswer());
            ASSERT_TRUE(answerTask()) << "not read as right in any attempt";
            EXPECT_TRUE(attack->sling().isLoaded()) << "a right answer puts a bird into the sling";
            taskShown = false;
        }
        if (child.shootIfAimed()) {
            taskShown = true;
            ASSERT_TRUE(findShownByName(runtime.stage(), "btnSplitBirdN")) << "the wheel after a launch";
            if (!splitTried) {
                // The first launch is split twice, up and then up and right.
                splitTried = true;
                ASSERT_TRUE(tapByName(runtime, "btnSplitBirdN"));
                EXPECT_EQ(attack->birds().mBirds.birdsInFlight(), 3);
                EXPECT_FALSE(findShownByName(runtime.stage(), "btnSplitBirdN"));
                ASSERT_TRUE(tapByName(runtime, "btnSplitBirdNO"));
                EXPECT_EQ(attack->birds().mBirds.birdsInFlight(), 9);
                EXPECT_FALSE(findShownByName(runtime.stage(), "btnSplitBirdO")) << "gone after the second press";
            }
        }
        runtime.stepFrame();
    }
    ASSERT_TRUE(findShownByName(runtime.stage(), "youWonPanel"));
    EXPECT_TRUE(findShownByName(runtime.stage(), "stars1"));
    EXPECT_EQ(levelScreen.buttonRefreshes, 1) << "levelCompleted ran once";
    EXPECT_GE(child.shots, 21) << "a bird for every target of the seven waves at least";
    EXPECT_FALSE(attack->isRunning());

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
