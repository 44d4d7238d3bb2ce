/*
 * Lays out the row for the three-fractions manager: left fraction, operator, right fraction,
 * equals sign, result fraction. The asked fraction is entered in the display objects at its own
 * place, because answerParts returns the parts at the manager's askedPlace. The result place
 * always uses the base renderer's answer objects. The objects are made and hidden once in the
 * constructor. For each task, the step methods then set the sign, draw and place the known
 * fractions, show them, and in step9 move the row right of an asked operand.
 */
#include "tasks/ThreeFractionsRenderer.h"

#include "platform/Bitmap.h"
#include "tasks/FractionLayout.h"
#include "tasks/FractionOperationManager.h"
#include "tasks/Operand.h"
#include "views/GameView.h"

namespace {

// Short names for the three place codes, used to pick both a fraction and its display objects.
constexpr int kLeft = TaskManagerSkeleton::TASK_TYPE_LEFT_OPERAND;
constexpr int kRight = TaskManagerSkeleton::TASK_TYPE_RIGHT_OPERAND;
constexpr int kResult = TaskManagerSkeleton::TASK_TYPE_RESULT;

} // namespace

ThreeFractionsRenderer::ThreeFractionsRenderer(FractionOperationManager* taskManager)
    : FractionAnswerRenderer(taskManager), mNativeTaskManager(taskManager)
{
    // The objects must exist before they can be hidden, so step1Initialize comes first.
    step1Initialize();
    step2HideTask();
}

ThreeFractionsRenderer::~ThreeFractionsRenderer() = default;

void ThreeFractionsRenderer::step1Initialize()
{
    createFractionObjects(mLFracLeftOperand, mLFracTopOperand, mLFracSeparator, mLFracBottomOperand);
    mOperator = std::make_shared<Operand>(mApp);
    mGameView->addChildAt(mOperator, 1);
    createFractionObjects(mRFracLeftOperand, mRFracTopOperand, mRFracSeparator, mRFracBottomOperand);
    mEquals = std::make_shared<Operand>(mApp);
    mEquals->setValue(Operand::EQUALS);
    mGameView->addChildAt(mEquals, 1);
    createAnswerObjects();
}

void ThreeFractionsRenderer::step2HideTask()
{
    for (const auto& part : {mLFracLeftOperand, mLFracTopOperand, mLFracBottomOperand, mOperator, mRFracLeftOperand,
                             mRFracTopOperand, mRFracBottomOperand, mEquals}) {
        part->setVisible(false);
    }
    mLFracSeparator->setVisible(false);
    mRFracSeparator->setVisible(false);
    hideAnswerObjects();
}

void ThreeFractionsRenderer::step3SetOperatorSign(int signCode)
{
    mOperator->setValue(signCode);
}

FractionAnswerRenderer::FractionParts ThreeFractionsRenderer::partsAt(int place) const
{
    // Left and right map to their operand objects. Any other place, the result included, takes the
    // base class's answer objects. That call is qualified, because the answerParts override calls
    // back into this method.
    switch (place) {
        case kLeft:
            return {*mLFracLeftOperand, *mLFracTopOperand, *mLFracSeparator, *mLFracBottomOperand};
        case kRight:
            return {*mRFracLeftOperand, *mRFracTopOperand, *mRFracSeparator, *mRFracBottomOperand};
        default:
            return FractionAnswerRenderer::answerParts();
    }
}

const Fraction& ThreeFractionsRenderer::fractionAt(int place) const
{
    switch (place) {
        case kLeft:
            return mNativeTaskManager->mLOperandFraction;
        case kRight:
            return mNativeTaskManager->mROperandFraction;
        default:
            return mNativeTaskManager->mResultFraction;
    }
}

FractionAnswerRenderer::FractionParts ThreeFractionsRenderer::answerParts() const
{
    // Whatever place is asked, its own objects serve as the answer, so an asked left operand is
    // entered where the left operand stands.
    return partsAt(mNativeTaskManager->askedPlace());
}

double ThreeFractionsRenderer::placeFraction(int place, double x)
{
    if (place == mNativeTaskManager->askedPlace()) {
        // The asked place uses the base's answer layout. A known place goes through
        // FractionLayout, with its whole part laid out only when it is non-zero.
        return layOutAnswer(x);
    }
    const FractionParts parts = partsAt(place);
    return FractionLayout::place(x, TASK_POSITION_TOP, mOperandHeight, fractionAt(place).mValueLeft != 0, parts.whole,
                                 parts.numerator, parts.bar, parts.denominator) +
           mGap;
}

double ThreeFractionsRenderer::placeSign(Operand& sign, double x)
{
    sign.setX(x);
    sign.setY(TASK_POSITION_TOP);
    return x + sign.width() + mGap;
}

// A known whole part of 0 is drawn too; it is only not shown.
void ThreeFractionsRenderer::step4PrepareConfiguredTaskForDisplay()
{
    mEquals->setValue(Operand::EQUALS);
    beginLayout();
    // Only the known fractions are drawn from their values; the asked one is left to the answer
    // objects.
    for (int place : {kLeft, kRight, kResult}) {
        if (place != mNativeTaskManager->askedPlace()) {
            const FractionParts parts = partsAt(place);
            FractionLayout::draw(fractionAt(place), parts.whole, parts.numerator, parts.denominator);
        }
    }
    // Each placement returns the x where the next piece begins, so the row is built left to right
    // from TASK_POSITION_LEFT.
    double x = placeFraction(kLeft, TASK_POSITION_LEFT);
    x = placeSign(*mOperator, x);
    x = placeFraction(kRight, x);
    x = placeSign(*mEquals, x);
    placeFraction(kResult, x);
}

void ThreeFractionsRenderer::step5ShowTask()
{
    mOperator->setVisible(true);
    mEquals->setVisible(true);
    for (int place : {kLeft, kRight, kResult}) {
        if (place != mNativeTaskManager->askedPlace()) {
            const FractionParts parts = partsAt(place);
            // A whole part of 0 stays hidden, so 0 3/4 shows as 3/4.
            parts.whole.setVisible(fractionAt(place).mValueLeft != 0);
            parts.numerator.setVisible(true);
            parts.bar.setVisible(true);
            parts.denominator.setVisible(true);
        }
    }
    showEmptyAnswer();
}

// While input goes on, the row right of an asked operand keeps clear of the
// input buttons standing right of its written numerator and denominator.
void ThreeFractionsRenderer::step9SetFinalPositionAndShowAnswer()
{
    FractionAnswerRenderer::step9SetFinalPositionAndShowAnswer();
    const int asked = mNativeTaskManager->askedPlace();
    if (asked == kResult) {
        return;
    }
    const FractionParts answer = answerParts();
    double x = answer.bar.x() + answer.bar.width() + mGap;
    // Until the task is completed, x moves past any visible numerator or denominator plus its
    // button width. E.g. a bar ending at 300 with gap 10 gives x = 310. A numerator ending at 305
    // with buttons 40 wide gives 345, so x becomes 355.
    if (!mNativeTaskManager->mCurrentTaskCompleted) {
        for (const Operand* part : {&answer.numerator, &answer.denominator}) {
            const double buttonRight = part->x() + part->width() + mFracInputButtonSize;
            if (part->visible() && x < buttonRight) {
                x = buttonRight + mGap;
            }
        }
    }
    // With the left operand asked, the operator and right fraction move too; with the right
    // operand asked, only the equals sign and result follow.
    if (asked == kLeft) {
        x = placeSign(*mOperator, x);
        x = placeFraction(kRight, x);
    }
    x = placeSign(*mEquals, x);
    placeFraction(kResult, x);
}
