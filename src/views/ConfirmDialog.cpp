/*
 * Builds a modal confirm window once and reuses it. show stores the two calls and adds the button
 * listeners; a tap runs answer, which hides the dialog (removing the listeners and clearing both
 * calls) before running the chosen call. The dialog starts hidden, and its overlay and window
 * appear with it.
 */
#include "views/ConfirmDialog.h"

#include "media/AssetFactory.h"
#include "media/ExtraMedia.h"
#include "platform/MouseEvent.h"
#include "platform/Shape.h"
#include "platform/SimpleButton.h"
#include "shell/AppSettings.h"
#include "shell/Main.h"
#include "shell/TintedImage.h"
#include "views/ScreenParts.h"

namespace {
constexpr double WINDOW_WIDTH = 800;
constexpr double WINDOW_HEIGHT = 420;
constexpr double BUTTONS_Y = 260; // the picture is centred in the space above
constexpr double BUTTON_GAP = 80; // between the two buttons

const TintedImage kButtonBase{AssetFactory::ImgBtnBottom, AppSettings::DESIGN_BUTTON_COLOR, "button"};
const TintedImage kCrossSymbol{ExtraMedia::ImgBtnHideNotepadTop, AppSettings::DESIGN_MAIN_BG_COLOR, "background"};
const TintedImage kTickSymbol{AssetFactory::ImgBtnCheckTop, AppSettings::DESIGN_MAIN_BG_COLOR, "background"};
} // namespace

ConfirmDialog::ConfirmDialog(std::shared_ptr<DisplayObject> picture, const std::string& confirmName,
                             const std::string& cancelName)
{
    mOverlay = ScreenParts::makeDimOverlay();
    mOverlay->setVisible(true);
    addChild(mOverlay);

    mWindow = std::make_shared<Sprite>();
    ScreenParts::drawWindow(mWindow->graphics(), WINDOW_WIDTH, WINDOW_HEIGHT);
    mWindow->setX((Main::GAME_WIDTH - WINDOW_WIDTH) * 0.5);
    mWindow->setY((Main::GAME_HEIGHT - WINDOW_HEIGHT) * 0.5);
    addChild(mWindow);

    if (picture) {
        picture->setX((WINDOW_WIDTH - picture->width()) * 0.5);
        // Example: a picture 200 high gets y 30, which centres it in the 260 above the buttons.
        picture->setY((BUTTONS_Y - picture->height()) * 0.5);
        mWindow->addChild(picture);
    }

    // The cross as large as the tick (the close buttons' own cross is smaller).
    mBtnCancel = ScreenParts::makeSymbolButton(kButtonBase, kCrossSymbol, cancelName);
    mBtnConfirm = ScreenParts::makeSymbolButton(kButtonBase, kTickSymbol, confirmName);
    // The cancel button's right edge sits 40 left of the window centre, and the confirm button's
    // left edge sits 40 right of it.
    mBtnCancel->setX(WINDOW_WIDTH * 0.5 - BUTTON_GAP * 0.5 - mBtnCancel->width());
    mBtnConfirm->setX(WINDOW_WIDTH * 0.5 + BUTTON_GAP * 0.5);
    mBtnCancel->setY(BUTTONS_Y);
    mBtnConfirm->setY(BUTTONS_Y);
    mWindow->addChild(mBtnCancel);
    mWindow->addChild(mBtnConfirm);
    // The dialog stays hidden until show; the overlay's own visibility stays on and follows the
    // dialog.
    setVisible(false);
}

ConfirmDialog::~ConfirmDialog() = default;

void ConfirmDialog::show(std::function<void()> onConfirm, std::function<void()> onCancel)
{
    mOnConfirm = std::move(onConfirm);
    mOnCancel = std::move(onCancel);
    mBtnConfirm->addEventListener(MouseEvent::CLICK, this, &ConfirmDialog::onConfirmClick);
    mBtnCancel->addEventListener(MouseEvent::CLICK, this, &ConfirmDialog::onCancelClick);
    setVisible(true);
}

void ConfirmDialog::hide()
{
    mBtnConfirm->removeEventListener(MouseEvent::CLICK, this, &ConfirmDialog::onConfirmClick);
    mBtnCancel->removeEventListener(MouseEvent::CLICK, this, &ConfirmDialog::onCancelClick);
    setVisible(false);
    // With the calls cleared, a cancel() after hiding finds nothing to run.
    mOnConfirm = nullptr;
    mOnCancel = nullptr;
}

void ConfirmDialog::onConfirmClick(MouseEvent&)
{
    answer(mOnConfirm);
}

void ConfirmDialog::onCancelClick(MouseEvent&)
{
    answer(mOnCancel);
}

void ConfirmDialog::answer(std::function<void()>& call)
{
    // The call is moved out first because hide clears both members; hiding before running also
    // lets the call show the dialog again.
    auto run = std::move(call);
    hide();
    if (run)
        run();
}
