#pragma once

#include "platform/Sprite.h"

#include <memory>

class ITaskManager;
class ITaskRenderer;
class Main;
class SimpleButton;

// The game screen on which a level is played. It drives the current task
// family only through ITaskManager and ITaskRenderer; the renderers insert
// their display objects into it at child index 1.
//
// So far it holds what the task families use of it: the current manager and
// renderer, the task cycle's setNextTask, and the fraction input buttons with
// their flags. The answer boards, the play modes and the panels come with the
// rest of the screen.
class GameView : public Sprite {
public:
    // Values of mCurrentFracBoard.
    static constexpr unsigned FRAC_BOARD_NONE = 0;   // no fraction board open
    static constexpr unsigned FRAC_BOARD_TOP = 1;    // numerator board open
    static constexpr unsigned FRAC_BOARD_BOTTOM = 2; // denominator board open
    static constexpr unsigned FRAC_BOARD_LEFT = 3;   // whole-part board open

    // Builds the screen hidden; the caller positions it and adds it to the
    // display list.
    explicit GameView(Main* app);
    ~GameView() override;

    // Hides the current task, generates the next one and lays it out (still
    // hidden): renderer step 2, manager step 3, renderer step 4.
    void setNextTask();

    // The installed task family (owned by the task-generator choice, which
    // keeps every manager for the whole run); null until the first choice.
    ITaskManager* mTaskManager = nullptr;
    ITaskRenderer* mTaskRenderer = nullptr;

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

private:
    Main* mApp; // the application object
};
