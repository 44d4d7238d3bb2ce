/*
 * Generates the grade-3 like-denominator fraction tasks. step3GenerateTask sets the sign and the
 * left-input flag on the renderer, draws both operands through FractionDraws into the manager's
 * fraction fields, works out the result, and gives generateUntilNew a repeat key built from that
 * result. The constructor creates the renderer, which answerRenderer returns, so it exists before
 * any task is generated.
 */
#include "tasks/grades/ThirdGradeFractionsManager.h"

#include "shell/GameConstants.h"
#include "tasks/FractionDraws.h"
#include "tasks/Operand.h"
#include "tasks/grades/ThirdGradeFractionsRenderer.h"

ThirdGradeFractionsManager::ThirdGradeFractionsManager() : FractionOperationManager(4)
{
    mNativeTaskRenderer = std::make_unique<ThirdGradeFractionsRenderer>(this);
}

ThirdGradeFractionsManager::~ThirdGradeFractionsManager() = default;

FractionAnswerRenderer& ThirdGradeFractionsManager::answerRenderer()
{
    return *mNativeTaskRenderer;
}

int ThirdGradeFractionsManager::askedPlace() const
{
    return TASK_TYPE_RESULT;
}

// The sum of 3/7 and 4/7 is 1 0/49: its whole part alone, or 7/7, answers it.
void ThirdGradeFractionsManager::step3GenerateTask()
{
    // The ceiling is computed once, outside the lambda, so every attempt inside generateUntilNew
    // uses the same value.
    const int max = FractionDraws::maxDenominator(mTaskRange);
    generateUntilNew([&]() -> std::optional<RepeatKey> {
        switch (mConfigTaskMode) {
            case GameConstants::MODE_027_SUBTRACT_FRAC_WITH_LIKE_DENOMINATOR:
                mNativeTaskRenderer->step3SetOperatorSign(Operand::MINUS);
                // Subtraction never takes a whole part on the left.
                mNativeTaskRenderer->mWithLeftInput = false;
                FractionDraws::likeProperDifference(*this, max, mLOperandFraction, mROperandFraction);
                mResultFraction = Fraction::subtract(mLOperandFraction, mROperandFraction);
                break;
            case GameConstants::MODE_027_ADD_FRAC_WITH_LIKE_DENOMINATOR:
                mNativeTaskRenderer->step3SetOperatorSign(Operand::PLUS);
                // Only range 3 turns on left input, the same range whose draw is not held below
                // one.
                mNativeTaskRenderer->mWithLeftInput = mTaskRange == 3;
                if (mTaskRange == 3) {
                    FractionDraws::likeProper(*this, max, mLOperandFraction, mROperandFraction);
                } else {
                    FractionDraws::likeProperBelowOne(*this, max, mLOperandFraction, mROperandFraction);
                }
                mResultFraction = Fraction::add(mLOperandFraction, mROperandFraction);
                break;
            default:
                // Any other mode gives no key, and the sign, the flags and the fractions are left
                // as they were.
                return std::nullopt;
        }
        // This runs only after a task has been drawn, so the default path does not reach it.
        clearAnswerFlags();
        // The key holds only the result's fields, so 1/7 + 2/7 and 2/7 + 1/7 give the same key and
        // count as one task.
        return RepeatKey{mResultFraction.mValueLeft, mResultFraction.mValueTop, mResultFraction.mValueBottom};
    });
}
