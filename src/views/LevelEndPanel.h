#pragma once

#include "platform/Sprite.h"

#include <memory>

class Bitmap;
class GameView;
class MouseEvent;
class SimpleButton;

// What the won and the lost panel share: a drawn 560 x 300 window and one
// restart button that replays the same level. The owner creates each panel
// once, places it and shows or hides it; the panel starts visible.
class LevelEndPanel : public Sprite {
public:
    static constexpr double PANEL_WIDTH = 560;
    static constexpr double PANEL_HEIGHT = 300;
    static constexpr double RESTART_Y = 160; // top of the restart button

    ~LevelEndPanel() override;

protected:
    // The restart images are made first, as every image of a panel.
    explicit LevelEndPanel(GameView* gameView);

    // Adds the window as the first child.
    void drawWindow();
    // Adds the restart button as the last child, centred under the content.
    void addRestartButton();

    std::shared_ptr<Sprite> mImgPanel;         // the window
    std::shared_ptr<Bitmap> mImgBtnRestart;    // restart image in the button colour
    std::shared_ptr<Bitmap> mImgBtnRestart_H;  // the same in the pressed colour
    std::shared_ptr<SimpleButton> mBtnRestart; // the restart button
    GameView* mGameView;                       // the owner

private:
    // "click" on the restart button: hide this panel, then replay.
    void onRestarButtonClick(MouseEvent& event);
};
