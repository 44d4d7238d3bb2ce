/*
 * Lays out a rounding task: the shown decimal is centred horizontally at y 200 and the answer sits
 * below it. The answer stays at x 0 while it is written and is centred once step9 moves it into
 * place.
 */
#include "tasks/NumNumRenderer.h"

#include "shell/Main.h"
#include "tasks/NumNumManager.h"
#include "tasks/Operand.h"
#include "views/GameView.h"

namespace {

// y of the number shown.
constexpr double kTop = 200;
// Space between the number and the answer below it.
constexpr double kAnswerGap = 20;

double centredX(const Operand& part)
{
    // With a game width of 1000, a part 200 wide starts at 400.
    return (Main::GAME_WIDTH - part.width()) * 0.5;
}

} // namespace

NumNumRenderer::NumNumRenderer(NumNumManager* taskManager) : mNativeTaskManager(taskManager)
{
    step1Initialize();
    step2HideTask();
}

NumNumRenderer::~NumNumRenderer() = default;

void NumNumRenderer::step1Initialize()
{
    mOperand1 = std::make_shared<Operand>(mApp);
    mResult = std::make_shared<Operand>(mApp);
    for (const auto& part : {mOperand1, mResult}) {
        mGameView->addChildAt(part, 1);
    }
}

void NumNumRenderer::step2HideTask()
{
    mOperand1->setVisible(false);
    mResult->setVisible(false);
}

void NumNumRenderer::step4PrepareConfiguredTaskForDisplay()
{
    TASK_POSITION_TOP = kTop;
    mOperand1->setFloatValue(mNativeTaskManager->mNumOperand1);
    mOperand1->setX(centredX(*mOperand1));
    mOperand1->setY(kTop);
    // The answer's width depends on what is written, so it is centred only in step9.
    mResult->setX(0);
    mResult->setY(kTop + mOperand1->height() + kAnswerGap);
    mResult->clear();
    mResult->setVisible(false);
}

void NumNumRenderer::step5ShowTask()
{
    mOperand1->setVisible(true);
    mResult->setVisible(true);
}

void NumNumRenderer::step9SetFinalPositionAndShowAnswer()
{
    mResult->setX(centredX(*mResult));
    mResult->setVisible(true);
}
