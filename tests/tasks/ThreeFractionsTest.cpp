/*
 * Tests ThreeFractionsManager with its renderer through FractionAnswerFixture. Scripted draws pin
 * the exact tasks of each mode, written answers are judged by value against the asked fraction,
 * and the layout of the asked fraction is measured as its digits grow and after a right answer. A
 * parametrised sweep then runs 1000 seeded tasks per asked place in every mode of kModes and every
 * range 0..5, checking each task by whole-number cross-multiplication, its result form, its
 * denominator bounds, the absence of shown zero numerators and asked zeros, and that none of the
 * last four asked fractions comes back.
 */
#include "FractionAnswerFixture.h"
#include "RecentKeys.h"
#include "ScriptedRandomSource.h"
#include "platform/Bitmap.h"
#include "platform/SimpleButton.h"
#include "tasks/SeededRandomSource.h"
#include "tasks/ThreeFractionsManager.h"
#include "tasks/ThreeFractionsRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Short names for the asked places; ALL lets the manager draw the place per task.
constexpr int RESULT = TaskManagerSkeleton::TASK_TYPE_RESULT;
constexpr int RIGHT = TaskManagerSkeleton::TASK_TYPE_RIGHT_OPERAND;
constexpr int LEFT = TaskManagerSkeleton::TASK_TYPE_LEFT_OPERAND;
constexpr int ALL = TaskManagerSkeleton::TASK_TYPE_ALL;

// w t/d, as the tables below write a fraction.
struct Mixed {
    double whole, top, bottom;
};

// Prints "w t/d" with each part cut to an integer, for failure messages.
std::string text(const Fraction& f)
{
    return std::to_string(static_cast<long long>(f.mValueLeft)) + " " +
           std::to_string(static_cast<long long>(f.mValueTop)) + "/" +
           std::to_string(static_cast<long long>(f.mValueBottom));
}

// compareExact takes the parts as top, bottom, whole, not in Mixed's field order.
bool is(const Fraction& f, Mixed m)
{
    return f.compareExact(m.top, m.bottom, m.whole);
}

class ThreeFractionsTest : public FractionAnswerFixture<ThreeFractionsManager> {
protected:
    // The child taps a level of a topic with this range and task type.
    void start(int mode, int range, int taskType, std::shared_ptr<RandomSource> random)
    {
        // The range is set and the random source installed before step2Start, which makes the
        // first task; step5ShowTask then lays it out.
        app->mGameEngine->setGameTaskRange(range);
        manager->setRandomSource(std::move(random));
        manager->step2Start(mode, taskType);
        renderer->step5ShowTask();
    }

    std::string task() const
    {
        return text(manager->mLOperandFraction) + " op " + text(manager->mROperandFraction) + " = " +
               text(manager->mResultFraction);
    }
};

// One scripted task: its description, mode, range, asked place, the draws in order, the three
// expected fractions and whether the whole-part input is shown.
struct Scripted {
    const char* what;
    int mode, range, taskType;
    std::vector<double> draws;
    Mixed left, right, result;
    bool withLeftInput;
};

} // namespace

TEST_F(ThreeFractionsTest, ScriptedDrawsGiveTheModesTasks)
{
    const Scripted cases[] = {
        {"like sum reaching 1 at the largest range",
         132,
         3,
         RESULT,
         {drawFor(5, 2, 100), drawFor(3, 1, 4), drawFor(4, 1, 4)},
         {0, 3, 5},
         {0, 4, 5},
         {1, 2, 5},
         true},
        {"a known result 1 0/2 is drawn again",
         132,
         3,
         LEFT,
         {drawFor(2, 2, 100), 0.5, 0.5, drawFor(5, 2, 100), drawFor(3, 1, 4), drawFor(4, 1, 4)},
         {0, 3, 5},
         {0, 4, 5},
         {1, 2, 5},
         true},
        {"tenths and hundredths: a known 1 0/1000 is drawn again",
         138,
         0,
         RIGHT,
         {0.7, drawFor(10, 1, 99), drawFor(9, 1, 9), 0.2, drawFor(3, 1, 9), drawFor(45, 1, 99)},
         {0, 3, 10},
         {0, 45, 100},
         {0, 3, 4},
         true},
        {"an asked right operand of 0 is drawn again",
         189,
         0,
         RIGHT,
         {0.5, drawFor(1, 1, 9), drawFor(4, 2, 10), drawFor(1, 1, 3), drawFor(4, 1, 4), 0.05, //
          0.5, drawFor(2, 1, 9), drawFor(3, 2, 10), drawFor(1, 1, 2), drawFor(2, 1, 6), 0.5},
         {2, 1, 3},
         {0, 2, 3},
         {1, 2, 3},
         true},
        {"unlike difference: equal values and equal denominators drawn again, the larger left",
         137,
         0,
         RESULT,
         {drawFor(2, 2, 10), 0.5, drawFor(4, 2, 10), drawFor(2, 1, 3), //
          drawFor(3, 2, 10), drawFor(1, 1, 2), drawFor(3, 2, 10), drawFor(2, 2, 10), 0.5},
         {0, 1, 2},
         {0, 1, 3},
         {0, 1, 6},
         false},
        {"a whole-number product is drawn again when not asked",
         172,
         0,
         RIGHT,
         {0.7, drawFor(3, 2, 6), drawFor(2, 1, 2), drawFor(1, 1, 5), drawFor(2, 2, 6), 0.5, //
          0.2, drawFor(1, 1, 5), drawFor(2, 2, 6), 0.5, drawFor(4, 2, 6), drawFor(1, 1, 3)},
         {1, 1, 2},
         {0, 1, 4},
         {0, 3, 8},
         true},
        {"a whole-number product is kept when asked",
         172,
         0,
         RESULT,
         {0.7, drawFor(3, 2, 6), drawFor(2, 1, 2), drawFor(1, 1, 5), drawFor(2, 2, 6), 0.5},
         {0, 2, 3},
         {1, 1, 2},
         {0, 1, 1},
         true},
        {"a quotient in lowest terms made mixed",
         176,
         0,
         RESULT,
         {drawFor(4, 2, 10), drawFor(3, 1, 3), drawFor(3, 2, 10), drawFor(1, 1, 2)},
         {0, 3, 4},
         {0, 1, 3},
         {2, 1, 4},
         true},
        {"dividing fractions asks no whole part of an operand",
         176,
         0,
         LEFT,
         {drawFor(4, 2, 10), drawFor(3, 1, 3), drawFor(3, 2, 10), drawFor(1, 1, 2)},
         {0, 3, 4},
         {0, 1, 3},
         {2, 1, 4},
         false},
        {"the plain product",
         170,
         0,
         RESULT,
         {drawFor(2, 2, 10), 0.5, drawFor(3, 2, 10), drawFor(2, 1, 2)},
         {0, 1, 2},
         {0, 2, 3},
         {0, 2, 6},
         false},
        {"mixed numbers: an improper product in lowest terms",
         173,
         0,
         RESULT,
         {drawFor(1, 0, 5), drawFor(2, 2, 6), 0.5, drawFor(1, 0, 5), drawFor(2, 2, 6), 0.5},
         {1, 1, 2},
         {1, 1, 2},
         {0, 9, 4},
         true},
        {"the same product made mixed",
         191,
         0,
         RESULT,
         {drawFor(1, 0, 5), drawFor(2, 2, 6), 0.5, drawFor(1, 0, 5), drawFor(2, 2, 6), 0.5},
         {1, 1, 2},
         {1, 1, 2},
         {2, 1, 4},
         true},
        {"mixed difference without a whole part: d and t1 leave room for a smaller right operand",
         135,
         0,
         RESULT,
         {drawFor(0, 0, 19), drawFor(5, 3, 20), drawFor(3, 2, 4), drawFor(2, 1, 2)},
         {0, 3, 5},
         {0, 2, 5},
         {0, 1, 5},
         true},
        {"a result 1 0/2 is kept when asked",
         160,
         0,
         RESULT,
         {drawFor(2, 2, 10), 0.5, 0.5},
         {0, 1, 2},
         {0, 1, 2},
         {1, 0, 2},
         true},
    };
    // A fresh scripted source per case, so draws left over from one case cannot reach the next.
    for (const Scripted& c : cases) {
        SCOPED_TRACE(c.what);
        auto random = std::make_shared<ScriptedRandomSource>(c.draws);
        start(c.mode, c.range, c.taskType, random);
        EXPECT_TRUE(is(manager->mLOperandFraction, c.left)) << task();
        EXPECT_TRUE(is(manager->mROperandFraction, c.right)) << task();
        EXPECT_TRUE(is(manager->mResultFraction, c.result)) << task();
        EXPECT_EQ(renderer->mWithLeftInput, c.withLeftInput);
        // Every scripted draw is used: a formula that drew less would leave draws over, and one
        // that drew more would fail in next().
        EXPECT_EQ(random->used(), random->scripted());
        const Fraction& asked = manager->askedFraction();
        // The newest don't-repeat entry is the asked fraction, keyed by whole part, numerator and
        // denominator.
        EXPECT_EQ(manager->dontRepeatList().back(), (RepeatKey{asked.mValueLeft, asked.mValueTop, asked.mValueBottom}));
    }
}

// The asked place is drawn once per task; drawing again for a repeat keeps it.
TEST_F(ThreeFractionsTest, EveryPlaceIsAskedPlaceByPlaceAndARepeatKeepsThePlace)
{
    // Each task draws its place first, then its fractions; the second task's left operand 1/2
    // repeats the first's, so only the fractions are drawn again and give 3/4 × 1/5 with the place
    // kept.
    auto random = std::make_shared<ScriptedRandomSource>(std::vector<double>{
        0.0,
        drawFor(2, 2, 10),
        0.5,
        drawFor(3, 2, 10),
        drawFor(2, 1, 2), // ? × 2/3: 1/2
        0.1,
        drawFor(2, 2, 10),
        0.5,
        drawFor(5, 2, 10),
        drawFor(1, 1, 4), // 1/2 again
        drawFor(4, 2, 10),
        drawFor(3, 1, 3),
        drawFor(5, 2, 10),
        drawFor(1, 1, 4), // ? × 1/5: 3/4
        0.9,
        drawFor(2, 2, 10),
        0.5,
        drawFor(2, 2, 10),
        0.5, // 1/2 × 1/2 = ?
    });
    // Asking ALL in mode 170, where both draws 0.0 and 0.1 land on the left operand and 0.9 on the
    // result.
    start(170, 0, ALL, random);
    EXPECT_EQ(manager->mTaskType, LEFT);
    gameView->setNextTask();
    EXPECT_EQ(manager->mTaskType, LEFT);
    EXPECT_TRUE(is(manager->mLOperandFraction, {0, 3, 4})) << task();
    gameView->setNextTask();
    EXPECT_EQ(manager->mTaskType, RESULT);
    EXPECT_TRUE(is(manager->mResultFraction, {0, 1, 4})) << task();
    EXPECT_EQ(random->used(), random->scripted());
}

TEST_F(ThreeFractionsTest, AnswersAreJudgedByValueAgainstTheAskedFraction)
{
    // 2/4 + 1/4 = 3/4; asking the left operand expects 2/4, so 1/2 counts by value.
    const std::vector<double> twoFourthsPlusOneFourth{drawFor(4, 3, 10), drawFor(2, 1, 2), 0.5};
    const std::vector<double> oneAndAHalfSquared{drawFor(1, 0, 5), drawFor(2, 2, 6), 0.5,
                                                 drawFor(1, 0, 5), drawFor(2, 2, 6), 0.5};
    // 2/3 × 1 1/2 = 1, a result with no fraction part.
    const std::vector<double> twoThirdsTimesOneAndAHalf{
        0.7, drawFor(3, 2, 6), drawFor(2, 1, 2), drawFor(1, 1, 5), drawFor(2, 2, 6), 0.5};
    // 5/3 − ? = 1 1/3: the right operand 1/3.
    const std::vector<double> rightOperandOneThird{
        0.5, drawFor(1, 1, 9), drawFor(3, 2, 10), drawFor(2, 1, 2), drawFor(1, 1, 4), 0.5};
    const struct {
        int mode, taskType;
        const std::vector<double>& draws;
        const char *whole, *top, *bottom;
        bool right;
    } cases[] = {
        {132, RESULT, twoFourthsPlusOneFourth, nullptr, "3", "4", true},
        {132, RESULT, twoFourthsPlusOneFourth, nullptr, "6", "8", true},
        {132, RESULT, twoFourthsPlusOneFourth, nullptr, "1", "4", false},
        {132, LEFT, twoFourthsPlusOneFourth, nullptr, "1", "2", true},
        {132, LEFT, twoFourthsPlusOneFourth, nullptr, "3", "4", false},
        {173, RESULT, oneAndAHalfSquared, nullptr, "9", "4", true},
        {173, RESULT, oneAndAHalfSquared, "2", "1", "4", true},
        {173, RESULT, oneAndAHalfSquared, "2", nullptr, nullptr, false},
        {172, RESULT, twoThirdsTimesOneAndAHalf, "1", nullptr, nullptr, true}, // a whole-number result
        {189, RIGHT, rightOperandOneThird, nullptr, "1", "3", true},
        {189, RIGHT, rightOperandOneThird, nullptr, "2", "6", true},
        {189, RIGHT, rightOperandOneThird, "1", "1", "3", false}, // the result, not the asked operand
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " asking " + std::to_string(c.taskType) + ": " +
                     (c.whole ? c.whole : "_") + " " + (c.top ? c.top : "_") + "/" + (c.bottom ? c.bottom : "_"));
        start(c.mode, 0, c.taskType, std::make_shared<ScriptedRandomSource>(c.draws));
        if (c.whole)
            write(WHOLE, c.whole);
        if (c.top)
            write(TOP, c.top);
        if (c.bottom)
            write(BOTTOM, c.bottom);
        // The answer is judged only once written, and closing the task agrees with that judgement.
        EXPECT_EQ(manager->completeAnswerIsRight(), std::optional<bool>(c.right)) << task();
        EXPECT_EQ(close(), c.right);
        const int colour = c.right ? Operand::COLOR_GREEN : Operand::COLOR_RED;
        // Only the parts that were written take a colour; parts left empty stay 0.
        const std::vector<int> expected{c.whole ? colour : 0, c.top ? colour : 0, c.bottom ? colour : 0};
        EXPECT_EQ(colours(), expected) << "the asked fraction's parts are judged";
    }
}

TEST_F(ThreeFractionsTest, AModeOfAnotherFamilyDrawsNothingAndDoesNotHang)
{
    // Mode 141 belongs to another family: an empty script makes any draw fail, and the next task
    // must return without drawing.
    start(141, 0, RESULT, std::make_shared<ScriptedRandomSource>(std::vector<double>{}));
    gameView->setNextTask();
    EXPECT_TRUE(manager->dontRepeatList().empty());
    // Nothing was generated, so the result keeps its value 0 0/1 and no key is recorded.
    EXPECT_TRUE(is(manager->mResultFraction, {0, 0, 1}));
}

TEST_F(ThreeFractionsTest, ATaskTypeThatIsNoPlaceAsksTheResult)
{
    // Task type 7 is no place, and the result is asked instead.
    start(170, 0, 7, std::make_shared<ScriptedRandomSource>(std::vector<double>{0.05, 0.5, 0.1, 0.5}));
    EXPECT_EQ(manager->askedPlace(), RESULT);
}

// 1 1/3 + 2 1/3 = 3 2/3 with each fraction asked in turn: the child writes
// its whole part and a long numerator, then the right numerator and the
// denominator.
TEST_F(ThreeFractionsTest, TheAskedMixedNumberGrowsWithTheWritingAndTheRowMakesRoomForItsButtons)
{
    // The fixture's TearDown restores this setting afterwards.
    AppSettings::USE_FENDRIX = false;
    const std::vector<double> draws{drawFor(1, 0, 19), drawFor(3, 2, 20), drawFor(1, 1, 2), drawFor(2, 0, 19),
                                    drawFor(1, 1, 2)};
    const struct {
        int asked;
        const char *whole, *top;
    } cases[] = {{RESULT, "3", "2"}, {RIGHT, "2", "1"}, {LEFT, "1", "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE("asking " + std::to_string(c.asked));
        start(134, 0, c.asked, std::make_shared<ScriptedRandomSource>(draws));
        const auto answer = renderer->answerParts();
        const auto& wholeButton = *gameView->mBtnFracInputLeft;
        const auto& topButton = *gameView->mBtnFracInputTop;
        const auto& bottomButton = *gameView->mBtnFracInputBottom;
        const auto op = renderer->operatorSign(), eq = renderer->equalsSign();
        // Where the asked fraction starts, and what follows it.
        const double start = c.asked == LEFT    ? 50
                             : c.asked == RIGHT ? op->x() + op->width() + 15
                                                : eq->x() + eq->width() + 15;
        const Operand* follower = c.asked == LEFT ? op.get() : c.asked == RIGHT ? eq.get() : nullptr;
        const double barY = answer.bar.y();
        const auto barEnd = [&] { return answer.bar.x() + answer.bar.width(); };

        EXPECT_EQ(wholeButton.x(), start);
        // The 103-high button is centred in the 131-high row at y 310, i.e. 14 lower.
        EXPECT_EQ(wholeButton.y(), 310 + (131 - 103) / 2.0);
        // Before anything is written, the bar follows the whole-part button and a gap of 15, and
        // is as wide as a button.
        EXPECT_EQ(answer.bar.x(), start + 103 + 15);
        EXPECT_EQ(answer.bar.width(), 103);
        EXPECT_EQ(barY, 310 + (131 - answer.bar.height()) / 2);
        EXPECT_EQ(renderer->leftSeparator()->y(), barY) << "all bars on one line";
        EXPECT_EQ(topButton.x(), answer.bar.x());
        // The top button sits 117 above the bar: its height 103 plus a gap of 14.
        EXPECT_EQ(topButton.y(), barY - 117);
        EXPECT_EQ(bottomButton.y(), barY + answer.bar.height() + 14);
        EXPECT_TRUE(wholeButton.visible() && topButton.visible() && bottomButton.visible());
        if (follower) {
            EXPECT_EQ(follower->x(), barEnd() + 15);
        }

        write(WHOLE, c.whole);
        // A six-digit numerator makes the bar wider than one button.
        write(TOP, "123456");
        EXPECT_EQ(answer.whole.x(), start + 103) << "right of its button";
        EXPECT_EQ(answer.bar.x(), answer.whole.x() + answer.whole.width());
        EXPECT_EQ(answer.bar.width(), answer.numerator.width());
        EXPECT_GT(answer.bar.width(), 103);
        EXPECT_EQ(answer.numerator.x(), answer.bar.x());
        EXPECT_EQ(topButton.x(), barEnd()) << "the button follows the numerator";
        // The bottom button stays centred under the widened bar: x = bar.x + (width − 103)/2.
        EXPECT_EQ(bottomButton.x(), answer.bar.x() + (answer.bar.width() - 103) / 2) << "on the empty denominator";
        if (follower) {
            EXPECT_EQ(follower->x(), topButton.x() + 103 + 15) << "pushed clear of the numerator's button";
        }
        if (c.asked == LEFT) {
            // A growing left operand pushes the whole rest of the row to the right.
            EXPECT_EQ(renderer->mRFracLeftOperand->x(), op->x() + op->width() + 15) << "the row moves as a whole";
            EXPECT_EQ(renderer->rightSeparator()->x(),
                      renderer->mRFracLeftOperand->x() + renderer->mRFracLeftOperand->width());
            EXPECT_EQ(eq->x(), renderer->rightSeparator()->x() + renderer->rightSeparator()->width() + 15);
        }

        write(TOP, c.top);
        write(BOTTOM, "3");
        EXPECT_TRUE(close()) << task();
        // Once the answer is right, the whole part replaces its button and the row closes up
        // behind it.
        EXPECT_EQ(answer.whole.x(), start) << "a right answer takes the place of its whole-part button";
        EXPECT_EQ(answer.bar.x(), start + answer.whole.width());
        if (follower) {
            EXPECT_EQ(follower->x(), barEnd() + 15) << "the row closes up";
        }
    }
}

TEST_F(ThreeFractionsTest, KnownFractionsShowTheirWholePartOnlyWhenNotZero)
{
    AppSettings::USE_FENDRIX = true;
    // 1/3 + 2 1/3 = ?
    start(134, 0, RESULT,
          std::make_shared<ScriptedRandomSource>(std::vector<double>{
              drawFor(0, 0, 19), drawFor(3, 2, 20), drawFor(1, 1, 2), drawFor(2, 0, 19), drawFor(1, 1, 2)}));
    const auto leftBar = renderer->leftSeparator(), rightBar = renderer->rightSeparator();
    const auto op = renderer->operatorSign();
    EXPECT_FALSE(renderer->mLFracLeftOperand->visible());
    // A whole part of 0 is hidden and takes no room, so the bar starts at 50.
    EXPECT_EQ(leftBar->x(), 50) << "no room for a whole part of 0";
    EXPECT_EQ(op->x(), 50 + leftBar->width() + 15);
    EXPECT_EQ(op->y(), 250);
    EXPECT_TRUE(renderer->mRFracLeftOperand->visible());
    EXPECT_EQ(renderer->mRFracLeftOperand->x(), op->x() + op->width() + 15);
    EXPECT_EQ(rightBar->x(), renderer->mRFracLeftOperand->x() + renderer->mRFracLeftOperand->width()) << "no gap";
    // The numerator sits one operand height, 131, above the bar, and the denominator directly
    // below it.
    EXPECT_EQ(renderer->mRFracTopOperand->y(), rightBar->y() - 131);
    EXPECT_EQ(renderer->mRFracBottomOperand->y(), rightBar->y() + rightBar->height());
}

TEST_F(ThreeFractionsTest, WithoutWholePartInputTheBarStandsInPlaceOfItsButton)
{
    // Scale 0.85 makes the operand height 131·0.85 = 111.35, and the buttons then keep a gap of 7
    // instead of 14.
    AppSettings::REDUCED_RENDERING_SCALE = 0.85;
    // 3/5 − ? = 1/5 (no whole part is asked in this mode).
    start(133, 0, RIGHT,
          std::make_shared<ScriptedRandomSource>(
              std::vector<double>{drawFor(5, 3, 10), drawFor(3, 2, 4), drawFor(2, 1, 2)}));
    const auto answer = renderer->answerParts();
    EXPECT_FALSE(renderer->mWithLeftInput);
    EXPECT_FALSE(gameView->mBtnFracInputLeft->visible());
    // With no whole-part input, the bar takes the hidden button's x and keeps it after writing.
    EXPECT_EQ(answer.bar.x(), gameView->mBtnFracInputLeft->x());
    EXPECT_EQ(&answer.bar, renderer->rightSeparator().get());
    EXPECT_DOUBLE_EQ(renderer->operandHeight(), 131 * 0.85);
    EXPECT_EQ(gameView->mBtnFracInputTop->y(), answer.bar.y() - 103 - 7) << "low rows keep the buttons close";
    EXPECT_EQ(gameView->mBtnFracInputBottom->y(), answer.bar.y() + answer.bar.height() + 7);
    write(TOP, "2");
    EXPECT_EQ(answer.bar.x(), gameView->mBtnFracInputLeft->x());
}

// Seeded levels of every mode, range and asked place: each task is exact,
// within the mode's bounds, shows no known fraction with numerator 0, asks
// no 0 and repeats none of the last four asked fractions.
namespace {

enum class Op { Plus, Minus, Times, Divide };
enum class Denominators { Like, Unlike, TenAndHundred, Any };
enum class Form { Common, Lowest, Plain, Improper, MixedLowest };
// On always shows the whole-part input, Off never does, ResultOnly does when the result is asked,
// and LargestRangeOnly only in range 3.
enum class Input { On, Off, ResultOnly, LargestRangeOnly };

// One mode's expected rules: operation, largest denominator per range, how the two denominators
// relate, the form of the result and when the whole part can be written.
struct ModeTable {
    int mode;
    Op op;
    std::array<int, 6> maxDenominator; // by range 0..5
    Denominators denominators;
    Form form;
    Input input;
};

// Largest denominators for ranges 0 to 5; kTo100 reaches 100 at range 3.
constexpr std::array<int, 6> kTo100{10, 20, 50, 100, 10, 10};
constexpr std::array<int, 6> kMixedLike{20, 100, 20, 20, 20, 20};
constexpr std::array<int, 6> kTo20{10, 20, 10, 10, 10, 10};
constexpr std::array<int, 6> kMixedUnlike{10, 20, 100, 10, 10, 10};
constexpr std::array<int, 6> kProducts{6, 10, 20, 20, 20, 20};
constexpr std::array<int, 6> kHundred{100, 100, 100, 100, 100, 100};

// 28 modes, each swept over six ranges.
const ModeTable kModes[] = {
    {132, Op::Plus, kTo100, Denominators::Like, Form::Common, Input::LargestRangeOnly},
    {160, Op::Plus, kTo100, Denominators::Like, Form::Common, Input::ResultOnly},
    {133, Op::Minus, kTo100, Denominators::Like, Form::Common, Input::Off},
    {161, Op::Minus, kTo100, Denominators::Like, Form::Common, Input::Off},
    {134, Op::Plus, kMixedLike, Denominators::Like, Form::Common, Input::On},
    {162, Op::Plus, kMixedLike, Denominators::Like, Form::Common, Input::On},
    {135, Op::Minus, kMixedLike, Denominators::Like, Form::Common, Input::On},
    {163, Op::Minus, kMixedLike, Denominators::Like, Form::Common, Input::On},
    {187, Op::Plus, kTo100, Denominators::Like, Form::Common, Input::On},
    {189, Op::Minus, kTo100, Denominators::Like, Form::Common, Input::On},
    {136, Op::Plus, kTo20, Denominators::Unlike, Form::Lowest, Input::ResultOnly},
    {164, Op::Plus, kTo20, Denominators::Unlike, Form::Lowest, Input::ResultOnly},
    {137, Op::Minus, kTo20, Denominators::Unlike, Form::Lowest, Input::Off},
    {165, Op::Minus, kTo20, Denominators::Unlike, Form::Lowest, Input::Off},
    {138, Op::Plus, kHundred, Denominators::TenAndHundred, Form::Lowest, Input::On},
    {139, Op::Plus, kMixedUnlike, Denominators::Unlike, Form::Lowest, Input::On},
    {167, Op::Plus, kMixedUnlike, Denominators::Unlike, Form::Lowest, Input::On},
    {140, Op::Minus, kMixedUnlike, Denominators::Unlike, Form::Lowest, Input::On},
    {168, Op::Minus, kMixedUnlike, Denominators::Unlike, Form::Lowest, Input::On},
    {188, Op::Plus, kTo100, Denominators::Unlike, Form::Lowest, Input::On},
    {190, Op::Minus, kTo100, Denominators::Unlike, Form::Lowest, Input::On},
    {170, Op::Times, kTo20, Denominators::Any, Form::Plain, Input::Off},
    {172, Op::Times, kProducts, Denominators::Any, Form::Improper, Input::On},
    {173, Op::Times, kProducts, Denominators::Any, Form::Improper, Input::On},
    {191, Op::Times, kProducts, Denominators::Any, Form::MixedLowest, Input::On},
    {176, Op::Divide, kTo20, Denominators::Any, Form::MixedLowest, Input::ResultOnly},
    {177, Op::Divide, kProducts, Denominators::Any, Form::Improper, Input::On},
    {193, Op::Divide, kProducts, Denominators::Any, Form::MixedLowest, Input::On},
};

// Names the row in test listings.
void PrintTo(const ModeTable& row, std::ostream* out)
{
    *out << "mode " << row.mode;
}

using Int = std::int64_t;

// 64-bit parts, so products of three denominators up to 100 and their numerators cannot overflow.
struct Parts {
    Int whole, top, bottom;
    explicit Parts(const Fraction& f)
        : whole(static_cast<Int>(f.mValueLeft)), top(static_cast<Int>(f.mValueTop)),
          bottom(static_cast<Int>(f.mValueBottom))
    {
    }
    // The mixed number as a numerator over bottom, e.g. 2 1/4 gives 2·4 + 1 = 9.
    Int improper() const { return whole * bottom + top; }
};

// L op R = result, cross-multiplied in whole numbers.
bool exact(Op op, const Parts& l, const Parts& r, const Parts& res)
{
    // Every case multiplies through by all three denominators and so needs no division.
    const Int lhs = res.improper() * l.bottom * r.bottom;
    switch (op) {
        case Op::Plus:
            // 1/2 + 1/3 = 5/6: lhs = 5·2·3 = 30 and rhs = (1·3 + 1·2)·6 = 30.
            return lhs == (l.improper() * r.bottom + r.improper() * l.bottom) * res.bottom;
        case Op::Minus:
            return lhs == (l.improper() * r.bottom - r.improper() * l.bottom) * res.bottom;
        case Op::Times:
            return lhs == l.improper() * r.improper() * res.bottom;
        case Op::Divide:
            // res = l ÷ r holds when res·l.bottom·r equals l·r.bottom·res.bottom, with l, r and
            // res improper.
            return res.improper() * l.bottom * r.improper() == l.improper() * r.bottom * res.bottom;
    }
    return false;
}

bool hasForm(Form form, const Parts& l, const Parts& r, const Parts& res)
{
    // A numerator of 0 counts as lowest, since gcd(0, d) is d.
    const bool lowest = res.top == 0 || std::gcd(res.top, res.bottom) == 1;
    const bool proper = res.top >= 0 && res.top < res.bottom;
    switch (form) {
        case Form::Common:
            // The result keeps the left operand's denominator, with any whole carried into its
            // whole part.
            return proper && res.bottom == l.bottom;
        case Form::Lowest:
        case Form::MixedLowest:
            return proper && lowest;
        case Form::Plain:
            // The plain product is not reduced: 1/2 × 2/3 gives 2/6.
            return res.whole == 0 && res.bottom == l.bottom * r.bottom;
        case Form::Improper:
            // An improper result in lowest terms with no whole part, such as 9/4.
            return res.whole == 0 && lowest;
    }
    return false;
}

} // namespace

class ThreeFractionsSweepTest : public ThreeFractionsTest,
                                public ::testing::WithParamInterface<std::tuple<ModeTable, int>> {};

TEST_P(ThreeFractionsSweepTest, ThousandTasksPerPlaceAreExactInBoundsAndNeverRepeatTheLastFour)
{
    const auto& [m, range] = GetParam();
    // The largest denominator of this mode in this range.
    const Int maxD = m.maxDenominator[static_cast<std::size_t>(range)];
    for (int asked : {RESULT, RIGHT, LEFT}) {
        SCOPED_TRACE("asking " + std::to_string(asked));
        // Seed mode·100 + range·10 + place gives each sweep its own reproducible sequence.
        start(m.mode, range, asked, std::make_shared<SeededRandomSource>(m.mode * 100 + range * 10 + asked));
        RecentKeys lastFour(4);
        // Whether the whole-part input should be shown, from the mode's Input rule.
        const bool input = m.input == Input::On || (m.input == Input::ResultOnly && asked == RESULT) ||
                           (m.input == Input::LargestRangeOnly && range == 3);
        for (int i = 0; i < 1000; ++i) {
            // The first task was already made by start.
            if (i > 0) {
                manager->step3GenerateTask();
            }
            const Parts l(manager->mLOperandFraction), r(manager->mROperandFraction), res(manager->mResultFraction);
            const Parts a(manager->askedFraction());
            ASSERT_TRUE(exact(m.op, l, r, res)) << task();
            ASSERT_TRUE(hasForm(m.form, l, r, res)) << task();
            for (const Parts* operand : {&l, &r}) {
                ASSERT_TRUE(operand->bottom >= 2 && operand->bottom <= maxD) << task();
                ASSERT_TRUE(operand->top >= 0 && operand->top < operand->bottom) << task();
                // Operands are proper fractions with denominators 2..maxD and whole parts below
                // maxD.
                ASSERT_TRUE(operand->whole >= 0 && operand->whole < maxD) << task();
            }
            if (m.denominators == Denominators::Like) {
                ASSERT_EQ(l.bottom, r.bottom) << task();
            } else if (m.denominators == Denominators::Unlike) {
                ASSERT_NE(l.bottom, r.bottom) << task();
            } else if (m.denominators == Denominators::TenAndHundred) {
                // The smaller denominator must be 10 and the larger ten times it, i.e. 100.
                ASSERT_EQ(std::min(l.bottom, r.bottom) * 10, std::max(l.bottom, r.bottom)) << task();
                ASSERT_EQ(std::min(l.bottom, r.bottom), 10) << task();
            }
            if (m.op == Op::Minus) {
                // A difference must be positive, not just non-negative.
                ASSERT_GT(res.improper(), 0) << "no negative difference: " << task();
            }
            const std::pair<int, const Parts*> places[] = {{LEFT, &l}, {RIGHT, &r}, {RESULT, &res}};
            for (const auto& [place, shown] : places) {
                if (place != asked) {
                    // Each fraction shown to the child has a non-zero numerator; only the asked
                    // one may have 0.
                    ASSERT_NE(shown->top, 0) << "a known fraction with numerator 0: " << task();
                }
            }
            ASSERT_NE(a.improper(), 0) << "0 asked: " << task();
            ASSERT_EQ(renderer->mWithLeftInput, input);
            if (!input) {
                // Without the input no whole part can be written, so the asked fraction must have
                // none.
                ASSERT_EQ(a.whole, 0) << "a whole part that cannot be written: " << task();
            }
            // The key goes into the window even when it repeats, so the window always holds the
            // last four.
            ASSERT_FALSE(
                lastFour.addIsRepeat(RepeatKey{manager->askedFraction().mValueLeft, manager->askedFraction().mValueTop,
                                               manager->askedFraction().mValueBottom}))
                << "repeat of " << task();
        }
    }
}

// Every row of kModes with each range 0..5, named like mode132_range3.
INSTANTIATE_TEST_SUITE_P(EveryModeAndRange, ThreeFractionsSweepTest,
                         ::testing::Combine(::testing::ValuesIn(kModes), ::testing::Range(0, 6)), [](const auto& info) {
                             return "mode" + std::to_string(std::get<0>(info.param).mode) + "_range" +
                                    std::to_string(std::get<1>(info.param));
                         });
