#include "tasks/grades/FirstGradeRelationRenderer.h"

#include "shell/AppSettings.h"
#include "shell/Main.h"
#include "tasks/Operand.h"
#include "tasks/grades/FirstGradeRelationManager.h"
#include "views/GameView.h"

#include <memory>

namespace {

constexpr double kLeft = 50;         // left edge of both rows
constexpr double kFirstRowTop = 120; // top of the first row in every play mode
constexpr double kRowSpacing = 90;   // between the first row's bottom and the second row's top
constexpr double kRightMargin = 103; // the second row's parts stay this far left of the right edge

} // namespace

FirstGradeRelationRenderer::FirstGradeRelationRenderer(FirstGradeRelationManager* taskManager)
    : mApp(AppSettings::mApp), mGameView(std::to_address(mApp->mGameView)), mNativeTaskManager(taskManager),
      mRow1(mApp), mRow2(mApp, kRightMargin)
{
    step1Initialize();
    step2HideTask();
}

FirstGradeRelationRenderer::~FirstGradeRelationRenderer() = default;

// The ten parts were made with the rows; here they join the game view, once,
// the first row's before the second's.
void FirstGradeRelationRenderer::step1Initialize()
{
    mRow1.addTo(*mGameView);
    mRow2.addTo(*mGameView);
}

void FirstGradeRelationRenderer::step2HideTask()
{
    mRow1.setVisible(false);
    mRow2.setVisible(false);
}

void FirstGradeRelationRenderer::step3SetOperatorSign(int signCode)
{
    const bool subtractionAsked = signCode == Operand::MINUS;
    mRow1.setOperatorSign(subtractionAsked ? Operand::PLUS : Operand::MINUS);
    mRow2.setOperatorSign(subtractionAsked ? Operand::MINUS : Operand::PLUS);
}

void FirstGradeRelationRenderer::step4PrepareConfiguredTaskForDisplay()
{
    const FirstGradeRelationManager& task = *mNativeTaskManager;
    TASK_POSITION_LEFT = kLeft;
    TASK_POSITION_TOP = kFirstRowTop;
    mRow1.drawNumbers(task.mNumTask1Operand1, task.mNumTask1Operand2, task.mNumTask1Result, false);
    mRow2.drawNumbers(task.mNumTask2Operand1, task.mNumTask2Operand2, task.mNumTask2Result, false);
    mRow1.layOutComplete(TASK_POSITION_LEFT, TASK_POSITION_TOP);
    TASK_POSITION_TOP += mRow1.mOperand1->height() + kRowSpacing;
    mRow2.layOutAsked(task.mTaskType, TASK_POSITION_LEFT, TASK_POSITION_TOP);
}

void FirstGradeRelationRenderer::step5ShowTask()
{
    mRow1.setVisible(true);
    mRow2.setVisible(true);
}

void FirstGradeRelationRenderer::step6OnBoardPaint(double x)
{
    mRow2.followPen(x);
}

void FirstGradeRelationRenderer::step7PositionShiftableObjects()
{
    mRow2.positionShiftable();
}

void FirstGradeRelationRenderer::step8SetAnswerValue(const RecognitionReply& result, bool showInRed, bool showInGreen)
{
    mRow2.drawAnswer(result, showInRed, showInGreen);
}

void FirstGradeRelationRenderer::step9SetFinalPositionAndShowAnswer()
{
    mRow2.placeAnswer();
}

void FirstGradeRelationRenderer::step10HideIncorrectAnswer()
{
    mRow2.hideAnswer();
}
