/*
 * Builds the lost panel. After the base panel draws its window, the face image, tinted in the
 * button colour, is centred across the panel at FACE_TOP, then the restart button follows.
 */
#include "views/YouLost.h"

#include "media/AssetFactory.h"
#include "platform/Bitmap.h"
#include "shell/AppSettings.h"
#include "shell/TintedImage.h"

namespace {
const TintedImage kLostFace{AssetFactory::ImgGameLostFace, AppSettings::DESIGN_BUTTON_COLOR, "button"};
} // namespace

YouLost::YouLost(GameView* gameView) : LevelEndPanel(gameView), mImgYouLostFace(kLostFace.make())
{
    setName("youLostPanel");
    // The window is drawn before the face is added, so the face lies over it.
    drawWindow();
    mImgYouLostFace->setName("youLostFace");
    mImgYouLostFace->setSmoothing(true);
    mImgYouLostFace->setX(PANEL_WIDTH * 0.5 - mImgYouLostFace->width() * 0.5);
    mImgYouLostFace->setY(FACE_TOP);
    addChild(mImgYouLostFace);
    addRestartButton();
}

YouLost::~YouLost() = default;
