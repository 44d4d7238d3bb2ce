// What the physics play modes call back on the game view, and the controls
// they use: the end of their level, the progress bar, the hint, the clock
// button (slow motion), the split-bird button, the split wheel and the
// recreate-level button.
#include "views/GameView.h"

#include "media/BitmapSprite.h"
#include "media/SoundManager.h"
#include "platform/Bitmap.h"
#include "platform/MouseEvent.h"
#include "platform/SimpleButton.h"
#include "views/ProgressBar.h"

namespace {

// Split-wheel directions as the attack and air-shot games number them.
enum WheelDirection { N = 1, NO, O, SO, S, SW, W, NW };

} // namespace

IPlayMode* GameView::playMode(PlayModeKind kind) const
{
    for (const auto& slot : mPlayModes)
        if (slot.kind == kind)
            return slot.mode.get();
    return nullptr;
}

bool GameView::usesProgressBar() const
{
    return isTrainer() || buildsLevels() || isMode(PlayModeKind::AirShot);
}

bool GameView::offersTimeWarp() const
{
    return isMode(PlayModeKind::Fendrix) || isMode(PlayModeKind::MathAttack);
}

bool GameView::buildsLevels() const
{
    return isMode(PlayModeKind::Gravity) || isMode(PlayModeKind::TrickShot);
}

// ---- The end of a physics level ----

void GameView::levelWon()
{
    if (!mRunLive)
        return;
    stopGame();
    showYouWonPanel();
}

void GameView::levelLost()
{
    if (!mRunLive)
        return;
    stopGame();
    showYouLostPanel();
}

// In the air-shot game every hit answers a question, however many birds
// one task gave (a split launch can hit twice); elsewhere one per task.
bool GameView::answerQuestion()
{
    if (mRunLive && isMode(PlayModeKind::AirShot))
        mProgressBar->questionAnswered();
    else if (mRunLive)
        countQuestion();
    return mProgressBar->allTasksCompleted();
}

int GameView::progress() const
{
    return mProgressBar->mProgress;
}

int GameView::numberOfTasks() const
{
    return mProgressBar->mNumOfTasks;
}

// ---- The hint ----

DisplayObject& GameView::hintImage()
{
    return *mImgHint;
}

void GameView::showHint()
{
    // Every game places the hint itself before it asks for it.
    if (!mRunLive)
        return;
    mImgHint->setVisible(true);
}

void GameView::hideHint()
{
    mImgHint->setVisible(false);
}

// ---- Slow motion ----

// Each right answer counts; the clock button is offered when the count has
// reached the threshold while it is hidden and no slow motion runs, and the
// next offer then needs one right answer more.
void GameView::offerTimeWarp()
{
    ++mCorrectAnswerCount;
    if (mBtnClock->visible() || mTimeWarpActive || mCorrectAnswerCount < mCorrectAnswersToUnlockTimeWarp)
        return;
    mCorrectAnswerCount = 0;
    ++mCorrectAnswersToUnlockTimeWarp;
    showClockButton();
}

void GameView::showClockButton()
{
    if (SoundManager* s = sound())
        s->playTimeWarpEnabled();
    mBtnClock->setVisible(true);
}

void GameView::hideClockButton()
{
    mBtnClock->setVisible(false);
}

void GameView::onClockButtonClick(MouseEvent&)
{
    if (!mRunLive || !mActiveMode)
        return;
    if (SoundManager* s = sound())
        s->playTimeWarp();
    hideClockButton();
    mTimeWarpActive = true;
    mActiveMode->setTimeStep(TIME_WARP_STEP, true);
}

void GameView::autoEndTimeWarp()
{
    if (!mTimeWarpActive)
        return;
    if (SoundManager* s = sound())
        s->playEndTimeWarp();
    mTimeWarpActive = false;
    if (mActiveMode)
        mActiveMode->setTimeStep(NORMAL_TIME_STEP, false);
}

// The open notepad slows the game without a time warp: nothing is counted
// and a running time warp keeps its step.
void GameView::manualStartTimeWarp()
{
    if (!mTimeWarpActive && mActiveMode)
        mActiveMode->setTimeStep(TIME_WARP_STEP, false);
}

void GameView::manualEndTimeWarp()
{
    if (!mTimeWarpActive && mActiveMode)
        mActiveMode->setTimeStep(NORMAL_TIME_STEP, false);
}

// ---- Splitting birds ----

void GameView::showSplitBirdButton()
{
    if (mRunLive)
        mBtnSplitBird->setVisible(true);
}

void GameView::hideSplitBirdButton()
{
    mBtnSplitBird->setVisible(false);
}

void GameView::onSplitBirdButtonClick(MouseEvent&)
{
    if (mRunLive && mActiveMode)
        mActiveMode->splitBird();
}

std::array<std::shared_ptr<BitmapSprite>, 8> GameView::splitWheelButtons() const
{
    return {mBtnSplitBirdN, mBtnSplitBirdNO, mBtnSplitBirdO, mBtnSplitBirdSO,
            mBtnSplitBirdS, mBtnSplitBirdSW, mBtnSplitBirdW, mBtnSplitBirdNW};
}

void GameView::showSplitBirdWheel()
{
    if (!mRunLive)
        return;
    mSplitWheelUseCount = 0;
    for (const auto& button : splitWheelButtons())
        button->setVisible(true);
}

void GameView::hideSplitBirdWheel(bool showNextTask)
{
    mSplitWheelUseCount = 0;
    for (const auto& button : splitWheelButtons())
        button->setVisible(false);
    if (showNextTask)
        showTask(true);
}

// The second direction chosen closes the wheel (in the air-shot game that
// also shows the next task), then the game splits.
void GameView::onSplitWheelButtonClick(int direction)
{
    if (!mRunLive || !mActiveMode)
        return;
    splitWheelButtons()[static_cast<std::size_t>(direction - 1)]->setVisible(false);
    if (++mSplitWheelUseCount > 1)
        hideSplitBirdWheel(isMode(PlayModeKind::AirShot));
    mActiveMode->splitWheel(direction);
    if (SoundManager* s = sound())
        s->playSplit();
}

void GameView::onSplitWheelNButtonClick(MouseEvent&)
{
    onSplitWheelButtonClick(N);
}
void GameView::onSplitWheelNOButtonClick(MouseEvent&)
{
    onSplitWheelButtonClick(NO);
}
void GameView::onSplitWheelOButtonClick(MouseEvent&)
{
    onSplitWheelButtonClick(O);
}
void GameView::onSplitWheelSOButtonClick(MouseEvent&)
{
    onSplitWheelButtonClick(SO);
}
void GameView::onSplitWheelSButtonClick(MouseEvent&)
{
    onSplitWheelButtonClick(S);
}
void GameView::onSplitWheelSWButtonClick(MouseEvent&)
{
    onSplitWheelButtonClick(SW);
}
void GameView::onSplitWheelWButtonClick(MouseEvent&)
{
    onSplitWheelButtonClick(W);
}
void GameView::onSplitWheelNWButtonClick(MouseEvent&)
{
    onSplitWheelButtonClick(NW);
}

// ---- Recreating a level ----

void GameView::setRecreateLevelButtonVisible(bool visible)
{
    mBtnRecreateLevel->setVisible(visible && mRunLive && buildsLevels());
}

void GameView::onRecreateLevelClick(MouseEvent&)
{
    if (!mRunLive || !mActiveMode)
        return;
    if (SoundManager* s = sound())
        s->playClick();
    mBtnRecreateLevel->setVisible(false);
    mActiveMode->recreateLevel();
}
