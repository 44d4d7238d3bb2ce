/*
 * Tests the family that shows a decimal number and takes the answer as a fraction entered through
 * three input buttons: left for the whole part, top and bottom for the fraction. The layout tests
 * check where the number, the equals sign, the fraction bar and the buttons go, at scale 1 and at
 * a reduced scale. They also check when the buttons appear and that a new task forgets written
 * parts. The sweep checks that the expected fraction, a whole part with decimals over 100 or 1000,
 * gives the shown number exactly.
 */
#include "FractionAnswerFixture.h"
#include "RecentKeys.h"
#include "platform/Bitmap.h"
#include "platform/SimpleButton.h"
#include "tasks/NumbersToFractionsManager.h"
#include "tasks/NumbersToFractionsRenderer.h"
#include "tasks/SeededRandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

namespace {

using NumbersToFractionsTest = FractionAnswerFixture<NumbersToFractionsManager>;

} // namespace

TEST_F(NumbersToFractionsTest, TheNumberTheEqualsSignThenTheEmptyAnswerWithItsInputButtons)
{
    // USE_FENDRIX moves the row: the number sits at y 310 with it off and at 250 with it on, as
    // the second half of the test checks.
    AppSettings::USE_FENDRIX = false;
    startLevel(89, 0, std::make_shared<SeededRandomSource>(1));
    const auto number = renderer->leftOperand();
    const auto equals = renderer->equalsSign();
    const auto bar = renderer->answerSeparator();
    EXPECT_EQ(number->x(), 50);
    EXPECT_EQ(number->y(), 310);
    EXPECT_EQ(equals->x(), 50 + number->width() + 15);
    EXPECT_EQ(equals->y(), 310);
    // The answer block starts 15 after the equals sign, just as the equals sign starts 15 after
    // the number.
    const double answerX = equals->x() + equals->width() + 15;
    const auto& left = gameView->mBtnFracInputLeft;
    const auto& top = gameView->mBtnFracInputTop;
    const auto& bottom = gameView->mBtnFracInputBottom;
    EXPECT_EQ(left->x(), answerX);
    EXPECT_EQ(left->y(), 310 + 14);
    // The left button fills the first 103 of the answer block; the bar, with the top and bottom
    // buttons over and under it, starts 15 after that.
    EXPECT_EQ(bar->x(), answerX + 103 + 15);
    EXPECT_DOUBLE_EQ(bar->width(), 103);
    // The bar is centred vertically in a 131 high row that starts at y 310.
    EXPECT_EQ(bar->y(), 310 + (131 - bar->height()) / 2);
    EXPECT_EQ(top->x(), bar->x());
    EXPECT_EQ(top->y(), bar->y() - 103 - 14);
    EXPECT_EQ(bottom->y(), bar->y() + bar->height() + 14);
    for (const auto& button : {left, top, bottom}) {
        EXPECT_TRUE(button->visible());
    }
    EXPECT_TRUE(number->visible() && equals->visible() && bar->visible());
    // Only the empty answer place and its buttons show; the answer's top operand does not.
    EXPECT_FALSE(renderer->mResFracTopOperand->visible());

    AppSettings::USE_FENDRIX = true;
    // The next task is laid out with the new setting but not yet shown.
    gameView->setNextTask();
    EXPECT_EQ(number->y(), 250);
    EXPECT_FALSE(bar->visible()) << "laid out hidden";
}

TEST_F(NumbersToFractionsTest, LowRowsBringTheButtonsCloseToTheBar)
{
    AppSettings::REDUCED_RENDERING_SCALE = 0.8;
    startLevel(89, 0, std::make_shared<SeededRandomSource>(1));
    const auto bar = renderer->answerSeparator();
    // 104.8 is the 131 row height of scale 1 times 0.8, and the gaps to the buttons shrink from 14
    // to 7.
    EXPECT_DOUBLE_EQ(renderer->operandHeight(), 104.8);
    EXPECT_DOUBLE_EQ(gameView->mBtnFracInputTop->y(), bar->y() - 103 - 7);
    EXPECT_DOUBLE_EQ(gameView->mBtnFracInputBottom->y(), bar->y() + bar->height() + 7);
    EXPECT_DOUBLE_EQ(renderer->mResFracTopOperand->y(), bar->y() - 104.8);
}

TEST_F(NumbersToFractionsTest, ButtonsWaitForTheGameViewWhenItOpensTheInputLater)
{
    // With this flag set the renderer leaves the buttons hidden at step 5 and marks all three to
    // be shown when the game view enables answer input.
    gameView->mDontEnableFracInputButtonsOnStep5 = true;
    startLevel(145, 1, std::make_shared<SeededRandomSource>(1));
    EXPECT_FALSE(gameView->mBtnFracInputTop->visible());
    EXPECT_TRUE(gameView->mShowFracInputTopOnEnableAnswerInput);
    EXPECT_TRUE(gameView->mShowFracInputBottomOnEnableAnswerInput);
    EXPECT_TRUE(gameView->mShowFracInputLeftOnEnableAnswerInput);
}

TEST_F(NumbersToFractionsTest, ANewTaskStartsWithNoPartStored)
{
    startLevel(158, 0, std::make_shared<SeededRandomSource>(3));
    // Parts of the answer are written before the next task, so setNextTask must reset the entered
    // and completed flags.
    write(TOP, "1");
    write(WHOLE, "2");
    gameView->setNextTask();
    EXPECT_FALSE(manager->mCurrentAnswerTopEntered || manager->mCurrentAnswerLeftEntered);
    EXPECT_FALSE(manager->mCurrentTaskCompleted);
}

// Seeded levels: the number shown is exactly the expected fraction's value,
// the decimals follow the mode's bounds, and no task returns within four.
class NumbersToFractionsSweepTest : public NumbersToFractionsTest,
                                    public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(NumbersToFractionsSweepTest, ThousandTasksShowTheExactValueAndNeverRepeatTheLastFour)
{
    const auto [mode, range] = GetParam();
    // Thousandths apply in mode 158 and in mode 145 at any range above 0; the others use
    // hundredths.
    const bool thousandths = mode == 158 || (mode == 145 && range > 0);
    // The seed mode * 10 + range differs for each parameter, e.g. 1451 for mode 145 at range 1.
    startLevel(mode, range, std::make_shared<SeededRandomSource>(mode * 10 + range));
    RecentKeys lastFour(4);
    int endingInZero = 0;
    for (int i = 0; i < 1000; ++i) {
        if (i > 0) {
            manager->step3GenerateTask();
        }
        const Fraction& f = manager->mResultFraction;
        const auto whole = static_cast<int>(f.mValueLeft), decimals = static_cast<int>(f.mValueTop),
                   denominator = static_cast<int>(f.mValueBottom);
        char text[32];
        // Whole part 3 with decimals 7 gives "3.007" in thousandths and "3.07" in hundredths.
        std::snprintf(text, sizeof text, thousandths ? "%d.%03d" : "%d.%02d", whole, decimals);
        ASSERT_EQ(denominator, thousandths ? 1000 : 100) << text;
        // Whole parts go up to 9 in mode 89 and in the hundredths modes, and up to 99 otherwise.
        ASSERT_TRUE(whole >= 0 && whole <= (mode == 89 || !thousandths ? 9 : 99)) << text;
        ASSERT_TRUE(decimals >= 1 && decimals < denominator) << text;
        // The shown double must equal the value of that text exactly, so the number and the
        // fraction cannot differ.
        ASSERT_EQ(manager->mNumOperand, std::strtod(text, nullptr)) << text;
        endingInZero += decimals % 10 == 0 ? 1 : 0;
        const RepeatKey key{f.mValueLeft, f.mValueTop, f.mValueBottom};
        ASSERT_FALSE(lastFour.addIsRepeat(key)) << "repeat of " << text;
    }
    EXPECT_GT(endingInZero, 50) << "whole tenths are drawn often";
}

INSTANTIATE_TEST_SUITE_P(EveryModeAndRange, NumbersToFractionsSweepTest,
                         ::testing::Values(std::tuple{89, 0}, std::tuple{145, 0}, std::tuple{145, 1},
                                           std::tuple{145, 5}, std::tuple{158, 0}));
