/*
 * Judges a mixed-number answer from the parts the renderer stores: completeAnswerIsRight checks
 * that the entered parts form an answer and compares its value with askedFraction.
 * step4ProcessAnswer recolours the entered parts by that verdict and lets the renderer place them,
 * and clearAnswerFlags resets the flags for the next task.
 */
#include "tasks/FractionAnswerManager.h"

#include "tasks/FractionAnswerRenderer.h"
#include "tasks/Operand.h"

FractionAnswerManager::~FractionAnswerManager() = default;

bool FractionAnswerManager::anyRecognitionError() const
{
    return mCurrentAnswerTopRecognitionError || mCurrentAnswerBottomRecognitionError ||
           mCurrentAnswerLeftRecognitionError;
}

const Fraction& FractionAnswerManager::askedFraction() const
{
    return mResultFraction;
}

std::optional<bool> FractionAnswerManager::completeAnswerIsRight() const
{
    if (anyRecognitionError()) {
        return std::nullopt;
    }
    const Fraction& asked = askedFraction();
    // A missing whole part counts as 0: 1 and 2 against an asked 3/6 cross-multiply to 3×2 and
    // 1×6, both 6.
    if (mCurrentAnswerTopEntered && mCurrentAnswerBottomEntered) {
        return asked.compare(mCurrentAnswerTop, mCurrentAnswerBottom,
                             mCurrentAnswerLeftEntered ? mCurrentAnswerLeft : 0);
    }
    // A numerator without a denominator, or the reverse, gives no verdict.
    if (mCurrentAnswerLeftEntered && !mCurrentAnswerTopEntered && !mCurrentAnswerBottomEntered) {
        return asked.compare(0, 1, mCurrentAnswerLeft);
    }
    return std::nullopt;
}

// The judged parts are redrawn from the stored numbers, so a written 07
// shows as 7.
bool FractionAnswerManager::step4ProcessAnswer(const std::optional<RecognitionReply>&)
{
    mCurrentTaskCompleted = false;
    if (const std::optional<bool> right = completeAnswerIsRight()) {
        const FractionAnswerRenderer::FractionParts answer = answerRenderer().answerParts();
        const auto redraw = [&](bool entered, double value, Operand& part) {
            if (entered) {
                part.setFloatValue(value, !*right, *right);
            }
        };
        redraw(mCurrentAnswerLeftEntered, mCurrentAnswerLeft, answer.whole);
        redraw(mCurrentAnswerTopEntered, mCurrentAnswerTop, answer.numerator);
        redraw(mCurrentAnswerBottomEntered, mCurrentAnswerBottom, answer.denominator);
        // Set before the renderer places the answer, since its layout skips the whole-part
        // button's width once the task is completed.
        mCurrentTaskCompleted = *right;
    }
    answerRenderer().step9SetFinalPositionAndShowAnswer();
    return mCurrentTaskCompleted;
}

void FractionAnswerManager::clearAnswerFlags()
{
    mCurrentAnswerTopEntered = mCurrentAnswerTopRecognitionError = false;
    mCurrentAnswerBottomEntered = mCurrentAnswerBottomRecognitionError = false;
    mCurrentAnswerLeftEntered = mCurrentAnswerLeftRecognitionError = false;
    mCurrentTaskCompleted = false;
}
