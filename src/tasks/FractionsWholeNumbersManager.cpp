/*
 * Generates tasks pairing a fraction or mixed number with a whole number. modeRules turns the
 * configured mode and range into draw bounds, operator sign, order and operation;
 * step3GenerateTask passes the sign and whole-part input to the renderer, draws the operands, and
 * stores the reduced result in mResultFraction. The renderer created by the constructor is also
 * the answer renderer.
 */
#include "tasks/FractionsWholeNumbersManager.h"

#include "tasks/FractionsWholeNumbersRenderer.h"
#include "tasks/Operand.h"

namespace {

// Above this coin the whole number is shown first.
constexpr double kSwapAbove = 0.5;

// The bound of the modes with three ranges (6, 10, 20) and of those with
// four (6, 10, 20, 50); the largest whole part is one less.
int rangeBound(int range, bool fourRanges)
{
    // Beyond range 2 only the four-range modes reach 50; the three-range modes stay at 20.
    switch (range) {
        case 0:
            return 6;
        case 1:
            return 10;
        case 2:
            return 20;
        default:
            return fourRanges ? 50 : 20;
    }
}

} // namespace

FractionsWholeNumbersManager::FractionsWholeNumbersManager() : FractionAnswerManager(4)
{
    mNativeTaskRenderer = std::make_unique<FractionsWholeNumbersRenderer>(this);
}

FractionsWholeNumbersManager::~FractionsWholeNumbersManager() = default;

FractionAnswerRenderer& FractionsWholeNumbersManager::answerRenderer()
{
    return *mNativeTaskRenderer;
}

std::optional<FractionsWholeNumbersManager::ModeRules> FractionsWholeNumbersManager::modeRules() const
{
    // Both bounds are taken for every mode; at range 1 both are 10, so mode 171 draws whole parts
    // 0..9, denominators 2..10 and whole numbers 2..10.
    const int m = rangeBound(mTaskRange, false);
    const int m4 = rangeBound(mTaskRange, true);
    switch (mConfigTaskMode) {
        case MODE_035_MULTIPLY_FRAC_BY_1DIGIT_WHOLE_NUM:
            // Mode 141 draws denominators to 10 at range 0 and to 20 at any other range, while
            // whole numbers stay 2..9 at every range.
            return ModeRules{Operand::MULTIPLY,         true, Order::Coin,        0,
                             mTaskRange == 0 ? 10 : 20, 9,    Operation::Multiply};
        case MODE_039_MULT_FRAC_BY_WHOLE_NUM:
            return ModeRules{Operand::MULTIPLY, true, Order::Coin, 0, m, m, Operation::Multiply};
        case MODE_039_MULT_MIXED_NUM_BY_WHOLE_NUM:
            return ModeRules{Operand::MULTIPLY, true, Order::Coin, m - 1, m, m, Operation::Multiply};
        case MODE_039_DIVIDE_FRAC_BY_WHOLE_NUM:
            // A proper fraction divided by at least 2 stays below 1 (3/5 ÷ 2 = 3/10), so this mode
            // offers no whole-part input.
            return ModeRules{Operand::DIVIDE, false, Order::FractionFirst, 0, m, m, Operation::DivideByWholeNumber};
        case MODE_039_DIVIDE_WHOLE_NUM_BY_FRAC:
            return ModeRules{
                Operand::DIVIDE, true, Order::WholeNumberFirst, 0, m, m, Operation::DivideWholeNumberByFraction};
        case MODE_041_MULT_MIXED_NUM_BY_WHOLE_NUM:
            return ModeRules{Operand::MULTIPLY, true, Order::Coin, m4 - 1, m4, m4, Operation::Multiply};
        case MODE_041_DIVIDE_MIXED_NUM_BY_WHOLE_NUM:
            return ModeRules{
                Operand::DIVIDE, true, Order::FractionFirst, m4 - 1, m4, m4, Operation::DivideByWholeNumber};
        default:
            return std::nullopt;
    }
}

Fraction FractionsWholeNumbersManager::result(Operation operation) const
{
    switch (operation) {
        case Operation::Multiply:
            return Fraction::multiplyByInteger(mLOperandFraction, mNumOperand2);
        case Operation::DivideByWholeNumber:
            return Fraction::divideByInteger(mLOperandFraction, mNumOperand2);
        case Operation::DivideWholeNumberByFraction:
            return Fraction::divideIntegerByFraction(mNumOperand2, mLOperandFraction);
    }
    // Reached only with a value outside the three enumerators; it returns a default Fraction.
    return Fraction();
}

// The key is the reduced result, so 2/3 × 3 and 1/2 × 4 (both 2/1) are one
// task. Once a draw has put the whole number first, the retries of the same
// task keep it there.
void FractionsWholeNumbersManager::step3GenerateTask()
{
    const std::optional<ModeRules> rules = modeRules();
    mSwapOperatorsOrder = false;
    generateUntilNew([&]() -> std::optional<RepeatKey> {
        if (!rules) {
            return std::nullopt;
        }
        mNativeTaskRenderer->step3SetOperatorSign(rules->sign);
        mNativeTaskRenderer->mWithLeftInput = rules->withLeftInput;
        // With Coin, a draw above 0.5 puts the whole number first; FractionFirst never sets the
        // swap.
        if (rules->order == Order::Coin && random() > kSwapAbove) {
            mSwapOperatorsOrder = true;
        } else if (rules->order == Order::WholeNumberFirst) {
            mSwapOperatorsOrder = true;
        }
        // With maxWholePart 0 no random draw is spent on the whole part.
        const int whole = rules->maxWholePart > 0 ? getRandomInt(0, rules->maxWholePart) : 0;
        // Mode 175 at range 0: bottom = R(2, 6) = 3, top = R(1, 2) = 2, whole number R(2, 6) = 6
        // gives 6 ÷ 2/3 = 9/1.
        const int bottom = getRandomInt(2, rules->maxDenominator);
        const int top = getRandomInt(1, bottom - 1);
        mNumOperand2 = getRandomInt(2, rules->maxWholeNumber);
        mLOperandFraction.setFration(top, bottom, whole);
        mResultFraction = result(rules->operation);
        // Reducing before the key is built makes equal values one task.
        mResultFraction.reduceFractionAsInteger();
        clearAnswerFlags();
        return RepeatKey{mResultFraction.mValueLeft, mResultFraction.mValueTop, mResultFraction.mValueBottom};
    });
}
