/*
 * Tests a manager that shows two rows built from the same three numbers, an addition and its
 * related subtraction, and asks one place of the second row. Row, firstRow and secondRow read the
 * manager's numbers for each row, and start keeps one manager across calls, restarting it on new
 * scripted draws. A seeded sweep checks both rows' relation, range, repeats and asked places for
 * both modes. Scripted tests pin the draw order, the repeat key, answer judging, row layout in
 * both play modes, and a mode the manager does not serve.
 */
#include "tasks/TwoOperandFamilyFixture.h"

#include "shell/Main.h"
#include "tasks/ScriptedRandomSource.h"
#include "tasks/SeededRandomSource.h"
#include "tasks/grades/FirstGradeRelationManager.h"
#include "tasks/grades/FirstGradeRelationRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <vector>

namespace {

using Manager = FirstGradeRelationManager;

// The operand 1, operand 2 and result of one row; the defaulted == lets EXPECT_EQ and std::count
// compare rows.
struct Row {
    double a, b, c;
    bool operator==(const Row&) const = default;
};

Row firstRow(const Manager& m)
{
    return {m.mNumTask1Operand1, m.mNumTask1Operand2, m.mNumTask1Result};
}

Row secondRow(const Manager& m)
{
    return {m.mNumTask2Operand1, m.mNumTask2Operand2, m.mNumTask2Result};
}

std::vector<std::string> sign(const TwoOperandRow& row)
{
    return row.mOperator->drawnImages();
}

// The x of a part's right edge, used to check that parts stand edge to edge.
double right(const std::shared_ptr<Operand>& part)
{
    return part->x() + part->width();
}

class FirstGradeRelationTest : public TwoOperandFamilyFixture {
protected:
    // The manager is made on the first call and kept, so later calls restart the same manager and
    // renderer; each call installs a new scripted source. Task type and range default to 0.
    Manager& start(int mode, std::vector<double> draws, int type = 0, int range = 0)
    {
        Manager& manager = mManager ? *mManager : *(mManager = &make<Manager>());
        startLevel(manager, mode, type, range, std::make_shared<ScriptedRandomSource>(std::move(draws)));
        return manager;
    }
    Manager* mManager = nullptr;
};

class FirstGradeRelationSweepTest : public TwoOperandFamilyFixture, public ::testing::WithParamInterface<int> {};

} // namespace

// A thousand tasks per range and task type: both rows hold and are made of
// the same three numbers, the asked row has the mode's operation, the
// player's task type never fixes the asked place, and the first row never
// repeats one of the three before it.
TEST_P(FirstGradeRelationSweepTest, RowsRelateStayInRangeAndNeverRepeatTheLastThree)
{
    const int mode = GetParam();
    // In this mode the first row is the addition and the second row, the asked one, the
    // subtraction; in the other mode the rows are exchanged, as the sign checks after the loop
    // show.
    const bool subtractionAsked = mode == GameEngine::MODE_019_RELATE_ADDITION_AND_SUBTRACTION;
    auto& manager = make<Manager>();
    const FirstGradeRelationRenderer& renderer = *manager.mNativeTaskRenderer;
    for (int range = 0; range <= 5; ++range) {
        // Range 0 tops at 10, every other range at 20.
        const double top = range == 0 ? 10 : 20;
        for (int type = 0; type <= 3; ++type) {
            SCOPED_TRACE("range " + std::to_string(range) + ", task type " + std::to_string(type));
            startLevel(manager, mode, type, range,
                       std::make_shared<SeededRandomSource>(mode * 100 + range * 10 + type));
            std::deque<Row> lastThree;
            std::set<int> places;
            for (int i = 0; i < 1000; ++i) {
                if (i > 0) {
                    manager.step3GenerateTask();
                }
                // The addition and subtraction rows are picked by position, so the checks below
                // hold in both modes.
                const Row sum = subtractionAsked ? firstRow(manager) : secondRow(manager);
                const Row difference = subtractionAsked ? secondRow(manager) : firstRow(manager);
                ASSERT_EQ(sum.a + sum.b, sum.c);
                ASSERT_EQ(difference.a - difference.b, difference.c);
                // The minuend is the sum and the other two numbers are the addends in either
                // order: 3 + 4 = 7 pairs with 7 - 4 = 3 or 7 - 3 = 4.
                ASSERT_EQ(difference.a, sum.c);
                ASSERT_TRUE((difference.b == sum.a && difference.c == sum.b) ||
                            (difference.b == sum.b && difference.c == sum.a));
                // Both addends are at least 1, so the sum is at least 2.
                ASSERT_TRUE(sum.a >= 1 && sum.b >= 1 && sum.c >= 2 && sum.c <= top);
                // The repeat key is the first row only.
                const Row key = firstRow(manager);
                ASSERT_EQ(std::count(lastThree.begin(), lastThree.end(), key), 0);
                lastThree.push_back(key);
                if (lastThree.size() > 3) {
                    lastThree.pop_front();
                }
                places.insert(manager.mTaskType);
            }
            // Places 0, 1 and 2 must all be asked even when the task type is set to one place, and
            // no other place ever appears.
            EXPECT_EQ(places, (std::set<int>{0, 1, 2})) << "every place is asked, whatever the task type";
            EXPECT_EQ(sign(renderer.firstRow()), std::vector<std::string>{subtractionAsked ? "ImgPlus" : "ImgMinus"});
            EXPECT_EQ(sign(renderer.secondRow()), std::vector<std::string>{subtractionAsked ? "ImgMinus" : "ImgPlus"});
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothModes, FirstGradeRelationSweepTest,
                         ::testing::Values(GameEngine::MODE_019_RELATE_ADDITION_AND_SUBTRACTION,
                                           GameEngine::MODE_018_RELATE_ADDITION_AND_SUBTRACTION),
                         [](const ::testing::TestParamInfo<int>& info) { return "mode" + std::to_string(info.param); });

TEST_F(FirstGradeRelationTest, ScriptedDrawsBuildTheTwoRows)
{
    // Draws: c, t (not when c is 2), the coin, the asked place.
    // c = 2 needs no t: 1 + 1 = 2 above 2 - 1 = 1, whatever the coin.
    Manager& manager = start(23, {0.0, 0.9, 0.0});
    EXPECT_EQ(firstRow(manager), (Row{1, 1, 2}));
    EXPECT_EQ(secondRow(manager), (Row{2, 1, 1}));
    EXPECT_EQ(manager.mTaskType, Manager::TASK_TYPE_LEFT_OPERAND) << "mTypesAll[0]";

    // c = 7, t = 3; a coin of 0.5 takes m away: 7 - 4 = 3; the result asked.
    start(23, {0.6, 0.4, 0.5, 0.99}, Manager::TASK_TYPE_RIGHT_OPERAND);
    // The player's type is the right operand, yet the last draw picks the result.
    EXPECT_EQ(firstRow(manager), (Row{3, 4, 7}));
    EXPECT_EQ(secondRow(manager), (Row{7, 4, 3}));
    EXPECT_EQ(manager.mTaskType, Manager::TASK_TYPE_RESULT) << "the player's choice does not fix the place";

    // Mode 118 exchanges the rows: 20 - 1 = 19 above 1 + 19 = 20; range 1 reaches 20.
    start(118, {0.999, 0.0, 0.51, 0.5}, 0, 1);
    EXPECT_EQ(firstRow(manager), (Row{20, 1, 19}));
    EXPECT_EQ(secondRow(manager), (Row{1, 19, 20}));
    EXPECT_EQ(manager.mTaskType, Manager::TASK_TYPE_RIGHT_OPERAND);
}

// By the draw order above, the second attempt repeats c and t with a coin of 0.1 and still gives 2
// + 3 = 5 as first row, so it is rejected and the third attempt, c = 2, gives 1 + 1 = 2: 4 + 4 + 3
// = 11 draws.
TEST_F(FirstGradeRelationTest, TheKeyIsTheFirstRowAlone)
{
    // Mode 23: 5 - 2 = 3 and 5 - 3 = 2 come from one addition 2 + 3 = 5 and
    // count as the same task: the second draw is a repeat and is redrawn.
    Manager& manager = start(23, {0.35, 0.3, 0.9, 0.0, 0.35, 0.3, 0.1, 0.0, 0.0, 0.9, 0.0});
    EXPECT_EQ(firstRow(manager), (Row{2, 3, 5}));
    gameView->setNextTask();
    EXPECT_EQ(firstRow(manager), (Row{1, 1, 2}));

    // Mode 118: the two subtractions are different first rows.
    start(118, {0.35, 0.3, 0.9, 0.0, 0.35, 0.3, 0.1, 0.0});
    EXPECT_EQ(firstRow(manager), (Row{5, 2, 3}));
    gameView->setNextTask();
    EXPECT_EQ(firstRow(manager), (Row{5, 3, 2}));
}

// 3 is a number of the board but not the asked result, so it is rejected and the result part shows
// an image ending in W; 4 then shows one ending in R.
TEST_F(FirstGradeRelationTest, OnlyTheAskedPlaceOfTheSecondRowIsRight)
{
    // 3 + 4 = 7 above 7 - 3 = ?, the result asked.
    Manager& manager = start(23, {0.6, 0.4, 0.9, 0.99});
    const TwoOperandRow& asked = manager.mNativeTaskRenderer->secondRow();
    EXPECT_FALSE(manager.step4ProcessAnswer(reply({3}))) << "a number of the first row, not the asked one";
    EXPECT_EQ(asked.mResult->drawnImages(), std::vector<std::string>{"Img3W"});
    EXPECT_TRUE(manager.step4ProcessAnswer(reply({4})));
    EXPECT_EQ(asked.mResult->drawnImages(), std::vector<std::string>{"Img4R"});
    EXPECT_FALSE(manager.step4ProcessAnswer(reply({4}, -1, true))) << "minus four";
}

// The layout checks run once with the global play-mode flag set and once with it cleared, and must
// give the same positions.
TEST_F(FirstGradeRelationTest, RowsStandAt120AndBelowWhateverThePlayMode)
{
    for (bool sling : {true, false}) {
        AppSettings::USE_FENDRIX = sling;
        // 3 + 4 = 7 above 7 - ? = 4.
        Manager& manager = start(23, {0.6, 0.4, 0.9, 0.5});
        FirstGradeRelationRenderer& renderer = *manager.mNativeTaskRenderer;
        renderer.step5ShowTask();
        const TwoOperandRow& first = renderer.firstRow();
        const TwoOperandRow& second = renderer.secondRow();
        // The second row starts 90 below the bottom of the first row, which stands at y = 120.
        const double secondTop = 120 + first.mOperand1->height() + 90;
        EXPECT_EQ(renderer.TASK_POSITION_TOP, secondTop);
        EXPECT_EQ(first.mOperand1->x(), 50);
        EXPECT_EQ(first.mOperator->x(), right(first.mOperand1));
        EXPECT_EQ(first.mResult->x(), right(first.mEquals)) << "the first row is complete, edge to edge";
        for (const auto& part : {first.mOperand1, first.mOperator, first.mOperand2, first.mEquals, first.mResult}) {
            EXPECT_EQ(part->y(), 120);
            EXPECT_TRUE(part->visible());
        }
        EXPECT_EQ(second.mOperand1->y(), secondTop);
        EXPECT_EQ(second.mEquals->x(), right(second.mOperator) + 300) << "300 to write the right operand in";
        EXPECT_TRUE(second.mOperand2->mClear) << "the open place is shown empty";

        // The parts behind follow the pen, but the result ends 103 short of the edge.
        renderer.step6OnBoardPaint(5000);
        EXPECT_EQ(right(second.mResult), Main::GAME_WIDTH - 103);
        EXPECT_TRUE(manager.step4ProcessAnswer(reply({3})));
        renderer.step9SetFinalPositionAndShowAnswer();
        EXPECT_TRUE(second.mOperand2->visible());
        EXPECT_GT(second.mOperand2->x(), right(second.mOperator)) << "centred in the gap";
    }
}

// Mode 11 is not one of this manager's modes: it warns, uses no draw and draws no operator sign in
// the second row.
TEST_F(FirstGradeRelationTest, AnotherModeDrawsNothingAndSaysSo)
{
    captureWarnings();
    auto random = std::make_shared<ScriptedRandomSource>(std::vector<double>{});
    Manager& manager = make<Manager>();
    startLevel(manager, 11, 0, 0, random);
    EXPECT_TRUE(warned("has no formula"));
    EXPECT_EQ(random->used(), 0u);
    EXPECT_EQ(manager.mNativeTaskRenderer->secondRow().mOperator->drawnImages(), std::vector<std::string>{});
}
