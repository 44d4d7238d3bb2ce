/*
 * Tests the two-operand grade manager on scripted draws. It checks how the asked place is drawn
 * when the task type is all, how answers are judged and drawn, and what happens for a mode with no
 * formula. Each test makes a manager for one grade family and starts a level on it.
 */
#include "tasks/TwoOperandFamilyFixture.h"

#include "tasks/ScriptedRandomSource.h"
#include "tasks/TwoOperandRenderer.h"
#include "tasks/grades/TwoOperandGradeManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Manager = TwoOperandGradeManager;

class TwoOperandGradeManagerTest : public TwoOperandFamilyFixture {
protected:
    // Scripted draws are given out in order, and comparing used() with scripted() checks that all
    // were consumed.
    std::shared_ptr<ScriptedRandomSource> draws(std::vector<double> values)
    {
        return std::make_shared<ScriptedRandomSource>(std::move(values));
    }
};

} // namespace

// With TASK_TYPE_ALL, each attempt draws its numbers and then the place, so the refused repeat
// still uses three draws. A configured place uses only the two number draws.
TEST_F(TwoOperandGradeManagerTest, TaskTypeAllDrawsThePlaceAfterTheNumbersOnEveryAttempt)
{
    Manager& manager = make<Manager>(KINDERGARTEN_FAMILY);
    auto random = draws({
        0.999, 0.0, 0.0, // 1 + 4 = 5, the left operand asked
        0.999, 0.0, 0.5, // 1 + 4 = 5 again (a repeat), the right operand drawn with it
        0.0, 0.0, 0.999, // 1 + 1 = 2, the result asked
    });
    startLevel(manager, 7, Manager::TASK_TYPE_ALL, 0, random);
    EXPECT_EQ(manager.mTaskType, Manager::TASK_TYPE_LEFT_OPERAND);
    EXPECT_EQ(manager.mNumOperand2, 4);
    gameView->setNextTask();
    EXPECT_EQ(manager.mNumResult, 2);
    EXPECT_EQ(manager.mTaskType, Manager::TASK_TYPE_RESULT);
    EXPECT_EQ(random->used(), random->scripted());

    // A configured place draws nothing further.
    random = draws({0.999, 0.0});
    startLevel(manager, 7, Manager::TASK_TYPE_RIGHT_OPERAND, 0, random);
    EXPECT_EQ(manager.mTaskType, Manager::TASK_TYPE_RIGHT_OPERAND);
    EXPECT_EQ(random->used(), random->scripted());
}

TEST_F(TwoOperandGradeManagerTest, AnswersAreJudgedExactlyAndNeverBracketed)
{
    // 10 - ? = 7 (grade 1, mode 18: m = 10, y = 3).
    Manager& first = make<Manager>(FIRST_GRADE_FAMILY);
    startLevel(first, 18, Manager::TASK_TYPE_RIGHT_OPERAND, 0, draws({0.999, 0.25}));
    ASSERT_EQ(first.mNumOperand2, 3);
    // A written -3 is wrong and is drawn with its minus but no brackets. A written 3 is right, and
    // a missing answer is wrong.
    EXPECT_FALSE(first.step4ProcessAnswer(reply({3}, -1, true)));
    EXPECT_EQ(first.mNativeTaskRenderer->operand2()->drawnImages(), (std::vector<std::string>{"ImgMinusRed", "Img3W"}))
        << "a negative written operand has no brackets";
    EXPECT_TRUE(first.step4ProcessAnswer(reply({3})));
    EXPECT_FALSE(first.step4ProcessAnswer(std::nullopt));

    // 0.3 - 0.1 = ? (grade 3, mode 87): the stored result is exactly 0.2.
    Manager& third = make<Manager>(THIRD_GRADE_FAMILY);
    // Decimal answers are compared exactly: 0,2 written with the separator first, or after a 0, is
    // right, and a bare 2 is wrong.
    startLevel(third, 87, Manager::TASK_TYPE_RESULT, 0, draws({0.0, 0.125, 0.0, 0.0}));
    EXPECT_TRUE(third.step4ProcessAnswer(reply({2}, 0))) << "0,2 written with the separator first";
    EXPECT_TRUE(third.step4ProcessAnswer(reply({0, 2}, 1)));
    EXPECT_FALSE(third.step4ProcessAnswer(reply({2})));
}

TEST_F(TwoOperandGradeManagerTest, AModeWithoutFormulaLeavesTheTaskAndSaysSo)
{
    captureWarnings();
    Manager& manager = make<Manager>(SECOND_GRADE_FAMILY);
    auto random = draws({});
    // The second-grade family has no formula for this mode. The warning names it as mode 28,
    // nothing is drawn from the random source, the result stays NaN and no operator image is
    // drawn.
    startLevel(manager, GameEngine::MODE_020_ADD_3_1DIGIT_NUMBERS, 0, 0, random);
    EXPECT_TRUE(warned("task mode 28 has no formula"));
    EXPECT_TRUE(std::isnan(manager.mNumResult));
    EXPECT_EQ(random->used(), 0u);
    EXPECT_TRUE(manager.mNativeTaskRenderer->operatorSign()->drawnImages().empty());
}
