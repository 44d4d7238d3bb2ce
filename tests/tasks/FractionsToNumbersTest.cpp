/*
 * Checks the task that shows a fraction or mixed number and expects its decimal. Scripted draws
 * fix single tasks to check the fraction shown, the exact decimal, which writings are judged right
 * or wrong, the layout, and the merging of draws that show the same fraction. A parameterised
 * sweep then runs a seeded level of every mode for a thousand tasks. NumberAnswerFixture supplies
 * manager, renderer, gameView, startLevel and expectJudging, and draws() lays out the script in
 * the order the manager takes it.
 */
#include "NumberAnswerFixture.h"
#include "RecentKeys.h"
#include "ScriptedRandomSource.h"
#include "platform/Bitmap.h"
#include "tasks/FractionsToNumbersManager.h"
#include "tasks/FractionsToNumbersRenderer.h"
#include "tasks/Operand.h"
#include "tasks/SeededRandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

namespace {

using FractionsToNumbersTest = NumberAnswerFixture<FractionsToNumbersManager>;

constexpr int k124 = FractionsToNumbersManager::MODE_027_CONVERT_FRACTIONS_TO_DECIMALS;
constexpr int k146 = FractionsToNumbersManager::MODE_036_CONVERT_FRAC_TO_DECIMALS_DENOM_10_100;
constexpr int k147 = FractionsToNumbersManager::MODE_036_CONVERT_FRAC_TO_DECIMALS;
constexpr int k159 = FractionsToNumbersManager::MODE_037_CONVERT_FRAC_TO_DECIMALS;
constexpr int k195 = FractionsToNumbersManager::MODE_041_CONVERT_FRAC_TO_DECINALS;

// The largest whole part is 99 for k159 and k195 and 9 otherwise. draws() uses it as the range of
// the whole-part draw, and the sweep uses it as a bound.
int maxWholePart(int mode)
{
    return mode == k159 || mode == k195 ? 99 : 9;
}

// The draws that give this whole part, then numerator g of 1..gMax on the
// branch that r picks.
std::vector<double> draws(int mode, int whole, double r, int g, int gMax)
{
    std::vector<double> result;
    // A first draw of 0.1 gives no whole part, as the cases with whole part 0 show. A first draw
    // of 0.5 gives one, drawn next from 0..maxWholePart.
    if (whole == 0) {
        result.push_back(0.1);
    } else {
        result.push_back(0.5);
        result.push_back(drawFor(whole, 0, maxWholePart(mode)));
    }
    // Together with the mode, r picks the denominator. In k147, r = 0.3 with g = 4 of 1..9 shows
    // 4/10 as 2/5, while r = 0.7 with g = 50 of 1..99 shows 50/100 as 1/2.
    result.push_back(r);
    result.push_back(drawFor(g, 1, gMax));
    return result;
}

struct Shown {
    double left, top, bottom;
};

} // namespace

TEST_F(FractionsToNumbersTest, EdgeCasesShowTheFractionAndAcceptEveryWritingOfItsDecimal)
{
    // The same draws show 50/100 in k146 but 1/2 in k147. The decimal is compared with ==, so 99
    // 99/100 must give exactly the double 99.99.
    const struct {
        int mode;
        std::vector<double> draws;
        Shown shown;
        double expected;
        std::vector<std::string> right, wrong;
    } cases[] = {
        {k146, draws(k146, 0, 0.7, 50, 99), {0, 50, 100}, 0.5, {".5", "0.5", "0.50"}, {"5", "50"}},
        {k147, draws(k147, 0, 0.7, 50, 99), {0, 1, 2}, 0.5, {"0.5"}, {"1.2"}},
        {k147, draws(k147, 0, 0.3, 4, 9), {0, 2, 5}, 0.4, {"0.4"}, {"2.5"}},
        {k124, draws(k124, 0, 0.1, 7, 9), {0, 7, 100}, 0.07, {".07", "0.07"}, {"0.7"}},
        {k147, draws(k147, 0, 0.7, 75, 99), {0, 3, 4}, 0.75, {".75", "0.75"}, {"-0.75", "7.5"}},
        {k146, draws(k146, 2, 0.3, 7, 9), {2, 7, 10}, 2.7, {"2.7", "2.70"}, {"2.07"}},
        {k146, draws(k146, 0, 0.1, 5, 9), {0, 5, 10}, 0.5, {"0.5"}, {"0.05"}},
        {k159, draws(k159, 99, 0.9, 99, 99), {99, 99, 100}, 99.99, {"99.99"}, {"99.9"}},
        {k195, draws(k195, 12, 0.2, 3, 9), {12, 3, 10}, 12.3, {"12.3"}, {"12.03"}},
        {k195, draws(k195, 40, 0.9, 20, 99), {40, 1, 5}, 40.2, {"40.2"}, {"40.02"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", expected " + std::to_string(c.expected));
        startLevel(c.mode, 0, std::make_shared<ScriptedRandomSource>(c.draws));
        EXPECT_TRUE(manager->mLOperandFraction.compareExact(c.shown.top, c.shown.bottom, c.shown.left));
        EXPECT_EQ(manager->mNumResult, c.expected);
        expectJudging(c.right, c.wrong);
    }
}

TEST_F(FractionsToNumbersTest, AFractionWithoutWholePartStartsAtTheLeftEdgeTheAnswerFollowsTheEqualsSign)
{
    // In k124, r = 0.9 with 75 of 1..99 shows 3/4, so the numerator and the denominator are one
    // image each.
    startLevel(k124, 0, std::make_shared<ScriptedRandomSource>(draws(k124, 0, 0.9, 75, 99)));
    const auto top = renderer->mLFracTopOperand, bottom = renderer->mLFracBottomOperand;
    const auto bar = renderer->separator();
    const auto equals = renderer->equalsSign();
    EXPECT_FALSE(renderer->mLFracLeftOperand->visible()) << "a whole part of 0 is not shown";
    EXPECT_EQ(top->drawnImages(), std::vector<std::string>{"Img3"});
    EXPECT_EQ(bottom->drawnImages(), std::vector<std::string>{"Img4"});
    // The bar starts at x = 50, spans the wider of numerator and denominator, and is centred in a
    // band 131 high starting at y = 230. The numerator sits 131 above the bar, centred over it,
    // and the denominator sits right under it.
    EXPECT_EQ(bar->x(), 50);
    const double barWidth = std::max(top->width(), bottom->width());
    EXPECT_DOUBLE_EQ(bar->width(), barWidth);
    EXPECT_EQ(bar->y(), 230 + (131 - bar->height()) / 2);
    EXPECT_EQ(top->y(), bar->y() - 131);
    EXPECT_EQ(bottom->y(), bar->y() + bar->height());
    EXPECT_EQ(top->x(), 50 + (barWidth - top->width()) / 2);
    // The equals sign stands 15 past the end of the bar, at the top of the band.
    EXPECT_EQ(equals->x(), 50 + barWidth + 15);
    EXPECT_EQ(equals->y(), 230);
    for (const auto& part : {top, bottom, equals}) {
        EXPECT_TRUE(part->visible());
    }
    EXPECT_TRUE(bar->visible());
    EXPECT_TRUE(renderer->result()->mClear) << "the answer place is shown empty";

    // .75 is accepted for 3/4. Step 9 places it right against the equals sign with no gap, and
    // step 10 hides and clears it again.
    EXPECT_TRUE(manager->step4ProcessAnswer(writtenText(".75")));
    renderer->step9SetFinalPositionAndShowAnswer();
    const auto answer = renderer->result();
    EXPECT_TRUE(answer->visible());
    EXPECT_EQ(answer->drawnImages(), (std::vector<std::string>{"Img0R", "ImgDotGreen", "Img7R", "Img5R"}))
        << "a separator written first gets its zero";
    EXPECT_EQ(answer->x(), equals->x() + equals->width());
    EXPECT_EQ(answer->y(), 230);
    renderer->step10HideIncorrectAnswer();
    EXPECT_FALSE(answer->visible());
    EXPECT_TRUE(answer->mClear);
}

TEST_F(FractionsToNumbersTest, AWholePartStandsRightBeforeTheFractionAndTheRowsShrinkWithTheRenderingScale)
{
    // At scale 0.8 the operand height is 131 × 0.8 = 104.8, and the numerator rises that far above
    // the bar.
    AppSettings::REDUCED_RENDERING_SCALE = 0.8;
    startLevel(k146, 0, std::make_shared<ScriptedRandomSource>(draws(k146, 2, 0.3, 7, 9)));
    const auto whole = renderer->mLFracLeftOperand;
    const auto bar = renderer->separator();
    EXPECT_TRUE(whole->visible());
    EXPECT_EQ(whole->x(), 50);
    EXPECT_EQ(whole->y(), 230);
    EXPECT_EQ(bar->x(), 50 + whole->width()) << "no gap between whole part and fraction";
    EXPECT_DOUBLE_EQ(renderer->operandHeight(), 104.8);
    EXPECT_DOUBLE_EQ(bar->y() - renderer->mLFracTopOperand->y(), 104.8);
}

// In the reducing modes the key is the fraction shown, so 5/10 and 50/100
// are the same task.
TEST_F(FractionsToNumbersTest, DrawsThatReduceAlikeAreOneTask)
{
    // Three tasks: 5/10 shows 1/2. 50/100 would show 1/2 again, so it is drawn over by 75/100,
    // shown as 3/4. used() equal to scripted() proves the rejected draws were taken and nothing
    // more was drawn.
    std::vector<double> script = draws(k147, 0, 0.3, 5, 9);
    for (const auto& next : {draws(k147, 0, 0.9, 50, 99), draws(k147, 0, 0.9, 75, 99)}) {
        script.insert(script.end(), next.begin(), next.end());
    }
    auto random = std::make_shared<ScriptedRandomSource>(script);
    startLevel(k147, 0, random);
    EXPECT_TRUE(manager->mLOperandFraction.compareExact(1, 2, 0));
    gameView->setNextTask();
    EXPECT_TRUE(manager->mLOperandFraction.compareExact(3, 4, 0)) << "50/100 was drawn again";
    EXPECT_EQ(random->used(), random->scripted());
}

TEST_F(FractionsToNumbersTest, AnotherTaskModeDrawsNothingAndStillReturns)
{
    startLevel(k147, 0, std::make_shared<ScriptedRandomSource>(draws(k147, 0, 0.3, 4, 9)));
    // Mode 89 draws nothing here, so the fraction and decimal from the level above stay.
    manager->step2Start(89, 0);
    EXPECT_TRUE(manager->mLOperandFraction.compareExact(2, 5, 0)) << "the previous task stays";
    EXPECT_EQ(manager->mNumResult, 0.4);
}

// Seeded levels: the decimal is the exact value of the fraction shown, the
// fraction is in the mode's bounds and form, and no fraction comes back
// within three tasks.
class FractionsToNumbersSweepTest : public FractionsToNumbersTest, public ::testing::WithParamInterface<int> {};

TEST_P(FractionsToNumbersSweepTest, ThousandTasksGiveTheExactValueAndNeverRepeatTheLastThree)
{
    const int mode = GetParam();
    // Each mode is seeded with its own number, so a sweep replays the same tasks on every run.
    startLevel(mode, 0, std::make_shared<SeededRandomSource>(mode));
    RecentKeys lastThree(3);
    bool sawWholePart = false, sawNoWholePart = false;
    for (int i = 0; i < 1000; ++i) {
        if (i > 0) {
            manager->step3GenerateTask();
        }
        const Fraction& f = manager->mLOperandFraction;
        const auto left = static_cast<long long>(f.mValueLeft), top = static_cast<long long>(f.mValueTop),
                   bottom = static_cast<long long>(f.mValueBottom);
        const std::string shown = std::to_string(left) + " " + std::to_string(top) + "/" + std::to_string(bottom);
        ASSERT_TRUE(left >= 0 && left <= maxWholePart(mode) && top >= 1 && top < bottom) << shown;
        if (mode == k146) {
            ASSERT_TRUE(bottom == 10 || bottom == 100) << shown;
        } else {
            // The other modes must show lowest terms, over a denominator that divides 100 so that
            // the decimal ends within two places.
            ASSERT_TRUE(100 % bottom == 0 && std::gcd(top, bottom) == 1) << shown << " is not in lowest terms";
        }
        // The expected decimal is built in integer hundredths, then printed and parsed, so it
        // equals the double of the written literal without any division error. For example, 2 7/10
        // gives 200 + 7 × 10 = 270, which is printed as 2.70 and read back as 2.7.
        const long long hundredths = left * 100 + top * (100 / bottom);
        char decimal[32];
        std::snprintf(decimal, sizeof decimal, "%lld.%02lld", hundredths / 100, hundredths % 100);
        ASSERT_EQ(manager->mNumResult, std::strtod(decimal, nullptr)) << shown;
        // Keyed by the shown parts; a key that matches one of the last three tasks fails the
        // sweep.
        const RepeatKey key{f.mValueLeft, f.mValueTop, f.mValueBottom};
        ASSERT_FALSE(lastThree.addIsRepeat(key)) << "repeat of " << shown;
        (left == 0 ? sawNoWholePart : sawWholePart) = true;
    }
    // Both forms, with and without a whole part, must appear in the thousand tasks.
    EXPECT_TRUE(sawWholePart && sawNoWholePart);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, FractionsToNumbersSweepTest, ::testing::Values(k124, k146, k147, k159, k195));
