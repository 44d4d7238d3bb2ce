// The game view's level play: starting a level, the cycle of one task,
// judging the recognizer's replies, the end of the level, replaying and
// leaving.
#include "views/GameView.h"

#include "handwriting/Board.h"
#include "handwriting/FractionBoard.h"
#include "media/BitmapSprite.h"
#include "media/SoundManager.h"
#include "platform/Bitmap.h"
#include "platform/Event.h"
#include "platform/KeyboardEvent.h"
#include "platform/Logger.h"
#include "platform/MessageChannel.h"
#include "platform/MouseEvent.h"
#include "platform/SimpleButton.h"
#include "platform/Timer.h"
#include "platform/TimerEvent.h"
#include "platform/Worker.h"
#include "recognizer/NumberedRecognitionRequest.h"
#include "recognizer/RecognitionChannels.h"
#include "shell/AppSettings.h"
#include "shell/GameEngine.h"
#include "shell/GameManagerLoader.h"
#include "shell/ILevelScreen.h"
#include "shell/Main.h"
#include "tasks/ITaskManager.h"
#include "tasks/ITaskRenderer.h"
#include "views/Notepad.h"
#include "views/ProgressBar.h"
#include "views/YouLost.h"
#include "views/YouWon.h"

#include <algorithm>
#include <any>
#include <string>

namespace {

const char* nameOf(PlayModeKind kind)
{
    switch (kind) {
        case PlayModeKind::Fendrix:
            return "Fendrix";
        case PlayModeKind::Gravity:
            return "Gravity";
        case PlayModeKind::TrickShot:
            return "TrickShot";
        case PlayModeKind::AirShot:
            return "AirShot";
        case PlayModeKind::MathAttack:
            return "MathAttack";
    }
    return "?";
}

void setShown(const std::shared_ptr<Bitmap>& layer, bool shown)
{
    if (layer)
        layer->setVisible(shown);
}

} // namespace

// ---- Starting a level ----

bool GameView::taskGeneratorReady() const
{
    if (!mTaskManager || !mTaskRenderer)
        return false;
    using L = GameManagerLoader;
    return L::isBuilt(L::managerClassFor(AppSettings::ACTIVE_GAME_TYPE, AppSettings::GAME_MODE));
}

void GameView::activate(unsigned gameLevel)
{
    if (!taskGeneratorReady()) {
        Logger::error("no task generator for game type " + std::to_string(AppSettings::ACTIVE_GAME_TYPE) +
                      " and task mode " + std::to_string(AppSettings::GAME_MODE) + "; level " +
                      std::to_string(gameLevel) + " is not started");
        returnToLevelScreen();
        return;
    }
    if (mRunLive)
        stopGame();
    if (mApp)
        mApp->mCurrentView = Main::VIEW_GAME;
    showBackgroundLayers(true);
    choosePlayMode();
    showPlayModeViews();

    mBtnResetBoard->setVisible(false);
    mBtnBack->setVisible(true);
    hideNotepad();
    mBtnClock->setVisible(false);
    showNotepadButton();
    if (offersTimeWarp()) {
        mBtnClock->setX(mBtnShowNotepad->x() - mBtnShowNotepad->width() - EDGE_MARGIN);
        mBtnClock->setY(mBtnShowNotepad->y());
    }

    for (const std::shared_ptr<Board>& board :
         std::initializer_list<std::shared_ptr<Board>>{mBoard, mFracBoardBottom, mFracBoardLeft, mFracBoardTop}) {
        board->setVisible(false);
        board->deactivateKeepAlive();
    }
    for (const std::shared_ptr<DisplayObject>& b : std::initializer_list<std::shared_ptr<DisplayObject>>{
             mBtnFracInputLeft, mBtnFracInputTop, mBtnFracInputBottom, mBtnCloseFracBoard, mBtnResetFracBoard})
        b->setVisible(false);
    mVisibleFracInputTop = mVisibleFracInputBottom = mVisibleFracInputLeft = false;
    mVisibleFracResetTop = mVisibleFracResetBottom = mVisibleFracResetLeft = false;
    mCurrentFracBoard = FRAC_BOARD_NONE;
    if (AppSettings::USE_MULTI_BOARD_INPUT) {
        mFracBoardBottom->resetBoard();
        mFracBoardLeft->resetBoard();
        mFracBoardTop->resetBoard();
    } else {
        mBoard->setVisible(true);
        resetAnswerBoard();
        mBoard->activateKeepAlive();
    }
    // The running games stay faintly visible under the pad.
    mNotepad->setAlpha(offersTimeWarp() ? NOTEPAD_ALPHA_OVER_GAME : NOTEPAD_ALPHA);
    mShowClockButtonOnHidingNotepad = false;

    setVisible(true);
    disableInteractivity(); // a level of another play mode may have listened on other controls
    enableInteractivity();
    beginRun();
    showTask(true);
    hideYouLostPanel();
    hideYouWonPanel();
    mCurrentGameLevel = gameLevel;
    startPlayMode(gameLevel);
    mBtnRecreateLevel->setVisible(false);
}

// The play mode is read from the settings once per level; a physics play
// mode the program was built without is played as Trainer.
void GameView::choosePlayMode()
{
    using S = AppSettings;
    std::optional<PlayModeKind> kind;
    if (S::USE_FENDRIX)
        kind = PlayModeKind::Fendrix;
    else if (S::USE_MATH_GRAVITY)
        kind = PlayModeKind::Gravity;
    else if (S::USE_MATH_TRICK_SHOT)
        kind = PlayModeKind::TrickShot;
    else if (S::USE_MATH_AIR_SHOT)
        kind = PlayModeKind::AirShot;
    else if (S::USE_MATH_ATTACK)
        kind = PlayModeKind::MathAttack;
    else if (!S::USE_MATH_TRAINER)
        Logger::warning("no play mode of the game view is chosen; the level is played as Trainer");
    mActiveMode = kind ? playMode(*kind) : nullptr;
    if (kind && !mActiveMode)
        Logger::warning(std::string("play mode ") + nameOf(*kind) + " is not built in; the level is played as Trainer");
    mLevelKind = mActiveMode ? kind : std::nullopt;
}

void GameView::showPlayModeViews()
{
    for (const auto& slot : mPlayModes)
        slot.mode->view()->setVisible(slot.mode.get() == mActiveMode);
    // The level-building games lie behind every other child but the first,
    // so that the task shows over them.
    if (buildsLevels())
        setChildIndex(mActiveMode->view(), 1);
    mProgressBar->setVisible(usesProgressBar());
    mImgExtraBg->setVisible(isMode(PlayModeKind::Fendrix));
    if (mApp && (isMode(PlayModeKind::AirShot) || isMode(PlayModeKind::MathAttack)))
        setShown(mApp->mImgBgBottom, true);
}

void GameView::startPlayMode(unsigned gameLevel)
{
    if (offersTimeWarp()) {
        mCorrectAnswersToUnlockTimeWarp = AppSettings::INITIAL_CORRECT_ANSWERS_TO_UNLOCK_TIME_WARP;
        mCorrectAnswerCount = 0;
        mTimeWarpActive = false;
    }
    if (usesProgressBar()) {
        const int questions = questionsOfLevel(gameLevel);
        if (mApp && mApp->mGameEngine)
            mApp->mGameEngine->mNumberOfQuestions = questions;
        mProgressBar->initialize(questions);
    }
    if (mActiveMode)
        mActiveMode->startLevel();
}

// Level number + 10 + the stars already earned on it: a level asks one more
// question for every star, within what the bar holds.
int GameView::questionsOfLevel(unsigned gameLevel) const
{
    const int stars = mApp && mApp->mGameEngine ? mApp->mGameEngine->getLevelNumberOfStars(gameLevel) : 0;
    const double questions = static_cast<double>(gameLevel) + 10 + stars;
    return static_cast<int>(std::clamp(questions, 0.0, static_cast<double>(GameEngine::MAX_NUM_OF_QUESTIONS)));
}

// ---- The level run ----

void GameView::beginRun()
{
    ++mLevelRun;
    mRunLive = true;
    mWonLevelStored = false;
    mCountedTask = 0;
    voidPendingReplies();
}

void GameView::endRun()
{
    ++mLevelRun;
    mRunLive = false;
    voidPendingReplies();
}

// Whatever the recognizer is still reading belongs to writing that is gone.
void GameView::voidPendingReplies()
{
    mVoidThroughRequest = mRecognitionSequence.sent();
}

void GameView::resetAnswerBoard()
{
    mBoard->resetBoard();
    voidPendingReplies();
}

// ---- The cycle of one task ----

void GameView::setNextTask()
{
    Logger::trace("setNextTask()");
    if (!mTaskManager || !mTaskRenderer) {
        Logger::error("no task generator installed; no task to prepare");
        return;
    }
    voidPendingReplies();
    ++mTaskSerial;
    mTaskRenderer->step2HideTask();
    mTaskManager->step3GenerateTask();
    mTaskRenderer->step4PrepareConfiguredTaskForDisplay();
}

void GameView::showTask(bool enablePainting)
{
    if (!mRunLive || !mTaskRenderer)
        return;
    const bool multiBoard = AppSettings::USE_MULTI_BOARD_INPUT;
    voidPendingReplies();
    mCurrentTaskCorrectlyAndwered = false;
    mDontEnableFracInputButtonsOnStep5 = multiBoard && !enablePainting;
    mShowFracInputTopOnEnableAnswerInput = false;
    mShowFracInputBottomOnEnableAnswerInput = false;
    mShowFracInputLeftOnEnableAnswerInput = false;
    mTaskRenderer->step5ShowTask();
    if (enablePainting && !multiBoard)
        mBoard->enablePainting();
    mNewTaskShown = true;
    showNotepadButton();
    if (buildsLevels()) {
        if (!multiBoard)
            mBoard->setVisible(true); // a right answer hid it
        mActiveMode->view()->setAlpha(DIMMED_ALPHA);
    }
}

void GameView::enableAnswerInput()
{
    if (!mRunLive)
        return;
    if (!AppSettings::USE_MULTI_BOARD_INPUT) {
        mBoard->enablePainting();
        return;
    }
    if (mShowFracInputTopOnEnableAnswerInput)
        mBtnFracInputTop->setVisible(true);
    if (mShowFracInputBottomOnEnableAnswerInput)
        mBtnFracInputBottom->setVisible(true);
    if (mShowFracInputLeftOnEnableAnswerInput)
        mBtnFracInputLeft->setVisible(true);
    mShowFracInputTopOnEnableAnswerInput = false;
    mShowFracInputBottomOnEnableAnswerInput = false;
    mShowFracInputLeftOnEnableAnswerInput = false;
}

// ---- The recognizer ----

void GameView::setupWorker()
{
    if (mWorkerToMain) {
        Logger::warning("the recognizer channels are open already");
        return;
    }
    const std::shared_ptr<Worker> worker = mApp ? mApp->mVCWorker : nullptr;
    if (!worker) {
        Logger::warning("no recognizer worker: written answers cannot be read");
        return;
    }
    mWorkerToMain = worker->createMessageChannel(Worker::current());
    mMainToWorker = Worker::current()->createMessageChannel(worker);
    worker->setSharedProperty(std::string(RecognitionChannels::WORKER_TO_MAIN), mWorkerToMain);
    worker->setSharedProperty(std::string(RecognitionChannels::MAIN_TO_WORKER), mMainToWorker);
    mWorkerToMain->addEventListener(std::string(RecognitionChannels::MESSAGE_EVENT), this,
                                    &GameView::onRecognitionComplete);
    worker->start();
}

void GameView::sendRecognitionRequest(const RecognitionRequest& request)
{
    if (!mMainToWorker) {
        if (!mWarnedNoWorker)
            Logger::warning("no recognizer channel: the writing stays on the board unread");
        mWarnedNoWorker = true;
        return;
    }
    // Only a request that left counts: the worker answers exactly those,
    // each with its number.
    const std::uint64_t number = mRecognitionSequence.nextRequest();
    if (mMainToWorker->send(NumberedRecognitionRequest{number, request}, -1))
        mRecognitionSequence.requestSent();
}

// One reply per event, consumed first. It names the request it answers, so
// a reply that never came (lost, or the recognizer failed) does not make
// the later ones look stale.
void GameView::onRecognitionComplete(Event&)
{
    if (!mWorkerToMain || !mWorkerToMain->messageAvailable())
        return;
    const std::any message = mWorkerToMain->receive(false);
    const auto* result = std::any_cast<RecognitionReply>(&message);
    if (!result) {
        Logger::warning("the recognizer sent something that is not a reply; it is dropped");
        return;
    }
    const bool answersLatest = mRecognitionSequence.replyArrived(result->request);
    if (replyIsCurrent(*result, answersLatest))
        judgeReply(*result);
}

// Judged only when it answers the latest request, nothing was erased since
// that request, the level runs, no panel shows and the task is still open.
bool GameView::replyIsCurrent(const RecognitionReply& result, bool answersLatest) const
{
    if (!answersLatest || result.request <= mVoidThroughRequest || !mRunLive)
        return false;
    if (mYouLostPanel->visible() || mYouWonPanel->visible())
        return false;
    return AppSettings::USE_MULTI_BOARD_INPUT || !mCurrentTaskCorrectlyAndwered;
}

void GameView::judgeReply(const RecognitionReply& result)
{
    if (AppSettings::USE_MULTI_BOARD_INPUT) {
        // The fraction renderer keeps the part; the whole answer is judged
        // when the child closes the board.
        mBtnResetFracBoard->setVisible(true);
        mTaskRenderer->step8SetAnswerValue(result, false, false);
        return;
    }
    if (result.unreadable()) {
        mBtnResetBoard->setVisible(true);
        mTaskRenderer->step8SetAnswerValue(result, true, false);
        mTaskRenderer->step9SetFinalPositionAndShowAnswer();
        return;
    }
    const bool right = mTaskManager->step4ProcessAnswer(result);
    mTaskRenderer->step9SetFinalPositionAndShowAnswer();
    if (!right) {
        // Painting stays on: the child corrects or clears the writing.
        mBtnResetBoard->setVisible(true);
        return;
    }
    serveRightAnswer();
}

void GameView::serveRightAnswer()
{
    mBoard->disablePainting();
    resetAnswerBoard();
    mBtnResetBoard->setVisible(false);
    mBtnShowNotepad->setVisible(false);
    mCurrentTaskCorrectlyAndwered = true;
    if (mActiveMode) {
        mActiveMode->rewardRightAnswer();
        if (buildsLevels()) {
            mBoard->setVisible(false);
            mActiveMode->view()->setAlpha(1);
        }
        if (offersTimeWarp())
            offerTimeWarp();
        // The play mode shows the prepared task when it is ready for it.
        if (mRunLive)
            setNextTask();
        return;
    }
    countTrainerAnswer();
}

// The answer that fills the bar wins the level there and then: its star is
// stored at once, before the pause, so that nothing done during the pause
// (leaving, a lost focus, a closed window) can take it back.
void GameView::countTrainerAnswer()
{
    countQuestion();
    if (mProgressBar->allTasksCompleted())
        storeWonLevel();
    mShowNextTaskTimerRun = mLevelRun;
    mShowNextTaskTimer->reset();
    mShowNextTaskTimer->start();
}

// One segment per task at most, however often a task is reported answered.
void GameView::countQuestion()
{
    if (mCountedTask == mTaskSerial)
        return;
    mCountedTask = mTaskSerial;
    mProgressBar->questionAnswered();
}

// The star of a won level, once per level run (from its start or restart to
// the next); the progress store writes it to disk before this returns. The
// won panel shows later what was stored.
void GameView::storeWonLevel()
{
    if (mWonLevelStored)
        return;
    mWonLevelStored = true;
    if (mApp && mApp->mGameEngine)
        mApp->mGameEngine->levelCompleted(mCurrentGameLevel);
    else
        Logger::warning("no progress store: the star of level " + std::to_string(mCurrentGameLevel) + " is not kept");
}

void GameView::onShowNextTask(TimerEvent&)
{
    if (mShowNextTaskTimerRun != mLevelRun || !mRunLive)
        return;
    if (mProgressBar->allTasksCompleted()) {
        // The pause has passed already: the won panel comes at once.
        stopGame();
        showWonPanelNow();
        return;
    }
    setNextTask();
    showTask(true);
}

// ---- The end of a level ----

void GameView::stopGame()
{
    const bool runEnds = mRunLive;
    endRun();
    if (AppSettings::USE_MULTI_BOARD_INPUT) {
        for (const std::shared_ptr<Board>& board :
             std::initializer_list<std::shared_ptr<Board>>{mFracBoardBottom, mFracBoardLeft, mFracBoardTop}) {
            board->deactivateKeepAlive();
            board->disablePainting();
            board->setVisible(false);
        }
        for (const std::shared_ptr<DisplayObject>& b : std::initializer_list<std::shared_ptr<DisplayObject>>{
                 mBtnFracInputLeft, mBtnFracInputTop, mBtnFracInputBottom, mBtnCloseFracBoard, mBtnResetFracBoard})
            b->setVisible(false);
        mCurrentFracBoard = FRAC_BOARD_NONE;
    } else {
        mBoard->deactivateKeepAlive();
        mBoard->disablePainting();
        resetAnswerBoard();
    }
    if (mTaskRenderer)
        mTaskRenderer->step2HideTask();
    mBtnResetBoard->setVisible(false);
    if (mActiveMode)
        mActiveMode->stop();
    if (offersTimeWarp()) {
        hideClockButton();
        mTimeWarpActive = false;
    }
    mShowNextTaskTimer->reset(); // a pending next task is cancelled
    hideSplitBirdButton();
    hideSplitBirdWheel(false);
    mBtnBack->setVisible(true);
    hideNotepad();
    mBtnRecreateLevel->setVisible(false);
    // Told once the play has stopped, and once per run: leaving stops a
    // level that was won or lost already.
    if (runEnds) {
        Event ended(Main::LEVEL_RUN_ENDED, true);
        dispatchEvent(ended);
    }
}

// A play mode calls this in the frame its level is won: the star is stored
// there and then, and only the panel waits.
void GameView::showYouWonPanel()
{
    storeWonLevel();
    mYouWonTimerRun = mLevelRun;
    mYouWonTimer->reset();
    mYouWonTimer->start();
}

void GameView::onYouWonTimer(TimerEvent&)
{
    if (mYouWonTimerRun == mLevelRun)
        showWonPanelNow();
}

// The star was stored when the level was won; the panel shows it.
void GameView::showWonPanelNow()
{
    if (mYouWonPanel->visible())
        return;
    mYouWonPanel->displayLevelCompletedStars();
    mYouWonPanel->setVisible(true);
    if (SoundManager* s = sound())
        s->playWon();
    mBtnShowNotepad->setVisible(false);
}

void GameView::hideYouWonPanel()
{
    mYouWonTimer->stop();
    mYouWonPanel->setVisible(false);
}

void GameView::showYouLostPanel()
{
    mYouLostTimerRun = mLevelRun;
    mYouLostTimer->reset();
    mYouLostTimer->start();
}

void GameView::onYouLostTimer(TimerEvent&)
{
    if (mYouLostTimerRun != mLevelRun)
        return;
    mYouLostPanel->setVisible(true);
    if (SoundManager* s = sound())
        s->playLost();
}

void GameView::hideYouLostPanel()
{
    mYouLostTimer->stop();
    mYouLostPanel->setVisible(false);
}

// Each panel hides itself before it calls this; stopGame already cleared
// the boards.
void GameView::restart()
{
    if (SoundManager* s = sound())
        s->playClick();
    if (!taskGeneratorReady()) {
        Logger::error("no task generator to replay level " + std::to_string(mCurrentGameLevel) + " with");
        leaveLevel();
        return;
    }
    if (mRunLive)
        stopGame();
    beginRun();
    mTaskManager->resetDontRepeatArray();
    setNextTask();
    // The single board's keep-alive; fraction boards run theirs only
    // between strokes while open, and the last run's writing is gone.
    if (AppSettings::USE_MULTI_BOARD_INPUT) {
        mVisibleFracResetTop = mVisibleFracResetBottom = mVisibleFracResetLeft = false;
        mFracBoardBottom->resetBoard();
        mFracBoardLeft->resetBoard();
        mFracBoardTop->resetBoard();
    } else {
        mBoard->activateKeepAlive();
    }
    mBtnResetBoard->setVisible(false);
    mBtnBack->setVisible(true);
    hideNotepad();
    mBtnClock->setVisible(false);
    showNotepadButton();
    showTask(true);
    startPlayMode(mCurrentGameLevel);
}

// ---- Leaving ----

void GameView::onBackButtonClick(MouseEvent&)
{
    if (AppSettings::INCREMENT_PROGRESS_ON_RETURN_TO_MAIN && mApp && mApp->mGameEngine)
        mApp->mGameEngine->levelCompleted(mCurrentGameLevel);
    hideHint();
    if (SoundManager* s = sound())
        s->playClick();
    leaveLevel();
}

void GameView::goBackToMainMenu()
{
    hideHint();
    leaveLevel();
}

void GameView::onKeyPress(KeyboardEvent& event)
{
    if (event.keyCode() != Keyboard::BACK)
        return;
    event.preventDefault();
    event.stopImmediatePropagation();
    MouseEvent move(MouseEvent::MOUSE_MOVE);
    onBackButtonClick(move);
}

// Leaving during the delay before a panel shows no panel; the star of a won
// level is stored already.
void GameView::leaveLevel()
{
    stopGame();
    hideYouLostPanel();
    hideYouWonPanel();
    deactivate();
    returnToLevelScreen();
}

// Nothing of this screen keeps running: no listener, no board input, no
// keep-alive. The physics views keep their visibility until the next level.
void GameView::deactivate()
{
    showBackgroundLayers(false);
    disableInteractivity();
    for (const std::shared_ptr<Board>& board :
         std::initializer_list<std::shared_ptr<Board>>{mBoard, mFracBoardBottom, mFracBoardLeft, mFracBoardTop}) {
        board->deactivateKeepAlive();
        board->disablePainting();
        board->setVisible(false);
    }
    // A stopped physics game may still run an effect; it ends here.
    if (mActiveMode)
        mActiveMode->leave();
    setVisible(false);
    endRun();
}

void GameView::returnToLevelScreen()
{
    if (mApp && mApp->mViewPorts.levelScreen)
        mApp->mViewPorts.levelScreen->activate();
    else
        Logger::error("no level screen to return to");
}

// The game shows the plain colour or the sky; the menus their own layer.
void GameView::showBackgroundLayers(bool game)
{
    if (!mApp)
        return;
    const bool custom = AppSettings::DESIGN_USE_CUTOM_BITMAP_BACKGROUND;
    setShown(mApp->mImgBgColor, false);
    if (custom)
        setShown(mApp->mImgBgCustom, false);
    setShown(mApp->mImgBgSky, false);
    if (game) {
        setShown(AppSettings::USE_GLOBAL_BACKGROUND ? mApp->mImgBgColor : mApp->mImgBgSky, true);
        return;
    }
    setShown(mApp->mImgBgBottom, false);
    setShown(custom ? mApp->mImgBgCustom : mApp->mImgBgColor, true);
}

// ---- The answer board ----

void GameView::onResetBoardButtonClick(MouseEvent&)
{
    mBtnResetBoard->setVisible(false);
    if (AppSettings::USE_MULTI_BOARD_INPUT)
        return;
    if (mTaskRenderer)
        mTaskRenderer->step10HideIncorrectAnswer();
    resetAnswerBoard();
}

void GameView::deactivateBoardResetButton()
{
    voidPendingReplies();
    if (AppSettings::USE_MULTI_BOARD_INPUT)
        mBtnResetFracBoard->setVisible(false);
    else
        mBtnResetBoard->setVisible(false);
}

void GameView::step6OnBoardPaint(double x)
{
    if (mTaskRenderer)
        mTaskRenderer->step6OnBoardPaint(x);
}

void GameView::step10HideIncorrectAnswer()
{
    if (mTaskRenderer)
        mTaskRenderer->step10HideIncorrectAnswer();
}

SoundManager* GameView::sound() const
{
    return mApp ? mApp->mSoundManager.get() : nullptr;
}
