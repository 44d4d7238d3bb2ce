/*
 * Lays out and updates the grade-3 reduce-a-fraction task on the game view: the shown fraction, an
 * equals sign, and the answer's bar with two input buttons. The constructor creates every part and
 * hides it. Each task is then positioned and shown. Every recognised reply is written, through
 * references, into the manager's stored part for whichever board is open, so the manager judges
 * exactly what was drawn. A reply that completes the right answer is submitted at once instead of
 * waiting for the check button.
 */
#include "tasks/grades/ThirdGradeSimpleFractionsRenderer.h"

#include "media/AssetFactory.h"
#include "platform/Bitmap.h"
#include "platform/SimpleButton.h"
#include "shell/AppSettings.h"
#include "shell/Main.h"
#include "tasks/Fraction.h"
#include "tasks/FractionLayout.h"
#include "tasks/Operand.h"
#include "tasks/grades/ThirdGradeSimpleFractionsManager.h"
#include "views/GameView.h"

#include <algorithm>

namespace {

constexpr double kLeft = 50;          // x of the task's left edge
constexpr double kTop = 350;          // y of the fraction bars
constexpr double kTopWithSling = 290; // the same above the sling game

} // namespace

ThirdGradeSimpleFractionsRenderer::ThirdGradeSimpleFractionsRenderer(ThirdGradeSimpleFractionsManager* taskManager)
    : mNativeTaskManager(taskManager), mApp(AppSettings::mApp), mGameView(std::to_address(mApp->mGameView))
{
    // The order matters: step2HideTask uses the objects that step1Initialize creates.
    step1Initialize();
    step2HideTask();
}

ThirdGradeSimpleFractionsRenderer::~ThirdGradeSimpleFractionsRenderer() = default;

void ThirdGradeSimpleFractionsRenderer::step1Initialize()
{
    mLFracTopOperand = std::make_shared<Operand>(mApp);
    mLFracSeparator = AssetFactory::ImgFractionSeparator.make();
    mLFracBottomOperand = std::make_shared<Operand>(mApp);
    mEquals = std::make_shared<Operand>(mApp);
    mEquals->setValue(Operand::EQUALS);
    mRFracTopOperand = std::make_shared<Operand>(mApp);
    mRFracSeparator = AssetFactory::ImgFractionSeparator.make();
    mRFracBottomOperand = std::make_shared<Operand>(mApp);
    // Each at index 1: a later part lies below the earlier ones.
    mGameView->addChildAt(mLFracTopOperand, 1);
    mGameView->addChildAt(mLFracSeparator, 1);
    mGameView->addChildAt(mLFracBottomOperand, 1);
    mGameView->addChildAt(mEquals, 1);
    mGameView->addChildAt(mRFracTopOperand, 1);
    mGameView->addChildAt(mRFracSeparator, 1);
    mGameView->addChildAt(mRFracBottomOperand, 1);
}

void ThirdGradeSimpleFractionsRenderer::step2HideTask()
{
    for (const auto& part : {mLFracTopOperand, mLFracBottomOperand, mEquals, mRFracTopOperand, mRFracBottomOperand}) {
        part->setVisible(false);
    }
    mLFracSeparator->setVisible(false);
    mRFracSeparator->setVisible(false);
}

// This task has no operator, so the sign code is ignored.
void ThirdGradeSimpleFractionsRenderer::step3SetOperatorSign(int)
{
}

// Nothing is painted on the board for this task.
void ThirdGradeSimpleFractionsRenderer::step6OnBoardPaint(double)
{
}

// No part of this task shifts.
void ThirdGradeSimpleFractionsRenderer::step7PositionShiftableObjects()
{
}

// Both bars stand on the task's top line; the shown numerator sits on its
// bar and the equals sign is centred on it. The input buttons stand where a
// written part of a full row height would be centred.
void ThirdGradeSimpleFractionsRenderer::step4PrepareConfiguredTaskForDisplay()
{
    const Fraction& shown = mNativeTaskManager->mLeftFraction;
    mEquals->setValue(Operand::EQUALS);
    TASK_POSITION_LEFT = kLeft;
    TASK_POSITION_TOP = AppSettings::USE_FENDRIX ? kTopWithSling : kTop;
    const double top = TASK_POSITION_TOP;
    mLFracTopOperand->setIntegerValue(Fraction::asInteger(shown.mValueTop));
    mLFracBottomOperand->setIntegerValue(Fraction::asInteger(shown.mValueBottom));
    // The shown bar is as wide as the wider of its two numbers, so both 12 over 16 and 3 over 4
    // get a bar that fits them.
    const double shownWidth = std::max(mLFracTopOperand->width(), mLFracBottomOperand->width());
    const double barHeight = mLFracSeparator->height();
    mLFracSeparator->setWidth(shownWidth);
    mLFracSeparator->setX(TASK_POSITION_LEFT);
    mLFracSeparator->setY(top);
    mLFracTopOperand->setX(TASK_POSITION_LEFT + (shownWidth - mLFracTopOperand->width()) * 0.5);
    mLFracTopOperand->setY(top - mLFracTopOperand->height());
    mLFracBottomOperand->setX(TASK_POSITION_LEFT + (shownWidth - mLFracBottomOperand->width()) * 0.5);
    mLFracBottomOperand->setY(top + barHeight);
    mEquals->setX(TASK_POSITION_LEFT + shownWidth + mGap);
    mEquals->setY(top - (mEquals->height() - barHeight) * 0.5);
    const double answerX = mEquals->x() + mEquals->width() + mGap;
    mRFracSeparator->setWidth(mDefaultSeparatorWidth);
    mRFracSeparator->setX(answerX);
    mRFracSeparator->setY(top);
    // With a written part 131 high and a button 103 high, the offset is 14: at top 350 the
    // numerator button's top is at 233, and the denominator button starts 14 below the bar.
    const double buttonOffset = (mOperandHeight - mFracInputButtonSize) * 0.5;
    mGameView->mBtnFracInputTop->setX(answerX);
    mGameView->mBtnFracInputTop->setY(top - mFracInputButtonSize - buttonOffset);
    mGameView->mBtnFracInputBottom->setX(answerX);
    mGameView->mBtnFracInputBottom->setY(top + mRFracSeparator->height() + buttonOffset);
    // The written parts start empty and share the rows of the shown numbers, so a written 3 sits
    // level with the shown 6.
    mRFracTopOperand->clear();
    mRFracBottomOperand->clear();
    mRFracTopOperand->setY(mLFracTopOperand->y());
    mRFracBottomOperand->setY(mLFracBottomOperand->y());
}

void ThirdGradeSimpleFractionsRenderer::step5ShowTask()
{
    // The written parts stay hidden until something is written; the answer's bar shows at once to
    // mark where to write.
    for (const auto& part : {mLFracTopOperand, mLFracBottomOperand, mEquals}) {
        part->setVisible(true);
    }
    mLFracSeparator->setVisible(true);
    mRFracSeparator->setVisible(true);
    mRFracTopOperand->setVisible(false);
    mRFracBottomOperand->setVisible(false);
    // When the game view holds back the buttons here, it is told to show both of them when it
    // enables answer input instead.
    if (mGameView->mDontEnableFracInputButtonsOnStep5) {
        mGameView->mShowFracInputTopOnEnableAnswerInput = true;
        mGameView->mShowFracInputBottomOnEnableAnswerInput = true;
        return;
    }
    mGameView->mBtnFracInputTop->setVisible(true);
    mGameView->mBtnFracInputBottom->setVisible(true);
}

std::optional<ThirdGradeSimpleFractionsRenderer::Part> ThirdGradeSimpleFractionsRenderer::openPart() const
{
    // Part holds references, so writing through it changes the manager's stored value and flag and
    // the drawn operand themselves.
    ThirdGradeSimpleFractionsManager& m = *mNativeTaskManager;
    switch (mGameView->mCurrentFracBoard) {
        case GameView::FRAC_BOARD_TOP:
            return Part{m.mCurrentAnswerTop, m.mCurrentAnswerTopEntered, *mRFracTopOperand};
        case GameView::FRAC_BOARD_BOTTOM:
            return Part{m.mCurrentAnswerBottom, m.mCurrentAnswerBottomEntered, *mRFracBottomOperand};
        default:
            return std::nullopt;
    }
}

// A wrong answer is not shown as wrong before the board is closed.
void ThirdGradeSimpleFractionsRenderer::step8SetAnswerValue(const RecognitionReply& result, bool showInRed,
                                                            bool showInGreen)
{
    const std::optional<Part> part = openPart();
    if (!part) {
        return;
    }
    // An unreadable reply clears the flag but leaves the old value, so the part counts as not
    // written.
    part->entered = !result.unreadable();
    if (part->entered) {
        part->value = ThirdGradeSimpleFractionsManager::converResultToNumber(result);
    }
    // This is checked only while a level runs. The manager's check already sees the part just
    // stored, so the second written part can complete the answer.
    if (mGameView->levelRunning() && mNativeTaskManager->answerIsRight()) {
        submitRightAnswer();
        return;
    }
    // The part is drawn from the reply's six digit places, minus and separator, in the colours
    // passed in (normal by default).
    part->operand.setValue(result[1], result[2], result[3], result[4], result[5], result[6], showInRed, showInGreen,
                           result[RecognitionReply::MINUS], result[RecognitionReply::SEPARATOR]);
    step9SetFinalPositionAndShowAnswer();
}

// Both parts are written in lowest terms: the board closes and the answer
// is judged (and drawn in green) without the check button. Everything of this
// task is done before the call: the game view may prepare the next task
// before it returns. The input buttons go only while the answered task is
// still the one on screen.
void ThirdGradeSimpleFractionsRenderer::submitRightAnswer()
{
    // Both parts are made visible first, because step9SetFinalPositionAndShowAnswer shows only the
    // open board's part.
    mRFracTopOperand->setVisible(true);
    mRFracBottomOperand->setVisible(true);
    GameView& view = *mGameView;
    view.processFractionInput();
    if (view.taskAnswered()) {
        view.mBtnFracInputTop->setVisible(false);
        view.mBtnFracInputBottom->setVisible(false);
    }
}

void ThirdGradeSimpleFractionsRenderer::step9SetFinalPositionAndShowAnswer()
{
    // A cleared part stays hidden.
    if (const std::optional<Part> part = openPart(); part && !part->operand.mClear) {
        part->operand.setVisible(true);
    }
    FractionLayout::centreAnswer(*mRFracSeparator, mDefaultSeparatorWidth, mFracInputButtonSize, *mRFracTopOperand,
                                 *mGameView->mBtnFracInputTop, *mRFracBottomOperand, *mGameView->mBtnFracInputBottom);
}

void ThirdGradeSimpleFractionsRenderer::step10HideIncorrectAnswer()
{
    // Clearing the flag makes answerIsRight false until this part is written again; the stored
    // value itself stays.
    if (const std::optional<Part> part = openPart()) {
        part->operand.clear();
        part->operand.setVisible(false);
        part->entered = false;
    }
    step9SetFinalPositionAndShowAnswer();
}
