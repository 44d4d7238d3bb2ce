/*
 * Tests the NumNum family, which shows a decimal and expects it rounded to a whole number, to
 * tenths or to hundredths. Each test installs the manager through startLevel and gives it draws.
 * These are either scripted with drawFor, so that each getRandomInt returns a chosen value, or
 * seeded. The test then reads mNumOperand1 and mNumResult and judges written replies. The expected
 * rounding is worked out again on decimal digits by roundedHalfUp, so a shown 0.145, which is just
 * under the half as a double, must still round to 0.15.
 */
#include "NumberAnswerFixture.h"
#include "RecentKeys.h"
#include "ScriptedRandomSource.h"
#include "tasks/NumNumManager.h"
#include "tasks/NumNumRenderer.h"
#include "tasks/Operand.h"
#include "tasks/SeededRandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using NumNumTest = NumberAnswerFixture<NumNumManager>;

// The three rounding modes; roundTo maps them to the decimals kept, 0, 1 and 2.
constexpr int kWhole = NumNumManager::MODE_036_ROUND_DECIMALS_TO_WHOLE_NUMBERS;
constexpr int kTenths = NumNumManager::MODE_036_ROUND_DECIMALS_TO_TENTH;
constexpr int kHundredths = NumNumManager::MODE_036_ROUND_DECIMALS_TO_HUNDREDTH;

// The draws of modes 148 and 149: the branch draw r, then a, then g.
std::vector<double> draws(double r, int a, int g, int gMax)
{
    // For example draws(0.1, 7, 5, 9) is {0.1, 0.075, 0.5}: a = 7 comes from 7.5 / 100 and g = 5
    // from 4.5 / 9.
    return {r, drawFor(a, 0, 99), drawFor(g, 1, gMax)};
}

// The draw of mode 203.
std::vector<double> hundredthsDraw(int g)
{
    // Only g is scripted in this mode, from 1 to 999; the whole part shown is 0, as the cases and
    // the sweep check.
    return {drawFor(g, 1, 999)};
}

// The decimal text rounded half up to `keep` decimals, digit by digit, and
// read as a double: the answer a teacher expects for the number shown.
double roundedHalfUp(const std::string& text, int keep)
{
    const std::size_t point = text.find('.');
    // Joins the whole digits and the first keep decimals into one integer: "12.350000" with keep 1
    // gives "123".
    std::string digits = text.substr(0, point) + text.substr(point + 1, keep);
    // The next decimal decides, and '5' or more rounds up, so 123 becomes 124; this needs a point
    // and more than keep decimals, which the six places of sixDecimals give for keep up to 2.
    const bool up = text[point + 1 + keep] >= '5';
    long long value = std::atoll(digits.c_str()) + (up ? 1 : 0);
    // unit is 10 to the power keep, the scale that splits value back into its whole part and its
    // decimals.
    long long unit = 1;
    for (int i = 0; i < keep; ++i) {
        unit *= 10;
    }
    char out[64];
    // 124 with unit 10 prints "12.4"; the %0* width pads the decimals, so value 5 with keep 2
    // prints "0.05".
    std::snprintf(out, sizeof out, "%lld.%0*lld", value / unit, keep, value % unit);
    // With keep 0 the integer itself is read: "7.500000" gives 7 + 1 = 8.
    return std::strtod(keep == 0 ? std::to_string(value).c_str() : out, nullptr);
}

// The number shown as text with six decimals (the shown value is a decimal
// of at most three).
std::string sixDecimals(double value)
{
    char text[64];
    // Six places print a decimal of at most three places with its digits intact, e.g. 0.145 as
    // "0.145000", so the half appears as a '5' and not as the binary value just below it.
    std::snprintf(text, sizeof text, "%.6f", value);
    return text;
}

int roundTo(int mode)
{
    return mode == kWhole ? 0 : mode == kTenths ? 1 : 2;
}

} // namespace

TEST_F(NumNumTest, EdgeCasesExpectTheDecimalRoundingAndAcceptEveryWritingOfIt)
{
    // Each case gives the mode, its scripted draws, the exact number shown and expected, and
    // replies that must be judged right or wrong; the right ones include other writings of the
    // same value, such as "8.0" or ".99".
    const struct {
        int mode;
        std::vector<double> draws;
        double shown, expected;
        std::vector<std::string> right, wrong;
    } cases[] = {
        {kWhole, draws(0.1, 7, 5, 9), 7.5, 8, {"8", "8.0"}, {"7", "-8"}},
        {kWhole, draws(0.1, 0, 3, 9), 0.3, 0, {"0"}, {"1"}},
        {kWhole, draws(0.1, 99, 7, 9), 99.7, 100, {"100"}, {"99"}},
        {kWhole, draws(0.4, 2, 50, 99), 2.5, 3, {"3"}, {"2"}},
        {kWhole, draws(0.8, 12, 500, 999), 12.5, 13, {"13"}, {"12"}},
        {kWhole, draws(0.8, 12, 499, 999), 12.499, 12, {"12"}, {"13"}},
        {kTenths, draws(0.1, 12, 35, 99), 12.35, 12.4, {"12.4", "12.40"}, {"12.3"}},
        {kTenths, draws(0.1, 99, 96, 99), 99.96, 100, {"100", "100.0"}, {"99.9"}},
        {kTenths, draws(0.1, 12, 30, 99), 12.31, 12.3, {"12.3"}, {"12.4"}},
        {kTenths, draws(0.1, 1, 49, 99), 1.49, 1.5, {"1.5", "1.50"}, {"1.4", "-1.5"}},
        {kTenths, draws(0.7, 1, 145, 999), 1.145, 1.1, {"1.1"}, {"1.2"}},
        {kTenths, draws(0.7, 0, 950, 999), 0.951, 1, {"1", "1.0"}, {"0.9"}},
        {kTenths, draws(0.5, 3, 150, 999), 3.151, 3.2, {"3.2"}, {"3.1"}},
        {kHundredths, hundredthsDraw(4), 0.004, 0, {"0"}, {"0.01"}},
        {kHundredths, hundredthsDraw(995), 0.995, 1, {"1", "1.00"}, {"0.99"}},
        {kHundredths, hundredthsDraw(990), 0.991, 0.99, {".99", "0.99", "0.990"}, {"-0.99", "0.9"}},
        // Just below the half as doubles, exactly the half as decimals.
        {kHundredths, hundredthsDraw(145), 0.145, 0.15, {".15", "0.15"}, {"0.14"}},
        {kHundredths, hundredthsDraw(285), 0.285, 0.29, {"0.29"}, {"0.28"}},
        {kHundredths, hundredthsDraw(565), 0.565, 0.57, {"0.57"}, {"0.56"}},
        {kHundredths, hundredthsDraw(575), 0.575, 0.58, {"0.58"}, {"0.57"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", shown " + std::to_string(c.shown));
        // Each case restarts the level on the same installed manager, so its first task comes from
        // just these draws.
        startLevel(c.mode, 0, std::make_shared<ScriptedRandomSource>(c.draws));
        // The comparison is exact. A g ending in 0 is shown as one more, so g = 30 gives 12.31 and
        // g = 950 gives 0.951.
        EXPECT_EQ(manager->mNumOperand1, c.shown);
        EXPECT_EQ(manager->mNumResult, c.expected);
        expectJudging(c.right, c.wrong);
    }
}

TEST_F(NumNumTest, TheNumberIsCentredAndTheAnswerCentredBelowIt)
{
    // 12.35 in tenths, from a = 12 and g = 35 drawn with two decimals.
    startLevel(kTenths, 0, std::make_shared<ScriptedRandomSource>(draws(0.1, 12, 35, 99)));
    const auto number = renderer->operand1();
    const auto answer = renderer->result();
    EXPECT_EQ(number->drawnImages(), (std::vector<std::string>{"Img1", "Img2", "ImgDot", "Img3", "Img5"}));
    EXPECT_EQ(number->x(), (1280 - number->width()) / 2);
    EXPECT_EQ(number->y(), 200);
    EXPECT_TRUE(number->visible());
    EXPECT_TRUE(answer->mClear) << "the answer place is shown empty";

    // The steps run in the game's order: board paint, judging the written reply, then placing and
    // showing the answer.
    renderer->step6OnBoardPaint(900);
    manager->step4ProcessAnswer(writtenText("12.4"));
    renderer->step9SetFinalPositionAndShowAnswer();
    EXPECT_TRUE(answer->visible());
    EXPECT_EQ(answer->drawnImages(), (std::vector<std::string>{"Img1R", "Img2R", "ImgDotGreen", "Img4R"}));
    // The answer is centred on the same 1280 width as the number and placed 20 below the number's
    // bottom edge.
    EXPECT_EQ(answer->x(), (1280 - answer->width()) / 2);
    EXPECT_EQ(answer->y(), 200 + number->height() + 20);

    renderer->step10HideIncorrectAnswer();
    EXPECT_FALSE(answer->visible());
    EXPECT_TRUE(answer->mClear);
    // The scripted source holds only the three draws already used, so a seeded one supplies the
    // next task.
    manager->setRandomSource(std::make_shared<SeededRandomSource>(5));
    gameView->setNextTask();
    EXPECT_FALSE(number->visible()) << "the next task is laid out hidden";
}

// Every draw of the three modes: the number shown is the drawn decimal, and
// the expected answer its half-up rounding worked out on the decimal digits.
class NumNumEveryDrawTest : public NumNumTest, public ::testing::WithParamInterface<std::tuple<int, double, int>> {};

TEST_P(NumNumEveryDrawTest, ExpectsTheHalfUpRoundingOfTheNumberShown)
{
    const auto [mode, branch, gMax] = GetParam();
    // The number of decimals follows gMax: 9, 99 and 999 give one, two and three places.
    const int decimals = gMax == 9 ? 1 : gMax == 99 ? 2 : 3;
    // The seeded start only installs the level; each task below is generated from its own scripted
    // draws.
    startLevel(mode, 0, std::make_shared<SeededRandomSource>(1));
    const int aMax = mode == kHundredths ? 0 : 99;
    for (int a = 0; a <= aMax; ++a) {
        for (int g = 1; g <= gMax; ++g) {
            // Clears the manager's memory of recent tasks, so a value drawn a few steps earlier is
            // still taken as scripted.
            manager->resetDontRepeatArray();
            manager->setRandomSource(std::make_shared<ScriptedRandomSource>(
                mode == kHundredths ? hundredthsDraw(g) : draws(branch, a, g, gMax)));
            manager->step3GenerateTask();
            // In the tenths and hundredths modes a g ending in 0 is shown as g + 1, so the last
            // decimal is never 0: g = 150 with three decimals shows 3.151.
            const int shownDigits = mode != kWhole && g % 10 == 0 ? g + 1 : g;
            char text[64];
            // a = 3, decimals 3 and shownDigits 151 give "3.151"; the %0* width keeps leading
            // zeros, so g = 4 in three places gives "0.004".
            std::snprintf(text, sizeof text, "%d.%0*d", a, decimals, shownDigits);
            ASSERT_EQ(manager->mNumOperand1, std::strtod(text, nullptr)) << text;
            ASSERT_EQ(manager->mNumResult, roundedHalfUp(sixDecimals(manager->mNumOperand1), roundTo(mode))) << text;
        }
    }
}

// One set per branch; the branch draw sets how many decimals the shown number has, and gMax must
// match it.
INSTANTIATE_TEST_SUITE_P(EveryBranch, NumNumEveryDrawTest,
                         ::testing::Values(std::tuple{kWhole, 0.1, 9}, std::tuple{kWhole, 0.4, 99},
                                           std::tuple{kWhole, 0.8, 999}, std::tuple{kTenths, 0.1, 99},
                                           std::tuple{kTenths, 0.7, 999}, std::tuple{kHundredths, 0.0, 999}));

// Seeded levels: the exact expected value, and no number within three tasks.
class NumNumSweepTest : public NumNumTest, public ::testing::WithParamInterface<int> {};

TEST_P(NumNumSweepTest, ThousandTasksExpectTheRoundingAndNeverRepeatTheLastThree)
{
    const int mode = GetParam();
    // Each mode seeds with its own number, so the three runs draw different sequences.
    startLevel(mode, 0, std::make_shared<SeededRandomSource>(mode));
    RecentKeys lastThree(3);
    for (int i = 0; i < 1000; ++i) {
        // The first task was already generated by startLevel.
        if (i > 0) {
            manager->step3GenerateTask();
        }
        const double shown = manager->mNumOperand1;
        ASSERT_EQ(manager->mNumResult, roundedHalfUp(sixDecimals(shown), roundTo(mode))) << shown;
        ASSERT_TRUE(shown > 0 && shown < (mode == kHundredths ? 1 : 100)) << shown;
        ASSERT_FALSE(lastThree.addIsRepeat({shown})) << "repeat of " << shown;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMode, NumNumSweepTest, ::testing::Values(kWhole, kTenths, kHundredths));

TEST_F(NumNumTest, AnotherTaskModeDrawsNothingAndStillReturns)
{
    startLevel(kWhole, 0, std::make_shared<ScriptedRandomSource>(draws(0.1, 7, 5, 9)));
    // 215 is a mode this family draws nothing for, and the call must still return and leave the
    // task as it was.
    manager->step2Start(215, 0);
    EXPECT_EQ(manager->mNumOperand1, 7.5) << "the previous task stays";
    EXPECT_FALSE(manager->step4ProcessAnswer(std::nullopt)) << "no reply, nothing to judge";
}
