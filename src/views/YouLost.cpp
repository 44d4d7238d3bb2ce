#include "views/YouLost.h"

#include "media/AssetFactory.h"
#include "platform/Bitmap.h"
#include "shell/AppSettings.h"

YouLost::YouLost(GameView* gameView) : LevelEndPanel(gameView), mImgYouLostFace(AssetFactory::ImgGameLostFace.make())
{
    setName("youLostPanel");
    drawWindow();
    AppSettings::updateColor(mImgYouLostFace, AppSettings::DESIGN_BUTTON_COLOR);
    mImgYouLostFace->setName("youLostFace");
    mImgYouLostFace->setSmoothing(true);
    mImgYouLostFace->setX(PANEL_WIDTH * 0.5 - mImgYouLostFace->width() * 0.5);
    mImgYouLostFace->setY(FACE_TOP);
    addChild(mImgYouLostFace);
    addRestartButton();
}

YouLost::~YouLost() = default;
