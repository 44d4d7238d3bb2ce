#include "tasks/FractionsToNumbersRenderer.h"

#include "media/AssetFactory.h"
#include "platform/Bitmap.h"
#include "shell/AppSettings.h"
#include "tasks/FractionsToNumbersManager.h"
#include "tasks/Operand.h"
#include "views/GameView.h"

#include <algorithm>

namespace {

constexpr double kLeft = 50; // x of the task's left edge
constexpr double kTop = 230; // y of the whole part, the equals sign and the answer

} // namespace

FractionsToNumbersRenderer::FractionsToNumbersRenderer(FractionsToNumbersManager* taskManager)
    : mNativeTaskManager(taskManager)
{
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
    mLFracLeftOperand->setIntegerValue(static_cast<int>(fraction.mValueLeft));
    mLFracTopOperand->setIntegerValue(static_cast<int>(fraction.mValueTop));
    mLFracBottomOperand->setIntegerValue(static_cast<int>(fraction.mValueBottom));
    mOperandHeight = mOperandHeightDefault;
    if (AppSettings::REDUCED_RENDERING_SCALE != 1) {
        mOperandHeight *= AppSettings::REDUCED_RENDERING_SCALE;
    }
    const double barWidth = std::max(mLFracTopOperand->width(), mLFracBottomOperand->width());
    mLFracSeparator->setWidth(barWidth);

    double x = kLeft;
    if (fraction.mValueLeft != 0) {
        mLFracLeftOperand->setX(x);
        mLFracLeftOperand->setY(kTop);
        x += mLFracLeftOperand->width();
    }
    const double barY = kTop + (mOperandHeight - mLFracSeparator->height()) * 0.5;
    mLFracSeparator->setX(x);
    mLFracSeparator->setY(barY);
    mLFracTopOperand->setX(x + (barWidth - mLFracTopOperand->width()) * 0.5);
    mLFracTopOperand->setY(barY - mOperandHeight);
    mLFracBottomOperand->setX(x + (barWidth - mLFracBottomOperand->width()) * 0.5);
    mLFracBottomOperand->setY(barY + mLFracSeparator->height());
    mEquals->setX(x + barWidth + mGap);
    mEquals->setY(kTop);
    mResult->setX(0);
    mResult->setY(kTop);
    mResult->clear();
    mResult->setVisible(false);
}

void FractionsToNumbersRenderer::step5ShowTask()
{
    mLFracLeftOperand->setVisible(mNativeTaskManager->mLOperandFraction.mValueLeft != 0);
    for (const auto& part : {mLFracTopOperand, mLFracBottomOperand, mEquals, mResult}) {
        part->setVisible(true);
    }
    mLFracSeparator->setVisible(true);
}

void FractionsToNumbersRenderer::step9SetFinalPositionAndShowAnswer()
{
    mResult->setX(mEquals->x() + mEquals->width());
    mResult->setVisible(true);
}
