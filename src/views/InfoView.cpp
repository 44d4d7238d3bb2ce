/*
 * Builds the info screen: a back button in the top-left corner, two localisation switches, a
 * reset-progress button guarded by a confirmation dialog, the logo, and a notice near the bottom.
 * activate records the screen as Main's current view, arranges and shows the switches the settings
 * offer, shows the reset button only when the engine reports progress, and adds the input
 * listeners. deactivate hides the screen, closes the dialog and removes those same listeners.
 * goBack runs deactivate before activating the level screen. The sound manager, engine and level
 * screen are all reached through mApp, and each step is skipped when its service is null.
 */
#include "views/InfoView.h"

#include "media/AssetFactory.h"
#include "media/ExtraMedia.h"
#include "media/SoundManager.h"
#include "platform/Bitmap.h"
#include "platform/KeyboardEvent.h"
#include "platform/Logger.h"
#include "platform/MouseEvent.h"
#include "platform/NativeApplication.h"
#include "platform/SimpleButton.h"
#include "platform/TextField.h"
#include "shell/AppSettings.h"
#include "shell/GameEngine.h"
#include "shell/ILevelScreen.h"
#include "shell/Main.h"
#include "shell/TintedImage.h"
#include "views/ConfirmDialog.h"
#include "views/LocalizationButton.h"
#include "views/ScreenParts.h"

namespace {

// updateOffset also uses this, subtracting the scaled screen offset from it.
constexpr double EDGE_INSET = 5; // back button from the screen's corner
constexpr double LOGO_Y = 20;
constexpr double NOTICE_Y = 745;
constexpr double NOTICE_SIZE = 28;
constexpr const char* NOTICE = "mathgame: practise sums by writing the answers with your finger";
// The two symbols of the reset button, left and right of its centre.
constexpr double RESET_SYMBOL_1_X = -93;
constexpr double RESET_SYMBOL_2_X = 97;
// Size and corner radius of the outline drawn around each reset face when
// DESIGN_INFO_VIEW_USE_BUTTON_BORDER is set.
constexpr double RESET_OUTLINE_WIDTH = 554;
constexpr double RESET_OUTLINE_HEIGHT = 121;
constexpr double RESET_OUTLINE_CORNER = 41;

// The back button and the reset base take the button colour; the second reset symbol takes the
// background colour.
const TintedImage kBackButton{AssetFactory::ImgBtn_BackToSelection, AppSettings::DESIGN_BUTTON_COLOR, "button"};
const TintedImage kResetBase{AssetFactory::ImgBtnReset, AppSettings::DESIGN_BUTTON_COLOR, "button"};
const TintedImage kResetSymbol{AssetFactory::ImgBtnResetTop2, AppSettings::DESIGN_MAIN_BG_COLOR, "background"};

void centreX(DisplayObject& object)
{
    // Centres by the object's own width, so a 400-wide object gets x = GAME_WIDTH / 2 - 200; the
    // width must be final before this is called.
    object.setX(Main::GAME_WIDTH * 0.5 - object.width() * 0.5);
}

// Builds one look of the reset button: a base tinted in baseColor, the two symbols drawn at -93
// and +97 across it, all inside a holder sprite whose graphics carry the optional outline.
std::shared_ptr<Sprite> resetFace(const std::shared_ptr<Bitmap>& symbol1, const std::shared_ptr<Bitmap>& symbol2,
                                  std::uint32_t baseColor, std::uint32_t borderColor)
{
    // Each call makes its own base in the given colour, so the normal and pressed faces differ
    // only in base and border colour.
    auto base = kResetBase.make(baseColor);
    auto holder = std::make_shared<Sprite>();
    holder->addChild(
        AppSettings::drawTwoBitmapsOverAnotherSprite(base, symbol1, symbol2, RESET_SYMBOL_1_X, 0, RESET_SYMBOL_2_X, 0));
    // The outline is stroked in the look's border colour; with the setting off, the face has no
    // outline.
    if (AppSettings::DESIGN_INFO_VIEW_USE_BUTTON_BORDER) {
        holder->graphics().lineStyle(AppSettings::DESIGN_INFO_VIEW_BORDER_THICKNESS, borderColor, 1, false, "normal",
                                     "", "", 3);
        holder->graphics().drawRoundRect(0, 0, RESET_OUTLINE_WIDTH, RESET_OUTLINE_HEIGHT, RESET_OUTLINE_CORNER,
                                         RESET_OUTLINE_CORNER);
    }
    return holder;
}

} // namespace

InfoView::InfoView(Main* app) : mApp(app)
{
    // Hidden until activate.
    setVisible(false);

    auto back = kBackButton.make();
    auto backDown = kBackButton.make(AppSettings::DESIGN_BUTTON_DOWN_COLOR);
    back->setSmoothing(true);
    backDown->setSmoothing(true);
    mBtnBack = ScreenParts::makeButton(back, backDown, "infoBack");
    // Places the back button at once. This reads mApp's offset and scale, so the view needs a
    // non-null app whose scale is not zero.
    updateOffset();

    // Rows 1 and 2 are the defaults; activate moves a switch when only one is offered.
    mBtnMathLocalization = std::make_shared<LocalizationButton>(LocalizationButton::TYPE_MATH_SIGN);
    mBtnMathLocalization->setName("mathSignSwitch");
    centreX(*mBtnMathLocalization);
    mBtnMathLocalization->setY(mButtonRow1Y);
    mBtnDecimalLocalization = std::make_shared<LocalizationButton>(LocalizationButton::TYPE_DECIMAL_SIGN);
    mBtnDecimalLocalization->setName("decimalSignSwitch");
    centreX(*mBtnDecimalLocalization);
    mBtnDecimalLocalization->setY(mButtonRow2Y);

    // Creates mBtnReset, which is added below.
    makeResetButton();

    mImgLogo = AssetFactory::ImgLogo.make();
    mImgLogo->setSmoothing(true);
    mLogoSprite = std::make_shared<Sprite>();
    mLogoSprite->addChild(mImgLogo);
    mLogoSprite->setX(Main::GAME_WIDTH * 0.5 - mImgLogo->width() * 0.5);
    mLogoSprite->setY(LOGO_Y);

    // Children stack in this order: logo, back, reset, the two switches, the notice, and the
    // confirmation dialog on top of everything.
    addChild(mLogoSprite);
    addChild(mBtnBack);
    addChild(mBtnReset);
    addChild(mBtnMathLocalization);
    addChild(mBtnDecimalLocalization);
    makeNotice();

    // "Delete all stars?" asked in a picture: the stars flying into a bin.
    auto question = ExtraMedia::ImgResetQuestion.make();
    question->setSmoothing(true);
    question->setName("infoResetQuestion");
    // The dialog shows the question picture and names its two choices.
    mResetConfirmation = std::make_shared<ConfirmDialog>(question, "infoResetConfirm", "infoResetCancel");
    addChild(mResetConfirmation);
}

InfoView::~InfoView() = default;

void InfoView::makeResetButton()
{
    using S = AppSettings;
    // symbol1 is not tinted, while symbol2 takes the background colour; both faces receive the
    // same two symbol bitmaps.
    auto symbol1 = AssetFactory::ImgBtnResetTop1.make(); // keeps its own colours
    auto symbol2 = kResetSymbol.make();
    mBtnReset = ScreenParts::makeButton(
        resetFace(symbol1, symbol2, S::DESIGN_BUTTON_COLOR, S::DESIGN_BUTTON_BORDER_COLOR),
        resetFace(symbol1, symbol2, S::DESIGN_BUTTON_DOWN_COLOR, S::DESIGN_BUTTON_DOWN_BORDER_COLOR), "infoReset");
    centreX(*mBtnReset);
    mBtnReset->setY(mButtonRow3Y);
}

void InfoView::makeNotice()
{
    mNotice = ScreenParts::makeText(AppSettings::mTextFormat, NOTICE_SIZE,
                                    AppSettings::DESIGN_INFO_VIEW_COPYRIGHT_TEXT_COLOR, "left", NOTICE);
    centreX(*mNotice);
    mNotice->setY(NOTICE_Y);
    addChild(mNotice);
}

void InfoView::activate()
{
    using S = AppSettings;
    // Marks this screen as Main's current view before anything else is set up.
    mApp->mCurrentView = Main::VIEW_INFO;
    const bool math = S::SHOW_MATH_LOCALIZATION_ON_INFO_VIEW;
    const bool decimal = S::SHOW_DECIMAL_LOCALIZATION_ON_INFO_VIEW;
    // With both switches offered, they take rows 1 and 2. With one offered, it takes row 2, the
    // middle slot. With none offered, neither moves, and the loop below hides both.
    if (math && decimal) {
        mBtnMathLocalization->setY(mButtonRow1Y);
        mBtnDecimalLocalization->setY(mButtonRow2Y);
    } else if (math) {
        mBtnMathLocalization->setY(mButtonRow2Y);
    } else if (decimal) {
        mBtnDecimalLocalization->setY(mButtonRow2Y);
    }
    // An offered switch refreshes its images before it shows; a switch that is not offered is
    // hidden.
    for (auto [button, offered] :
         {std::pair{mBtnMathLocalization.get(), math}, {mBtnDecimalLocalization.get(), decimal}}) {
        if (offered)
            button->updateImages();
        button->setVisible(offered);
    }
    setVisible(true);
    // The reset button shows only if an engine exists and reports game progress.
    mBtnReset->setVisible(mApp->mGameEngine && mApp->mGameEngine->hasGameProgress());

    // Each activate adds these five listeners and deactivate removes the same five, so the two
    // calls must alternate.
    mBtnBack->addEventListener(MouseEvent::CLICK, this, &InfoView::onBackButtonClick);
    mBtnReset->addEventListener(MouseEvent::CLICK, this, &InfoView::onResetButtonClick);
    mBtnMathLocalization->addEventListener(MouseEvent::MOUSE_DOWN, this, &InfoView::onBtnMathLocalizationClick);
    mBtnDecimalLocalization->addEventListener(MouseEvent::MOUSE_DOWN, this, &InfoView::onBtnDecimalLocalizationClick);
    NativeApplication::nativeApplication().addEventListener(KeyboardEvent::KEY_DOWN, this, &InfoView::onKeyPress);
}

void InfoView::deactivate()
{
    setVisible(false);
    // An open question is hidden on leaving, so it is not still open the next time the screen
    // shows.
    mResetConfirmation->hide();
    mBtnBack->removeEventListener(MouseEvent::CLICK, this, &InfoView::onBackButtonClick);
    mBtnReset->removeEventListener(MouseEvent::CLICK, this, &InfoView::onResetButtonClick);
    mBtnMathLocalization->removeEventListener(MouseEvent::MOUSE_DOWN, this, &InfoView::onBtnMathLocalizationClick);
    mBtnDecimalLocalization->removeEventListener(MouseEvent::MOUSE_DOWN, this,
                                                 &InfoView::onBtnDecimalLocalizationClick);
    NativeApplication::nativeApplication().removeEventListener(KeyboardEvent::KEY_DOWN, this, &InfoView::onKeyPress);
}

void InfoView::updateOffset()
{
    // The offsets are in screen pixels; dividing by the scale gives design units. For example,
    // mXOffset 30 at mScale 1.5 moves the button 20 further left.
    mBtnBack->setX(EDGE_INSET - mApp->mXOffset / mApp->mScale);
    mBtnBack->setY(EDGE_INSET - mApp->mYOffset / mApp->mScale);
}

// The back key answers an open question with "no"; otherwise it leaves the
// screen as the back button does.
void InfoView::onKeyPress(KeyboardEvent& event)
{
    // Any other key is left to other listeners.
    if (event.keyCode() != Keyboard::BACK)
        return;
    // The back key is consumed here: it gets no default handling and reaches no further listeners.
    event.preventDefault();
    event.stopImmediatePropagation();
    if (mResetConfirmation->isShown())
        mResetConfirmation->cancel();
    else
        goBack();
}

void InfoView::onBackButtonClick(MouseEvent&)
{
    goBack();
}

void InfoView::goBack()
{
    // Deactivates first, so this screen's listeners are gone before the level screen adds its own.
    deactivate();
    playClick();
    // With no level screen registered, only a warning is logged and no screen is activated.
    if (mApp->mViewPorts.levelScreen)
        mApp->mViewPorts.levelScreen->activate();
    else
        Logger::warning("the info screen has no level screen to return to");
}

void InfoView::onBtnMathLocalizationClick(MouseEvent&)
{
    playClick();
    mBtnMathLocalization->switchLocalization();
}

void InfoView::onBtnDecimalLocalizationClick(MouseEvent&)
{
    playClick();
    mBtnDecimalLocalization->switchLocalization();
}

// One tap must not wipe a child's stars: the button hides at once and the
// reset waits for a "yes"; a "no" brings the button back.
void InfoView::onResetButtonClick(MouseEvent&)
{
    // Hidden first, so a second tap cannot open the dialog again while it is showing.
    mBtnReset->setVisible(false);
    playClick();
    // On "yes" the button stays hidden after the reset.
    mResetConfirmation->show([this] { resetProgress(); },
                             [this] {
                                 playClick();
                                 mBtnReset->setVisible(true);
                             });
}

void InfoView::resetProgress()
{
    // Each service is optional: a missing sound manager, engine or level screen only skips its own
    // step.
    if (mApp->mSoundManager)
        mApp->mSoundManager->playTrash();
    if (mApp->mGameEngine)
        mApp->mGameEngine->resetGameProgress(true);
    // The level screen's buttons are refreshed to match the cleared progress.
    if (mApp->mViewPorts.levelScreen)
        mApp->mViewPorts.levelScreen->updateGameButtons();
}

void InfoView::playClick()
{
    // With no sound manager, no sound plays.
    if (mApp->mSoundManager)
        mApp->mSoundManager->playClick();
}
