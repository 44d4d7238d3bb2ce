#pragma once

#include "media/IDragAndDropEngine.h"
#include "platform/Rectangle.h"

#include <memory>

class DigitSprite;
class DragAndDropBitmapSprite;
class DragAndDropOperand;
class DragAndDropTaskView;
class Main;
class ProgressBar;
class RandomSource;
class SoundManager;
class Timer;
class TimerEvent;

// The rules of the drag-and-drop game: the number of questions of a level,
// the additions and subtractions within ten (within six in the smallest
// range) with one place left open, the judging of a dropped card, and the
// timed sequence after a right card: it glides into place, a pause, praise
// or the spoken equation, a second pause, then the next task fades in or the
// level screen returns. The last right card stores the level as it is
// dropped.
//
// The sequence waits for the sound player's end notice, and a fallback timer
// moves it on when that notice never comes (a sound stopped, no player), so
// the screen never stays without input. Everything it started ends in stop():
// no timer, wait or late notice of a left level reaches a later one.
class DragAndDropGameEngine : public IDragAndDropEngine {
public:
    static constexpr int MAX_NUM_OF_QUESTIONS = 20; // questions of level 13 and the star level
    static constexpr int OPERAND_1 = 0;             // the three places, first operand to result
    static constexpr int OPERAND_2 = 1;
    static constexpr int RESULT = 2;
    static constexpr double TICK_MS = 1000.0 / 24;         // one step of a glide or fade
    static constexpr int FADE_IN_STEPS = 20;               // steps of a task's fade-in
    static constexpr int ANSWER_LOCATION_STEPS = 8;        // steps of the right card's glide
    static constexpr double BEFORE_SOUND_PAUSE_MS = 600;   // after the glide, before the praise
    static constexpr double AFTER_SOUND_PAUSE_MS = 1200;   // after the praise, before the next task
    static constexpr double SOUND_END_FALLBACK_MS = 10000; // longest wait for the praise's end notice

    // app gives the sound player and the progress store (either may be
    // missing); random draws the tasks and the praise-or-equation choice
    // (null: the shared source).
    explicit DragAndDropGameEngine(Main* app, std::shared_ptr<RandomSource> random = nullptr);
    ~DragAndDropGameEngine() override;
    DragAndDropGameEngine(const DragAndDropGameEngine&) = delete;
    DragAndDropGameEngine& operator=(const DragAndDropGameEngine&) = delete;

    // The screen's pieces; each place's drop area is taken here, once.
    void setOperands(DragAndDropOperand* operand1, DragAndDropBitmapSprite* plus, DragAndDropBitmapSprite* minus,
                     DragAndDropOperand* operand2, DragAndDropBitmapSprite* equal, DragAndDropOperand* result,
                     ProgressBar* progressBar, DragAndDropTaskView* taskView);

    // Starts level gameLevel: its questions, the progress bar, the first
    // task (hidden until showTask).
    void start(unsigned gameLevel);
    // Ends the running level: every timer and wait stops, the card of a
    // right answer goes home. Nothing more of the level is stored.
    void stop();
    void setNextTask();
    void hideTask();
    // Fades the prepared task in.
    void showTask();
    // Judges a card let go: the right number over the open place starts the
    // right-answer sequence, anything else glides home.
    void checkAnswer(DigitSprite& answer);
    // The sound player: the praise, the spoken equation or the success
    // sound has ended. Heard only while the sequence waits for it.
    void onSuccessSoundFinish() override;

    int mNumberOfQuestions = 0;
    int mCurrentTaskRightAnswer = 0;
    int mAnswerLocationTotalSteps = ANSWER_LOCATION_STEPS;
    int mAnswerLocationCount = 0;
    unsigned mCurrentGameLevel = 0;
    int mNumOperand1 = 0; // the task: mNumOperand1 + or - mNumOperand2 = mNumResult
    int mNumOperand2 = 0;
    int mNumResult = 0;
    int mDontRepeat1Operand1 = 0; // operands of the previous task (0: none yet)
    int mDontRepeat1Operand2 = 0;
    int mDontRepeat2Operand1 = 0; // operands of the task before that
    int mDontRepeat2Operand2 = 0;

    // Whether the sequence waits for the end of the praise now.
    bool waitingForSound() const { return mWaitingForSound; }
    // The timers, for checks of what runs.
    Timer& fadeInTimer() const { return *mFadeInTimer; }
    Timer& soundEndFallbackTimer() const { return *mSoundEndFallbackTimer; }

private:
    void putRightAnswerToLocation();
    void goToAnswerLocation(TimerEvent& event);
    void onBeforeRightAnswerPause(TimerEvent& event);
    void onAfterRightAnswerPause(TimerEvent& event);
    void onSoundEndFallback(TimerEvent& event);
    void storeWonLevel();
    void fadeIn(TimerEvent& event);
    void drawOperands();
    void openPlace();
    void setSignAlphas(double alpha);
    void playPraise();
    SoundManager* sounds() const;

    Main* mApp;
    std::shared_ptr<RandomSource> mRandom;
    DragAndDropOperand* mOperand1 = nullptr;
    DragAndDropOperand* mOperand2 = nullptr;
    DragAndDropOperand* mResult = nullptr;
    Rectangle mOperand1DropArea;
    Rectangle mOperand2DropArea;
    Rectangle mResultDropArea;
    DragAndDropBitmapSprite* mPlus = nullptr;
    DragAndDropBitmapSprite* mMinus = nullptr;
    DragAndDropBitmapSprite* mEqual = nullptr;
    Rectangle mAnswerRectangle;
    Rectangle mAnswerDropArea;
    DigitSprite* mRightAnswerSprite = nullptr;
    std::shared_ptr<Timer> mFadeInTimer;
    std::shared_ptr<Timer> mAnswerLocationTimer;
    std::shared_ptr<Timer> mBeforeRightAnswerPauseTimer;
    std::shared_ptr<Timer> mAfterRightAnswerPauseTimer;
    std::shared_ptr<Timer> mSoundEndFallbackTimer;
    DragAndDropTaskView* mTaskView = nullptr;
    ProgressBar* mProgressBar = nullptr;
    int mFadeInAlpha = 0;
    double mAnswerLocationX = 0; // top-left corner of the open place
    double mAnswerLocationY = 0;
    double mAnswerLocationStepX = 0;
    double mAnswerLocationStepY = 0;
    bool mWaitingForSound = false;
    bool mWonLevelStored = false;                // the level started last was won and its star stored
    std::weak_ptr<SoundManager> mRegisteredWith; // the sound player that reports to this game
};
