#include "tasks/FractionAnswerRenderer.h"

#include "media/AssetFactory.h"
#include "platform/Bitmap.h"
#include "platform/SimpleButton.h"
#include "shell/AppSettings.h"
#include "shell/Main.h"
#include "tasks/FractionAnswerManager.h"
#include "tasks/FractionLayout.h"
#include "tasks/Operand.h"
#include "views/GameView.h"

#include <memory>
#include <utility>

namespace {

constexpr double kLeft = 50;          // x of the task's left edge
constexpr double kTop = 310;          // y of the task's top line
constexpr double kTopWithSling = 250; // the same above the sling game

} // namespace

FractionAnswerRenderer::FractionAnswerRenderer(FractionAnswerManager* taskManager)
    : mApp(AppSettings::mApp), mGameView(std::to_address(mApp->mGameView)), mAnswerManager(taskManager)
{
}

FractionAnswerRenderer::~FractionAnswerRenderer() = default;

void FractionAnswerRenderer::step3SetOperatorSign(int)
{
}

void FractionAnswerRenderer::step6OnBoardPaint(double)
{
}

void FractionAnswerRenderer::step7PositionShiftableObjects()
{
}

void FractionAnswerRenderer::createAnswerObjects()
{
    createFractionObjects(mResFracLeftOperand, mResFracTopOperand, mResFracSeparator, mResFracBottomOperand);
}

// Each at index 1: a later part lies below the earlier ones.
void FractionAnswerRenderer::createFractionObjects(std::shared_ptr<Operand>& whole, std::shared_ptr<Operand>& numerator,
                                                   std::shared_ptr<Bitmap>& bar, std::shared_ptr<Operand>& denominator)
{
    whole = std::make_shared<Operand>(mApp);
    numerator = std::make_shared<Operand>(mApp);
    bar = AssetFactory::ImgFractionSeparator.make();
    denominator = std::make_shared<Operand>(mApp);
    mGameView->addChildAt(whole, 1);
    mGameView->addChildAt(numerator, 1);
    mGameView->addChildAt(bar, 1);
    mGameView->addChildAt(denominator, 1);
}

void FractionAnswerRenderer::hideAnswerObjects()
{
    for (const auto& part : {mResFracLeftOperand, mResFracTopOperand, mResFracBottomOperand}) {
        part->setVisible(false);
    }
    mResFracSeparator->setVisible(false);
}

FractionAnswerRenderer::FractionParts FractionAnswerRenderer::answerParts() const
{
    return {*mResFracLeftOperand, *mResFracTopOperand, *mResFracSeparator, *mResFracBottomOperand};
}

void FractionAnswerRenderer::beginLayout()
{
    TASK_POSITION_LEFT = kLeft;
    TASK_POSITION_TOP = AppSettings::USE_FENDRIX ? kTopWithSling : kTop;
    mOperandHeight = FractionLayout::rowHeight(mOperandHeightDefault);
}

// The buttons stand on the places of the parts: the whole-part button on the
// top line, numerator and denominator buttons above and below the bar, close
// to it when the rows are too low for the button to be centred in its row.
double FractionAnswerRenderer::layOutAnswer(double x)
{
    const FractionParts answer = answerParts();
    const double top = TASK_POSITION_TOP;
    const double size = mFracInputButtonSize;
    answer.bar.setWidth(mDefaultSeparatorWidth);
    mGameView->mBtnFracInputLeft->setX(x);
    mGameView->mBtnFracInputLeft->setY(top + (mOperandHeight - size) / 2);
    if (mWithLeftInput) {
        x += size + mGap;
    }
    const double barY = FractionLayout::barY(top, mOperandHeight, answer.bar);
    answer.bar.setX(x);
    answer.bar.setY(barY);
    const bool lowRows = mOperandHeight - mGap <= size;
    const double offset = lowRows ? mHalfGap : (mOperandHeight - size) / 2;
    mGameView->mBtnFracInputTop->setX(x);
    mGameView->mBtnFracInputTop->setY(barY - size - offset);
    mGameView->mBtnFracInputBottom->setX(x);
    mGameView->mBtnFracInputBottom->setY(barY + answer.bar.height() + offset);
    for (Operand* part : {&answer.whole, &answer.numerator, &answer.denominator}) {
        part->clear();
    }
    answer.whole.setY(top);
    answer.numerator.setY(FractionLayout::numeratorY(barY, mOperandHeight));
    answer.denominator.setY(FractionLayout::denominatorY(barY, answer.bar));
    return x + mDefaultSeparatorWidth + mGap;
}

void FractionAnswerRenderer::showEmptyAnswer()
{
    const FractionParts answer = answerParts();
    for (Operand* part : {&answer.whole, &answer.numerator, &answer.denominator}) {
        part->setVisible(false);
    }
    answer.bar.setVisible(true);
    if (mGameView->mDontEnableFracInputButtonsOnStep5) {
        mGameView->mShowFracInputTopOnEnableAnswerInput = true;
        mGameView->mShowFracInputBottomOnEnableAnswerInput = true;
        mGameView->mShowFracInputLeftOnEnableAnswerInput = mWithLeftInput;
        return;
    }
    mGameView->mBtnFracInputTop->setVisible(true);
    mGameView->mBtnFracInputBottom->setVisible(true);
    mGameView->mBtnFracInputLeft->setVisible(mWithLeftInput);
}

std::optional<FractionAnswerRenderer::Part> FractionAnswerRenderer::openPart() const
{
    FractionAnswerManager& m = *mAnswerManager;
    const FractionParts answer = answerParts();
    switch (mGameView->mCurrentFracBoard) {
        case GameView::FRAC_BOARD_TOP:
            return Part{m.mCurrentAnswerTop, m.mCurrentAnswerTopEntered, m.mCurrentAnswerTopRecognitionError,
                        answer.numerator};
        case GameView::FRAC_BOARD_BOTTOM:
            return Part{m.mCurrentAnswerBottom, m.mCurrentAnswerBottomEntered, m.mCurrentAnswerBottomRecognitionError,
                        answer.denominator};
        case GameView::FRAC_BOARD_LEFT:
            return Part{m.mCurrentAnswerLeft, m.mCurrentAnswerLeftEntered, m.mCurrentAnswerLeftRecognitionError,
                        answer.whole};
        default:
            return std::nullopt;
    }
}

// A wrong answer is not shown as wrong before the board is closed; the first
// writing after a judgement takes the red away from the other parts. A part
// that completes a right answer is not drawn here: the judgement draws the
// whole answer in green.
void FractionAnswerRenderer::step8SetAnswerValue(const RecognitionReply& result, bool showInRed, bool showInGreen)
{
    const std::optional<Part> part = openPart();
    if (!part) {
        return;
    }
    if (result.unreadable()) {
        part->entered = false;
        part->recognitionError = true;
    } else {
        part->value = FractionAnswerManager::converResultToNumber(result);
        part->entered = true;
        part->recognitionError = false;
    }
    if (part->entered && answerIsRightNow()) {
        submitRightAnswer(true);
        return;
    }
    part->operand.setValue(result[1], result[2], result[3], result[4], result[5], result[6], showInRed, showInGreen,
                           result[RecognitionReply::MINUS], result[RecognitionReply::SEPARATOR]);
    step9SetFinalPositionAndShowAnswer();
    showJudgedPartsInNormalColor(&part->operand);
}

// Only a running level accepts an answer; without one the parts wait for
// the board to be closed.
bool FractionAnswerRenderer::answerIsRightNow() const
{
    return mGameView->levelRunning() && mAnswerManager->completeAnswerIsRight() == true;
}

// The parts on the boards already make the asked fraction: the board closes
// and the answer is judged without the check button (the game view hides the
// input buttons over a right answer). Everything of this task is done before
// the call: the game view may prepare the next task before it returns.
void FractionAnswerRenderer::submitRightAnswer(bool showEnteredParts)
{
    const FractionAnswerManager& m = *mAnswerManager;
    const FractionParts answer = answerParts();
    if (showEnteredParts) {
        for (auto [entered, part] : {std::pair{m.mCurrentAnswerLeftEntered, &answer.whole},
                                     {m.mCurrentAnswerTopEntered, &answer.numerator},
                                     {m.mCurrentAnswerBottomEntered, &answer.denominator}}) {
            if (entered) {
                part->setVisible(true);
            }
        }
    }
    if (!m.mCurrentAnswerTopEntered && !m.mCurrentAnswerBottomEntered) {
        answer.bar.setVisible(false); // a whole number alone
    }
    mGameView->processFractionInput();
}

void FractionAnswerRenderer::step9SetFinalPositionAndShowAnswer()
{
    if (const std::optional<Part> part = openPart(); part && !part->operand.mClear) {
        part->operand.setVisible(true);
    }
    const FractionParts answer = answerParts();
    const double size = mFracInputButtonSize;
    double x = mGameView->mBtnFracInputLeft->x();
    if (!mAnswerManager->mCurrentTaskCompleted && mWithLeftInput) {
        x += size;
    }
    if (mWithLeftInput) {
        if (!answer.whole.mClear) {
            answer.whole.setX(x);
            x += answer.whole.width();
        } else {
            x += mGap;
        }
    }
    answer.bar.setX(x);
    FractionLayout::centreAnswer(answer.bar, mDefaultSeparatorWidth, size, answer.numerator,
                                 *mGameView->mBtnFracInputTop, answer.denominator, *mGameView->mBtnFracInputBottom);
}

// Erasing a part may leave a right answer (a whole part once the numerator
// it did not need is gone): it is accepted at once, as a writing would be.
void FractionAnswerRenderer::step10HideIncorrectAnswer()
{
    const std::optional<Part> part = openPart();
    if (part) {
        part->operand.clear();
        part->operand.setVisible(false);
        part->entered = false;
        part->recognitionError = false;
    }
    if (part && answerIsRightNow()) {
        submitRightAnswer(false);
        return;
    }
    showJudgedPartsInNormalColor(nullptr);
    step9SetFinalPositionAndShowAnswer();
}

void FractionAnswerRenderer::showJudgedPartsInNormalColor(const Operand* except)
{
    const FractionAnswerManager& m = *mAnswerManager;
    const FractionParts answer = answerParts();
    const auto normal = [except](bool entered, Operand& part) {
        if (entered && &part != except && part.mCurrentColor == Operand::COLOR_RED) {
            part.setLastValueInNormalColor();
        }
    };
    normal(m.mCurrentAnswerLeftEntered, answer.whole);
    normal(m.mCurrentAnswerTopEntered, answer.numerator);
    normal(m.mCurrentAnswerBottomEntered, answer.denominator);
}
