/*
 * Tests the multiplication manager of this grade. Scripted draws give each mode's exact factors
 * and product, and show that under TASK_TYPE_ALL the asked place is drawn on every attempt and
 * left out of the repeat key. Further tests check answer judging and colour for each place, the
 * equation's position in both play modes, how wide the open place is, and where the answer lands.
 * A seeded sweep checks every mode's factor bounds and that no task repeats one of the last three.
 * SetUp installs the family before each test; start begins a level on scripted draws and shows the
 * task so that positions are laid out.
 */
#include "GradeFamilyFixture.h"

#include "shell/Main.h"
#include "tasks/Operand.h"
#include "tasks/ScriptedRandomSource.h"
#include "tasks/SeededRandomSource.h"
#include "tasks/grades/FourthGradeManager.h"
#include "tasks/grades/FourthGradeRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Images = std::vector<std::string>;
using M = FourthGradeManager;

// The x of a part's right edge.
double right(const std::shared_ptr<Operand>& part)
{
    return part->x() + part->width();
}

class FourthGradeTest : public GradeFamilyFixture<FourthGradeManager> {
protected:
    // The base setup runs before the family is installed, so each test here starts with the
    // manager in place; only the sweep fixture installs by itself.
    void SetUp() override
    {
        GradeFamilyFixture::SetUp();
        install();
    }

    // step5ShowTask runs after startLevel so the positions read by the layout tests are set.
    void start(int mode, int taskType, int range, std::vector<double> draws)
    {
        startLevel(mode, taskType, range, std::make_shared<ScriptedRandomSource>(std::move(draws)));
        renderer->step5ShowTask();
    }
};

} // namespace

TEST_F(FourthGradeTest, EachModeDrawsItsFactorsInOrder)
{
    const struct {
        int mode, range;
        std::vector<double> draws;
        // The expected first and second factor; the product is checked as their product.
        double a, b;
    } cases[] = {
        {90, 0, {0.999, 0.0}, 10, 1},
        {91, 0, {0.999, 0.999}, 12, 12},
        // The one-digit factor comes first only when the order draw is above 0.5.
        {92, 0, {0.0, 0.999, 0.51}, 1, 30},
        {92, 0, {0.0, 0.999, 0.5}, 30, 1},
        {93, 3, {0.999, 0.999, 0.9}, 9, 999},
        {93, 5, {0.999, 0.0, 0.9}, 9, 100},
        {94, 5, {0.999, 0.99999, 0.1}, 9999, 9},
        {94, 1, {0.999, 0.99999, 0.9}, 9, 5000},
        {95, 1, {0.0, 0.999, 0.6}, 10, 50},
        {95, 2, {0.0, 0.999, 0.4}, 70, 10},
        // A drawn 10, 11 or 12 always gets one zero; a digit one zero below 0.5, else two.
        {96, 0, {0.999, 0.0, 0.0, 0.5}, 120, 100},
        {96, 0, {0.2, 0.3, 0.49, 0.99}, 30, 400},
        {96, 0, {0.7, 0.999, 0.99, 0.99}, 900, 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", range " + std::to_string(c.range));
        auto random = std::make_shared<ScriptedRandomSource>(c.draws);
        // With the result fixed as the asked place no place draw is used, which is why the
        // two-draw cases use up their script.
        startLevel(c.mode, M::TASK_TYPE_RESULT, c.range, random);
        EXPECT_EQ(manager->mNumOperand1, c.a);
        EXPECT_EQ(manager->mNumOperand2, c.b);
        EXPECT_EQ(manager->mNumResult, c.a * c.b);
        // Part 1, the operator, must show the multiplication sign in each mode.
        EXPECT_EQ(parts()[1]->drawnImages(), Images{"ImgMultiplyEN"});
        EXPECT_EQ(random->used(), random->scripted());
    }
}

// The asked place is drawn after the numbers on every attempt, and is not
// part of the key: 2 x 3 with another place asked is still a repeat.
TEST_F(FourthGradeTest, UnderAllPlacesTheAskedPlaceIsDrawnForEveryAttempt)
{
    // The second attempt repeats 2 x 3 with another place, 0.5, and is rejected; the third, 3 x 2
    // with 0.9, is accepted with the result asked, using all nine draws.
    auto random = std::make_shared<ScriptedRandomSource>(
        std::vector<double>{0.15, 0.25, 0.0, /* 2 x 3, left */ 0.15, 0.25, 0.5, /* 2 x 3 again */ 0.25, 0.15, 0.9});
    startLevel(90, M::TASK_TYPE_ALL, 0, random);
    EXPECT_EQ(manager->mTaskType, M::TASK_TYPE_LEFT_OPERAND);
    manager->step3GenerateTask();
    EXPECT_EQ(manager->mNumOperand1, 3) << "3 x 2 is another task";
    EXPECT_EQ(manager->mTaskType, M::TASK_TYPE_RESULT) << "the accepted attempt's place";
    EXPECT_EQ(random->used(), random->scripted());

    // Over 3000 seeded tasks each of the three places must be asked in 1/3 ± 0.04 of them.
    startLevel(90, M::TASK_TYPE_ALL, 0, std::make_shared<SeededRandomSource>(90));
    std::array<int, 3> asked{};
    for (int i = 0; i < 3000; ++i) {
        manager->step3GenerateTask();
        ++asked[static_cast<std::size_t>(manager->mTaskType)];
    }
    for (int count : asked) {
        EXPECT_NEAR(count / 3000.0, 1.0 / 3, 0.04);
    }
}

TEST_F(FourthGradeTest, TheAskedNumberIsRightAndGreenAnyOtherWrongAndRed)
{
    // 7 x 8 = 56 with each place asked.
    const std::vector<double> sevenTimesEight{0.65, 0.75};
    // Each place with its right answer in 7 x 8 = 56 and the index of its part: 0, 2 and 4 are the
    // two factors and the result.
    const struct {
        int taskType;
        double asked;
        std::size_t part;
    } places[] = {{M::TASK_TYPE_LEFT_OPERAND, 7, 0}, {M::TASK_TYPE_RIGHT_OPERAND, 8, 2}, {M::TASK_TYPE_RESULT, 56, 4}};
    for (const auto& p : places) {
        start(90, p.taskType, 0, sevenTimesEight);
        // asked + 1 is never the asked number, so it must be rejected and turn the open part red.
        EXPECT_FALSE(manager->step4ProcessAnswer(*writtenNumber(p.asked + 1)));
        EXPECT_EQ(parts()[p.part]->mCurrentColor, Operand::COLOR_RED);
        EXPECT_TRUE(manager->step4ProcessAnswer(*writtenNumber(p.asked)));
        EXPECT_EQ(parts()[p.part]->mCurrentColor, Operand::COLOR_GREEN);
    }
    // Task type 5 is no place, so even the right product 56 is rejected, as is an empty answer.
    manager->mTaskType = 5;
    EXPECT_FALSE(manager->step4ProcessAnswer(*writtenNumber(56)));
    EXPECT_FALSE(manager->step4ProcessAnswer(std::nullopt));
}

TEST_F(FourthGradeTest, TheEquationStandsAt220InEveryPlayModeWithoutBrackets)
{
    // The loop sets the global play-mode flag both ways; the equation's top and left must not
    // change.
    for (bool fendrix : {true, false}) {
        AppSettings::USE_FENDRIX = fendrix;
        start(90, M::TASK_TYPE_RESULT, 0, {0.65, 0.75});
        EXPECT_EQ(renderer->TASK_POSITION_TOP, 220);
        EXPECT_EQ(renderer->TASK_POSITION_LEFT, 50);
    }
    // A negative factor is drawn as a minus image and its digits, with no bracket images.
    manager->mNumOperand2 = -3;
    renderer->step4PrepareConfiguredTaskForDisplay();
    EXPECT_EQ(parts()[2]->drawnImages(), (Images{"ImgMinus", "Img3"}));
}

TEST_F(FourthGradeTest, TheOpenPlaceIs350WideForTheLeftFactorAnd300ForTheRight)
{
    // With the left factor open, the operator stands 350 past the left edge at 50.
    start(90, M::TASK_TYPE_LEFT_OPERAND, 0, {0.65, 0.75});
    EXPECT_EQ(parts()[1]->x(), 50 + 350);
    EXPECT_TRUE(manager->step4ProcessAnswer(*writtenNumber(7)));
    renderer->step9SetFinalPositionAndShowAnswer();
    // After the answer, the written factor ends exactly where the operator begins.
    EXPECT_EQ(right(parts()[0]), parts()[1]->x()) << "right-aligned to the operator";

    start(90, M::TASK_TYPE_RIGHT_OPERAND, 0, {0.65, 0.75});
    // With the right factor open, the equals sign stands 300 past the operator.
    const double equalsX = right(parts()[1]) + 300;
    EXPECT_EQ(parts()[3]->x(), equalsX);
    // With the pen at equalsX + 100, the equals sign moves to equalsX + 40 and the result follows
    // it edge to edge.
    renderer->step6OnBoardPaint(equalsX + 100);
    EXPECT_EQ(parts()[3]->x(), equalsX + 40);
    EXPECT_EQ(parts()[4]->x(), right(parts()[3]));
    EXPECT_TRUE(manager->step4ProcessAnswer(*writtenNumber(8)));
    renderer->step9SetFinalPositionAndShowAnswer();
    // The answer sits with equal gaps to the operator and to the equals sign.
    EXPECT_DOUBLE_EQ(parts()[2]->x() - right(parts()[1]), parts()[3]->x() - right(parts()[2])) << "centred";
}

namespace {

struct SweepCase {
    int mode;
    // The range indices swept for the mode.
    std::vector<int> ranges;
};

void PrintTo(const SweepCase& c, std::ostream* out)
{
    *out << "mode " << c.mode;
}

class FourthGradeSweepTest : public GradeFamilyFixture<FourthGradeManager>,
                             public ::testing::WithParamInterface<SweepCase> {};

// The factors' bounds of a mode at a range: [low1, high1] x [low2, high2] in
// either order.
std::array<int, 4> factorBounds(int mode, int range)
{
    // Ranges above 3 use the bound of index 3, so range 5 of mode 93 gives {1, 9, 100, 999}.
    const int i = std::min(range, 3);
    switch (mode) {
        case 90:
            return {1, 10, 1, 10};
        case 91:
            return {1, 12, 1, 12};
        case 92:
            return {1, 9, 10, std::array{30, 50, 70, 99}[i]};
        case 93:
            return {1, 9, 100, std::array{300, 500, 700, 999}[i]};
        case 94:
            return {1, 9, 1000, std::array{3000, 5000, 7000, 9999}[i]};
        // Every other swept mode except 96, which is checked on its own, here 95: two factors from
        // 10 up to the range's bound.
        default:
            return {10, std::array{30, 50, 70, 99}[i], 10, std::array{30, 50, 70, 99}[i]};
    }
}

// Inclusive at both ends.
bool within(double n, int low, int high)
{
    return n >= low && n <= high;
}

} // namespace

TEST_P(FourthGradeSweepTest, ProductsHoldStayInBoundsAndNeverRepeatTheLastThree)
{
    // This fixture has no SetUp of its own, so the family is installed here.
    install();
    const SweepCase& c = GetParam();
    for (int range : c.ranges) {
        SCOPED_TRACE("range index " + std::to_string(range));
        startLevel(c.mode, M::TASK_TYPE_ALL, range, std::make_shared<SeededRandomSource>(c.mode * 10 + range));
        std::deque<RepeatKey> lastThree;
        for (int t = 0; t < 1000; ++t) {
            if (t > 0) {
                manager->step3GenerateTask();
            }
            const double a = manager->mNumOperand1, b = manager->mNumOperand2;
            ASSERT_EQ(manager->mNumResult, a * b);
            // The product must be something the player can write as an answer.
            ASSERT_TRUE(writtenNumber(a * b).has_value()) << a << " x " << b;
            if (c.mode == 96) {
                for (double n : {a, b}) {
                    // A factor of mode 96 is 10 to 120 in steps of 10 or 100 to 900 in steps of
                    // 100, and below 1000.
                    const bool tens = within(n / 10, 1, 12) && n / 10 == static_cast<int>(n / 10);
                    const bool hundreds = within(n / 100, 1, 9) && n / 100 == static_cast<int>(n / 100);
                    ASSERT_TRUE(tens || hundreds) << n;
                    ASSERT_FALSE(n >= 1000) << n;
                }
            } else {
                const std::array<int, 4> f = factorBounds(c.mode, range);
                const bool inOrder = within(a, f[0], f[1]) && within(b, f[2], f[3]);
                const bool swapped = within(b, f[0], f[1]) && within(a, f[2], f[3]);
                ASSERT_TRUE(inOrder || swapped) << a << " x " << b;
            }
            // The key is the factors, the product and the mode; the asked place is not part of it.
            const RepeatKey key{a, b, a * b, static_cast<double>(c.mode)};
            ASSERT_EQ(std::count(lastThree.begin(), lastThree.end(), key), 0) << a << " x " << b;
            lastThree.push_back(key);
            if (lastThree.size() > 3) {
                lastThree.pop_front();
            }
        }
    }
}

// Modes 90, 91 and 96 run only range 0; the others run ranges 0 to 3 and 5, where range 5 checks
// the bound capped at index 3.
INSTANTIATE_TEST_SUITE_P(EveryMode, FourthGradeSweepTest,
                         ::testing::Values(SweepCase{90, {0}}, SweepCase{91, {0}}, SweepCase{92, {0, 1, 2, 3, 5}},
                                           SweepCase{93, {0, 1, 2, 3, 5}}, SweepCase{94, {0, 1, 2, 3, 5}},
                                           SweepCase{95, {0, 1, 2, 3, 5}}, SweepCase{96, {0}}),
                         [](const ::testing::TestParamInfo<SweepCase>& info) {
                             return "mode" + std::to_string(info.param.mode);
                         });
