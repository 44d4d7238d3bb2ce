/*
 * Base of the end-of-level panels. The constructor makes both restart looks, and a subclass then
 * calls drawWindow before addRestartButton, because the button is centred on the width of
 * mImgPanel, which drawWindow creates. A click hides the panel and asks the game view to replay;
 * the destructor removes that listener again.
 */
#include "views/LevelEndPanel.h"

#include "media/AssetFactory.h"
#include "platform/Bitmap.h"
#include "platform/MouseEvent.h"
#include "platform/SimpleButton.h"
#include "shell/AppSettings.h"
#include "shell/TintedImage.h"
#include "views/GameView.h"

namespace {
// One tinted image description serves both restart looks; the pressed look only passes another
// colour to make.
const TintedImage kRestart{AssetFactory::ImgBtn_Restart, AppSettings::DESIGN_BUTTON_COLOR, "button"};
} // namespace

LevelEndPanel::LevelEndPanel(GameView* gameView)
    : mImgBtnRestart(kRestart.make()), mImgBtnRestart_H(kRestart.make(AppSettings::DESIGN_BUTTON_DOWN_COLOR)),
      mGameView(gameView)
{
}

LevelEndPanel::~LevelEndPanel()
{
    // Null when addRestartButton never ran, so there is then no listener to remove.
    if (mBtnRestart)
        mBtnRestart->removeEventListener(MouseEvent::CLICK, this, &LevelEndPanel::onRestarButtonClick);
}

void LevelEndPanel::drawWindow()
{
    mImgPanel = std::make_shared<Sprite>();
    Graphics& g = mImgPanel->graphics();
    g.lineStyle(AppSettings::DESIGN_WINDOW_BORDER_THICKNESS, AppSettings::DESIGN_BUTTON_COLOR, 1, false, "normal", "",
                "", 3);
    g.beginFill(AppSettings::DESIGN_MAIN_BG_COLOR, 1);
    g.drawRoundRect(0, 0, PANEL_WIDTH, PANEL_HEIGHT, AppSettings::DESIGN_WINDOW_BORDER_RADIUS,
                    AppSettings::DESIGN_WINDOW_BORDER_RADIUS);
    g.endFill();
    addChild(mImgPanel);
}

// The pressed look shows while the finger is down; the normal look decides
// where the button is hit.
void LevelEndPanel::addRestartButton()
{
    mImgBtnRestart->setSmoothing(true);
    mImgBtnRestart_H->setSmoothing(true);
    mBtnRestart = std::make_shared<SimpleButton>(mImgBtnRestart, mImgBtnRestart, mImgBtnRestart_H, mImgBtnRestart);
    mBtnRestart->setName("btnRestart");
    // With the 560-wide window and, for example, a 200-wide image, x is (560 - 200) * 0.5 = 180.
    mBtnRestart->setX((mImgPanel->width() - mImgBtnRestart->width()) * 0.5);
    mBtnRestart->setY(RESTART_Y);
    addChild(mBtnRestart);
    mBtnRestart->addEventListener(MouseEvent::CLICK, this, &LevelEndPanel::onRestarButtonClick);
}

void LevelEndPanel::onRestarButtonClick(MouseEvent&)
{
    setVisible(false);
    // With a null game view a click only hides the panel.
    if (mGameView)
        mGameView->restart();
}
