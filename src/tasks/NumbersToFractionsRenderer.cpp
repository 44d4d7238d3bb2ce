/*
 * Lays out a decimal-to-fraction task in one row on TASK_POSITION_TOP: the decimal from
 * TASK_POSITION_LEFT, then the equals sign, then the answer, each mGap after the right edge of the
 * one before. The constructor creates and hides the parts, and step5 shows them with an empty
 * answer.
 */
#include "tasks/NumbersToFractionsRenderer.h"

#include "tasks/NumbersToFractionsManager.h"
#include "tasks/Operand.h"
#include "views/GameView.h"

NumbersToFractionsRenderer::NumbersToFractionsRenderer(NumbersToFractionsManager* taskManager)
    : FractionAnswerRenderer(taskManager), mNativeTaskManager(taskManager)
{
    step1Initialize();
    step2HideTask();
}

NumbersToFractionsRenderer::~NumbersToFractionsRenderer() = default;

void NumbersToFractionsRenderer::step1Initialize()
{
    mLeftOperand = std::make_shared<Operand>(mApp);
    mEquals = std::make_shared<Operand>(mApp);
    mEquals->setValue(Operand::EQUALS);
    mGameView->addChildAt(mLeftOperand, 1);
    mGameView->addChildAt(mEquals, 1);
    createAnswerObjects();
}

void NumbersToFractionsRenderer::step2HideTask()
{
    mLeftOperand->setVisible(false);
    mEquals->setVisible(false);
    hideAnswerObjects();
}

void NumbersToFractionsRenderer::step4PrepareConfiguredTaskForDisplay()
{
    mEquals->setValue(Operand::EQUALS);
    beginLayout();
    mLeftOperand->setFloatValue(mNativeTaskManager->mNumOperand);
    mLeftOperand->setX(TASK_POSITION_LEFT);
    mLeftOperand->setY(TASK_POSITION_TOP);
    // With TASK_POSITION_LEFT at 50, a number 120 wide and a gap of 10, the equals sign starts at
    // 180.
    double x = TASK_POSITION_LEFT + mLeftOperand->width() + mGap;
    mEquals->setX(x);
    mEquals->setY(TASK_POSITION_TOP);
    x += mEquals->width() + mGap;
    layOutAnswer(x);
}

void NumbersToFractionsRenderer::step5ShowTask()
{
    mLeftOperand->setVisible(true);
    mEquals->setVisible(true);
    showEmptyAnswer();
}
