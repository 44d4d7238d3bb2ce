/*
 * Tests how the three-operand renderer lays out and judges the tasks of each grade family. Each
 * test installs a family, starts a level whose first task comes from scripted draws, and shows
 * that task. parts() then holds seven operands in row order: first number, operator, second
 * number, operator, third number, equals sign and result. The tests cover each family's height,
 * writing and judging the result, brackets in grade 4, a decimal sum, the repeat check and a mode
 * that no formula serves.
 */
#include "GradeFamilyFixture.h"

#include "platform/LogCapture.h"
#include "tasks/Operand.h"
#include "tasks/ScriptedRandomSource.h"
#include "tasks/grades/ThreeOperandsFamily.h"
#include "tasks/grades/ThreeOperandsManager.h"
#include "tasks/grades/ThreeOperandsRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Images = std::vector<std::string>;

// Right edge of a part, used to check that each part starts where the one before it ends.
double right(const std::shared_ptr<Operand>& part)
{
    return part->x() + part->width();
}

class ThreeOperandsRendererTest : public GradeFamilyFixture<ThreeOperandsManager> {
protected:
    // A level of the family whose first task takes these draws.
    void start(const ThreeOperandsFamily& family, int mode, std::vector<double> draws, int taskType = 0, int range = 0)
    {
        // The family is installed before the level starts, and the task is shown only after
        // startLevel has generated it.
        install(family);
        startLevel(mode, taskType, range, std::make_shared<ScriptedRandomSource>(std::move(draws)));
        renderer->step5ShowTask();
    }
};

// Draws of R(1, 10) for 3, 4 and 5.
const std::vector<double> kThreeFourFive{0.25, 0.35, 0.45};

} // namespace

// The left edge is 50 in every family. Grades 1 and 2 stand at 250 with Fendrix and 310 without;
// grade 3 stands at 240 and grade 4 at 230 either way. Every part shares that top.
TEST_F(ThreeOperandsRendererTest, EachFamilyStandsAtItsOwnHeight)
{
    const struct {
        const ThreeOperandsFamily& family;
        int mode;
        double inFendrix, otherwise;
    } families[] = {
        {ThreeOperandsFamily::firstGrade(), 17, 250, 310},
        {ThreeOperandsFamily::secondGrade(), 28, 250, 310},
        {ThreeOperandsFamily::thirdGrade(), 67, 240, 240},
        {ThreeOperandsFamily::fourthGrade(), 97, 230, 230},
    };
    for (const auto& f : families) {
        for (bool fendrix : {true, false}) {
            AppSettings::USE_FENDRIX = fendrix;
            start(f.family, f.mode, kThreeFourFive);
            EXPECT_EQ(renderer->TASK_POSITION_LEFT, 50);
            EXPECT_EQ(renderer->TASK_POSITION_TOP, fendrix ? f.inFendrix : f.otherwise) << f.family.managerName;
            for (const auto& part : parts()) {
                EXPECT_EQ(part->y(), renderer->TASK_POSITION_TOP);
            }
        }
    }
}

TEST_F(ThreeOperandsRendererTest, TheResultIsAskedWrittenAfterTheEqualsSignAndJudgedWhateverTheTaskType)
{
    // The child chose the left operand; the result is asked all the same.
    start(ThreeOperandsFamily::firstGrade(), 17, kThreeFourFive, ThreeOperandsManager::TASK_TYPE_LEFT_OPERAND);
    EXPECT_EQ(parts()[0]->drawnImages(), Images{"Img3"});
    EXPECT_EQ(parts()[1]->drawnImages(), Images{"ImgPlus"});
    EXPECT_EQ(parts()[3]->drawnImages(), Images{"ImgPlus"});
    EXPECT_EQ(parts()[5]->drawnImages(), Images{"ImgEquals"});
    EXPECT_EQ(parts()[0]->x(), 50);
    for (std::size_t i = 1; i < 6; ++i) {
        EXPECT_EQ(parts()[i]->x(), right(parts()[i - 1])) << "part " << i << " follows without a gap";
    }
    const auto result = parts()[6];
    EXPECT_TRUE(result->mClear);
    // A board paint leaves the equals sign in place, right after the third number.
    renderer->step6OnBoardPaint(1200);
    EXPECT_EQ(parts()[5]->x(), right(parts()[4])) << "nothing follows the pen";

    // 13 is wrong for 3 + 4 + 5. It is drawn after the equals sign, and hiding the wrong answer
    // then clears and hides only the result part.
    EXPECT_FALSE(manager->step4ProcessAnswer(*writtenNumber(13)));
    renderer->step9SetFinalPositionAndShowAnswer();
    EXPECT_EQ(result->drawnImages(), (Images{"Img1W", "Img3W"}));
    EXPECT_EQ(result->x(), right(parts()[5]));
    EXPECT_TRUE(result->visible());
    renderer->step10HideIncorrectAnswer();
    EXPECT_TRUE(result->mClear);
    EXPECT_FALSE(result->visible());
    EXPECT_TRUE(parts()[5]->visible()) << "the rest of the equation stays";

    // 12 is right and is drawn at the same place and height.
    EXPECT_TRUE(manager->step4ProcessAnswer(*writtenNumber(12)));
    renderer->step9SetFinalPositionAndShowAnswer();
    EXPECT_EQ(result->drawnImages(), (Images{"Img1R", "Img2R"}));
    EXPECT_EQ(result->x(), right(parts()[5]));
    EXPECT_EQ(result->y(), renderer->TASK_POSITION_TOP);
    EXPECT_TRUE(result->visible());
}

// The draws 0.35, 0.65 and 0.25 give magnitudes 4, 7 and 3 from R(1, 10); for example, (4 - 1 +
// 0.5) / 10 = 0.35. Then 0.4 and 0.45 make a and b negative, and 0.6 leaves c positive. Only b is
// bracketed; a negative first number never is.
TEST_F(ThreeOperandsRendererTest, GradeFourBracketsOnlyANegativeSecondOrThirdNumber)
{
    // -4 - (-7) - 3 = 0
    start(ThreeOperandsFamily::fourthGrade(), 201, {0.35, 0.65, 0.25, 0.4, 0.45, 0.6});
    EXPECT_EQ(parts()[0]->drawnImages(), (Images{"ImgMinus", "Img4"}));
    EXPECT_EQ(parts()[2]->drawnImages(), (Images{"ImgBracketLeft", "ImgMinus", "Img7", "ImgBracketRight"}));
    EXPECT_EQ(parts()[4]->drawnImages(), Images{"Img3"});
    EXPECT_TRUE(manager->step4ProcessAnswer(*writtenNumber(0)));

    // -3 + (-5) + (-2) = -10: the answer gets a leading minus, no brackets.
    start(ThreeOperandsFamily::fourthGrade(), 200, {0.25, 0.45, 0.15, 0.0, 0.49, 0.59});
    // The negative third number is bracketed, while the result -10 is written with a leading minus
    // and no brackets.
    EXPECT_EQ(parts()[4]->drawnImages(), (Images{"ImgBracketLeft", "ImgMinus", "Img2", "ImgBracketRight"}));
    EXPECT_TRUE(manager->step4ProcessAnswer(*writtenNumber(-10)));
    EXPECT_EQ(parts()[6]->drawnImages(), (Images{"ImgMinusGreen", "Img1R", "Img0R"}));
}

// In doubles, 0.1 + 0.2 + 0.3 is not exactly 0.6, so the stored result is rounded; 0.6 is then
// judged right and 0.61 wrong. The dot localization makes the separator ImgDot.
TEST_F(ThreeOperandsRendererTest, ADecimalSumIsJudgedAfterRoundingAndDrawnWithItsSeparator)
{
    app->mDecimalLocalization = AppSettings::DECIMAL_LOCALIZATION_DOT;
    // 0.1 + 0.2 + 0.3 at range 0 of mode 88: whole parts 0, tenths 1, 2, 3.
    start(ThreeOperandsFamily::thirdGrade(), 88, {0.0, 0.05, 0.0, 0.15, 0.0, 0.25});
    EXPECT_EQ(manager->mNumResult, 0.6);
    EXPECT_EQ(parts()[0]->drawnImages(), (Images{"Img0", "ImgDot", "Img1"}));
    EXPECT_TRUE(manager->step4ProcessAnswer(*writtenNumber(0.6)));
    EXPECT_EQ(parts()[6]->drawnImages(), (Images{"Img0R", "ImgDotGreen", "Img6R"}));
    EXPECT_FALSE(manager->step4ProcessAnswer(*writtenNumber(0.61)));
}

// Each task takes three draws: first 2 + 3 + 4, then the same again (refused as a repeat), then 4
// + 3 + 2. Only accepted tasks enter the do-not-repeat list, so it holds two.
TEST_F(ThreeOperandsRendererTest, TheSameNumbersInAnotherOrderAreANewTaskTheSameOrderIsNot)
{
    // 2 + 3 + 4, then 2 + 3 + 4 again (refused), then 4 + 3 + 2 (accepted).
    start(ThreeOperandsFamily::firstGrade(), 17, {0.15, 0.25, 0.35, 0.15, 0.25, 0.35, 0.35, 0.25, 0.15});
    manager->step3GenerateTask();
    EXPECT_EQ(manager->mNumOperand1, 4);
    EXPECT_EQ(manager->mNumOperand3, 2);
    EXPECT_EQ(manager->dontRepeatList().size(), 2u);
}

// Mode 97 belongs to grade 4, so the grade-1 family has no formula for it. A log line says so, the
// result stays NaN, and a missing answer is judged wrong.
TEST_F(ThreeOperandsRendererTest, AModeOfAnotherFamilyLeavesTheTaskAndSaysSo)
{
    install(ThreeOperandsFamily::firstGrade());
    LogCapture log;
    startLevel(97, 0, 0, std::make_shared<ScriptedRandomSource>(std::vector<double>{}));
    EXPECT_TRUE(log.contains("no formula"));
    EXPECT_TRUE(std::isnan(manager->mNumResult));
    EXPECT_FALSE(manager->step4ProcessAnswer(std::nullopt));
}
