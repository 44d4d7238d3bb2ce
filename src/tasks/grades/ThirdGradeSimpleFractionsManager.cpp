/*
 * Generates and judges the grade-3 reduce-a-fraction task. Each draw stores the shown fraction and
 * its lowest terms; the renderer reads them to lay the task out and writes the child's parts into
 * this manager. Judging needs both stored parts, redraws them and then leaves placement to the
 * renderer.
 */
#include "tasks/grades/ThirdGradeSimpleFractionsManager.h"

#include "shell/GameConstants.h"
#include "tasks/FractionDraws.h"
#include "tasks/Operand.h"
#include "tasks/grades/ThirdGradeSimpleFractionsRenderer.h"

ThirdGradeSimpleFractionsManager::ThirdGradeSimpleFractionsManager() : TaskManagerSkeleton(3)
{
    // The renderer keeps this pointer and reads the fractions and the written parts through it.
    mNativeTaskRenderer = std::make_unique<ThirdGradeSimpleFractionsRenderer>(this);
}

ThirdGradeSimpleFractionsManager::~ThirdGradeSimpleFractionsManager() = default;

// A fraction in lowest terms b' ≤ C / 2 is expanded by k ≥ 2 to a
// denominator of at most C. The smallest range has 14 such tasks, more than
// the repeat buffer holds.
void ThirdGradeSimpleFractionsManager::step3GenerateTask()
{
    const int largest = FractionDraws::maxDenominator(mTaskRange);
    const bool served = mConfigTaskMode == GameConstants::MODE_027_WRITE_FRAC_IN_LOWEST_TERMS ||
                        mConfigTaskMode == GameConstants::MODE_041_WRITE_FRAC_LOWEST_TERMS;
    generateUntilNew([&]() -> std::optional<RepeatKey> {
        if (!served) {
            return std::nullopt;
        }
        // Example with a largest denominator of 12: bottom 6 and top 4 give 4/6, reduced to 2/3;
        // the factor is drawn from 2..4 (12 / 3), and 3 shows 6/9 with the answer 2/3.
        const int bottom = getRandomInt(2, static_cast<int>(largest * 0.5));
        const int top = getRandomInt(1, bottom - 1);
        mLeftFraction.setFration(top, bottom);
        mLeftFraction.reduceFractionAsInteger();
        mRightFraction = mLeftFraction;
        // The reduced denominator is at most largest / 2, so this upper bound is at least 2.
        const int factor = getRandomInt(2, largest / Fraction::asInteger(mRightFraction.mValueBottom));
        mLeftFraction.multiplyAsInteger(factor);
        // Both flags are reset so that a part written for the previous task cannot complete this
        // one.
        mCurrentAnswerTopEntered = mCurrentAnswerBottomEntered = false;
        return RepeatKey{mLeftFraction.mValueTop, mLeftFraction.mValueBottom};
    });
}

bool ThirdGradeSimpleFractionsManager::answerIsRight() const
{
    return mCurrentAnswerTopEntered && mCurrentAnswerBottomEntered &&
           mRightFraction.compareExact(mCurrentAnswerTop, mCurrentAnswerBottom, 0);
}

// The judged parts are redrawn from the stored numbers, so a written 03
// shows as 3.
bool ThirdGradeSimpleFractionsManager::step4ProcessAnswer(const std::optional<RecognitionReply>&)
{
    ThirdGradeSimpleFractionsRenderer& renderer = *mNativeTaskRenderer;
    // This is judged before the redraw, which colours the parts by this result.
    const bool right = answerIsRight();
    if (mCurrentAnswerTopEntered && mCurrentAnswerBottomEntered) {
        renderer.mRFracTopOperand->setFloatValue(mCurrentAnswerTop, !right, right);
        renderer.mRFracBottomOperand->setFloatValue(mCurrentAnswerBottom, !right, right);
    } else {
        const auto normal = [](bool entered, Operand& part) {
            if (entered && part.mCurrentColor == Operand::COLOR_RED) {
                part.setLastValueInNormalColor();
            }
        };
        normal(mCurrentAnswerTopEntered, *renderer.mRFracTopOperand);
        normal(mCurrentAnswerBottomEntered, *renderer.mRFracBottomOperand);
    }
    renderer.step9SetFinalPositionAndShowAnswer();
    return right;
}
