/*
 * Runs the drag-and-drop equation game on the pieces handed over by setOperands, which must come
 * before start. start registers with the sound player, sets the question count and prepares the
 * first task hidden; showTask makes it visible and fades it in. A right card dropped on the open
 * place starts a chain of timers: the card glides to the place, a pause, praise, then a wait for
 * the sound's end or a fallback, and a second pause. After that comes the next task, or the star
 * and the main menu once every question is answered. stop halts the chain.
 */
#include "minigames/DragAndDropGameEngine.h"

#include "media/SoundManager.h"
#include "minigames/DigitSprite.h"
#include "minigames/DragAndDropBitmapSprite.h"
#include "minigames/DragAndDropOperand.h"
#include "minigames/DragAndDropTaskView.h"
#include "platform/Logger.h"
#include "platform/Timer.h"
#include "platform/TimerEvent.h"
#include "shell/AppSettings.h"
#include "shell/GameConstants.h"
#include "shell/GameEngine.h"
#include "shell/Main.h"
#include "tasks/RandomSource.h"
#include "views/ProgressBar.h"

#include <string>

namespace {

bool isAddition(int mode)
{
    // Modes 215 to 217 add. Every other mode subtracts, both in drawOperands and in showTask.
    return mode == GameConstants::MODE_REMAKE_215_ADDIEREN_10 || mode == GameConstants::MODE_REMAKE_216_ADDIEREN_10 ||
           mode == GameConstants::MODE_REMAKE_217_ADDIEREN_10;
}

Rectangle areaOf(const DragAndDropOperand& place)
{
    // The drop area is the place's rectangle at the time setOperands runs; later moves of the
    // place are not followed.
    return {place.x(), place.y(), place.width(), place.height()};
}

} // namespace

DragAndDropGameEngine::DragAndDropGameEngine(Main* app, std::shared_ptr<RandomSource> random)
    : mApp(app), mRandom(random ? std::move(random) : RandomSource::shared())
{
    mFadeInTimer = std::make_shared<Timer>(TICK_MS, FADE_IN_STEPS);
    mFadeInTimer->addEventListener(TimerEvent::TIMER, this, &DragAndDropGameEngine::fadeIn);
    // The glide timer fires mAnswerLocationTotalSteps times, and goToAnswerLocation treats the
    // last tick as the landing.
    mAnswerLocationTimer = std::make_shared<Timer>(TICK_MS, mAnswerLocationTotalSteps);
    mAnswerLocationTimer->addEventListener(TimerEvent::TIMER, this, &DragAndDropGameEngine::goToAnswerLocation);
    mBeforeRightAnswerPauseTimer = std::make_shared<Timer>(BEFORE_SOUND_PAUSE_MS, 1);
    mBeforeRightAnswerPauseTimer->addEventListener(TimerEvent::TIMER, this,
                                                   &DragAndDropGameEngine::onBeforeRightAnswerPause);
    mAfterRightAnswerPauseTimer = std::make_shared<Timer>(AFTER_SOUND_PAUSE_MS, 1);
    mAfterRightAnswerPauseTimer->addEventListener(TimerEvent::TIMER, this,
                                                  &DragAndDropGameEngine::onAfterRightAnswerPause);
    // This one-shot timer moves the game on if the end of the praise is never reported.
    mSoundEndFallbackTimer = std::make_shared<Timer>(SOUND_END_FALLBACK_MS, 1);
    mSoundEndFallbackTimer->addEventListener(TimerEvent::TIMER, this, &DragAndDropGameEngine::onSoundEndFallback);
}

DragAndDropGameEngine::~DragAndDropGameEngine()
{
    for (const auto& timer : {mFadeInTimer, mAnswerLocationTimer, mBeforeRightAnswerPauseTimer,
                              mAfterRightAnswerPauseTimer, mSoundEndFallbackTimer})
        timer->stop();
    // Unregisters only if the player still points at this engine, so a newer game's registration
    // stays.
    if (const auto sm = mRegisteredWith.lock(); sm && sm->dragAndDropEngine() == this)
        sm->setDragAndDropEngine(nullptr);
}

SoundManager* DragAndDropGameEngine::sounds() const
{
    return mApp ? mApp->mSoundManager.get() : nullptr;
}

void DragAndDropGameEngine::setOperands(DragAndDropOperand* operand1, DragAndDropBitmapSprite* plus,
                                        DragAndDropBitmapSprite* minus, DragAndDropOperand* operand2,
                                        DragAndDropBitmapSprite* equal, DragAndDropOperand* result,
                                        ProgressBar* progressBar, DragAndDropTaskView* taskView)
{
    mOperand1 = operand1;
    mPlus = plus;
    mMinus = minus;
    mOperand2 = operand2;
    mEqual = equal;
    mResult = result;
    mProgressBar = progressBar;
    mTaskView = taskView;
    mOperand1DropArea = areaOf(*operand1);
    mOperand2DropArea = areaOf(*operand2);
    mResultDropArea = areaOf(*result);
}

void DragAndDropGameEngine::start(unsigned gameLevel)
{
    // Stops first, so a restart drops the previous run's timers and the card still on its way.
    stop();
    // The sound player tells whoever registered last; this game is the one
    // on screen now.
    if (mApp && mApp->mSoundManager) {
        mApp->mSoundManager->setDragAndDropEngine(this);
        mRegisteredWith = mApp->mSoundManager;
    }
    mCurrentGameLevel = gameLevel;
    mWonLevelStored = false;
    // Level 0 has 6 questions and level 12 has 18; any higher level has MAX_NUM_OF_QUESTIONS.
    mNumberOfQuestions = gameLevel <= 12 ? static_cast<int>(gameLevel) + 6 : MAX_NUM_OF_QUESTIONS;
    mProgressBar->initialize(mNumberOfQuestions);
    setNextTask();
}

void DragAndDropGameEngine::stop()
{
    for (const auto& timer : {mFadeInTimer, mAnswerLocationTimer, mBeforeRightAnswerPauseTimer,
                              mAfterRightAnswerPauseTimer, mSoundEndFallbackTimer})
        timer->stop();
    mWaitingForSound = false;
    if (mRightAnswerSprite)
        mRightAnswerSprite->quickReturnToOriginalLocation();
    mRightAnswerSprite = nullptr;
}

// Two new numbers whose operand pair differs from the last two tasks'.
void DragAndDropGameEngine::drawOperands()
{
    const bool smallRange = mApp && mApp->mGameEngine && mApp->mGameEngine->getGameTaskRange() == 0;
    const bool adding = isAddition(AppSettings::GAME_MODE);
    for (;;) {
        const int top =
            smallRange ? static_cast<int>(mRandom->next() * 5 + 2) : static_cast<int>(mRandom->next() * 9 + 2);
        // The part is 1 to top - 1. Top 7 with a draw of 0.5 gives part 4, so the task is 4 + 3 =
        // 7 when adding or 7 - 4 = 3 when subtracting.
        const int part = static_cast<int>((top - 1) * mRandom->next() + 1);
        if (adding) {
            mNumOperand1 = part;
            mNumOperand2 = top - part;
            mNumResult = top;
        } else {
            mNumOperand1 = top;
            mNumOperand2 = part;
            mNumResult = top - part;
        }
        // The whole draw is repeated. Only the ordered operand pair is compared, so 3 + 4 right
        // after 4 + 3 is allowed.
        const bool repeatsLast = mNumOperand1 == mDontRepeat1Operand1 && mNumOperand2 == mDontRepeat1Operand2;
        const bool repeatsOneBefore = mNumOperand1 == mDontRepeat2Operand1 && mNumOperand2 == mDontRepeat2Operand2;
        if (!repeatsLast && !repeatsOneBefore)
            break;
    }
    // Shifts the memory of pairs: the last pair becomes the one before, and the new pair becomes
    // the last.
    mDontRepeat2Operand1 = mDontRepeat1Operand1;
    mDontRepeat2Operand2 = mDontRepeat1Operand2;
    mDontRepeat1Operand1 = mNumOperand1;
    mDontRepeat1Operand2 = mNumOperand2;
}

// The open place follows the task mode: the result (215, 218), the second
// operand (216, 219) or the first operand (217, 220).
void DragAndDropGameEngine::openPlace()
{
    int open = RESULT;
    switch (AppSettings::GAME_MODE) {
        case GameConstants::MODE_REMAKE_215_ADDIEREN_10:
        case GameConstants::MODE_REMAKE_218_SUBTRACT_10:
            break;
        case GameConstants::MODE_REMAKE_216_ADDIEREN_10:
        case GameConstants::MODE_REMAKE_219_SUBTRACT_10:
            open = OPERAND_2;
            break;
        case GameConstants::MODE_REMAKE_217_ADDIEREN_10:
        case GameConstants::MODE_REMAKE_220_SUBTRACT_10:
            open = OPERAND_1;
            break;
        default:
            // Any other mode would leave the last task's places and no answer:
            // the result is asked, which every task has.
            Logger::warning("drag-and-drop: task mode " + std::to_string(AppSettings::GAME_MODE) +
                            " has no open place of its own; the result is asked");
            break;
    }
    // Only the open place shows the question mark.
    mOperand1->setValue(open == OPERAND_1 ? DragAndDropOperand::QUESTION : mNumOperand1);
    mOperand2->setValue(open == OPERAND_2 ? DragAndDropOperand::QUESTION : mNumOperand2);
    mResult->setValue(open == RESULT ? DragAndDropOperand::QUESTION : mNumResult);
    const DragAndDropOperand* place = open == OPERAND_1 ? mOperand1 : open == OPERAND_2 ? mOperand2 : mResult;
    mCurrentTaskRightAnswer = open == OPERAND_1 ? mNumOperand1 : open == OPERAND_2 ? mNumOperand2 : mNumResult;
    // The drop area and landing point are those of the open place.
    mAnswerDropArea = open == OPERAND_1 ? mOperand1DropArea : open == OPERAND_2 ? mOperand2DropArea : mResultDropArea;
    mAnswerLocationX = place->x();
    mAnswerLocationY = place->y();
}

void DragAndDropGameEngine::setNextTask()
{
    // The pieces stay hidden until showTask.
    hideTask();
    drawOperands();
    openPlace();
}

void DragAndDropGameEngine::hideTask()
{
    for (DisplayObject* piece :
         std::initializer_list<DisplayObject*>{mOperand1, mOperand2, mResult, mPlus, mMinus, mEqual})
        piece->setVisible(false);
}

void DragAndDropGameEngine::setSignAlphas(double alpha)
{
    for (DisplayObject* piece :
         std::initializer_list<DisplayObject*>{mOperand1, mOperand2, mResult, mPlus, mMinus, mEqual})
        piece->setAlpha(alpha);
}

void DragAndDropGameEngine::showTask()
{
    // Alpha is set to 0 before the pieces become visible, so no frame shows them fully opaque.
    setSignAlphas(0);
    const bool adding = isAddition(AppSettings::GAME_MODE);
    for (DisplayObject* piece : std::initializer_list<DisplayObject*>{mOperand1, mOperand2, mEqual, mResult})
        piece->setVisible(true);
    // Exactly one sign is shown, matching the mode.
    mPlus->setVisible(adding);
    mMinus->setVisible(!adding);
    mFadeInAlpha = 0;
    mFadeInTimer->reset();
    mFadeInTimer->start();
}

void DragAndDropGameEngine::fadeIn(TimerEvent&)
{
    ++mFadeInAlpha;
    // Tick k sets alpha to k / FADE_IN_STEPS, so the last tick reaches 1.
    setSignAlphas(static_cast<double>(mFadeInAlpha) / FADE_IN_STEPS);
}

void DragAndDropGameEngine::checkAnswer(DigitSprite& answer)
{
    // The card's rectangle is taken where the finger left it.
    mAnswerRectangle = Rectangle(answer.x(), answer.y(), answer.width(), answer.height());
    // Both checks must pass. The right value on another place, or a wrong value on the open place,
    // sends the card gliding home.
    if (mAnswerRectangle.intersects(mAnswerDropArea) && answer.mAnswerValue == mCurrentTaskRightAnswer) {
        // Interactivity is turned off so no card can be dragged during the glide, praise and
        // pauses.
        mTaskView->disableInteractivity();
        mRightAnswerSprite = &answer;
        // This drop answers the last question.
        if (mProgressBar->mProgress + 1 >= mProgressBar->mNumOfTasks)
            storeWonLevel();
        putRightAnswerToLocation();
    } else {
        answer.returnToOriginalLocation();
    }
}

void DragAndDropGameEngine::putRightAnswerToLocation()
{
    // The step is measured from the drop point, so each tick covers an equal share of the
    // remaining distance.
    mAnswerLocationStepX = (mAnswerLocationX - mRightAnswerSprite->x()) / mAnswerLocationTotalSteps;
    mAnswerLocationStepY = (mAnswerLocationY - mRightAnswerSprite->y()) / mAnswerLocationTotalSteps;
    mAnswerLocationCount = 0;
    mAnswerLocationTimer->reset();
    mAnswerLocationTimer->start();
}

void DragAndDropGameEngine::goToAnswerLocation(TimerEvent&)
{
    ++mAnswerLocationCount;
    if (mAnswerLocationCount >= mAnswerLocationTotalSteps) {
        // The last step lands exactly on the place, whatever rounding gathered.
        mRightAnswerSprite->setX(mAnswerLocationX);
        mRightAnswerSprite->setY(mAnswerLocationY);
        mBeforeRightAnswerPauseTimer->reset();
        mBeforeRightAnswerPauseTimer->start();
        return;
    }
    mRightAnswerSprite->setX(mRightAnswerSprite->x() + mAnswerLocationStepX);
    mRightAnswerSprite->setY(mRightAnswerSprite->y() + mAnswerLocationStepY);
}

void DragAndDropGameEngine::onBeforeRightAnswerPause(TimerEvent&)
{
    // The flag is set before playing, so a finish notice that comes at once is accepted.
    mWaitingForSound = true;
    mSoundEndFallbackTimer->reset();
    mSoundEndFallbackTimer->start();
    playPraise();
}

// Plain success without a language; otherwise praise (six in ten) or the
// whole equation spoken.
void DragAndDropGameEngine::playPraise()
{
    SoundManager* sm = sounds();
    if (!sm) {
        Logger::warning("drag-and-drop: no sound player; the game goes on without praise");
        // With no player, the game skips straight to the second pause.
        onSuccessSoundFinish();
        return;
    }
    if (AppSettings::DRAG_N_DROP_LANGUAGE == AppSettings::NO_LANGUAGE) {
        // Returns without finishing; the sound's end notice or the fallback timer moves the game
        // on.
        sm->playSuccess();
        return;
    }
    // Draws above 0.4 give random praise, which happens about six times in ten.
    if (mRandom->next() > 0.4)
        sm->playRandomSuccessSound();
    else
        sm->playComplexSuccessSound(mNumOperand1, mNumOperand2, mNumResult);
}

void DragAndDropGameEngine::onSuccessSoundFinish()
{
    // A notice nobody waits for: a sound of a left level, or one that ended
    // after the fallback already moved on.
    if (!mWaitingForSound)
        return;
    mWaitingForSound = false;
    // Stopping the fallback keeps it from firing into the next task.
    mSoundEndFallbackTimer->stop();
    mAfterRightAnswerPauseTimer->reset();
    mAfterRightAnswerPauseTimer->start();
}

// The last right card wins the level the moment it is dropped: its star is
// stored then, once, and not after the glide, the praise and the pauses,
// during which the window may be closed.
void DragAndDropGameEngine::storeWonLevel()
{
    if (mWonLevelStored)
        return;
    // The flag is set before storing, so later calls return at once.
    mWonLevelStored = true;
    if (mApp && mApp->mGameEngine)
        mApp->mGameEngine->levelCompleted(mCurrentGameLevel);
    else
        Logger::warning("drag-and-drop: no progress store; the won level is not stored");
}

void DragAndDropGameEngine::onSoundEndFallback(TimerEvent&)
{
    Logger::warning("drag-and-drop: the praise's end was never reported; the game goes on");
    onSuccessSoundFinish();
}

void DragAndDropGameEngine::onAfterRightAnswerPause(TimerEvent&)
{
    mAfterRightAnswerPauseTimer->stop();
    hideTask();
    if (mRightAnswerSprite)
        mRightAnswerSprite->quickReturnToOriginalLocation();
    mRightAnswerSprite = nullptr;
    mTaskView->enableInteractivity();
    // The answer is counted only here, after the pauses, and the check for all tasks done reads
    // this count.
    mProgressBar->questionAnswered();
    if (mProgressBar->allTasksCompleted()) {
        storeWonLevel(); // stored at the winning drop already
        if (SoundManager* sm = sounds())
            sm->playStar();
        // Returns without drawing another task.
        mTaskView->goBackToMainMenu();
        return;
    }
    setNextTask();
    showTask();
}
