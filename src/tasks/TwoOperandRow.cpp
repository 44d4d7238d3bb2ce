/*
 * Lays out and moves the five Operands of one equation a op b = c. layOutAsked must run first: it
 * records the asked place and left edge, and sets the start, the largest x and the offsets of the
 * parts right of the open place, which followPen, positionShiftable, placeAnswer and the answer
 * methods all read. While the child writes, followPen moves those parts ahead of the pen.
 * drawAnswer draws into the open place where it was parked, and placeAnswer moves it to its final
 * x and shows it.
 */
#include "tasks/TwoOperandRow.h"

#include "shell/AppSettings.h"
#include "shell/Main.h"
#include "tasks/Operand.h"
#include "tasks/TaskManagerSkeleton.h"
#include "views/GameView.h"

#include <algorithm>

namespace {

// Width of the open place while the left operand is written.
constexpr double kLeftOperandSpace = 350;
// Width of the open place while the right operand is written.
constexpr double kRightOperandSpace = 300;
// The shiftable parts move once the pen is this far right of them...
constexpr double kPenLead = 70;
// ...to this distance left of the pen.
constexpr double kPenGap = 60;

double w(const std::shared_ptr<Operand>& part)
{
    return part->width();
}

} // namespace

TwoOperandRow::TwoOperandRow(Main* app, double rightMargin)
    : mOperand1(std::make_shared<Operand>(app)), mOperator(std::make_shared<Operand>(app)),
      mOperand2(std::make_shared<Operand>(app)), mEquals(std::make_shared<Operand>(app)),
      mResult(std::make_shared<Operand>(app)), mApp(app), mRightMargin(rightMargin)
{
    mEquals->setValue(Operand::EQUALS);
}

TwoOperandRow::~TwoOperandRow() = default;

void TwoOperandRow::addTo(GameView& view) const
{
    for (const auto& part : {mOperand1, mOperator, mOperand2, mEquals, mResult}) {
        view.addChildAt(part, 1);
    }
}

void TwoOperandRow::setVisible(bool visible) const
{
    for (const auto& part : {mOperand1, mOperator, mOperand2, mEquals, mResult}) {
        part->setVisible(visible);
    }
}

void TwoOperandRow::setOperatorSign(int signCode)
{
    const DrawnSign wanted{signCode, mApp->mMathLocalization, mApp->mDecimalLocalization,
                           AppSettings::REDUCED_RENDERING_SCALE};
    if (mDrawnSign == wanted) {
        return;
    }
    mOperator->setValue(signCode);
    mDrawnSign = wanted;
}

void TwoOperandRow::drawNumbers(double a, double b, double c, bool bracketNegativeRightOperand) const
{
    mEquals->setValue(Operand::EQUALS);
    mOperand1->setFloatValue(a);
    mOperand2->setFloatValue(b, false, false, bracketNegativeRightOperand && b < 0);
    mResult->setFloatValue(c);
}

void TwoOperandRow::layOutComplete(double left, double top) const
{
    double x = left;
    for (const auto& part : {mOperand1, mOperator, mOperand2, mEquals, mResult}) {
        part->setX(x);
        part->setY(top);
        x += w(part);
    }
}

void TwoOperandRow::layOutAsked(int askedPlace, double left, double top)
{
    // Every later step switches on mAskedPlace, and placeAnswer measures from mLeft.
    mAskedPlace = askedPlace;
    mLeft = left;
    switch (askedPlace) {
        case TaskManagerSkeleton::TASK_TYPE_LEFT_OPERAND:
            layOutLeftOperandAsked(left, top);
            break;
        case TaskManagerSkeleton::TASK_TYPE_RIGHT_OPERAND:
            layOutRightOperandAsked(left, top);
            break;
        case TaskManagerSkeleton::TASK_TYPE_RESULT:
            layOutResultAsked(left, top);
            break;
        // An unknown place still replaces mAskedPlace, so openPlace then gives null and the answer
        // steps do nothing.
        default:
            break;
    }
}

void TwoOperandRow::layOutLeftOperandAsked(double left, double top)
{
    // The first shiftable part starts 350 right of the left edge to leave room for writing a; a
    // left edge of 50 gives 400.
    mShiftCurrentX = left + kLeftOperandSpace;
    // Once all four parts are shifted, this keeps the result's right edge at GAME_WIDTH minus the
    // margin.
    mShiftMaxX = Main::GAME_WIDTH - w(mOperator) - w(mOperand2) - w(mEquals) - w(mResult) - mRightMargin;
    for (const auto& part : {mOperator, mOperand2, mEquals, mResult}) {
        part->setY(top);
    }
    // The offsets are running sums of the widths, so the four parts stay edge to edge wherever the
    // first one goes.
    mShift1 = w(mOperator);
    mShift2 = mShift1 + w(mOperand2);
    mShift3 = mShift2 + w(mEquals);
    positionShiftable();
    hideOpenPlaceAt(*mOperand1, top);
}

void TwoOperandRow::layOutRightOperandAsked(double left, double top)
{
    mOperand1->setX(left);
    mOperand1->setY(top);
    mOperator->setX(left + w(mOperand1));
    mOperator->setY(top);
    // Example: left 50, a 100 wide and the operator 40 wide put the equals sign at 490, leaving
    // 300 for writing b.
    mShiftCurrentX = left + w(mOperand1) + w(mOperator) + kRightOperandSpace;
    // The same clamp as for the left operand, over the two parts that follow b.
    mShiftMaxX = Main::GAME_WIDTH - w(mEquals) - w(mResult) - mRightMargin;
    mEquals->setY(top);
    mResult->setY(top);
    mShift1 = w(mEquals);
    positionShiftable();
    hideOpenPlaceAt(*mOperand2, top);
}

void TwoOperandRow::layOutResultAsked(double left, double top)
{
    double x = left;
    for (const auto& part : {mOperand1, mOperator, mOperand2, mEquals}) {
        part->setX(x);
        part->setY(top);
        x += w(part);
    }
    mShiftMaxX = mShiftCurrentX = 0;
    hideOpenPlaceAt(*mResult, top);
}

void TwoOperandRow::hideOpenPlaceAt(Operand& open, double top) const
{
    // x = 0 only parks the hidden place; drawAnswer draws there without moving it, and placeAnswer
    // sets the final x.
    open.setX(0);
    open.setY(top);
    open.clear();
    open.setVisible(false);
}

// The shiftable parts jump ahead of the pen in steps and never pass
// mShiftMaxX, which keeps the last part inside the design width. With the
// result asked both are 0 and nothing moves.
void TwoOperandRow::followPen(double x)
{
    // Before any layout the NaN shift makes both tests false. Example: shift 490 and pen at 600
    // give 490 < 530, so the parts jump to 540, or to mShiftMaxX if that is smaller; a pen at 550
    // would leave them where they are.
    if (mShiftCurrentX < x - kPenLead && mShiftCurrentX < mShiftMaxX) {
        mShiftCurrentX = std::min(x - kPenGap, mShiftMaxX);
        positionShiftable();
    }
}

void TwoOperandRow::positionShiftable() const
{
    // The result and any unknown place have no shiftable parts.
    switch (mAskedPlace) {
        case TaskManagerSkeleton::TASK_TYPE_RIGHT_OPERAND:
            mEquals->setX(mShiftCurrentX);
            mResult->setX(mShiftCurrentX + mShift1);
            break;
        case TaskManagerSkeleton::TASK_TYPE_LEFT_OPERAND:
            mOperator->setX(mShiftCurrentX);
            mOperand2->setX(mShiftCurrentX + mShift1);
            mEquals->setX(mShiftCurrentX + mShift2);
            mResult->setX(mShiftCurrentX + mShift3);
            break;
        default:
            break;
    }
}

// The written characters left to right (absent ones drawn as nothing,
// unrecognised ones as the question mark), the minus flag and the separator
// position; the open place keeps its position and visibility.
void TwoOperandRow::drawAnswer(const RecognitionReply& result, bool showInRed, bool showInGreen) const
{
    // There is nowhere to draw before a layout, or after one with an unknown place.
    Operand* open = openPlace();
    if (open == nullptr) {
        return;
    }
    open->setValue(result[1], result[2], result[3], result[4], result[5], result[6], showInRed, showInGreen,
                   result[RecognitionReply::MINUS], result[RecognitionReply::SEPARATOR]);
}

// The gap that the pen opened is never closed: a short answer is centred in
// it (right operand) or right-aligned to the operator (left operand).
void TwoOperandRow::placeAnswer()
{
    const double L = mLeft;
    switch (mAskedPlace) {
        case TaskManagerSkeleton::TASK_TYPE_RESULT:
            // The parts before the result never shift, so their widths from mLeft give the spot
            // right after the equals sign.
            mResult->setX(L + w(mOperand1) + w(mOperator) + w(mOperand2) + w(mEquals));
            break;
        case TaskManagerSkeleton::TASK_TYPE_RIGHT_OPERAND: {
            // Measured from the current positions, so the gap includes any pen shift: an operator
            // at 150 that is 40 wide and an equals sign at 490 give 300.
            const double gap = mEquals->x() - mOperator->x() - w(mOperator);
            const double start = L + w(mOperand1) + w(mOperator);
            // An answer at least as wide as the gap starts right after the operator and pushes the
            // equals sign and the result to its right edge; with a 320-wide answer starting at
            // 190, the equals sign moves to 510.
            if (gap <= w(mOperand2)) {
                mOperand2->setX(start);
                mShiftCurrentX = start + w(mOperand2);
                positionShiftable();
            } else {
                // A narrower answer is centred: one 80 wide in a 300 gap lands at 190 + 110 = 300.
                mOperand2->setX(start + (gap - w(mOperand2)) * 0.5);
            }
            break;
        }
        case TaskManagerSkeleton::TASK_TYPE_LEFT_OPERAND:
            // Right-aligned to wherever the operator stands now: an operator at 400 and an answer
            // 120 wide give x 280.
            mOperand1->setX(mOperator->x() - w(mOperand1));
            // An answer too wide to fit left of the operator starts at the left edge, and the four
            // other parts shift to its right edge; one 400 wide from 50 moves the operator to 450.
            if (mOperand1->x() < L) {
                mOperand1->setX(L);
                mShiftCurrentX = L + w(mOperand1);
                positionShiftable();
            }
            break;
        default:
            // For an unknown place there is nothing to place or show, and openPlace would give
            // null.
            return;
    }
    // Reached only for the three known places, where openPlace gives a part.
    openPlace()->setVisible(true);
}

void TwoOperandRow::hideAnswer() const
{
    Operand* open = openPlace();
    if (open == nullptr) {
        return;
    }
    // Only the content goes, and parts pushed by placeAnswer stay pushed; a retry draws again at
    // the same x.
    open->clear();
    open->setVisible(false);
}

Operand* TwoOperandRow::openPlace() const
{
    switch (mAskedPlace) {
        case TaskManagerSkeleton::TASK_TYPE_RESULT:
            return mResult.get();
        case TaskManagerSkeleton::TASK_TYPE_RIGHT_OPERAND:
            return mOperand2.get();
        case TaskManagerSkeleton::TASK_TYPE_LEFT_OPERAND:
            return mOperand1.get();
        default:
            return nullptr;
    }
}
