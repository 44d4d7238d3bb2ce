/*
 * Shows a task that combines a fraction, which may have a whole part, with a whole number,
 * followed by an equals sign and a fraction answer. The constructor creates every display part and
 * hides it. step4 copies the numbers from the owning manager and lays the parts out in one row
 * from TASK_POSITION_LEFT, each mGap after the one before, with the operator and whole number
 * after the fraction or, when mSwapOperatorsOrder is set, before it. step5 makes the parts
 * visible, and the answer objects go through the FractionAnswerRenderer helpers.
 */
#include "tasks/FractionsWholeNumbersRenderer.h"

#include "media/AssetFactory.h"
#include "platform/Bitmap.h"
#include "tasks/FractionLayout.h"
#include "tasks/FractionsWholeNumbersManager.h"
#include "tasks/Operand.h"
#include "views/GameView.h"

FractionsWholeNumbersRenderer::FractionsWholeNumbersRenderer(FractionsWholeNumbersManager* taskManager)
    : FractionAnswerRenderer(taskManager), mNativeTaskManager(taskManager)
{
    // Step 1 must run before step 2, because step 2 calls setVisible on the parts that step 1
    // creates.
    step1Initialize();
    step2HideTask();
}

FractionsWholeNumbersRenderer::~FractionsWholeNumbersRenderer() = default;

void FractionsWholeNumbersRenderer::step1Initialize()
{
    mLFracLeftOperand = std::make_shared<Operand>(mApp);
    mLFracTopOperand = std::make_shared<Operand>(mApp);
    mLFracSeparator = AssetFactory::ImgFractionSeparator.make();
    mLFracBottomOperand = std::make_shared<Operand>(mApp);
    mOperator = std::make_shared<Operand>(mApp);
    mOperand2 = std::make_shared<Operand>(mApp);
    mEquals = std::make_shared<Operand>(mApp);
    mEquals->setValue(Operand::EQUALS);
    // Each at index 1: a later part lies below the earlier ones.
    mGameView->addChildAt(mLFracLeftOperand, 1);
    mGameView->addChildAt(mLFracTopOperand, 1);
    mGameView->addChildAt(mLFracSeparator, 1);
    mGameView->addChildAt(mLFracBottomOperand, 1);
    mGameView->addChildAt(mOperator, 1);
    mGameView->addChildAt(mOperand2, 1);
    mGameView->addChildAt(mEquals, 1);
    createAnswerObjects();
}

void FractionsWholeNumbersRenderer::step2HideTask()
{
    // The separator is a Bitmap, so it stays out of this list, whose elements must all be
    // shared_ptr<Operand>.
    for (const auto& part : {mLFracLeftOperand, mLFracTopOperand, mLFracBottomOperand, mOperator, mOperand2, mEquals}) {
        part->setVisible(false);
    }
    mLFracSeparator->setVisible(false);
    hideAnswerObjects();
}

void FractionsWholeNumbersRenderer::step3SetOperatorSign(int signCode)
{
    mOperator->setValue(signCode);
}

void FractionsWholeNumbersRenderer::step4PrepareConfiguredTaskForDisplay()
{
    const FractionsWholeNumbersManager& task = *mNativeTaskManager;
    mEquals->setValue(Operand::EQUALS);
    beginLayout();
    const double top = TASK_POSITION_TOP;
    FractionLayout::draw(task.mLOperandFraction, *mLFracLeftOperand, *mLFracTopOperand, *mLFracBottomOperand);
    mOperand2->setFloatValue(task.mNumOperand2);
    double x = TASK_POSITION_LEFT;
    // Each call puts a part at the running x on the task's row and moves x past it: at x 100, a
    // part 40 wide with a gap of 10 leaves x at 150.
    const auto placeInRow = [&](Operand& part) {
        part.setX(x);
        part.setY(top);
        x += part.width() + mGap;
    };
    if (task.mSwapOperatorsOrder) {
        placeInRow(*mOperand2);
        placeInRow(*mOperator);
    }
    // The whole-part flag here matches the visibility that step5 gives mLFracLeftOperand, so a
    // whole part of 0 takes no room in the row.
    x = FractionLayout::place(x, top, mOperandHeight, task.mLOperandFraction.mValueLeft != 0, *mLFracLeftOperand,
                              *mLFracTopOperand, *mLFracSeparator, *mLFracBottomOperand) +
        mGap;
    if (!task.mSwapOperatorsOrder) {
        placeInRow(*mOperator);
        placeInRow(*mOperand2);
    }
    placeInRow(*mEquals);
    layOutAnswer(x);
}

void FractionsWholeNumbersRenderer::step5ShowTask()
{
    mLFracLeftOperand->setVisible(mNativeTaskManager->mLOperandFraction.mValueLeft != 0);
    for (const auto& part : {mLFracTopOperand, mLFracBottomOperand, mOperator, mOperand2, mEquals}) {
        part->setVisible(true);
    }
    mLFracSeparator->setVisible(true);
    showEmptyAnswer();
}
