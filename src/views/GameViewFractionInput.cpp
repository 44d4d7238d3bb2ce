// Answers written part by part on the three fraction boards (whole part,
// numerator, denominator), the pair that hides and restores the input
// buttons, and the notepad over the task.
#include "views/GameView.h"

#include "handwriting/FractionBoard.h"
#include "media/BitmapSprite.h"
#include "media/SoundManager.h"
#include "platform/MouseEvent.h"
#include "platform/SimpleButton.h"
#include "platform/Timer.h"
#include "shell/AppSettings.h"
#include "tasks/ITaskManager.h"
#include "tasks/ITaskRenderer.h"
#include "views/Notepad.h"
#include "views/ProgressBar.h"

// ---- Opening a board ----

void GameView::onFractionInputTopClick(MouseEvent&)
{
    openFractionBoard(FRAC_BOARD_TOP);
}

void GameView::onFractionInputBottomClick(MouseEvent&)
{
    openFractionBoard(FRAC_BOARD_BOTTOM);
}

void GameView::onFractionInputLeftClick(MouseEvent&)
{
    openFractionBoard(FRAC_BOARD_LEFT);
}

FractionBoard* GameView::fractionBoard(unsigned which) const
{
    switch (which) {
        case FRAC_BOARD_TOP:
            return mFracBoardTop.get();
        case FRAC_BOARD_BOTTOM:
            return mFracBoardBottom.get();
        case FRAC_BOARD_LEFT:
            return mFracBoardLeft.get();
        default:
            return nullptr;
    }
}

bool* GameView::fractionResetFlag(unsigned which)
{
    switch (which) {
        case FRAC_BOARD_TOP:
            return &mVisibleFracResetTop;
        case FRAC_BOARD_BOTTOM:
            return &mVisibleFracResetBottom;
        case FRAC_BOARD_LEFT:
            return &mVisibleFracResetLeft;
        default:
            return nullptr;
    }
}

// One board at a time: opening hides the input buttons, so another board
// opens only after this one was closed. Replies still on their way belong to
// writing of another board and are void.
void GameView::openFractionBoard(unsigned which)
{
    FractionBoard* board = fractionBoard(which);
    if (!mRunLive || !board || mCurrentFracBoard != FRAC_BOARD_NONE || mCurrentTaskCorrectlyAndwered)
        return;
    mCurrentFracBoard = which;
    voidPendingReplies();
    hideInputButtons(false);
    board->setVisible(true);
    mBtnCloseFracBoard->setVisible(true);
    board->enablePainting();
    if (*fractionResetFlag(which))
        mBtnResetFracBoard->setVisible(true);
    if (SoundManager* s = sound())
        s->playClick();
}

// ---- Closing and judging ----

void GameView::onCloseFractionInputClick(MouseEvent&)
{
    processFractionInput();
    if (SoundManager* s = sound())
        s->playClick();
}

// The board keeps its writing; its reset flag remembers that it holds some
// (a reply for it had shown the reset button). Its keep-alive stops with it.
void GameView::closeFractionBoard()
{
    if (FractionBoard* board = fractionBoard(mCurrentFracBoard)) {
        board->disablePainting();
        board->deactivateKeepAlive();
        board->setVisible(false);
        if (mBtnResetFracBoard->visible())
            *fractionResetFlag(mCurrentFracBoard) = true;
    }
    mBtnCloseFracBoard->setVisible(false);
    mBtnResetFracBoard->setVisible(false);
    restoreInputButtons();
    mCurrentFracBoard = FRAC_BOARD_NONE;
    voidPendingReplies();
}

void GameView::processFractionInput()
{
    closeFractionBoard();
    // A task is judged right once; after that only the next task counts.
    if (!mRunLive || !mTaskManager || mCurrentTaskCorrectlyAndwered)
        return;
    if (!mTaskManager->step4ProcessAnswer(std::nullopt))
        return; // the boards keep their writing for correction
    // No input button stands over a right answer, however it was accepted;
    // the next task shows its own.
    mBtnFracInputTop->setVisible(false);
    mBtnFracInputBottom->setVisible(false);
    mBtnFracInputLeft->setVisible(false);
    clearWrittenFractionBoards();
    mBtnShowNotepad->setVisible(false);
    serveRightFractionAnswer();
}

// Only the boards that hold writing; a board never opened is not touched.
void GameView::clearWrittenFractionBoards()
{
    for (unsigned which : {FRAC_BOARD_BOTTOM, FRAC_BOARD_LEFT, FRAC_BOARD_TOP}) {
        bool* written = fractionResetFlag(which);
        if (*written) {
            *written = false;
            fractionBoard(which)->resetBoard();
        }
    }
}

// Everything is decided before the next task is prepared: nothing here
// touches the answered task after setNextTask.
void GameView::serveRightFractionAnswer()
{
    mCurrentTaskCorrectlyAndwered = true;
    if (!mActiveMode) {
        countTrainerAnswer();
        return;
    }
    mActiveMode->rewardRightAnswer();
    if (buildsLevels())
        mActiveMode->view()->setAlpha(1);
    if (offersTimeWarp())
        offerTimeWarp();
    // The play mode shows the prepared task when it is ready for it.
    if (mRunLive)
        setNextTask();
}

// ---- Clearing ----

void GameView::onResetFractionInputClick(MouseEvent&)
{
    if (mTaskRenderer)
        mTaskRenderer->step10HideIncorrectAnswer();
    if (FractionBoard* board = fractionBoard(mCurrentFracBoard)) {
        *fractionResetFlag(mCurrentFracBoard) = false;
        board->resetBoard();
    }
    // A reply to the erased writing must not bring the part back.
    voidPendingReplies();
    mBtnResetFracBoard->setVisible(false);
}

// ---- The input buttons under a board or the notepad ----

void GameView::hideInputButtons(bool hideBackButton)
{
    const auto hide = [](const std::shared_ptr<DisplayObject>& button) {
        const bool shown = button->visible();
        button->setVisible(false);
        return shown;
    };
    mShowResetBoardOnReturnFromNotepad = hide(mBtnResetBoard);
    mVisibleFracInputTop = hide(mBtnFracInputTop);
    mVisibleFracInputBottom = hide(mBtnFracInputBottom);
    mVisibleFracInputLeft = hide(mBtnFracInputLeft);
    mBtnShowNotepad->setVisible(false);
    if (hideBackButton)
        mBtnBack->setVisible(false);
}

void GameView::restoreInputButtons()
{
    if (mShowResetBoardOnReturnFromNotepad)
        mBtnResetBoard->setVisible(true);
    if (mVisibleFracInputTop)
        mBtnFracInputTop->setVisible(true);
    if (mVisibleFracInputBottom)
        mBtnFracInputBottom->setVisible(true);
    if (mVisibleFracInputLeft)
        mBtnFracInputLeft->setVisible(true);
    mBtnShowNotepad->setVisible(true);
    mBtnBack->setVisible(true);
}

// ---- The notepad ----

void GameView::onShowNotepadClick(MouseEvent&)
{
    if (!mRunLive)
        return;
    mNotepad->setVisible(true);
    mNotepad->enablePainting();
    mBtnHideNotepad->setVisible(true);
    hideInputButtons(true);
    if (mNotepad->mSomethingPainted) {
        if (mNewTaskShown)
            mNotepad->resetBoard();
        else
            mBtnResetNotepad->setVisible(true);
    }
    mNewTaskShown = false;
    if (SoundManager* s = sound())
        s->playClick();
    if (offersTimeWarp()) {
        manualStartTimeWarp();
        mShowClockButtonOnHidingNotepad = mBtnClock->visible();
        mBtnClock->setVisible(false);
    }
}

// The drawing stays on the pad.
void GameView::onHideNotepadClick(MouseEvent&)
{
    if (!mNotepad->visible())
        return;
    restoreInputButtons();
    hideNotepad();
    showNotepadButton();
    if (SoundManager* s = sound())
        s->playClick();
    if (offersTimeWarp()) {
        manualEndTimeWarp();
        mBtnClock->setVisible(mShowClockButtonOnHidingNotepad);
    }
}

void GameView::onResetNotepadClick(MouseEvent&)
{
    mNotepad->resetBoard();
    mBtnResetNotepad->setVisible(false);
}

void GameView::showNotepadButton()
{
    mBtnShowNotepad->setVisible(true);
}

// Hidden pads paint nothing: their listeners go with them.
void GameView::hideNotepad()
{
    mNotepad->setVisible(false);
    mNotepad->disablePainting();
    mBtnShowNotepad->setVisible(false);
    mBtnHideNotepad->setVisible(false);
    mBtnResetNotepad->setVisible(false);
}
