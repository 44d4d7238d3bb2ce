/*
 * Builds and places the display objects of a fractions-to-numbers task. The constructor creates
 * them and hides them; step4 writes the manager's current fraction into them and lays it out from
 * fixed left and top, step5 shows them, and step9 moves the written answer right after the equals
 * sign. The fraction's geometry comes from FractionLayout.
 */
#include "tasks/FractionsToNumbersRenderer.h"

#include "media/AssetFactory.h"
#include "platform/Bitmap.h"
#include "tasks/FractionLayout.h"
#include "tasks/FractionsToNumbersManager.h"
#include "tasks/Operand.h"
#include "views/GameView.h"

namespace {

constexpr double kLeft = 50; // x of the task's left edge
constexpr double kTop = 230; // y of the whole part, the equals sign and the answer

} // namespace

FractionsToNumbersRenderer::FractionsToNumbersRenderer(FractionsToNumbersManager* taskManager)
    : mNativeTaskManager(taskManager)
{
    // The objects must exist before step2HideTask, which dereferences every one of them.
    step1Initialize();
    step2HideTask();
}

FractionsToNumbersRenderer::~FractionsToNumbersRenderer() = default;

void FractionsToNumbersRenderer::step1Initialize()
{
    mLFracLeftOperand = std::make_shared<Operand>(mApp);
    mLFracTopOperand = std::make_shared<Operand>(mApp);
    mLFracSeparator = AssetFactory::ImgFractionSeparator.make();
    mLFracBottomOperand = std::make_shared<Operand>(mApp);
    mEquals = std::make_shared<Operand>(mApp);
    mResult = std::make_shared<Operand>(mApp);
    mEquals->setValue(Operand::EQUALS);
    // Each at index 1: a later part lies below the earlier ones.
    mGameView->addChildAt(mLFracLeftOperand, 1);
    mGameView->addChildAt(mLFracTopOperand, 1);
    mGameView->addChildAt(mLFracSeparator, 1);
    mGameView->addChildAt(mLFracBottomOperand, 1);
    mGameView->addChildAt(mEquals, 1);
    mGameView->addChildAt(mResult, 1);
}

void FractionsToNumbersRenderer::step2HideTask()
{
    for (const auto& part : {mLFracLeftOperand, mLFracTopOperand, mLFracBottomOperand, mEquals, mResult}) {
        part->setVisible(false);
    }
    mLFracSeparator->setVisible(false);
}

void FractionsToNumbersRenderer::step4PrepareConfiguredTaskForDisplay()
{
    const Fraction& fraction = mNativeTaskManager->mLOperandFraction;
    mEquals->setValue(Operand::EQUALS);
    TASK_POSITION_LEFT = kLeft;
    TASK_POSITION_TOP = kTop;
    FractionLayout::draw(fraction, *mLFracLeftOperand, *mLFracTopOperand, *mLFracBottomOperand);
    // The row height is recomputed for each task before place uses it for the bar's y, so a
    // changed reduced scale applies from the next task on.
    mOperandHeight = FractionLayout::rowHeight(mOperandHeightDefault);
    // The whole part takes room only when it is not 0: 3/4 puts its bar at x 50, 2 7/10 puts it
    // after the whole part's width.
    const double x = FractionLayout::place(kLeft, kTop, mOperandHeight, fraction.mValueLeft != 0, *mLFracLeftOperand,
                                           *mLFracTopOperand, *mLFracSeparator, *mLFracBottomOperand);
    // The equals sign goes one gap after the end of the bar.
    mEquals->setX(x + mGap);
    mEquals->setY(kTop);
    // The answer is parked at x 0 and hidden until step9 places it from the equals sign's width.
    mResult->setX(0);
    mResult->setY(kTop);
    mResult->clear();
    mResult->setVisible(false);
}

void FractionsToNumbersRenderer::step5ShowTask()
{
    // Matches step4, which keeps room for the whole part only when it is not 0.
    mLFracLeftOperand->setVisible(mNativeTaskManager->mLOperandFraction.mValueLeft != 0);
    for (const auto& part : {mLFracTopOperand, mLFracBottomOperand, mEquals, mResult}) {
        part->setVisible(true);
    }
    mLFracSeparator->setVisible(true);
}

void FractionsToNumbersRenderer::step9SetFinalPositionAndShowAnswer()
{
    // The answer starts right at the equals sign's right edge, with no gap.
    mResult->setX(mEquals->x() + mEquals->width());
    mResult->setVisible(true);
}
