/*
 * Holds what the one-number renderers share: the application and game view taken from
 * AppSettings::mApp, empty operator, pen and shifting steps, and the drawing and clearing of
 * mResult, which each family creates in its step 1.
 */
#include "tasks/NumberAnswerRenderer.h"

#include "shell/AppSettings.h"
#include "shell/Main.h"
#include "tasks/Operand.h"
#include "views/GameView.h"

#include <memory>

NumberAnswerRenderer::NumberAnswerRenderer() : mApp(AppSettings::mApp), mGameView(std::to_address(mApp->mGameView))
{
}

NumberAnswerRenderer::~NumberAnswerRenderer() = default;

void NumberAnswerRenderer::step3SetOperatorSign(int)
{
}

void NumberAnswerRenderer::step6OnBoardPaint(double)
{
}

void NumberAnswerRenderer::step7PositionShiftableObjects()
{
}

void NumberAnswerRenderer::step8SetAnswerValue(const RecognitionReply& result, bool showInRed, bool showInGreen)
{
    // Reply slots 1 to 6 are the six digit places, drawn left to right.
    mResult->setValue(result[1], result[2], result[3], result[4], result[5], result[6], showInRed, showInGreen,
                      result[RecognitionReply::MINUS], result[RecognitionReply::SEPARATOR]);
}

void NumberAnswerRenderer::step10HideIncorrectAnswer()
{
    mResult->clear();
    mResult->setVisible(false);
}
