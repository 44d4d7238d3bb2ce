/*
 * Draws a task a op b = c as five operand displays added to the game view, one of which is the
 * open place the child writes into. The constructor creates and hides them. Step 4 fills in the
 * numbers and lays the row out by the asked place, and step 5 shows it. Step 6 follows the pen
 * and, through step 7, moves the parts right of an asked operand. Step 8 writes the recognised
 * answer into the open place, step 9 sets its final position and step 10 clears a wrong one. Steps
 * 7 to 10 read the manager's current task type, so it must still match the layout that step 4
 * chose.
 */
#include "tasks/ThreeNumbersRenderer.h"

#include "shell/AppSettings.h"
#include "shell/Main.h"
#include "tasks/Operand.h"
#include "tasks/ThreeNumbersManager.h"
#include "views/GameView.h"

#include <algorithm>
#include <memory>

namespace {

// Width of the open place while the left operand is written.
constexpr double kLeftOperandSpace = 350;
// Width of the open place while the right operand is written.
constexpr double kRightOperandSpace = 300;
// The shiftable parts move once the pen is this far right of them...
constexpr double kPenLead = 70;
// ...to this distance left of the pen.
constexpr double kPenGap = 60;

// Width of a display part; the part must not be null, so this is only used after step1Initialize
// has created every part.
double w(const std::shared_ptr<Operand>& part)
{
    return part->width();
}

} // namespace

ThreeNumbersRenderer::ThreeNumbersRenderer(ThreeNumbersManager* taskManager)
    : mApp(AppSettings::mApp), mGameView(std::to_address(mApp->mGameView)), mNativeTaskManager(taskManager)
{
    // Creating and then hiding here means all parts are in the game view, invisible, before any
    // task is drawn.
    step1Initialize();
    step2HideTask();
}

ThreeNumbersRenderer::~ThreeNumbersRenderer() = default;

void ThreeNumbersRenderer::step1Initialize()
{
    mOperand1 = std::make_shared<Operand>(mApp);
    mOperator = std::make_shared<Operand>(mApp);
    mOperand2 = std::make_shared<Operand>(mApp);
    mEquals = std::make_shared<Operand>(mApp);
    mResult = std::make_shared<Operand>(mApp);
    mEquals->setValue(Operand::EQUALS);
    // Each at index 1: a later part lies below the earlier ones, all above
    // the game view's first child.
    for (const auto& part : {mOperand1, mOperator, mOperand2, mEquals, mResult}) {
        mGameView->addChildAt(part, 1);
    }
}

void ThreeNumbersRenderer::step2HideTask()
{
    for (const auto& part : {mOperand1, mOperator, mOperand2, mEquals, mResult}) {
        part->setVisible(false);
    }
}

void ThreeNumbersRenderer::step3SetOperatorSign(int signCode)
{
    mOperator->setValue(signCode);
}

void ThreeNumbersRenderer::step4PrepareConfiguredTaskForDisplay()
{
    mEquals->setValue(Operand::EQUALS);
    // Every task restarts at x 50; the top follows the same sling-game rule as the manager's
    // layout, 220 there and 250 elsewhere.
    TASK_POSITION_LEFT = 50;
    TASK_POSITION_TOP = AppSettings::USE_FENDRIX ? 220 : 250;
    const double L = TASK_POSITION_LEFT;
    const double T = TASK_POSITION_TOP;
    const ThreeNumbersManager& task = *mNativeTaskManager;
    mOperand1->setFloatValue(task.mNumOperand1);
    // Only the right operand gets the fourth flag, set when its value is negative.
    mOperand2->setFloatValue(task.mNumOperand2, false, false, task.mNumOperand2 < 0);
    mResult->setFloatValue(task.mNumResult);
    switch (task.mTaskType) {
        case ThreeNumbersManager::TASK_TYPE_LEFT_OPERAND:
            layOutLeftOperandAsked(L, T);
            break;
        case ThreeNumbersManager::TASK_TYPE_RIGHT_OPERAND:
            layOutRightOperandAsked(L, T);
            break;
        case ThreeNumbersManager::TASK_TYPE_RESULT:
            layOutResultAsked(L, T);
            break;
        default:
            break;
    }
}

void ThreeNumbersRenderer::layOutLeftOperandAsked(double left, double top)
{
    mShiftCurrentX = left + kLeftOperandSpace;
    // The largest start of the shiftable group: starting there, the result ends exactly at the
    // design width.
    mShiftMaxX = Main::GAME_WIDTH - w(mOperator) - w(mOperand2) - w(mEquals) - w(mResult);
    for (const auto& part : {mOperator, mOperand2, mEquals, mResult}) {
        part->setY(top);
    }
    // Offsets of the right operand, equals sign and result from the group start. For example, an
    // operator 40 wide and a right operand 120 wide give 40, 160, and 160 plus the equals width.
    mShift1 = w(mOperator);
    mShift2 = mShift1 + w(mOperand2);
    mShift3 = mShift2 + w(mEquals);
    step7PositionShiftableObjects();
    // The open place is cleared and hidden at x 0; step 9 gives it its real x.
    mOperand1->setX(0);
    mOperand1->setY(top);
    mOperand1->clear();
    mOperand1->setVisible(false);
}

void ThreeNumbersRenderer::layOutRightOperandAsked(double left, double top)
{
    mOperand1->setX(left);
    mOperand1->setY(top);
    mOperator->setX(left + w(mOperand1));
    mOperator->setY(top);
    // The equals sign starts 300 right of the operator's end, leaving that room open for writing.
    mShiftCurrentX = left + w(mOperand1) + w(mOperator) + kRightOperandSpace;
    mShiftMaxX = Main::GAME_WIDTH - w(mEquals) - w(mResult);
    mEquals->setY(top);
    mResult->setY(top);
    mShift1 = w(mEquals);
    step7PositionShiftableObjects();
    mOperand2->setX(0);
    mOperand2->setY(top);
    mOperand2->clear();
    mOperand2->setVisible(false);
}

void ThreeNumbersRenderer::layOutResultAsked(double left, double top)
{
    double x = left;
    for (const auto& part : {mOperand1, mOperator, mOperand2, mEquals}) {
        part->setX(x);
        part->setY(top);
        x += w(part);
    }
    // A current x and maximum both 0 make step 6 never shift, since its test needs the current x
    // strictly below the maximum.
    mShiftMaxX = mShiftCurrentX = 0;
    mResult->setX(0);
    mResult->setY(top);
    mResult->clear();
    mResult->setVisible(false);
}

void ThreeNumbersRenderer::step5ShowTask()
{
    for (const auto& part : {mOperand1, mOperator, mOperand2, mEquals, mResult}) {
        part->setVisible(true);
    }
}

// The shiftable parts jump ahead of the pen in steps and never pass
// mShiftMaxX, which keeps the last part inside the design width.
void ThreeNumbersRenderer::step6OnBoardPaint(double x)
{
    // Example: with the group at 400 and the pen at 480, 400 is below 410, so the group jumps to
    // 420, or to mShiftMaxX if that is smaller.
    if (mShiftCurrentX < x - kPenLead && mShiftCurrentX < mShiftMaxX) {
        mShiftCurrentX = std::min(x - kPenGap, mShiftMaxX);
        step7PositionShiftableObjects();
    }
}

void ThreeNumbersRenderer::step7PositionShiftableObjects()
{
    switch (mNativeTaskManager->mTaskType) {
        case ThreeNumbersManager::TASK_TYPE_RIGHT_OPERAND:
            mEquals->setX(mShiftCurrentX);
            mResult->setX(mShiftCurrentX + mShift1);
            break;
        case ThreeNumbersManager::TASK_TYPE_LEFT_OPERAND:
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
void ThreeNumbersRenderer::step8SetAnswerValue(const RecognitionReply& result, bool showInRed, bool showInGreen)
{
    Operand* open = openPlace();
    // With a task type other than the three places there is no open place, and nothing is written.
    if (open == nullptr) {
        return;
    }
    open->setValue(result[1], result[2], result[3], result[4], result[5], result[6], showInRed, showInGreen,
                   result[RecognitionReply::MINUS], result[RecognitionReply::SEPARATOR]);
}

// The gap that the pen opened is never closed: a short answer is centred in
// it (right operand) or right-aligned to the operator (left operand).
void ThreeNumbersRenderer::step9SetFinalPositionAndShowAnswer()
{
    const double L = TASK_POSITION_LEFT;
    switch (mNativeTaskManager->mTaskType) {
        case ThreeNumbersManager::TASK_TYPE_RESULT:
            mResult->setX(L + w(mOperand1) + w(mOperator) + w(mOperand2) + w(mEquals));
            break;
        case ThreeNumbersManager::TASK_TYPE_RIGHT_OPERAND: {
            // The room between the operator's end and the equals sign, as the pen left it.
            const double gap = mEquals->x() - mOperator->x() - w(mOperator);
            const double start = L + w(mOperand1) + w(mOperator);
            // A written operand at least as wide as the room starts right after the operator, and
            // the equals sign and result are laid just after it.
            if (gap <= w(mOperand2)) {
                mOperand2->setX(start);
                mShiftCurrentX = start + w(mOperand2);
                step7PositionShiftableObjects();
            } else {
                // Example: a room of 300 and an answer 100 wide place the answer 100 right of the
                // operator's end.
                mOperand2->setX(start + (gap - w(mOperand2)) * 0.5);
            }
            break;
        }
        case ThreeNumbersManager::TASK_TYPE_LEFT_OPERAND:
            // The answer ends where the operator starts. If that would put it left of L, it is
            // pinned at L, and the operator and the rest are laid just after it.
            mOperand1->setX(mOperator->x() - w(mOperand1));
            if (mOperand1->x() < L) {
                mOperand1->setX(L);
                mShiftCurrentX = L + w(mOperand1);
                step7PositionShiftableObjects();
            }
            break;
        default:
            return;
    }
    // The switch returns for any other task type, so openPlace is not null here.
    openPlace()->setVisible(true);
}

void ThreeNumbersRenderer::step10HideIncorrectAnswer()
{
    Operand* open = openPlace();
    if (open == nullptr) {
        return;
    }
    open->clear();
    open->setVisible(false);
}

Operand* ThreeNumbersRenderer::openPlace() const
{
    // Follows the manager's task type at each call, so the place always matches the current task.
    switch (mNativeTaskManager->mTaskType) {
        case ThreeNumbersManager::TASK_TYPE_RESULT:
            return mResult.get();
        case ThreeNumbersManager::TASK_TYPE_RIGHT_OPERAND:
            return mOperand2.get();
        case ThreeNumbersManager::TASK_TYPE_LEFT_OPERAND:
            return mOperand1.get();
        default:
            return nullptr;
    }
}
