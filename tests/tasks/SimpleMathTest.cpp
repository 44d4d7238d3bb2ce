/*
 * Pins SimleMathTaskManager's task generation and answer checking with known draws. Each test
 * starts a level through the fixture's startLevel with a scripted, constant or seeded random
 * source, then reads the manager's operands, result, asked place and the images its own renderer
 * drew. Scripted sources let each comment trace every draw to the numbers it gives, and a constant
 * source drives the searches to their bounds so the captured warnings can be checked.
 */
#include "TwoOperandFamilyFixture.h"

#include "ScriptedRandomSource.h"
#include "shell/GameEngine.h"
#include "tasks/SeededRandomSource.h"
#include "tasks/SimleMathTaskManager.h"
#include "tasks/TwoOperandRenderer.h"
#include "tasks/grades/TwoOperandGradeManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Manager = SimleMathTaskManager;
using Task = std::tuple<int, int, int>;

// Every draw gives the same number.
class ConstantRandomSource : public RandomSource {
public:
    explicit ConstantRandomSource(double value) : mValue(value) {}
    // Never runs out, so a search that draws again on each failure sees the same task every time.
    double next() override { return mValue; }

private:
    double mValue;
};

class SimpleMathTest : public TwoOperandFamilyFixture {
protected:
    void SetUp() override
    {
        TwoOperandFamilyFixture::SetUp();
        // The manager lives in the fixture; the pointer stays valid for the whole test.
        manager = &make<Manager>();
    }

    // The distinct tasks of many seeded tasks of one mode and range.
    std::set<Task> tasksOf(int mode, int range)
    {
        // Seed mode + 17·range; the first task, made by startLevel, is not among the 2000
        // collected.
        startLevel(*manager, mode, 0, range, std::make_shared<SeededRandomSource>(mode + 17 * range));
        std::set<Task> tasks;
        for (int i = 0; i < 2000; ++i) {
            manager->step3GenerateTask();
            tasks.insert({manager->mMathOperand1, manager->mMathOperand2, manager->mMathResult});
        }
        return tasks;
    }

    std::vector<std::string> sign() const { return manager->mNativeTaskRenderer->operatorSign()->drawnImages(); }

    Manager* manager = nullptr;
};

} // namespace

// Up to 10 the factors 2..5 give exactly these eight products. Quotients with a divisor of at
// least 2 and a dividend up to 10 number 5 + 3 + 2 + 2 + 5 = 17 for divisors 2, 3, 4, 5 and 6..10.
TEST_F(SimpleMathTest, TheSmallestRangeHasEightProductsAndSeventeenQuotients)
{
    EXPECT_EQ(
        tasksOf(GameEngine::MULTIPLY_MODE, 0),
        (std::set<Task>{{2, 2, 4}, {2, 3, 6}, {2, 4, 8}, {2, 5, 10}, {3, 2, 6}, {3, 3, 9}, {4, 2, 8}, {5, 2, 10}}));
    const std::set<Task> quotients = tasksOf(GameEngine::DIVIDE_MODE, 0);
    EXPECT_EQ(quotients.size(), 17u);
    for (const auto& [a, b, c] : quotients) {
        EXPECT_TRUE(a <= 10 && b >= 2 && c >= 1 && c <= 5 && b * c == a) << a << " : " << b << " = " << c;
        // A quotient of 5 needs a dividend of 5·b, and 5·3 = 15 is already above 10.
        EXPECT_TRUE(c != 5 || b == 2) << "a quotient of 5 only with the divisor 2";
    }
}

TEST_F(SimpleMathTest, OnlyTheWrittenDigitsCount)
{
    captureWarnings();
    // 5 + 10 = ? in range 1 (up to 20): c = R(2, 20) = 15, a = R(1, 20) = 5.
    startLevel(*manager, GameEngine::PLUS_MODE, Manager::TASK_TYPE_RESULT, 1,
               std::make_shared<ScriptedRandomSource>(std::vector<double>{0.69, 0.2}));
    // The draw 0.69 gives 2 + 0.69·19 = 15.11, so 15; then 0.2 gives 1 + 0.2·20 = 5, leaving 10
    // for the other operand.
    ASSERT_EQ(manager->mMathResult, 15);
    // The digits 1 and 5 are judged as the number 15; the second reply, read as −15, counts as 15
    // as well, so only the written digits decide.
    EXPECT_TRUE(manager->step4ProcessAnswer(reply({1, 5}, 1))) << "1,5 is read as 15";
    EXPECT_EQ(manager->mNativeTaskRenderer->result()->drawnImages(),
              (std::vector<std::string>{"Img1R", "ImgDotGreen", "Img5R"}))
        << "drawn as written";
    EXPECT_TRUE(manager->step4ProcessAnswer(reply({1, 5}, -1, true))) << "-15 is read as 15";
    // A lone 5 is wrong, and the result shows just that wrong digit.
    EXPECT_FALSE(manager->step4ProcessAnswer(reply({5})));
    EXPECT_EQ(manager->mNativeTaskRenderer->result()->drawnImages(), std::vector<std::string>{"Img5W"});

    // 5 + ? = 15 and ? + 10 = 15 ask the other numbers.
    startLevel(*manager, GameEngine::PLUS_MODE, Manager::TASK_TYPE_RIGHT_OPERAND, 1,
               std::make_shared<ScriptedRandomSource>(std::vector<double>{0.69, 0.2}));
    // The same draws give 5 + 10 = 15 again, so asking the right operand expects 10.
    EXPECT_TRUE(manager->step4ProcessAnswer(reply({1, 0})));
    startLevel(*manager, GameEngine::PLUS_MODE, Manager::TASK_TYPE_LEFT_OPERAND, 1,
               std::make_shared<ScriptedRandomSource>(std::vector<double>{0.69, 0.2}));
    EXPECT_TRUE(manager->step4ProcessAnswer(reply({5})));
    // A missing reply never counts as right.
    EXPECT_FALSE(manager->step4ProcessAnswer(std::nullopt));
}

TEST_F(SimpleMathTest, TheMixtureDrawsItsOperationPerTaskAndThePlaceOncePerTask)
{
    // Mode 5, all places: operation, place, then the numbers (range 0).
    auto random = std::make_shared<ScriptedRandomSource>(std::vector<double>{
        0.8, 0.0, 0.5, 0.5,   // divide, left operand asked; c = 3, divisor R(2, 10) = 6 (18 > 10),
        0.0,                  // then R(2, 5) = 2: 6 : 2 = 3
        0.3, 0.9, 0.56, 0.25, // minus, result asked; a = R(1, 10) = 6, b = R(1, 5) = 2: 6 - 2 = 4
        0.3, 0.5, 0.56, 0.25, // minus, right operand asked; the same 6 - 2 again: a repeat
        0.99, 0.0,            // so only the numbers are drawn again: 10 - 1 = 9
    });
    // With every mode and every place, each task draws its operation, then its place, then its
    // numbers.
    startLevel(*manager, GameEngine::SPECIAL_MODE_ALL, Manager::TASK_TYPE_ALL, 0, random);
    EXPECT_EQ(sign(), std::vector<std::string>{"ImgDivideEN"});
    EXPECT_EQ((Task{manager->mMathOperand1, manager->mMathOperand2, manager->mMathResult}), (Task{6, 2, 3}));
    EXPECT_EQ(manager->mTaskType, Manager::TASK_TYPE_LEFT_OPERAND);
    gameView->setNextTask();
    EXPECT_EQ(sign(), std::vector<std::string>{"ImgMinus"});
    EXPECT_EQ((Task{manager->mMathOperand1, manager->mMathOperand2, manager->mMathResult}), (Task{6, 2, 4}));
    EXPECT_EQ(manager->mTaskType, Manager::TASK_TYPE_RESULT);
    gameView->setNextTask();
    EXPECT_EQ((Task{manager->mMathOperand1, manager->mMathOperand2, manager->mMathResult}), (Task{10, 1, 9}));
    // The retry after the repeated 6 − 2 draws only the two numbers, so the right-operand place
    // drawn for this task stays.
    EXPECT_EQ(manager->mTaskType, Manager::TASK_TYPE_RIGHT_OPERAND) << "the place stays through the retry";
    // All fourteen draws are consumed and none more is asked for.
    EXPECT_EQ(random->used(), random->scripted());
}

TEST_F(SimpleMathTest, ASearchThatFindsNothingStopsAtItsBoundAndSaysSo)
{
    captureWarnings();
    // Every draw gives 10 x 10, far above 10.
    startLevel(*manager, GameEngine::MULTIPLY_MODE, 0, 0, std::make_shared<ConstantRandomSource>(0.999));
    // Each draw gives 10 × 10 = 100, above 10; the search gives up after 20000 draws and keeps the
    // last one.
    EXPECT_TRUE(warned("found no valid task in 20000 draws"));
    EXPECT_EQ(manager->mMathResult, 100) << "the last draw stands";

    // A task that stays a repeat: 2 x 2 = 4 every time.
    warnings.clear();
    // 2 × 2 = 4 is valid and the first task has no history, so no warning yet; the next task can
    // only repeat it.
    startLevel(*manager, GameEngine::MULTIPLY_MODE, 0, 0, std::make_shared<ConstantRandomSource>(0.0));
    EXPECT_TRUE(warnings.empty());
    gameView->setNextTask();
    EXPECT_TRUE(warned("found no new task"));
    EXPECT_EQ(manager->mMathResult, 4);
}

TEST_F(SimpleMathTest, ARangeOrModeOutsideTheTablesFallsBackAndSaysSo)
{
    captureWarnings();
    // Range 9 is not in the table, so the numbers go up to 1000; a negative range gives 10.
    startLevel(*manager, GameEngine::DIVIDE_MODE, 0, 9, std::make_shared<SeededRandomSource>(1));
    EXPECT_TRUE(warned("has no range 9; numbers go up to 1000"));
    EXPECT_LE(manager->mMathOperand1, 1000);
    EXPECT_EQ(Manager::largestNumber(-1), 10);

    // Mode 9 keeps the operation of the task before: division here.
    startLevel(*manager, 9, 0, 0, std::make_shared<SeededRandomSource>(2));
    EXPECT_TRUE(warned("has no task mode 9"));
    EXPECT_EQ(manager->mTaskMode, GameEngine::DIVIDE_MODE);
    EXPECT_EQ(manager->mMathOperand2 * manager->mMathResult, manager->mMathOperand1);
}

TEST_F(SimpleMathTest, TheSignIsDrawnByTheFamilysOwnRenderer)
{
    startLevel(*manager, GameEngine::MINUS_MODE, 0, 0, std::make_shared<SeededRandomSource>(3));
    EXPECT_EQ(sign(), std::vector<std::string>{"ImgMinus"});

    // Another family's renderer is installed in the game view meanwhile.
    TwoOperandGradeManager other(KINDERGARTEN_FAMILY);
    // The game view now points at another family's renderer, yet the manager must still draw
    // through its own.
    gameView->mTaskRenderer = other.mNativeTaskRenderer.get();
    // The configured mode is read again for each generated task, so changing it here switches the
    // next task to multiplication.
    manager->mConfigTaskMode = GameEngine::MULTIPLY_MODE;
    manager->step3GenerateTask();
    EXPECT_EQ(sign(), std::vector<std::string>{"ImgMultiplyEN"});
    EXPECT_TRUE(other.mNativeTaskRenderer->operatorSign()->drawnImages().empty());
    // Restored before other goes out of scope, so the game view does not keep a renderer that is
    // destroyed.
    gameView->mTaskRenderer = manager->mNativeTaskRenderer.get();
}
