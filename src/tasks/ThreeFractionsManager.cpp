/*
 * Draws the three-fractions tasks. modeRules turns the configured task mode and the level's range
 * into a ModeRules record. drawTask draws both operands by its Drawing, computes the result by its
 * Operation, and draws again while needsRedraw objects. step3GenerateTask wraps this in the
 * skeleton's generateUntilNew, so the asked fraction is not one of the recent keys. Every draw
 * goes through getRandomInt and random. The three fractions live in mLOperandFraction,
 * mROperandFraction and mResultFraction, which the renderer reads. mTaskType must hold the asked
 * place before drawing, because the redraw checks and the repeat key both depend on it.
 */
#include "tasks/ThreeFractionsManager.h"

#include "platform/Logger.h"
#include "shell/GameConstants.h"
#include "tasks/FractionDraws.h"
#include "tasks/Operand.h"
#include "tasks/ThreeFractionsRenderer.h"

#include <string>
#include <utility>

namespace {

using C = GameConstants;

// Redraws of one task (a fraction drawn again for its mode's rules) after
// which the last draw is taken; no listed mode comes near it.
constexpr int kMaxRedraws = 1000;

// A coin at or above this takes the second order of two operands: the
// hundredths first, or the mixed number right.
constexpr double kFirstOrderFrom = 0.5;

// Of the modes with a small and a large range.
int smallOrLarge(int range, int largeRange, int small, int large)
{
    // Only the range equal to largeRange gets large; every other range, including ones above it,
    // gets small. With largeRange 1, range 0 or 2 gives small and range 1 gives large.
    return range == largeRange ? large : small;
}

// Of the modes whose three ranges go to 10, 20 and 100.
int tenTwentyHundred(int range)
{
    // Range 1 gives 20 and range 2 gives 100; range 0 and any other value fall to 10.
    switch (range) {
        case 1:
            return 20;
        case 2:
            return 100;
        default:
            return 10;
    }
}

// Of the products and quotients: 6, 10 and 20.
int sixTenTwenty(int range)
{
    // Range 0 gives 6 and range 1 gives 10; range 2 and anything else, negatives included, give
    // 20.
    switch (range) {
        case 0:
            return 6;
        case 1:
            return 10;
        default:
            return 20;
    }
}

} // namespace

// The renderer is made once the base is built, and its constructor creates and hides its display
// objects at once, reading none of the task fractions yet.
ThreeFractionsManager::ThreeFractionsManager() : FractionOperationManager(4)
{
    mNativeTaskRenderer = std::make_unique<ThreeFractionsRenderer>(this);
}

ThreeFractionsManager::~ThreeFractionsManager() = default;

FractionAnswerRenderer& ThreeFractionsManager::answerRenderer()
{
    // Hands the base class the renderer this manager owns, seen through its FractionAnswerRenderer
    // base; the reference stays valid as long as the manager lives.
    return *mNativeTaskRenderer;
}

int ThreeFractionsManager::askedPlace() const
{
    // The renderer and needsRedraw both read the asked place through this, so a TASK_TYPE_ALL draw
    // in step3GenerateTask reaches them too.
    return mTaskType;
}

void ThreeFractionsManager::step2Start(int taskMode, int taskType)
{
    // A code outside TASK_TYPE_RESULT..TASK_TYPE_ALL is replaced before the base start sees it;
    // e.g. a task type of 7 becomes TASK_TYPE_RESULT with a warning.
    if (taskType < TASK_TYPE_RESULT || taskType > TASK_TYPE_ALL) {
        Logger::warning("three fractions: task type " + std::to_string(taskType) + " is no place; the result is asked");
        taskType = TASK_TYPE_RESULT;
    }
    FractionOperationManager::step2Start(taskMode, taskType);
}

std::optional<ThreeFractionsManager::ModeRules> ThreeFractionsManager::modeRules() const
{
    // r is the range index; the helper functions pick the denominator limit from it, and the same
    // limit less one caps the whole parts.
    const int r = mTaskRange;
    using enum LeftInput;
    using enum Drawing;
    using enum Whole;
    using enum Operation;
    const int plus = Operand::PLUS;
    const int minus = Operand::MINUS;
    const int times = Operand::MULTIPLY;
    const int divided = Operand::DIVIDE;
    // Modes that share a case get the same rules, apart from madeMixed, which the two shared
    // product and quotient cases set only for their 041 mode.
    switch (mConfigTaskMode) {
        case C::MODE_035_ADD_FRAC_WITH_LIKE_DENOM:
            // Only the largest range lets the sum reach 1.
            return ModeRules{.sign = plus,
                             .leftInput = r == 3 ? On : Off,
                             .drawing = r == 3 ? LikeProper : LikeProperBelowOne,
                             .maxDenominator = FractionDraws::maxDenominator(r),
                             .operation = AddKeepingDenominator};
        // ResultOnly lets the whole part be entered only when the result is asked, as drawTask
        // decides.
        case C::MODE_038_ADD_FRAC_WITH_LIKE_DENOM:
            return ModeRules{.sign = plus,
                             .leftInput = ResultOnly,
                             .drawing = LikeProper,
                             .maxDenominator = FractionDraws::maxDenominator(r),
                             .operation = AddKeepingDenominator};
        case C::MODE_035_SUBTACT_FRAC_WITH_LIKE_DENOM:
        case C::MODE_038_SUBTRAC_FRAC_WITH_LIKE_DENOM:
            return ModeRules{.sign = minus,
                             .leftInput = Off,
                             .drawing = LikeProperDifference,
                             .maxDenominator = FractionDraws::maxDenominator(r),
                             .operation = SubtractKeepingDenominator};
        // The larger limit applies only at range 1: 100 there and 20 at any other range, so whole
        // parts reach 99 or 19.
        case C::MODE_035_ADD_MIXED_NUM_WITH_LIKE_DENOM:
        case C::MODE_038_ADD_MIXED_NUM_WITH_LIKE_DENOM:
            return ModeRules{.sign = plus,
                             .leftInput = On,
                             .drawing = LikeMixed,
                             .maxDenominator = smallOrLarge(r, 1, 20, 100),
                             .operation = AddKeepingDenominator,
                             .whole = ZeroToMax};
        case C::MODE_035_SUBTRACT_MIXED_NUM_WITH_LIKE_DENOM:
        case C::MODE_038_SUBTRACT_MIXED_NUM_WITH_LIKE_DENOM:
            return ModeRules{.sign = minus,
                             .leftInput = On,
                             .drawing = LikeMixedDifference,
                             .maxDenominator = smallOrLarge(r, 1, 20, 100),
                             .operation = SubtractKeepingDenominator,
                             .whole = ZeroToMax};
        // A draw below 0.2 gives a whole part of 0, so about one operand in five is a proper
        // fraction; the two operands' whole parts are drawn separately.
        case C::MODE_041_ADD_FRAC_WITH_LIKE_DENOM:
            return ModeRules{.sign = plus,
                             .leftInput = On,
                             .drawing = LikeMixed,
                             .maxDenominator = FractionDraws::maxDenominator(r),
                             .operation = AddKeepingDenominator,
                             .whole = ZeroByChance,
                             .wholeZeroBelow = 0.2};
        // rightWholeDropBelow sets the right operand's whole part to 0 after that operand was
        // drawn below the left, in about one task in ten.
        case C::MODE_041_SUBTRAC_FRAC_WITH_LIKE_DENOM:
            return ModeRules{.sign = minus,
                             .leftInput = On,
                             .drawing = LikeMixedDifference,
                             .maxDenominator = FractionDraws::maxDenominator(r),
                             .operation = SubtractKeepingDenominator,
                             .whole = ZeroByChance,
                             .wholeZeroBelow = 0.1,
                             .rightWholeDropBelow = 0.1};
        case C::MODE_035_ADD_FRAC_WITH_UNLIKE_DENOM:
        case C::MODE_038_ADD_FRAC_WITH_UNLIKE_DENOM:
            return ModeRules{.sign = plus,
                             .leftInput = ResultOnly,
                             .drawing = Unlike,
                             .maxDenominator = smallOrLarge(r, 1, 10, 20),
                             .operation = Add};
        case C::MODE_035_SUBTRAC_FRAC_WITH_UNLIKE_DENOM:
        case C::MODE_038_SUBTRAC_FRAC_WITH_UNLIKE_DENOM:
            return ModeRules{.sign = minus,
                             .leftInput = Off,
                             .drawing = UnlikeDifference,
                             .maxDenominator = smallOrLarge(r, 1, 10, 20),
                             .operation = Subtract};
        // The only mode with a fixed limit: the range is ignored, and TenthsAndHundredths never
        // reads maxDenominator but sets the denominators to 10 and 100 itself.
        case C::MODE_035_ADD_FRAC_WITH_DENOM_10_100:
            return ModeRules{
                .sign = plus, .leftInput = On, .drawing = TenthsAndHundredths, .maxDenominator = 100, .operation = Add};
        case C::MODE_035_ADD_MIXED_NUM_WITH_UNLIKE_DENOM:
        case C::MODE_038_ADD_MIXED_NUM_WITH_UNLIKE_DENOM:
            return ModeRules{.sign = plus,
                             .leftInput = On,
                             .drawing = Unlike,
                             .maxDenominator = tenTwentyHundred(r),
                             .operation = Add,
                             .whole = ZeroToMax};
        case C::MODE_035_SUBTRACT_MIXED_NUM_WITH_UNLIKE_DENOM:
        case C::MODE_038_SUBTRACT_MIXED_NUM_WITH_UNLIKE_DENOM:
            return ModeRules{.sign = minus,
                             .leftInput = On,
                             .drawing = UnlikeDifference,
                             .maxDenominator = tenTwentyHundred(r),
                             .operation = Subtract,
                             .whole = ZeroToMax};
        case C::MODE_041_ADD_FRAC_WITH_UNLIKE_DENOM:
            return ModeRules{.sign = plus,
                             .leftInput = On,
                             .drawing = Unlike,
                             .maxDenominator = FractionDraws::maxDenominator(r),
                             .operation = Add,
                             .whole = ZeroByChance,
                             .wholeZeroBelow = 0.2};
        case C::MODE_041_SUBTRAC_FRAC_WITH_UNLIKE_DENOM:
            return ModeRules{.sign = minus,
                             .leftInput = On,
                             .drawing = UnlikeDifference,
                             .maxDenominator = FractionDraws::maxDenominator(r),
                             .operation = Subtract,
                             .whole = ZeroByChance,
                             .wholeZeroBelow = 0.1};
        case C::MODE_039_MULT_FRACTIONS:
            return ModeRules{.sign = times,
                             .leftInput = Off,
                             .drawing = Independent,
                             .maxDenominator = smallOrLarge(r, 1, 10, 20),
                             .operation = Multiply};
        case C::MODE_039_MULT_MIXED_NUM_BY_FRAC:
            // One operand gets a whole part from OneToMax and the other none. The product is
            // reduced, and a whole-number product is drawn again unless the result is asked.
            return ModeRules{.sign = times,
                             .leftInput = On,
                             .drawing = MixedTimesProper,
                             .maxDenominator = sixTenTwenty(r),
                             .operation = Multiply,
                             .whole = OneToMax,
                             .reduced = true,
                             .wholeResultRedrawn = true};
        // madeMixed is true only for the 041 mode. The 039 mode keeps the reduced product as
        // computed, while the 041 mode has calcLeft applied to it.
        case C::MODE_039_MULT_MIXED_NUMBERS:
        case C::MODE_041_MULT_FRAC_AND_MIXED_NUM:
            return ModeRules{.sign = times,
                             .leftInput = On,
                             .drawing = Independent,
                             .maxDenominator = sixTenTwenty(r),
                             .operation = Multiply,
                             .whole = ZeroToMax,
                             .reduced = true,
                             .wholeResultRedrawn = true,
                             .madeMixed = mConfigTaskMode == C::MODE_041_MULT_FRAC_AND_MIXED_NUM};
        // Quotients of this mode are reduced and made mixed, and the whole part can be entered
        // only when the result is asked.
        case C::MODE_039_DIVIDE_FRACTIONS:
            return ModeRules{.sign = divided,
                             .leftInput = ResultOnly,
                             .drawing = Independent,
                             .maxDenominator = smallOrLarge(r, 1, 10, 20),
                             .operation = Divide,
                             .reduced = true,
                             .wholeResultRedrawn = true,
                             .madeMixed = true};
        case C::MODE_039_DIVIDE_FRAC_AND_MIXED_NUMBERS:
        case C::MODE_041_DIVIDE_FRAC_AND_MIXED_NUM:
            return ModeRules{.sign = divided,
                             .leftInput = On,
                             .drawing = Independent,
                             .maxDenominator = sixTenTwenty(r),
                             .operation = Divide,
                             .whole = ZeroToMax,
                             .reduced = true,
                             .wholeResultRedrawn = true,
                             .madeMixed = mConfigTaskMode == C::MODE_041_DIVIDE_FRAC_AND_MIXED_NUM};
        // Any other task mode has no rules. drawTask then returns false, and the lambda in
        // step3GenerateTask gives nothing.
        default:
            return std::nullopt;
    }
}

// The asked place is drawn once per task: the draws that replace a repeat
// keep it.
void ThreeFractionsManager::step3GenerateTask()
{
    // random() lies in [0, 1), so the index is 0, 1 or 2 with equal chance; e.g. a draw of 0.7
    // gives index 2, the result.
    if (mConfigTaskType == TASK_TYPE_ALL) {
        mTaskType = mTypesAll[static_cast<std::size_t>(random() * 3)];
    }
    generateUntilNew([&]() -> std::optional<RepeatKey> {
        if (!drawTask()) {
            return std::nullopt;
        }
        clearAnswerFlags();
        // The key is the raw whole part, numerator and denominator of the asked fraction, so 1/2
        // asked twice is a repeat, while 2/4 and 1/2 give different keys.
        const Fraction& asked = askedFraction();
        return RepeatKey{asked.mValueLeft, asked.mValueTop, asked.mValueBottom};
    });
}

bool ThreeFractionsManager::drawTask()
{
    const std::optional<ModeRules> rules = modeRules();
    if (!rules) {
        return false;
    }
    // The sign is set on the renderer before any draw. Whole-part input is on for On, and for
    // ResultOnly only when the result is asked; e.g. MODE_039_DIVIDE_FRACTIONS with the right
    // operand asked gives none.
    mNativeTaskRenderer->step3SetOperatorSign(rules->sign);
    mNativeTaskRenderer->mWithLeftInput = rules->leftInput == LeftInput::On ||
                                          (rules->leftInput == LeftInput::ResultOnly && mTaskType == TASK_TYPE_RESULT);
    // At most kMaxRedraws + 1 draws are made: the counter starts at 0 and the cap is checked only
    // after a draw failed needsRedraw, and then that last draw is kept.
    for (int redraw = 0;; ++redraw) {
        drawOperands(*rules);
        mResultFraction = result(*rules);
        if (!needsRedraw(*rules)) {
            break;
        }
        if (redraw == kMaxRedraws) {
            Logger::warning("three fractions: task mode " + std::to_string(mConfigTaskMode) +
                            " drew no fitting task in " + std::to_string(kMaxRedraws) +
                            " redraws; taking the last one");
            break;
        }
    }
    // calcLeft runs after the loop, so needsRedraw judges the result before it is turned into a
    // mixed number.
    if (rules->madeMixed) {
        mResultFraction.calcLeft();
    }
    return true;
}

void ThreeFractionsManager::drawOperands(const ModeRules& rules)
{
    const int max = rules.maxDenominator;
    Fraction& left = mLOperandFraction;
    Fraction& right = mROperandFraction;
    switch (rules.drawing) {
        case Drawing::LikeProper:
            FractionDraws::likeProper(*this, max, left, right);
            break;
        case Drawing::LikeProperBelowOne:
            FractionDraws::likeProperBelowOne(*this, max, left, right);
            break;
        case Drawing::LikeProperDifference:
            FractionDraws::likeProperDifference(*this, max, left, right);
            break;
        case Drawing::LikeMixed: {
            // Both operands share d, and each gets its own whole part and numerator; e.g. with d =
            // 7 both numerators come from 1..6.
            const int w1 = drawWholePart(rules, rules.whole);
            const int d = getRandomInt(2, max);
            const int t1 = getRandomInt(1, d - 1);
            left.setFration(t1, d, w1);
            const int w2 = drawWholePart(rules, rules.whole);
            const int t2 = getRandomInt(1, d - 1);
            right.setFration(t2, d, w2);
            break;
        }
        case Drawing::LikeMixedDifference: {
            // Without a whole part the left numerator is at least 2, so that
            // a smaller right operand exists.
            const int w1 = drawWholePart(rules, rules.whole);
            const int d = w1 < 1 ? getRandomInt(3, max) : getRandomInt(2, max);
            const int t1 = w1 < 1 ? getRandomInt(2, d - 1) : getRandomInt(1, d - 1);
            left.setFration(t1, d, w1);
            // t2 stays below the left operand's improper numerator. E.g. w1 = 2, d = 5, t1 = 3
            // gives 13/5, so t2 comes from 1..12. With w1 = 0, d ≥ 3 and t1 ≥ 2 keep 1..t1 − 1
            // non-empty.
            const int t2 = getRandomInt(1, w1 * d + t1 - 1);
            right.setFrationCalcLeft(t2, d);
            // With rightWholeDropBelow at 0 the coin is skipped, so modes without it use up no
            // extra random number.
            if (rules.rightWholeDropBelow > 0 && random() < rules.rightWholeDropBelow) {
                right.mValueLeft = 0;
            }
            break;
        }
        case Drawing::Unlike: {
            left = drawFraction(rules, rules.whole);
            right = drawFraction(rules, rules.whole, static_cast<int>(left.mValueBottom));
            break;
        }
        case Drawing::UnlikeDifference: {
            // Compared as improper numerators over the common denominator;
            // equal values would make a difference of 0.
            const auto over = [](const Fraction& f, const Fraction& other) {
                // over(f, other) is f's improper numerator times the other's denominator, a
                // cross-multiplication; e.g. left 1/3 and right 1/2 give over(left, right) = 2 and
                // over(right, left) = 3.
                return (f.mValueLeft * f.mValueBottom + f.mValueTop) * other.mValueBottom;
            };
            for (int redraw = 0;; ++redraw) {
                left = drawFraction(rules, rules.whole);
                right = drawFraction(rules, rules.whole, static_cast<int>(left.mValueBottom));
                // After kMaxRedraws equal pairs, the equal values are kept; their difference of 0
                // then meets needsRedraw in the outer loop.
                if (over(left, right) != over(right, left) || redraw == kMaxRedraws) {
                    break;
                }
            }
            // The swap puts the larger value left. With 1/3 and 1/2 as above, 3 < 2 is false, so
            // left becomes 1/2 and the difference is positive.
            if (!(over(right, left) < over(left, right))) {
                std::swap(left, right);
            }
            break;
        }
        case Drawing::TenthsAndHundredths: {
            // Each branch draws its numbers in the order of the operands; hundredths come from
            // 1..99 and tenths from 1..9.
            if (random() >= kFirstOrderFrom) {
                const int hundredths = getRandomInt(1, 99);
                const int tenths = getRandomInt(1, 9);
                left.setFration(hundredths, 100);
                right.setFration(tenths, 10);
            } else {
                const int tenths = getRandomInt(1, 9);
                const int hundredths = getRandomInt(1, 99);
                left.setFration(tenths, 10);
                right.setFration(hundredths, 100);
            }
            break;
        }
        case Drawing::Independent: {
            // Each operand draws its own whole part and denominator, and equal denominators are
            // allowed.
            left = drawFraction(rules, rules.whole);
            right = drawFraction(rules, rules.whole);
            break;
        }
        case Drawing::MixedTimesProper: {
            // A coin at or above 0.5 puts the mixed number on the right. The other operand gets
            // Whole::None, so it draws no whole part.
            const bool mixedRight = random() >= kFirstOrderFrom;
            left = drawFraction(rules, mixedRight ? Whole::None : rules.whole);
            right = drawFraction(rules, mixedRight ? rules.whole : Whole::None);
            break;
        }
    }
}

Fraction ThreeFractionsManager::result(const ModeRules& rules) const
{
    Fraction value;
    // The keeping-denominator variants pass true, so the sum or difference stays over the shared
    // denominator; the other operations call Fraction without that flag.
    switch (rules.operation) {
        case Operation::AddKeepingDenominator:
            value = Fraction::add(mLOperandFraction, mROperandFraction, true);
            break;
        case Operation::Add:
            value = Fraction::add(mLOperandFraction, mROperandFraction);
            break;
        case Operation::SubtractKeepingDenominator:
            value = Fraction::subtract(mLOperandFraction, mROperandFraction, true);
            break;
        case Operation::Subtract:
            value = Fraction::subtract(mLOperandFraction, mROperandFraction);
            break;
        case Operation::Multiply:
            value = Fraction::multiply(mLOperandFraction, mROperandFraction);
            break;
        case Operation::Divide:
            value = Fraction::divide(mLOperandFraction, mROperandFraction);
            break;
    }
    // Only product and quotient modes set reduced. The reduction comes before needsRedraw, so a
    // product whose value is 1 reaches it as 1/1.
    if (rules.reduced) {
        value.reduceFractionAsInteger();
    }
    return value;
}

bool ThreeFractionsManager::needsRedraw(const ModeRules& rules) const
{
    const int asked = askedPlace();
    // A whole-number result is refused only when the mode asks for that and the result is not the
    // asked place; e.g. a product of 1/1 with the left operand asked is drawn again.
    if (rules.wholeResultRedrawn && asked != TASK_TYPE_RESULT && mResultFraction.mValueBottom == 1) {
        return true;
    }
    // Each place is paired with its fraction so the asked one can be skipped. Any known fraction
    // with numerator 0 forces a redraw, whatever its whole part.
    const std::pair<int, const Fraction*> shown[] = {{TASK_TYPE_LEFT_OPERAND, &mLOperandFraction},
                                                     {TASK_TYPE_RIGHT_OPERAND, &mROperandFraction},
                                                     {TASK_TYPE_RESULT, &mResultFraction}};
    for (const auto& [place, fraction] : shown) {
        if (place != asked && fraction->mValueTop == 0) {
            return true;
        }
    }
    // The last check compares the asked fraction with zero through compare, so a task whose answer
    // would be 0 is drawn again.
    return askedFraction().compare(0, 1, 0);
}

int ThreeFractionsManager::drawWholePart(const ModeRules& rules, Whole whole)
{
    // Whole parts stay one below the denominator limit; e.g. with maxDenominator 20, W is 19.
    const int max = rules.maxDenominator - 1;
    switch (whole) {
        case Whole::None:
            return 0;
        case Whole::ZeroToMax:
            return getRandomInt(0, max);
        case Whole::OneToMax:
            return getRandomInt(1, max);
        // The coin is drawn first, and R(1, W) only when the coin is at or above wholeZeroBelow.
        // With 0.1, a coin of 0.05 gives 0 and uses up no second number.
        case Whole::ZeroByChance:
            return random() >= rules.wholeZeroBelow ? getRandomInt(1, max) : 0;
    }
    // Reached only for a value outside the four enumerators.
    return 0;
}

Fraction ThreeFractionsManager::drawFraction(const ModeRules& rules, Whole whole, std::optional<int> unlike)
{
    const int w = drawWholePart(rules, whole);
    const int d = drawDenominator(rules.maxDenominator, unlike);
    // d is at least 2, so 1..d − 1 is never empty and the fraction part is proper.
    const int t = getRandomInt(1, d - 1);
    return Fraction(t, d, w);
}

int ThreeFractionsManager::drawDenominator(int max, std::optional<int> unlike)
{
    int d = getRandomInt(2, max);
    // The redraws are bounded by kMaxRedraws. If max is 2 and unlike is 2, no other denominator
    // exists, so after the bound d still equals unlike.
    for (int redraw = 0; unlike && d == *unlike && redraw < kMaxRedraws; ++redraw) {
        d = getRandomInt(2, max);
    }
    return d;
}
