#pragma once

#include "platform/Sprite.h"
#include "shell/IDragAndDropScreen.h"

#include <array>
#include <memory>

class Bitmap;
class DigitSprite;
class DragAndDropBitmapSprite;
class DragAndDropGameEngine;
class DragAndDropOperand;
class KeyboardEvent;
class Main;
class MouseEvent;
class ProgressBar;
class RandomSource;
class Runtime;
class SimpleButton;

// The drag-and-drop screen: an addition or subtraction within ten across the
// top with one place open (3 + ? = 5), ten big number cards below it, the
// progress bar and a back button. The child drags a card onto the open
// place; tapping a card, a sign or a number speaks it. The rules live in the
// game engine; the screen owns the layout, the input and the spoken
// feedback on tapping.
//
// Names for finding the controls: "dragAndDropBack", "digitCard1" ..
// "digitCard10", "operand1", "operand2", "result", "plusSign", "minusSign",
// "equalsSign".
//
// Made once, hidden. From a right drop until the next task shows, all input
// is off (the back button and the back key too), so the timed sequence of a
// right answer always completes; leaving ends every timer of the level.
class DragAndDropTaskView : public Sprite, public IDragAndDropScreen {
public:
    static constexpr const char* BACK_BUTTON_NAME = "dragAndDropBack";
    static constexpr double EDGE_INSET = 5;      // back button from the visible top-left corner
    static constexpr double PROGRESS_BAR_Y = 15; // progress bar from the visible top

    // random draws the tasks and the praise (null: the shared source).
    explicit DragAndDropTaskView(Main* app, std::shared_ptr<RandomSource> random = nullptr);
    ~DragAndDropTaskView() override;

    // Starts level gameLevel, shows the screen and fades the first task in.
    void activate(unsigned gameLevel) override;
    // Input off, spoken sound stopped, every timer of the level ended, hidden;
    // a level that was running raises Main::LEVEL_RUN_ENDED.
    void deactivate();
    void enableInteractivity();
    void disableInteractivity();
    // Leaves for the level screen.
    void goBackToMainMenu();
    // Keeps the back button at the visible top-left corner and the progress
    // bar at the visible top after a fit of the design to the screen.
    void updateOffset() override;

    // A level is on the screen, from its start until the child leaves it
    // (the last right card leaves it too).
    bool levelRunning() const { return mLevelRunning; }
    bool interactive() const { return mInteractive; }
    DragAndDropGameEngine& engine() const { return *mGameEngine; }
    DigitSprite& card(int value) const { return *mDigitSpriteArray.at(value - 1); }
    DragAndDropOperand& operand1() const { return *mOperand1; }
    DragAndDropOperand& operand2() const { return *mOperand2; }
    DragAndDropOperand& result() const { return *mResult; }
    DragAndDropBitmapSprite& plus() const { return *mPlus; }
    DragAndDropBitmapSprite& minus() const { return *mMinus; }
    ProgressBar& progressBar() const { return *mProgressBar; }
    SimpleButton& backButton() const { return *mBtnBack; }

private:
    void makePieces();
    void makeCards();
    void makeBackButton();
    void onKeyPress(KeyboardEvent& event);
    void onBackButtonClick(MouseEvent& event);
    void playDigitSound(MouseEvent& event);
    void playOperandSound(MouseEvent& event);
    void playPlusSound(MouseEvent& event);
    void playMinusSound(MouseEvent& event);
    void playEqualsSound(MouseEvent& event);
    void startDigitDrag(MouseEvent& event);
    void stopDigitDrag(MouseEvent& event);
    void speak(int soundIndex);
    void dropCarriedCards();

    int mLastDigitIndex = 0; // child index of the card 10 after construction: the top of the screen
    std::array<std::shared_ptr<DigitSprite>, 10> mDigitSpriteArray; // element i: the card of value i + 1
    std::shared_ptr<DragAndDropOperand> mOperand1;
    std::shared_ptr<DragAndDropOperand> mOperand2;
    std::shared_ptr<DragAndDropOperand> mResult;
    std::shared_ptr<DragAndDropBitmapSprite> mPlus;
    std::shared_ptr<DragAndDropBitmapSprite> mMinus;
    std::shared_ptr<DragAndDropBitmapSprite> mEquals;
    std::shared_ptr<ProgressBar> mProgressBar;
    std::shared_ptr<SimpleButton> mBtnBack;
    Main* mApp;
    std::unique_ptr<DragAndDropGameEngine> mGameEngine;
    bool mInteractive = false;
    bool mLevelRunning = false;
    Runtime* mKeyRuntime = nullptr; // whose application carries the key listener, while it does
};
