#pragma once

#include "handwriting/IBoardHost.h"
#include "platform/Sprite.h"
#include "recognizer/RecognitionReply.h"
#include "recognizer/RecognitionSequence.h"
#include "shell/ILevelView.h"
#include "views/IPlayMode.h"
#include "views/IPlayModeHost.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class Bitmap;
class BitmapSprite;
class Board;
class Event;
class FractionBoard;
class ITaskManager;
class ITaskRenderer;
class KeyboardEvent;
class Main;
class MessageChannel;
class MouseEvent;
class Notepad;
class ProgressBar;
class SimpleButton;
class SoundManager;
class Timer;
class TimerEvent;
class YouLost;
class YouWon;

// The game screen on which a level is played, task after task: it takes the
// tasks from the current task family (ITaskManager, ITaskRenderer), lets the
// child write on the answer board, sends the writing to the recognizer worker
// and has each reply judged, feeds right answers to the play mode, and ends
// the level in the won or lost panel.
//
// Trainer is played here: a right answer fills a segment of the progress bar
// and the next task follows 2000 ms later. The physics play modes are made
// once by the PlayModeFactory and driven through IPlayMode; they call back
// through IPlayModeHost.
//
// Every level run has a number. Timers, recognizer replies and play-mode
// callbacks made for a run that has ended do nothing, and a reply is judged
// only when it answers the latest request and nothing was erased since that
// request was sent.
class GameView : public Sprite, public ILevelView, public IBoardHost, public IPlayModeHost {
public:
    // Values of mCurrentFracBoard.
    static constexpr unsigned FRAC_BOARD_NONE = 0;   // no fraction board open
    static constexpr unsigned FRAC_BOARD_TOP = 1;    // numerator board open
    static constexpr unsigned FRAC_BOARD_BOTTOM = 2; // denominator board open
    static constexpr unsigned FRAC_BOARD_LEFT = 3;   // whole-part board open

    static constexpr double PANEL_DELAY = 2000;             // ms from a level's end to its panel, and Trainer's pause
    static constexpr double EDGE_MARGIN = 5;                // edge-anchored controls sit this far inside the screen
    static constexpr double PROGRESS_BAR_TOP = 15;          // the progress bar below the screen's top edge
    static constexpr double BOARD_ORIGIN = -100;            // x and y of every answer board
    static constexpr double KEEP_ALIVE_SPOT = 10;           // where the boards' keep-alive stamps
    static constexpr double PANEL_TOP = 200;                // y of the won and lost panels
    static constexpr double NORMAL_TIME_STEP = 1.0 / 60;    // physics seconds per frame
    static constexpr double TIME_WARP_STEP = 1.0 / 240;     // the same in slow motion
    static constexpr double DIMMED_ALPHA = 0.3;             // a level-building game behind the task
    static constexpr double NOTEPAD_ALPHA = 0.94;           // the notepad over the task
    static constexpr double NOTEPAD_ALPHA_OVER_GAME = 0.85; // the same over a game that keeps running

    // Builds the screen hidden and registers it as the application's game
    // view. playModes makes the physics play modes, once each; without it (or
    // where it gives none) a physics play mode is played as Trainer.
    explicit GameView(Main* app, PlayModeFactory playModes = {});
    ~GameView() override;

    // ---- The level (the level screen starts the task generator first) ----
    void activate(unsigned gameLevel) override;
    void goBackToMainMenu() override;
    void updateOffset() override;
    // Whether a task generator for the chosen game type and task mode is
    // installed: without one no level can start.
    bool taskGeneratorReady() const;

    // Hides the current task, generates the next one and lays it out (still
    // hidden): renderer step 2, manager step 3, renderer step 4.
    void setNextTask();
    // Shows the prepared task and opens the answer input (painting on the
    // answer board only if asked).
    void showTask(bool enablePainting = true) override;
    void enableAnswerInput() override;
    // Ends play: input closed, task hidden, the play mode stopped. When a
    // level was running, its end is then raised as Main::LEVEL_RUN_ENDED.
    void stopGame();
    // The won or lost panel after PANEL_DELAY; a second call restarts it.
    // A won level's star is stored at once, not when the panel shows.
    void showYouWonPanel();
    void showYouLostPanel();
    // The same level again (the panels' restart buttons).
    void restart();
    // Opens the two channels to the application's recognizer worker and
    // starts it; once, after the worker was created.
    void setupWorker();

    // ---- What the physics play modes call (IPlayModeHost) ----
    void levelWon() override;
    void levelLost() override;
    bool answerQuestion() override;
    int progress() const override;
    int numberOfTasks() const override;
    unsigned currentLevel() const override { return mCurrentGameLevel; }
    DisplayObject& hintImage() override;
    void showHint() override;
    void hideHint() override;
    void showSplitBirdButton() override;
    void hideSplitBirdButton() override;
    void showSplitBirdWheel() override;
    void hideSplitBirdWheel(bool showNextTask) override;
    void setRecreateLevelButtonVisible(bool visible) override;
    bool timeWarpActive() const override { return mTimeWarpActive; }
    void autoEndTimeWarp() override;
    DisplayObjectContainer& gameLayer() override { return *this; }

    // ---- What the answer boards call (IBoardHost) ----
    // The clear-all gesture or the strike-through of the last character:
    // the reset button goes, and replies to the erased writing are void.
    void deactivateBoardResetButton() override;
    void step6OnBoardPaint(double x) override;
    void step10HideIncorrectAnswer() override;
    // Sends on "mainToWorker"; without a worker the writing stays unread
    // (warned once).
    void sendRecognitionRequest(const RecognitionRequest& request) override;

    // ---- Fraction answers (GameViewFractionInput.cpp) ----
    // Closes the open fraction board, has the stored parts judged and, when
    // they are right, hides the input buttons over the green answer, serves
    // the play mode and moves on: in Trainer after
    // the pause, in every other play mode at once, so that the next task may
    // be prepared before this returns. A caller decides everything before
    // the call and touches nothing of the old task after it.
    void processFractionInput();
    // The check button of an open fraction board.
    void onCloseFractionInputClick(MouseEvent& event);

    // ---- State others read ----
    // A level runs and takes answers (false from its end, or leaving, on).
    bool levelRunning() const { return mRunLive; }
    // The task on screen was answered right (until the next task shows).
    bool taskAnswered() const { return mCurrentTaskCorrectlyAndwered; }
    const RecognitionSequence& recognitionSequence() const { return mRecognitionSequence; }

    // The installed task family (owned by the task-generator choice, which
    // keeps every manager for the whole run); null until the first choice.
    ITaskManager* mTaskManager = nullptr;
    ITaskRenderer* mTaskRenderer = nullptr;

    unsigned mCurrentGameLevel = 0;                // level being played: 0..13, 14 the star level
    std::shared_ptr<MessageChannel> mMainToWorker; // "mainToWorker": requests to the recognizer
    bool mTimeWarpActive = false;                  // slow motion runs

    unsigned mCurrentFracBoard = FRAC_BOARD_NONE; // the fraction board now open
    // Open the whole-part, numerator and denominator boards; placed and shown
    // by the fraction renderers.
    std::shared_ptr<SimpleButton> mBtnFracInputLeft;
    std::shared_ptr<SimpleButton> mBtnFracInputTop;
    std::shared_ptr<SimpleButton> mBtnFracInputBottom;
    bool mDontEnableFracInputButtonsOnStep5 = false;      // step 5 leaves the input buttons hidden
    bool mShowFracInputTopOnEnableAnswerInput = false;    // show the numerator button when input opens
    bool mShowFracInputBottomOnEnableAnswerInput = false; // show the denominator button when input opens
    bool mShowFracInputLeftOnEnableAnswerInput = false;   // show the whole-part button when input opens

    std::shared_ptr<ProgressBar> mProgressBar;       // the level's questions
    std::shared_ptr<Bitmap> mImgHint;                // tutorial hint of the physics games
    std::shared_ptr<SimpleButton> mBtnRecreateLevel; // builds a new gravity or trick-shot level
    std::shared_ptr<Sprite> mBtnResetNotepad;        // clears the notepad
    std::shared_ptr<Notepad> mNotepad;               // the scratch pad over the task

private:
    // ---- Construction and layout (GameViewScreen.cpp) ----
    void createImages();
    void buildBackButton();
    void buildNotepadButtons();
    void buildBoardButtons();
    void buildFractionButtons();
    void createPlayModes(const PlayModeFactory& playModes);
    void addBoards();
    void buildSplitBirdButton();
    void prepareSplitWheelButtons();
    void buildPanels();
    void createTimers();
    void enableInteractivity();
    void disableInteractivity();
    double xo() const; // spare design units left of the design area
    double yo() const; // spare design units above it

    // ---- The level (GameView.cpp) ----
    void choosePlayMode();
    void showPlayModeViews();
    void startPlayMode(unsigned gameLevel);
    int questionsOfLevel(unsigned gameLevel) const;
    void beginRun();
    void endRun();
    void voidPendingReplies();
    void resetAnswerBoard();
    void onRecognitionComplete(Event& event);
    bool replyIsCurrent(const RecognitionReply& result, bool answersLatest) const;
    void judgeReply(const RecognitionReply& result);
    void serveRightAnswer();
    void countTrainerAnswer();
    void countQuestion();
    void storeWonLevel();
    void onShowNextTask(TimerEvent& event);
    void onYouWonTimer(TimerEvent& event);
    void onYouLostTimer(TimerEvent& event);
    void showWonPanelNow();
    void hideYouWonPanel();
    void hideYouLostPanel();
    void onBackButtonClick(MouseEvent& event);
    void onKeyPress(KeyboardEvent& event);
    void leaveLevel();
    void deactivate();
    void returnToLevelScreen();
    void showBackgroundLayers(bool game);
    void onResetBoardButtonClick(MouseEvent& event);
    SoundManager* sound() const;

    // ---- Fraction input and the notepad (GameViewFractionInput.cpp) ----
    void onFractionInputTopClick(MouseEvent& event);
    void onFractionInputBottomClick(MouseEvent& event);
    void onFractionInputLeftClick(MouseEvent& event);
    void openFractionBoard(unsigned which);
    FractionBoard* fractionBoard(unsigned which) const;
    bool* fractionResetFlag(unsigned which);
    void closeFractionBoard();
    void clearWrittenFractionBoards();
    void serveRightFractionAnswer();
    void onResetFractionInputClick(MouseEvent& event);
    void hideInputButtons(bool hideBackButton = false);
    void restoreInputButtons();
    void onShowNotepadClick(MouseEvent& event);
    void onHideNotepadClick(MouseEvent& event);
    void onResetNotepadClick(MouseEvent& event);
    void showNotepadButton();
    // Closes the pad without a sound: painting stops, its buttons go.
    void hideNotepad();

    // ---- Play-mode controls (GameViewControls.cpp) ----
    void offerTimeWarp();
    void showClockButton();
    void hideClockButton();
    void onClockButtonClick(MouseEvent& event);
    void manualStartTimeWarp();
    void manualEndTimeWarp();
    void onSplitBirdButtonClick(MouseEvent& event);
    void onSplitWheelButtonClick(int direction);
    void onSplitWheelNButtonClick(MouseEvent& event);
    void onSplitWheelNOButtonClick(MouseEvent& event);
    void onSplitWheelOButtonClick(MouseEvent& event);
    void onSplitWheelSOButtonClick(MouseEvent& event);
    void onSplitWheelSButtonClick(MouseEvent& event);
    void onSplitWheelSWButtonClick(MouseEvent& event);
    void onSplitWheelWButtonClick(MouseEvent& event);
    void onSplitWheelNWButtonClick(MouseEvent& event);
    void onRecreateLevelClick(MouseEvent& event);
    std::array<std::shared_ptr<BitmapSprite>, 8> splitWheelButtons() const;

    // What the running level's play mode asks of this screen.
    bool isTrainer() const { return mActiveMode == nullptr; }
    bool isMode(PlayModeKind kind) const { return mActiveMode && mLevelKind == kind; }
    bool usesProgressBar() const;
    bool offersTimeWarp() const;
    bool buildsLevels() const;
    IPlayMode* playMode(PlayModeKind kind) const;

    Main* mApp;                              // the application object
    std::weak_ptr<EventDispatcher> mAppLife; // whether it still exists

    // Recognizer channels and the pairing of replies with requests.
    std::shared_ptr<MessageChannel> mWorkerToMain; // "workerToMain": replies
    RecognitionSequence mRecognitionSequence;
    std::uint64_t mVoidThroughRequest = 0; // replies to requests up to this one are never judged
    bool mWarnedNoWorker = false;

    // The level run.
    unsigned mLevelRun = 0;             // changes whenever a level starts, restarts, stops or is left
    bool mRunLive = false;              // a level runs and takes answers
    unsigned mYouWonTimerRun = 0;       // run that started the won timer
    unsigned mYouLostTimerRun = 0;      // run that started the lost timer
    unsigned mShowNextTaskTimerRun = 0; // run that started the next-task timer
    bool mWonLevelStored = false;       // the level started last was won and its star stored
    std::uint64_t mTaskSerial = 0;      // counts the tasks prepared
    std::uint64_t mCountedTask = 0;     // the task whose question was counted last (0: none)

    std::shared_ptr<Timer> mYouWonTimer;       // delay before the won panel
    std::shared_ptr<Timer> mYouLostTimer;      // delay before the lost panel
    std::shared_ptr<Timer> mShowNextTaskTimer; // Trainer's pause between a right answer and the next task

    bool mNewTaskShown = false;                 // a task was shown since the notepad last looked
    int mCorrectAnswersToUnlockTimeWarp = 0;    // right answers before the clock button is offered again
    int mCorrectAnswerCount = 0;                // right answers since the level started or the last offer
    bool mCurrentTaskCorrectlyAndwered = false; // the task on screen was answered right

    // Play modes: made once, in PlayModeKind order, and kept as made; the
    // running level's mode.
    struct PlayModeSlot {
        PlayModeKind kind;
        std::shared_ptr<IPlayMode> mode;
    };
    std::vector<PlayModeSlot> mPlayModes;
    std::optional<PlayModeKind> mLevelKind; // physics kind of the running level (none: Trainer)
    IPlayMode* mActiveMode = nullptr;       // its play mode (null: Trainer)

    // Fraction input: the input buttons that were shown when the input
    // buttons were hidden, and the boards that hold writing.
    bool mVisibleFracInputTop = false, mVisibleFracInputBottom = false, mVisibleFracInputLeft = false;
    bool mVisibleFracResetTop = false, mVisibleFracResetBottom = false, mVisibleFracResetLeft = false;
    bool mShowResetBoardOnReturnFromNotepad = false; // the reset-board button was shown when the inputs were hidden
    bool mShowClockButtonOnHidingNotepad = false;    // the clock button was shown when the notepad opened

    // Answer boards.
    std::shared_ptr<Board> mBoard;
    std::shared_ptr<FractionBoard> mFracBoardTop;
    std::shared_ptr<FractionBoard> mFracBoardBottom;
    std::shared_ptr<FractionBoard> mFracBoardLeft;

    // Catalogue images, made first, each with its own pixels.
    std::shared_ptr<Bitmap> mImgBtnBack, mImgBtnBackH;
    std::shared_ptr<Bitmap> mImgRecreateLevel, mImgRecreateLevelH;
    std::shared_ptr<Bitmap> mImgBtnResetTop;
    std::shared_ptr<Bitmap> mImgBtnResetBoard;
    std::shared_ptr<Bitmap> mImgShowNotepad, mImgShowNotepadH;
    std::shared_ptr<Bitmap> mImgHideNotepad, mImgHideNotepadH;
    std::shared_ptr<Bitmap> mImgHideNotepadTop;
    std::shared_ptr<Bitmap> mImgResetNotepad;
    std::shared_ptr<Bitmap> mImgPencilTop;
    std::shared_ptr<Bitmap> mImgCheckTop;
    std::shared_ptr<Bitmap> mImgShowFracLeft, mImgShowFracLeftH;
    std::shared_ptr<Bitmap> mImgShowFracTop, mImgShowFracTopH;
    std::shared_ptr<Bitmap> mImgShowFracBottom, mImgShowFracBottomH;
    std::shared_ptr<Bitmap> mImgCloseFracBoard, mImgCloseFracBoardH;
    std::shared_ptr<Bitmap> mImgResetFracBoard;
    std::shared_ptr<Bitmap> mImgBtn_Clock;
    std::shared_ptr<Bitmap> mBtnSplitWheelTop;
    std::shared_ptr<Bitmap> mBtnSplitBirdTop;
    std::shared_ptr<Bitmap> mBtnSplitBird1, mBtnSplitBird2, mBtnSplitBird3, mBtnSplitBird4;

    // Controls.
    std::shared_ptr<SimpleButton> mBtnBack;           // back to the level screen
    std::shared_ptr<Sprite> mBtnResetBoard;           // clears the answer board
    std::shared_ptr<SimpleButton> mBtnShowNotepad;    // opens the notepad
    std::shared_ptr<SimpleButton> mBtnHideNotepad;    // closes the notepad
    std::shared_ptr<BitmapSprite> mBtnClock;          // starts slow motion
    std::shared_ptr<SimpleButton> mBtnCloseFracBoard; // closes the open fraction board
    std::shared_ptr<Sprite> mBtnResetFracBoard;       // clears the open fraction board
    std::shared_ptr<Sprite> mBtnSplitBird;            // splits the sling game's bird
    std::shared_ptr<BitmapSprite> mBtnSplitBirdN, mBtnSplitBirdNO, mBtnSplitBirdO, mBtnSplitBirdSO;
    std::shared_ptr<BitmapSprite> mBtnSplitBirdS, mBtnSplitBirdSW, mBtnSplitBirdW, mBtnSplitBirdNW;
    int mSplitWheelUseCount = 0;         // directions chosen since the wheel was shown
    std::shared_ptr<Bitmap> mImgExtraBg; // background strip of the sling game
    std::shared_ptr<YouWon> mYouWonPanel;
    std::shared_ptr<YouLost> mYouLostPanel;
};
