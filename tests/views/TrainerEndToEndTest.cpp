// A child plays level 0 of the first topic ("1 + 2 = ?") in Trainer from
// the first task to the won panel: every answer written with real
// handwritten digits on the answer board, read by the real recognizer on
// its worker thread, judged by the topic's task generator. The star and the
// level record reach the store file on disk, stored once.
#include "GameViewFixture.h"

#include "platform/SharedObject.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

class TrainerEndToEndTest : public GameViewFixture {
protected:
    nlohmann::json storedProgress() const
    {
        std::ifstream in(dataDir.path() / ("appData" + AppSettings::UNIQUE_SHARED_OBJECT_SUFFIX + ".json"));
        return nlohmann::json::parse(in, nullptr, false);
    }
};

} // namespace

TEST_F(TrainerEndToEndTest, LevelZeroOfTheFirstTopicIsWonWithRealWriting)
{
    if (!writer.available())
        GTEST_SKIP() << realDigitsPath() << " not found";
    openRecognizer();
    chooseTopic(1);
    startLevel(0);
    ASSERT_TRUE(gameView->levelRunning());
    ASSERT_EQ(gameView->numberOfTasks(), 10);

    for (int task = 1; task <= 10; ++task) {
        SCOPED_TRACE("task " + std::to_string(task) + ", answer " + askedAnswer());
        ASSERT_TRUE(answerTask()) << "not read as right in any attempt";
        EXPECT_EQ(gameView->progress(), task);
        runtime.advance(GameView::PANEL_DELAY);
    }
    EXPECT_TRUE(findShownByName(runtime.stage(), "youWonPanel"));
    EXPECT_TRUE(findShownByName(runtime.stage(), "stars1"));
    EXPECT_EQ(levelScreen.buttonRefreshes, 1) << "levelCompleted ran once";

    // Topic 1 in Trainer keeps its progress under suffix 1; range 0 and task
    // type 0 are the first chosen. A record: type, unlocked, stars, need.
    const nlohmann::json stored = storedProgress();
    ASSERT_TRUE(stored.is_object());
    const auto& level0 = stored.at("gameProgress1").at(0).at(0).at(0);
    EXPECT_EQ(level0.at(2), 1) << level0;
    EXPECT_EQ(stored.at("totalNumberOfStars1").at(0).at(0), 1);

    ASSERT_TRUE(tapByName(runtime, "btnRestart"));
    EXPECT_EQ(gameView->numberOfTasks(), 11) << "the replay asks one question more";
}
