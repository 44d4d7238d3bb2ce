#pragma once

#include "media/ImageClass.h"
#include "platform/Sprite.h"

#include <array>
#include <memory>
#include <string>

class KeyboardEvent;
class Main;
class MouseEvent;
class SelectionView;
class SimpleButton;
class TextField;

// The panel in which the child chooses the play mode of a topic. It lies over
// the selection screen, which opens it for a topic: one large button per play
// mode the product offers, each with the stars earned in that topic and play
// mode, and a close button. Choosing a play mode switches it on, lets the
// topic's configuration set up its tasks and sends the selection screen off
// to the level screen with the topic's storage suffix for that play mode.
//
// The play-mode buttons are named "playMode<name>" ("playModeTrainer", ...,
// "playModeDrag_n_Drop"); the close button "closePlayModeDialog".
class GameTypeSelectionDialog : public Sprite {
public:
    static constexpr double BUTTON_WIDTH = 400; // face of a play-mode button, without its border
    static constexpr double BUTTON_HEIGHT = 200;

    // One play mode of the dialog, in the order the dialog builds, shows and
    // places them.
    struct PlayMode {
        const char* name;   // the play mode's name, as in "playModeTrainer"
        bool* offered;      // the configuration's switch that offers it
        ImageClass picture; // shown on both faces of its button
        double pictureX, pictureY;
        void (*enable)(); // the AppSettings routine that switches it on
        int slot;         // its index in a topic's StorageSuffixRow
    };
    static const std::array<PlayMode, 7>& playModes();

    // A play-mode button and its two star texts (normal and pressed face).
    struct PlayModeButton {
        std::shared_ptr<SimpleButton> button;
        std::shared_ptr<TextField> stars;
        std::shared_ptr<TextField> starsDown;
    };

    // Builds the dialog with every play-mode button hidden; the selection
    // screen places and shows it.
    GameTypeSelectionDialog(Main* app, SelectionView* selectionView);
    ~GameTypeSelectionDialog() override;

    // Remembers the topic and writes the star totals of all its play modes.
    void setButtonNumber(int buttonNumber);
    // Shows and places the play-mode buttons the configuration offers.
    void showButtons();
    // The listeners of the close and play-mode buttons, and the back key.
    void enableInteractivity();
    void disableInteractivity();
    // Runs the configuration's handler of the remembered topic (1..20).
    void activateGameBundle();

    int mButtonNumber = 0;                          // the topic the dialog was opened for
    int mNumberOfButtons = 0;                       // play modes offered; counted once
    std::array<PlayModeButton, 7> mPlayModeButtons; // in the order of playModes()
    std::shared_ptr<Sprite> mImgPanel;
    std::shared_ptr<SimpleButton> mBtnClose;

private:
    void onPlayModeClick(MouseEvent& event);
    void choosePlayMode(const PlayMode& mode);
    void onBtnCloseClick(MouseEvent& event);
    void onKeyPress(KeyboardEvent& event);
    void closeAndClick();
    std::shared_ptr<Sprite> drawButton(std::shared_ptr<TextField>& starTextField, bool downState);
    void setButtonCoordinates(SimpleButton& button);

    int mCurrentButton = 0; // play-mode buttons placed in the current showing
    Main* mApp;
    SelectionView* mSelectionView; // owns the dialog
};
