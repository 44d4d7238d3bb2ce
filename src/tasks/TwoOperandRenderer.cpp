/*
 * Adapts the ten renderer steps to one TwoOperandRow: each step forwards to the row, and only the
 * preparing step reads the manager's numbers and asked place and takes the top from the layout.
 * The constructor adds the parts to the game view and hides them, so they stay hidden until
 * step5ShowTask.
 */
#include "tasks/TwoOperandRenderer.h"

#include "shell/AppSettings.h"
#include "shell/Main.h"
#include "tasks/ITwoOperandTask.h"
#include "views/GameView.h"

#include <memory>

namespace {

// x of the equation's left edge in every two-operand family.
constexpr double kTaskLeft = 50;

} // namespace

// mApp is initialised before mGameView because it is declared first, which the mGameView
// initialiser relies on.
TwoOperandRenderer::TwoOperandRenderer(const ITwoOperandTask* taskManager, TwoOperandLayout layout)
    : mApp(AppSettings::mApp), mGameView(std::to_address(mApp->mGameView)), mNativeTaskManager(taskManager),
      mLayout(layout), mRow(mApp)
{
    step1Initialize();
    step2HideTask();
}

TwoOperandRenderer::~TwoOperandRenderer() = default;

// The parts were made with the row; here they join the game view, once.
void TwoOperandRenderer::step1Initialize()
{
    mRow.addTo(*mGameView);
}

void TwoOperandRenderer::step2HideTask()
{
    mRow.setVisible(false);
}

void TwoOperandRenderer::step3SetOperatorSign(int signCode)
{
    mRow.setOperatorSign(signCode);
}

void TwoOperandRenderer::step4PrepareConfiguredTaskForDisplay()
{
    TASK_POSITION_LEFT = kTaskLeft;
    // Read on every task, so a change of play mode takes effect with the next task.
    TASK_POSITION_TOP = AppSettings::USE_FENDRIX ? mLayout.topWithSling : mLayout.topOtherwise;
    const ITwoOperandTask& task = *mNativeTaskManager;
    mRow.drawNumbers(task.taskOperand1(), task.taskOperand2(), task.taskResult(), mLayout.bracketNegativeRightOperand);
    // The numbers are drawn before the layout because the layout measures the parts' widths.
    mRow.layOutAsked(task.taskAskedPlace(), TASK_POSITION_LEFT, TASK_POSITION_TOP);
}

void TwoOperandRenderer::step5ShowTask()
{
    mRow.setVisible(true);
}

void TwoOperandRenderer::step6OnBoardPaint(double x)
{
    mRow.followPen(x);
}

void TwoOperandRenderer::step7PositionShiftableObjects()
{
    mRow.positionShiftable();
}

void TwoOperandRenderer::step8SetAnswerValue(const RecognitionReply& result, bool showInRed, bool showInGreen)
{
    mRow.drawAnswer(result, showInRed, showInGreen);
}

void TwoOperandRenderer::step9SetFinalPositionAndShowAnswer()
{
    mRow.placeAnswer();
}

void TwoOperandRenderer::step10HideIncorrectAnswer()
{
    mRow.hideAnswer();
}
