/*
 * Builds the play-mode chooser of a topic: one button per entry of playModes, each with the mode's
 * picture and the topic's star count, on a panel sized for the offered modes. setButtonNumber
 * picks the topic and fills in the star counts, showButtons shows and places the offered buttons,
 * and enableInteractivity adds the click and back-key listeners that disableInteractivity removes.
 * A play-mode click enables the mode, asks the selection view to reset and close, runs the topic's
 * configuration handler and hands the storage suffix to the selection view. Close or back only
 * closes the dialog, with a click sound.
 */
#include "views/GameTypeSelectionDialog.h"

#include "media/AssetFactory.h"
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
#include "shell/IAppConfig.h"
#include "shell/Main.h"
#include "shell/TintedImage.h"
#include "views/ScreenParts.h"
#include "views/SelectionView.h"
#include "views/StorageSuffixRow.h"

#include <string>

namespace {

constexpr double PANEL_WIDTH = 1100;
constexpr double PANEL_HEIGHT = 477;      // up to four play modes: two rows
constexpr double TALL_PANEL_HEIGHT = 700; // five or more: three rows
constexpr double GAP = 13;                // between the columns and the rows, and either side of the centre line
constexpr double TOP = 26;                // first row below the panel's top
constexpr double STAR_INSET = 8;          // star and its count from the lower right corner
constexpr double STAR_TEXT_SIZE = 40;
// Seven buttons take four rows: they are drawn smaller to fit the tall panel.
constexpr double SEVEN_BUTTONS_SCALE = 0.74;

const TintedImage kCloseBase{AssetFactory::ImgBtnClose, AppSettings::DESIGN_BUTTON_COLOR, "button"};
const TintedImage kCloseSymbol{AssetFactory::ImgBtnCloseTop, AppSettings::DESIGN_MAIN_BG_COLOR, "background"};

} // namespace

// Fixed order of the seven play modes; each entry's index is also its index in mPlayModeButtons,
// and slot picks the topic's storage suffix for that mode.
const std::array<GameTypeSelectionDialog::PlayMode, 7>& GameTypeSelectionDialog::playModes()
{
    using S = AppSettings;
    using A = AssetFactory;
    static const std::array<PlayMode, 7> modes{{
        {"Drag_n_Drop", &S::WITH_SELECTION_BUTTON_FOR_DRAG_N_DROP, A::ImgBtn_StartDnD, 17, 28, &S::enableDragAndDrop,
         StorageSlot::DRAG_N_DROP},
        {"Trainer", &S::WITH_SELECTION_BUTTON_FOR_TRAINER, A::ImgBtn_StartTrainer, 17, 28, &S::enableTrainer,
         StorageSlot::TRAINER},
        {"Fendrix", &S::WITH_SELECTION_BUTTON_FOR_FENDRIX, A::ImgBtn_StartFendrix, 17, 22, &S::enableFendrix,
         StorageSlot::FENDRIX},
        {"Gravity", &S::WITH_SELECTION_BUTTON_FOR_GRAVITY, A::ImgBtn_StartGravity, 10, 7, &S::enableGravityShot,
         StorageSlot::GRAVITY},
        {"TrickShot", &S::WITH_SELECTION_BUTTON_FOR_TRICK_SHOT, A::ImgBtn_StartTrickShot, 14, 30, &S::enableTrickShot,
         StorageSlot::TRICK_SHOT},
        {"AirShot", &S::WITH_SELECTION_BUTTON_FOR_AIR_SHOT, A::ImgBtn_StartAirShot, 10, 7, &S::enableAirShot,
         StorageSlot::AIR_SHOT},
        {"MathAttack", &S::WITH_SELECTION_BUTTON_FOR_MATH_ATTACK, A::ImgBtn_StartMathAttack, 10, 7,
         &S::enableMathAttack, StorageSlot::MATH_ATTACK},
    }};
    return modes;
}

GameTypeSelectionDialog::GameTypeSelectionDialog(Main* app, SelectionView* selectionView)
    : mApp(app), mSelectionView(selectionView)
{
    // The offered modes are counted once here; the panel height and the seven-button scale depend
    // on this count.
    for (const PlayMode& mode : playModes())
        if (*mode.offered)
            ++mNumberOfButtons;

    mImgPanel = std::make_shared<Sprite>();
    ScreenParts::drawWindow(mImgPanel->graphics(), PANEL_WIDTH,
                            mNumberOfButtons >= 5 ? TALL_PANEL_HEIGHT : PANEL_HEIGHT);
    addChild(mImgPanel);

    mBtnClose = ScreenParts::makeSymbolButton(kCloseBase, kCloseSymbol, "closePlayModeDialog");
    // The close button sits 12 from the panel's right edge and 6 below its top.
    mBtnClose->setX(mImgPanel->width() - mBtnClose->width() - 12);
    mBtnClose->setY(6);
    addChild(mBtnClose);

    // All seven buttons are built and hidden, offered or not; showButtons later shows only the
    // offered ones.
    for (std::size_t i = 0; i < playModes().size(); ++i) {
        const PlayMode& mode = playModes()[i];
        PlayModeButton& entry = mPlayModeButtons[i];
        auto up = drawButton(entry.stars, false);
        auto down = drawButton(entry.starsDown, true);
        // The picture is made once per face, so the two faces do not share one display object.
        for (Sprite* face : {up.get(), down.get()}) {
            auto picture = mode.picture.make();
            picture->setSmoothing(true);
            picture->setX(mode.pictureX);
            picture->setY(mode.pictureY);
            face->addChild(picture);
        }
        entry.button = ScreenParts::makeButton(up, down, std::string("playMode") + mode.name);
        // Only exactly seven offered modes shrink the buttons; six still use full size.
        if (mNumberOfButtons == 7) {
            entry.button->setScaleX(SEVEN_BUTTONS_SCALE);
            entry.button->setScaleY(SEVEN_BUTTONS_SCALE);
        }
        entry.button->setVisible(false);
        addChild(entry.button);
    }
}

GameTypeSelectionDialog::~GameTypeSelectionDialog() = default;

std::shared_ptr<Sprite> GameTypeSelectionDialog::drawButton(std::shared_ptr<TextField>& starTextField, bool downState)
{
    using S = AppSettings;
    auto sprite = std::make_shared<Sprite>();
    Graphics& g = sprite->graphics();
    g.beginFill(downState ? S::DESIGN_AUXILIARY_BUTTON_DOWN_COLOR : S::DESIGN_AUXILIARY_BUTTON_COLOR, 1);
    g.lineStyle(S::DESIGN_BUTTON_BORDER_THICKNESS,
                S::DESIGN_AUXILIARY_BUTTON_ENABLE_CUSTOM_BORDER_COLOR ? S::DESIGN_AUXILIARY_BUTTON_CUSTOM_BORDER_COLOR
                                                                      : S::DESIGN_BUTTON_BORDER_COLOR,
                1, false, "normal", "", "", 3);
    g.drawRoundRect(0, 0, BUTTON_WIDTH, BUTTON_HEIGHT, S::DESIGN_BUTTON_BORDER_RADIUS, S::DESIGN_BUTTON_BORDER_RADIUS);
    g.endFill();

    // The star is placed after the body is drawn, so the sprite's width and height used below are
    // the body's.
    auto star = AssetFactory::ImgStar.make();
    star->setSmoothing(true);
    // The star sits in the lower right corner, 8 in from both edges.
    star->setX(sprite->width() - star->width() - STAR_INSET);
    star->setY(sprite->height() - star->height() - STAR_INSET);
    sprite->addChild(star);

    // The field is stored through the reference into the entry's stars or starsDown; it shows the
    // placeholder until setButtonNumber sets the count.
    starTextField =
        ScreenParts::makeText(S::mTextFormat, STAR_TEXT_SIZE, S::DESIGN_AUXILIARY_BUTTON_TEXT_COLOR, "right", "---");
    // The count sits 8 left of the star and is centred on it vertically.
    starTextField->setX(star->x() - starTextField->width() - STAR_INSET);
    starTextField->setY(star->y() + (star->height() - starTextField->height()) * 0.5);
    sprite->addChild(starTextField);
    return sprite;
}

void GameTypeSelectionDialog::setButtonNumber(int buttonNumber)
{
    // Remembered for choosePlayMode, so this must run before any play-mode click.
    mButtonNumber = buttonNumber;
    const StorageSuffixRow& row = mSelectionView->storageSuffixRow(buttonNumber);
    for (std::size_t i = 0; i < playModes().size(); ++i) {
        const int suffix = row[static_cast<std::size_t>(playModes()[i].slot)];
        // Without a progress store every count shows 0; the up and down faces get the same text,
        // since either of them may show.
        const int stars = mApp->mGameEngine ? mApp->mGameEngine->getTotalNumberOfStarsBundle(suffix) : 0;
        mPlayModeButtons[i].stars->setText(std::to_string(stars));
        mPlayModeButtons[i].starsDown->setText(std::to_string(stars));
    }
}

void GameTypeSelectionDialog::showButtons()
{
    // The counter of setButtonCoordinates restarts here, so each showing places the buttons from
    // the first slot.
    mCurrentButton = 0;
    for (std::size_t i = 0; i < playModes().size(); ++i) {
        // Buttons of modes that are not offered stay hidden and take no slot.
        if (!*playModes()[i].offered)
            continue;
        mPlayModeButtons[i].button->setVisible(true);
        setButtonCoordinates(*mPlayModeButtons[i].button);
    }
}

// Two columns either side of the centre line, rows from the top; a last
// button alone in its row is centred, and one or two buttons are centred
// vertically too.
void GameTypeSelectionDialog::setButtonCoordinates(SimpleButton& button)
{
    // Example with three buttons: k 1 and 2 share row 0, left and right of the centre at 13 from
    // it, and k 3 is alone in row 1, so it gets x cx - bw / 2 and y 26 + bh + 13.
    const int k = ++mCurrentButton;
    const int n = mNumberOfButtons;
    const double cx = width() * 0.5;
    const double bw = button.width(), bh = button.height();
    const int row = (k - 1) / 2;
    const bool leftColumn = (k - 1) % 2 == 0;
    if (k == n && leftColumn)
        button.setX(cx - bw * 0.5);
    else
        button.setX(leftColumn ? cx - bw - GAP : cx + GAP);
    if (n <= 2)
        button.setY(height() * 0.5 - bh * 0.5);
    else
        button.setY(TOP + row * (bh + GAP));
}

void GameTypeSelectionDialog::enableInteractivity()
{
    mBtnClose->addEventListener(MouseEvent::CLICK, this, &GameTypeSelectionDialog::onBtnCloseClick);
    // Every play-mode button gets the listener, hidden ones included.
    for (const PlayModeButton& entry : mPlayModeButtons)
        entry.button->addEventListener(MouseEvent::CLICK, this, &GameTypeSelectionDialog::onPlayModeClick);
    NativeApplication::nativeApplication().addEventListener(KeyboardEvent::KEY_DOWN, this,
                                                            &GameTypeSelectionDialog::onKeyPress);
}

void GameTypeSelectionDialog::disableInteractivity()
{
    mBtnClose->removeEventListener(MouseEvent::CLICK, this, &GameTypeSelectionDialog::onBtnCloseClick);
    for (const PlayModeButton& entry : mPlayModeButtons)
        entry.button->removeEventListener(MouseEvent::CLICK, this, &GameTypeSelectionDialog::onPlayModeClick);
    NativeApplication::nativeApplication().removeEventListener(KeyboardEvent::KEY_DOWN, this,
                                                               &GameTypeSelectionDialog::onKeyPress);
}

void GameTypeSelectionDialog::onPlayModeClick(MouseEvent& event)
{
    // One listener serves every button; the clicked one is found by comparing currentTarget with
    // each button.
    for (std::size_t i = 0; i < mPlayModeButtons.size(); ++i)
        if (mPlayModeButtons[i].button.get() == event.currentTarget())
            choosePlayMode(playModes()[i]);
}

// The play mode is on before the topic's handler runs, and the handler runs
// before the progress of the topic and play mode is loaded.
void GameTypeSelectionDialog::choosePlayMode(const PlayMode& mode)
{
    mode.enable();
    mSelectionView->resetCurrentSettings();
    mSelectionView->closeGameTypeSelectionDialog();
    activateGameBundle();
    // The suffix passed on is the one setButtonNumber used for this mode's star count.
    mSelectionView->deactivate(mSelectionView->storageSuffixRow(mButtonNumber)[static_cast<std::size_t>(mode.slot)]);
}

void GameTypeSelectionDialog::activateGameBundle()
{
    // Without a configuration only a warning is logged, and choosePlayMode still goes on to
    // deactivate.
    if (AppSettings::mCurrentAppConfig)
        AppSettings::mCurrentAppConfig->onBundleBtnClick(mButtonNumber);
    else
        Logger::warning("no configuration to set up topic " + std::to_string(mButtonNumber));
}

void GameTypeSelectionDialog::onBtnCloseClick(MouseEvent&)
{
    closeAndClick();
}

void GameTypeSelectionDialog::onKeyPress(KeyboardEvent& event)
{
    // Only the back key is handled; other keys pass untouched.
    if (event.keyCode() != Keyboard::BACK)
        return;
    // The event is consumed so that neither the platform's default back action nor other key
    // listeners also act on it.
    event.preventDefault();
    event.stopImmediatePropagation();
    closeAndClick();
}

void GameTypeSelectionDialog::closeAndClick()
{
    mSelectionView->closeGameTypeSelectionDialog();
    // The click sound is skipped when there is no sound manager.
    if (mApp->mSoundManager)
        mApp->mSoundManager->playClick();
}
