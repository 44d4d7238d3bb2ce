#pragma once

#include "platform/Sprite.h"
#include "shell/ILevelScreen.h"

#include <array>
#include <memory>
#include <string>

class Bitmap;
class ButtonLockManager;
class KeyboardEvent;
class Main;
class MouseEvent;
class Runtime;
class SimpleButton;
class StartGameButton;
class TintedImage;

// The level screen: a grid of level buttons with their stars and locks, the
// option bar of range and task-type buttons under it, an info button and, in
// topic mode, a back button to the selection screen. Every level starts here:
// a tap on an unlocked level starts the task generator and opens the game
// view on that level (the drag-and-drop screen in that play mode).
//
// The grid has five columns and three rows. In topic mode
// (AppSettings::BUNDLE_MODE) cell 0 holds the back button, cells 1..13 the
// regular levels 0..12 and cell 14 the star level; otherwise cells 0..13
// hold the regular levels 0..13. Topic mode is decided once, at construction.
//
// Made once by the application object, hidden; it keeps its design
// coordinates (the application object scales and offsets itself). Listeners
// exist only while the screen is active; every way of leaving passes through
// deactivate, which plays one click.
class MainView : public Sprite, public ILevelScreen {
public:
    static constexpr unsigned LEVELS = 15;        // level indices 0..13 regular, 14 the star level
    static constexpr unsigned STAR_LEVEL = 14;    // level index of the star level
    static constexpr double INFO_BUTTON_X = 1046; // place of the info button
    static constexpr double INFO_BUTTON_Y = 693;
    static constexpr double STATS_X = 1000; // place of the debug statistics overlay
    static constexpr double STATS_Y = 0;

    // Display-object names, for finding the controls.
    static constexpr const char* BACK_BUTTON_NAME = "backToSelectionButton";
    static constexpr const char* INFO_BUTTON_NAME = "infoButton";
    // The button of level index k is "levelButton<k>", its widget "levelWidget<k>".
    static std::string levelButtonName(unsigned level);
    static std::string levelWidgetName(unsigned level);

    // app must hold the progress store; the screen registers nothing with it
    // (the caller sets Main::mViewPorts.levelScreen).
    explicit MainView(Main* app);
    ~MainView() override;

    // Start-up duty: the debug statistics overlay when asked for, and the
    // compression method of the recognizer's embedded program.
    void addStats();
    // Records the level screen as current, makes it interactive and shows it.
    void activate() override;
    // Makes the screen inert, hides it and plays one click.
    void deactivate();
    void enableInteractivity();
    void disableInteractivity();
    // The application-wide "keyDown" handler (topic mode only): the back key
    // does what the back button does.
    void onKeyPress(KeyboardEvent& event);
    // Re-evaluates every level widget (locks, stars, the star level's need).
    void updateGameButtons() override;
    // The option bar's level buttons and its range and task-type buttons,
    // refreshed after another topic's progress was loaded.
    void updateOptionBar() override;
    void updateOptionButtons(bool playClickSound) override;

    void onBtnBackToSelectionClick(MouseEvent& event);
    void onBtn_1Click(MouseEvent&) { launch(0); }
    void onBtn_2Click(MouseEvent&) { launch(1); }
    void onBtn_3Click(MouseEvent&) { launch(2); }
    void onBtn_4Click(MouseEvent&) { launch(3); }
    void onBtn_5Click(MouseEvent&) { launch(4); }
    void onBtn_6Click(MouseEvent&) { launch(5); }
    void onBtn_7Click(MouseEvent&) { launch(6); }
    void onBtn_8Click(MouseEvent&) { launch(7); }
    void onBtn_9Click(MouseEvent&) { launch(8); }
    void onBtn_10Click(MouseEvent&) { launch(9); }
    void onBtn_11Click(MouseEvent&) { launch(10); }
    void onBtn_12Click(MouseEvent&) { launch(11); }
    void onBtn_13Click(MouseEvent&) { launch(12); }
    void onBtn_14Click(MouseEvent&) { launch(13); }
    void onBtn_Star1Click(MouseEvent&) { launch(STAR_LEVEL); }
    // Starts level gameLevel (0..14): the task generator first, then the game
    // view; in the drag-and-drop play mode the drag-and-drop screen instead.
    // Without the screen (or generator) to start, the level screen stays.
    void launch(unsigned gameLevel);
    void onInfoButtonClick(MouseEvent& event);

    // The option bar; the selection screen and the info screen reach it here.
    ButtonLockManager* mButtonLockManager = nullptr;

    // The widget of level index k (null for a level this grid does not show).
    StartGameButton* levelWidget(unsigned level) const { return mBtnContainer.at(level).get(); }
    SimpleButton* infoButton() const { return mBtn_Info.get(); }
    SimpleButton* backButton() const { return mBtn_BackToSelection.get(); }

private:
    void buildLevelButtons();
    void buildBackButton();
    std::shared_ptr<SimpleButton> makeTintedButton(const TintedImage& image);
    void placeLevelWidgets();
    // The level indices of this grid, in order, the star level last.
    bool showsLevel(unsigned level) const;
    void setInteractive(bool on);
    void listen(SimpleButton& button, void (MainView::*onClick)(MouseEvent&), bool on);
    void setKeyListener(bool listen);
    // Leaves for another screen; without that screen the level screen stays.
    template <class Screen>
    void leaveFor(Screen* screen, const char* what);
    void playClick();

    Main* mApp;
    bool mBundleMode;                                   // topic mode, fixed at construction
    std::shared_ptr<SimpleButton> mBtn_BackToSelection; // topic mode only
    std::shared_ptr<SimpleButton> mBtn_Info;
    // Level buttons and their widgets by level index: mBtn[k] is button k + 1
    // (mBtn[14] the star button); index 13 stays empty in topic mode.
    std::array<std::shared_ptr<SimpleButton>, LEVELS> mBtn;
    std::array<std::shared_ptr<StartGameButton>, LEVELS> mBtnContainer;
    std::unique_ptr<ButtonLockManager> mOptionBar; // owns what mButtonLockManager points to
    Runtime* mKeyRuntime = nullptr;                // whose application carries the key listener, while it does
};
