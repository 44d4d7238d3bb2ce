#include "tasks/FractionAnswerManager.h"

#include "tasks/FractionAnswerRenderer.h"
#include "tasks/Operand.h"

FractionAnswerManager::~FractionAnswerManager() = default;

bool FractionAnswerManager::anyRecognitionError() const
{
    return mCurrentAnswerTopRecognitionError || mCurrentAnswerBottomRecognitionError ||
           mCurrentAnswerLeftRecognitionError;
}

std::optional<bool> FractionAnswerManager::completeAnswerIsRight() const
{
    if (anyRecognitionError()) {
        return std::nullopt;
    }
    if (mCurrentAnswerTopEntered && mCurrentAnswerBottomEntered) {
        return mResultFraction.compare(mCurrentAnswerTop, mCurrentAnswerBottom,
                                       mCurrentAnswerLeftEntered ? mCurrentAnswerLeft : 0);
    }
    if (mCurrentAnswerLeftEntered && !mCurrentAnswerTopEntered && !mCurrentAnswerBottomEntered) {
        return mResultFraction.compare(0, 1, mCurrentAnswerLeft);
    }
    return std::nullopt;
}

// The judged parts are redrawn from the stored numbers, so a written 07
// shows as 7.
bool FractionAnswerManager::step4ProcessAnswer(const std::optional<RecognitionReply>&)
{
    mCurrentTaskCompleted = false;
    if (const std::optional<bool> right = completeAnswerIsRight()) {
        FractionAnswerRenderer& renderer = answerRenderer();
        const auto redraw = [&](bool entered, double value, Operand& part) {
            if (entered) {
                part.setFloatValue(value, !*right, *right);
            }
        };
        redraw(mCurrentAnswerLeftEntered, mCurrentAnswerLeft, *renderer.mResFracLeftOperand);
        redraw(mCurrentAnswerTopEntered, mCurrentAnswerTop, *renderer.mResFracTopOperand);
        redraw(mCurrentAnswerBottomEntered, mCurrentAnswerBottom, *renderer.mResFracBottomOperand);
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
