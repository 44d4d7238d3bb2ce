#pragma once

#include <array>
#include <memory>
#include <string>

class BitmapButton;
class GameEngine;
class Main;
class MainView;
class MouseEvent;

// The option bar of the level screen: up to six range buttons (which numbers
// the tasks use) on one row and up to four task-type buttons (which place of
// the equation is asked) on the row below. Which buttons are shown, their
// captions and widths come from the option-bar settings of the task mode in
// use; the choice itself lives only in the progress store, under the current
// topic and play mode, and the level grid shows the records of that range and
// task type.
//
// All ten buttons exist for the whole run and are children of the level
// screen; a button the task mode does not use is only hidden. Button n of a
// row stands for index n - 1 in the progress store. Click listeners exist
// only while the level screen is active.
class ButtonLockManager {
public:
    static constexpr int RANGE_BUTTONS = 6;
    static constexpr int TYPE_BUTTONS = 4;
    static constexpr double RANGE_ROW_Y = 600; // the range row, and the type row when the ranges are hidden
    static constexpr double TYPE_ROW_Y = 700;
    static constexpr double TYPE_ROW_X = 140; // first x of the type row (the range row starts at column1X)

    // Builds the ten buttons with captionless images. Both pointers must
    // outlive the bar (the level screen owns it).
    ButtonLockManager(Main* app, MainView* mainView);
    ~ButtonLockManager();
    ButtonLockManager(const ButtonLockManager&) = delete;
    ButtonLockManager& operator=(const ButtonLockManager&) = delete;

    // Re-renders the images of the used buttons with their captions (which
    // follow the configuration and the notation) and lays the rows out again.
    void updateButtons();
    // Shows, hides and places the buttons: shown buttons packed from the left
    // in number order.
    void showAndPositionButtons();
    // Adds the ten buttons to the level screen and lays them out; once.
    void initialize();
    void enableInteractivity();
    void disableInteractivity();

    // A choice of range (0..5) or task type (0..3): stored, then the buttons
    // marked and the level grid refreshed. The current choice changes nothing.
    void processRangeButtonClick(int range);
    void processTypeButtonClick(int type);

    void onBtnRange1Click(MouseEvent&) { processRangeButtonClick(0); }
    void onBtnRange2Click(MouseEvent&) { processRangeButtonClick(1); }
    void onBtnRange3Click(MouseEvent&) { processRangeButtonClick(2); }
    void onBtnRange4Click(MouseEvent&) { processRangeButtonClick(3); }
    void onBtnRange5Click(MouseEvent&) { processRangeButtonClick(4); }
    void onBtnRange6Click(MouseEvent&) { processRangeButtonClick(5); }
    void onBtnType1Click(MouseEvent&) { processTypeButtonClick(0); }
    void onBtnType2Click(MouseEvent&) { processTypeButtonClick(1); }
    void onBtnType3Click(MouseEvent&) { processTypeButtonClick(2); }
    void onBtnType4Click(MouseEvent&) { processTypeButtonClick(3); }

    // Marks the current range and task type (hidden buttons too, so a button
    // shown later is already right) and refreshes the level grid. A stored
    // choice that has no shown button on its row (an old or edited store)
    // falls back to the row's first shown button, which is stored.
    void updateOptionButtons(bool playClickSound);

    // The buttons by index: element 0 is range button 1 / task-type button 1.
    const std::array<std::shared_ptr<BitmapButton>, RANGE_BUTTONS>& taskRangeButtons() const
    {
        return mTaskRangeButtons;
    }
    const std::array<std::shared_ptr<BitmapButton>, TYPE_BUTTONS>& taskTypeButtons() const { return mTaskTypeButtons; }

    // The display-object names of button n (1..6, 1..4), for finding them.
    static std::string rangeButtonName(int n);
    static std::string typeButtonName(int n);

private:
    void playClick();
    void processChoice(int choice, int current, int buttons, void (GameEngine::*store)(int), const char* what);
    int checkedChoice(int current, bool rowHidden, bool* (*use)(int), int buttons, const char* what);

    std::array<std::shared_ptr<BitmapButton>, RANGE_BUTTONS> mTaskRangeButtons;
    std::array<std::shared_ptr<BitmapButton>, TYPE_BUTTONS> mTaskTypeButtons;
    Main* mApp;
    MainView* mMainView;
    GameEngine* mGameEngine; // the progress store of mApp
};
