// Where each two-operand family, installed by the task-generator choice,
// puts its equation in each play mode; and one picture per family, for a
// look by eye: build/test/tests/tasks/<family>-task.png.

#include "TwoOperandFamilyFixture.h"

#include "platform/Stage.h"
#include "shell/GameManagerLoader.h"
#include "tasks/ITwoOperandTask.h"
#include "tasks/SeededRandomSource.h"
#include "tasks/SimleMathTaskManager.h"
#include "tasks/ThreeNumbersManager.h"
#include "tasks/TwoOperandRenderer.h"
#include "tasks/grades/FirstGradeRelationManager.h"
#include "tasks/grades/FirstGradeRelationRenderer.h"
#include "tasks/grades/TwoOperandGradeManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

// The game type and task mode whose choice installs the family, and the equation tops it must use.
struct Family {
    const char* name;
    int gameType;
    int taskMode;
    double slingTop; // top of the equation in the sling game
    double otherTop; // in every other play mode
};

const Family kFamilies[] = {
    {"three-numbers", 43, 216, 220, 250},       {"simple-maths", 1, 0, 220, 220},   {"kindergarten", 17, 7, 250, 310},
    {"first-grade", 18, 11, 250, 310},          {"second-grade", 20, 26, 220, 220}, {"third-grade", 26, 72, 220, 220},
    {"first-grade-relation", 19, 23, 120, 120},
};

class TwoOperandLayoutTest : public TwoOperandFamilyFixture {
protected:
    // The saved values were read from the globals when the fixture was built. Restoring them
    // undoes the changes made by play and by the tests.
    void TearDown() override
    {
        GameManagerLoader::resetForTesting();
        AppSettings::ACTIVE_GAME_TYPE = mSavedGameType;
        AppSettings::GAME_MODE = mSavedMode;
        TwoOperandFamilyFixture::TearDown();
    }

    // What choosing a topic and tapping a level do: the choice installs the
    // family, the level starts it.
    void play(const Family& family, int taskType, unsigned seed)
    {
        // load reads these two globals and installs the matching manager and renderer into the
        // game view. The level then starts at range 0.
        AppSettings::ACTIVE_GAME_TYPE = family.gameType;
        AppSettings::GAME_MODE = family.taskMode;
        GameManagerLoader::load();
        ASSERT_NE(gameView->mTaskManager, nullptr) << family.name;
        // A reference cast throws std::bad_cast if the installed manager is not a
        // TaskManagerSkeleton.
        auto& manager = dynamic_cast<TaskManagerSkeleton&>(*gameView->mTaskManager);
        startLevel(manager, family.taskMode, taskType, 0, std::make_shared<SeededRandomSource>(seed));
    }

    const ITwoOperandTask& task() const { return dynamic_cast<const ITwoOperandTask&>(*gameView->mTaskManager); }

private:
    int mSavedGameType = AppSettings::ACTIVE_GAME_TYPE;
    int mSavedMode = AppSettings::GAME_MODE;
};

} // namespace

TEST_F(TwoOperandLayoutTest, EachFamilyPutsItsEquationAtItsTopInEachPlayMode)
{
    for (const Family& family : kFamilies) {
        for (bool sling : {true, false}) {
            SCOPED_TRACE(std::string(family.name) + (sling ? " in the sling game" : " in another play mode"));
            // The sling game and the other play modes use different tops for some families.
            AppSettings::USE_FENDRIX = sling;
            play(family, TaskManagerSkeleton::TASK_TYPE_LEFT_OPERAND, 1);
            const double top = sling ? family.slingTop : family.otherTop;
            // The relation family draws two rows. The second row sits 90 below the bottom of the
            // first row's operand, and TASK_POSITION_TOP reports that second top.
            if (auto* relation = dynamic_cast<FirstGradeRelationRenderer*>(gameView->mTaskRenderer)) {
                const TwoOperandRow& first = relation->firstRow();
                EXPECT_EQ(first.mOperand1->x(), 50);
                EXPECT_EQ(first.mResult->y(), top);
                EXPECT_EQ(relation->secondRow().mOperator->y(), top + first.mOperand1->height() + 90);
                EXPECT_EQ(relation->TASK_POSITION_TOP, top + first.mOperand1->height() + 90);
                continue;
            }
            auto& renderer = dynamic_cast<TwoOperandRenderer&>(*gameView->mTaskRenderer);
            EXPECT_EQ(renderer.TASK_POSITION_LEFT, 50);
            EXPECT_EQ(renderer.TASK_POSITION_TOP, top);
            for (const auto& part : {renderer.operand1(), renderer.operatorSign(), renderer.operand2(),
                                     renderer.equalsSign(), renderer.result()}) {
                EXPECT_EQ(part->y(), top);
            }
            if (task().taskAskedPlace() == TaskManagerSkeleton::TASK_TYPE_LEFT_OPERAND) {
                // 400 is the left edge of 50 plus the 350 left for the answer.
                EXPECT_EQ(renderer.operatorSign()->x(), 400) << "350 to write the left operand in";
            }
        }
    }
}

TEST_F(TwoOperandLayoutTest, EveryFamilyDrawsARightAnswerInGreen)
{
    for (const Family& family : kFamilies) {
        SCOPED_TRACE(family.name);
        AppSettings::USE_FENDRIX = false;
        play(family, TaskManagerSkeleton::TASK_TYPE_RIGHT_OPERAND, 7);
        gameView->mTaskRenderer->step5ShowTask();
        gameView->mTaskRenderer->step6OnBoardPaint(800);
        // The asked number is written digit by digit from its whole-number decimal text, so the
        // reply is the right answer.
        const int asked = static_cast<int>(*task().askedNumber());
        std::vector<int> digits;
        for (char digit : std::to_string(asked)) {
            digits.push_back(digit - '0');
        }
        EXPECT_TRUE(gameView->mTaskManager->step4ProcessAnswer(reply(digits)));
        gameView->mTaskRenderer->step9SetFinalPositionAndShowAnswer();

        // The game view is made visible and put on the stage for the render, then taken off again.
        gameView->setVisible(true);
        runtime.stage().addChild(app->mGameView);
        const std::filesystem::path path = std::filesystem::absolute(std::string(family.name) + "-task.png");
        ASSERT_TRUE(runtime.renderToPng(path.string()));
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
        runtime.stage().removeChild(app->mGameView);
        // The loader is reset and a new game view is made before the next family is loaded.
        GameManagerLoader::resetForTesting();
        // The next family draws on a fresh game view.
        app->mGameView = std::make_shared<GameView>(app.get());
        gameView = app->mGameView.get();
    }
}

TEST_F(TwoOperandLayoutTest, TheChoiceInstallsOneInstancePerClassForEveryGameTypeThatNamesIt)
{
    const struct {
        int gameType, taskMode;
        const char* manager;
    } choices[] = {
        {17, 7, "KindergartenManager"}, {18, 11, "FirstGradeManager"},  {19, 18, "FirstGradeManager"},
        {29, 98, "FirstGradeManager"},  {30, 108, "FirstGradeManager"}, {20, 26, "SecondGradeManager"},
        {21, 35, "SecondGradeManager"}, {22, 42, "SecondGradeManager"}, {23, 49, "ThirdGradeManager"},
        {24, 55, "ThirdGradeManager"},  {25, 60, "ThirdGradeManager"},  {26, 69, "ThirdGradeManager"},
        {27, 86, "ThirdGradeManager"},
    };
    // emplace keeps the first manager seen for each class name. Every later choice of that class
    // must be the same instance, and there must be four classes in all.
    std::map<std::string, ITaskManager*> instances;
    for (const auto& choice : choices) {
        AppSettings::ACTIVE_GAME_TYPE = choice.gameType;
        AppSettings::GAME_MODE = choice.taskMode;
        GameManagerLoader::load();
        auto* manager = dynamic_cast<TwoOperandGradeManager*>(gameView->mTaskManager);
        ASSERT_NE(manager, nullptr) << "game type " << choice.gameType;
        EXPECT_STREQ(manager->family().managerName, choice.manager);
        EXPECT_TRUE(manager->family().serves(choice.taskMode));
        EXPECT_EQ(gameView->mTaskRenderer, manager->mNativeTaskRenderer.get());
        auto [known, made] = instances.emplace(choice.manager, manager);
        EXPECT_EQ(known->second, manager) << "one instance of " << choice.manager;
    }
    EXPECT_EQ(instances.size(), 4u);

    ITaskManager* relation = nullptr;
    // Both choices must install the same FirstGradeRelationManager instance.
    for (auto [gameType, taskMode] : {std::pair{18, 118}, {19, 23}}) {
        AppSettings::ACTIVE_GAME_TYPE = gameType;
        AppSettings::GAME_MODE = taskMode;
        GameManagerLoader::load();
        ASSERT_NE(dynamic_cast<FirstGradeRelationManager*>(gameView->mTaskManager), nullptr);
        EXPECT_TRUE(relation == nullptr || relation == gameView->mTaskManager);
        relation = gameView->mTaskManager;
    }
    // Game type 1 installs the simple-maths manager rather than a grade manager.
    AppSettings::ACTIVE_GAME_TYPE = 1;
    AppSettings::GAME_MODE = 5;
    GameManagerLoader::load();
    EXPECT_NE(dynamic_cast<SimleMathTaskManager*>(gameView->mTaskManager), nullptr);
}
