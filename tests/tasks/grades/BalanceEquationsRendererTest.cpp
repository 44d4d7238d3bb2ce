#include "GradeFamilyFixture.h"

#include "shell/Main.h"
#include "tasks/Operand.h"
#include "tasks/SeededRandomSource.h"
#include "tasks/grades/BalanceEquationsFamily.h"
#include "tasks/grades/BalanceEquationsManager.h"
#include "tasks/grades/BalanceEquationsRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

double right(const std::shared_ptr<Operand>& part)
{
    return part->x() + part->width();
}

class BalanceEquationsRendererTest : public GradeFamilyFixture<BalanceEquationsManager> {
protected:
    void SetUp() override
    {
        GradeFamilyFixture::SetUp();
        install(BalanceEquationsFamily::thirdGrade());
        startLevel(59, 0, 0, std::make_shared<SeededRandomSource>(59));
    }

    // Shows a op b = c op d with the place asked, as the game view does.
    void show(std::array<double, 4> n, int place)
    {
        manager->mNumLeftOperand1 = n[0];
        manager->mNumLeftOperand2 = n[1];
        manager->mNumRightOperand1 = n[2];
        manager->mNumRightOperand2 = n[3];
        manager->mTaskType = place;
        renderer->step2HideTask();
        renderer->step4PrepareConfiguredTaskForDisplay();
        renderer->step5ShowTask();
    }

    // The child writes this answer: judged, drawn and moved into place.
    void answer(double value)
    {
        manager->step4ProcessAnswer(*writtenNumber(value));
        renderer->step9SetFinalPositionAndShowAnswer();
    }

    double widthOf(double number)
    {
        Operand probe(app.get());
        probe.setFloatValue(number);
        return probe.width();
    }

    const std::shared_ptr<Operand>& part(std::size_t i) const { return parts()[i]; }
};

} // namespace

TEST_F(BalanceEquationsRendererTest, EachFamilyStandsAtItsOwnHeightInEveryPlayMode)
{
    for (bool fendrix : {true, false}) {
        AppSettings::USE_FENDRIX = fendrix;
        install(BalanceEquationsFamily::secondGrade());
        startLevel(120, 0, 0, std::make_shared<SeededRandomSource>(1));
        EXPECT_EQ(renderer->TASK_POSITION_TOP, 220);
        install(BalanceEquationsFamily::thirdGrade());
        startLevel(119, 0, 0, std::make_shared<SeededRandomSource>(1));
        EXPECT_EQ(renderer->TASK_POSITION_TOP, 240);
        EXPECT_EQ(renderer->TASK_POSITION_LEFT, 50);
    }
}

// The parts before the open place stand edge to edge from 50; the open place
// is at least 200 and at least the right answer wide; the parts after it
// follow edge to edge and may move right until the last one ends at 1280.
TEST_F(BalanceEquationsRendererTest, TheOpenPlaceIsAtLeast200WideAndThePartsAfterItStandReady)
{
    // Wide answers for the first and third number, a narrow one for the second.
    const std::array<double, 4> task{123456, 5, 123461, 10};
    for (std::size_t open : {0u, 2u, 4u}) {
        SCOPED_TRACE("open part " + std::to_string(open));
        show(task, static_cast<int>(open / 2));
        double x = 50;
        for (std::size_t i = 0; i < open; ++i) {
            EXPECT_EQ(part(i)->x(), x);
            x += part(i)->width();
        }
        const double space = std::max(widthOf(task[open / 2]), 200.0);
        const EquationRow& row = renderer->row();
        EXPECT_EQ(row.mShiftCurrentX, x + space);
        EXPECT_EQ(part(open + 1)->x(), x + space);
        for (std::size_t i = open + 2; i < 7; ++i) {
            EXPECT_EQ(part(i)->x(), right(part(i - 1)));
        }
        EXPECT_EQ(row.mShiftMaxX, Main::GAME_WIDTH - (right(part(6)) - part(open + 1)->x()));
        EXPECT_TRUE(part(open)->mClear) << "the open place is shown empty";
        for (const auto& p : parts()) {
            EXPECT_EQ(p->y(), 240);
        }
    }
    EXPECT_GT(widthOf(123456), 200);
}

TEST_F(BalanceEquationsRendererTest, ThePartsAfterTheOpenPlaceFollowThePenUpToTheRightEdge)
{
    show({9, 5, 7, 3}, 0);
    const double x0 = part(1)->x();
    renderer->step6OnBoardPaint(x0 + 70);
    EXPECT_EQ(part(1)->x(), x0) << "a pen up to 70 right of them moves nothing";
    renderer->step6OnBoardPaint(x0 + 71);
    EXPECT_EQ(part(1)->x(), x0 + 11) << "beyond, they jump to 60 left of the pen";
    EXPECT_EQ(part(2)->x(), right(part(1)));
    renderer->step6OnBoardPaint(5000);
    EXPECT_EQ(right(part(6)), Main::GAME_WIDTH);
    EXPECT_EQ(part(4)->x(), right(part(3)));

    // With the last place open the six others never move.
    show({9, 5, 7, 3}, 3);
    std::vector<double> before;
    for (std::size_t i = 0; i < 6; ++i) {
        before.push_back(part(i)->x());
    }
    EXPECT_EQ(before.front(), 50);
    renderer->step6OnBoardPaint(1200);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(part(i)->x(), before[i]);
    }
    answer(3);
    EXPECT_EQ(part(6)->x(), right(part(5))) << "directly after the right operator";
    EXPECT_TRUE(part(6)->visible());
}

TEST_F(BalanceEquationsRendererTest, AFirstNumberIsRightAlignedToItsOperatorButNeverLeftOfTheEquation)
{
    show({9, 5, 7, 3}, 0);
    answer(9);
    EXPECT_EQ(right(part(0)), part(1)->x());
    EXPECT_EQ(part(0)->mCurrentColor, Operand::COLOR_GREEN);

    // An answer wider than the open place starts at the left edge and
    // pushes the rest of the equation right.
    answer(123456);
    EXPECT_EQ(part(0)->x(), 50);
    EXPECT_EQ(part(1)->x(), right(part(0)));
    for (std::size_t i = 2; i < 7; ++i) {
        EXPECT_EQ(part(i)->x(), right(part(i - 1)));
    }
    renderer->step10HideIncorrectAnswer();
    EXPECT_FALSE(part(0)->visible());
    EXPECT_TRUE(part(0)->mClear);
}

TEST_F(BalanceEquationsRendererTest, AMiddleNumberIsCentredInItsGapOrPushesThePartsAfterIt)
{
    for (std::size_t open : {2u, 4u}) {
        SCOPED_TRACE("open part " + std::to_string(open));
        show({9, 5, 7, 3}, static_cast<int>(open / 2));
        const double nextX = part(open + 1)->x();
        answer(4);
        EXPECT_DOUBLE_EQ(part(open)->x() - right(part(open - 1)), nextX - right(part(open)));
        EXPECT_EQ(part(open + 1)->x(), nextX);
        EXPECT_TRUE(part(open)->visible());

        answer(123456);
        EXPECT_EQ(part(open)->x(), right(part(open - 1)));
        for (std::size_t i = open + 1; i < 7; ++i) {
            EXPECT_EQ(part(i)->x(), right(part(i - 1)));
        }
    }
}
