/*
 * The topic-selection screen. The current configuration lays out the topic grid through the add*
 * methods. Each topic gets a button numbered from 1, two star-count fields (one per face) and, for
 * dialog topics, a row of storage suffixes indexed by play-mode slot. activate refreshes the star
 * totals and enables clicks. A click either starts a forced play mode at once or opens the
 * game-type dialog over a dim veil. deactivate stores the chosen suffix, prepares the game engine
 * and hands control to the level screen. In multi-app bundles a side bar of sub-application
 * buttons is also built, and the grid is centred in the room the bar leaves.
 */
#include "views/SelectionView.h"

#include "media/AssetFactory.h"
#include "media/SoundManager.h"
#include "platform/Bitmap.h"
#include "platform/Capabilities.h"
#include "platform/Logger.h"
#include "platform/MouseEvent.h"
#include "platform/Shape.h"
#include "platform/SimpleButton.h"
#include "platform/TextField.h"
#include "shell/AppSettings.h"
#include "shell/GameEngine.h"
#include "shell/IAppConfig.h"
#include "shell/ILevelScreen.h"
#include "shell/Main.h"
#include "views/GameTypeSelectionDialog.h"
#include "views/ScreenParts.h"

#include <algorithm>
#include <string>

namespace {

// Distance of the star and its count from the button's lower right corner,
// and of the sling picture from its upper left one.
constexpr double STAR_INSET = 8;
constexpr double SLING_INSET = 6;
constexpr double TITLE_CLEARANCE = 24; // between a title and the star count

// Russian titles are used when the device language is "ru" and the translation is enabled, or
// whenever the translation is forced.
bool usesRussianTitles()
{
    return (Capabilities::language() == "ru" && AppSettings::ENABLE_RUSSIAN_TRANSLATION) ||
           AppSettings::FORCE_RUSSIAN_TRANSLATION;
}

} // namespace

SelectionView::SelectionView(Main* app) : mApp(app)
{
    // 2 * max + 1 fields: index 0 is never drawn; topic n's normal face uses field n and its
    // pressed face field n + mMaxNumberOfButtons.
    for (int i = 0; i <= 2 * mMaxNumberOfButtons; ++i)
        mStarStats.push_back(std::make_shared<TextField>());
    // The screen stays hidden until activate shows it.
    setVisible(false);
    mButtonsContainer = std::make_shared<Sprite>();
    makeScrollImages();
    if (AppSettings::MULTI_APP_BUNDLE) {
        mMultiAppButtonsContainer = std::make_shared<Sprite>();
        mMultiAppButtonsContainer->setName("multiAppBar");
        // The configuration the program started with is the first
        // sub-application's, unless the start-up named it already.
        if (!AppSettings::mAppConfig1)
            AppSettings::mAppConfig1 = AppSettings::mCurrentAppConfig;
    }

    // Topics are laid out before any positioning, so the container's measured size includes every
    // button.
    layOutTopics();

    // The side bar is built before the grid is placed, because the bundle placement subtracts the
    // bar's size.
    if (mMultiAppButtonsContainer)
        buildSideBar();
    addChild(mButtonsContainer);
    if (AppSettings::MULTI_APP_BUNDLE) {
        calculateButtonsContainerPosition();
    } else {
        // Without a side bar, the grid is simply centred in the game area.
        mButtonsContainer->setX((Main::GAME_WIDTH - mButtonsContainer->width()) * 0.5);
        mButtonsContainer->setY((Main::GAME_HEIGHT - mButtonsContainer->height()) * 0.5);
    }

    mDialogOverlay = ScreenParts::makeDimOverlay();
    // The veil is added after the grid so it covers the grid; the dialog, added next, sits above
    // the veil.
    addChild(mDialogOverlay);

    mGameTypeSelectionDialog = std::make_shared<GameTypeSelectionDialog>(app, this);
    // The dialog is centred by its own measured size.
    mGameTypeSelectionDialog->setX((Main::GAME_WIDTH - mGameTypeSelectionDialog->width()) * 0.5);
    mGameTypeSelectionDialog->setY((Main::GAME_HEIGHT - mGameTypeSelectionDialog->height()) * 0.5);
    mGameTypeSelectionDialog->setVisible(false);
    addChild(mGameTypeSelectionDialog);
}

SelectionView::~SelectionView() = default;

// The configuration in use adds its topics through the adders below.
void SelectionView::layOutTopics()
{
    if (AppSettings::mCurrentAppConfig)
        AppSettings::mCurrentAppConfig->addBundleButtons(*this);
    else
        Logger::warning("the selection screen has no configuration to lay out its topics");
}

// Back to an empty grid, as a new screen starts: the next configuration's
// topics are numbered from 1 and placed from the first line, and a topic it
// adds without suffixes keeps a row of 0s, not a previous topic's row.
void SelectionView::clearTopicGrid()
{
    mButtonsContainer->removeChildren();
    // Slot 0 of mBtn is reset too, although buttons use only 1 to the maximum.
    mBtn.fill(nullptr);
    mButtonStorageSuffixes.fill(StorageSuffixRow{});
    mNumberOfButtons = 0;
    mNextLineY = 0;
    mLastButtonX = mLastButtonY = mLastButtonWidth = mLastButtonHeight = 0;
}

void SelectionView::addDoubleButtonNextLine(const std::string& btnTitle, double titleXAdjustment)
{
    // A titled main button starts a new line. A side button without a title but with the sling
    // picture follows on its right, placed from the mLastButton values the first call just set.
    // Neither gets a suffix row, so both keep zeros.
    addButton(btnTitle, mCurrentMainButtonWidth, mCurrentButonHeight, 0, mNextLineY, mCurrentButtonTitleFontSize,
              mCurrentButtonStarCountFontSize, false, titleXAdjustment);
    addButton("", mCurrentSideButtonWidth, mCurrentButonHeight, mLastButtonX + mLastButtonWidth + mHSpaceBetweenButtons,
              mLastButtonY, mCurrentButtonTitleFontSize, mCurrentButtonStarCountFontSize, true, 0);
}

void SelectionView::addDialogButtonNextLine(const std::string& btnTitle, int trainerSuffix, int fendrixSuffix,
                                            int gravitySuffix, int trickShotSuffix, double titleXAdjustment)
{
    // The count before the add shows whether addButton refused the button.
    const int before = mNumberOfButtons;
    addButton(btnTitle, mCurrentMainButtonWidth, mCurrentButonHeight, 0, mNextLineY, mCurrentButtonTitleFontSize,
              mCurrentButtonStarCountFontSize, false, titleXAdjustment);
    addRow(before, trainerSuffix, fendrixSuffix, gravitySuffix, trickShotSuffix);
}

void SelectionView::addDialogButtonRight(const std::string& btnTitle, int trainerSuffix, int fendrixSuffix,
                                         int gravitySuffix, int trickShotSuffix, double titleXAdjustment)
{
    const int before = mNumberOfButtons;
    addButton(btnTitle, mCurrentMainButtonWidth, mCurrentButonHeight,
              mLastButtonX + mLastButtonWidth + mHSpaceBetweenButtons, mLastButtonY, mCurrentButtonTitleFontSize,
              mCurrentButtonStarCountFontSize, false, titleXAdjustment);
    addRow(before, trainerSuffix, fendrixSuffix, gravitySuffix, trickShotSuffix);
}

void SelectionView::addButtonNextLine(const std::string& btnTitle, bool withSlingImage, double titleXAdjustment)
{
    addButton(btnTitle, mCurrentMainButtonWidth, mCurrentButonHeight, 0, mNextLineY, mCurrentButtonTitleFontSize,
              mCurrentButtonStarCountFontSize, withSlingImage, titleXAdjustment);
}

void SelectionView::addButtonRight(const std::string& btnTitle, bool withSlingImage, bool isMain, double extraHSpace,
                                   double titleXAdjustment)
{
    addButton(btnTitle, isMain ? mCurrentMainButtonWidth : mCurrentSideButtonWidth, mCurrentButonHeight,
              mLastButtonX + mLastButtonWidth + mHSpaceBetweenButtons + extraHSpace, mLastButtonY,
              mCurrentButtonTitleFontSize, mCurrentButtonStarCountFontSize, withSlingImage, titleXAdjustment);
}

// The row belongs to the button just added; a refused button (the count did
// not grow past `before`) writes none.
void SelectionView::addRow(int before, int trainerSuffix, int fendrixSuffix, int gravitySuffix, int trickShotSuffix)
{
    // After a successful add, mNumberOfButtons is the new button's number, so the row lands on
    // that topic.
    if (mNumberOfButtons > before)
        mButtonStorageSuffixes[static_cast<std::size_t>(mNumberOfButtons)] =
            makeStorageSuffixRow(trainerSuffix, fendrixSuffix, gravitySuffix, trickShotSuffix);
}

void SelectionView::addButton(const std::string& btnTitle, double btnWidth, double btnHeight, double btnX, double btnY,
                              double fontSize, double starStatsSize, bool withSlingImage, double titleXAdjustment)
{
    // Beyond the maximum, the button is skipped with a warning, so the mBtn and mStarStats indices
    // stay in range.
    if (mNumberOfButtons >= mMaxNumberOfButtons) {
        Logger::warning("topic \"" + btnTitle + "\" not added: the selection screen holds " +
                        std::to_string(mMaxNumberOfButtons) + " topics");
        return;
    }
    // The pre-increment numbers topics from 1, matching the loops that run from 1 to
    // mNumberOfButtons.
    const int n = ++mNumberOfButtons;
    auto normal = drawButton(btnTitle, fontSize, starStatsSize, btnWidth, btnHeight, false, n, 0, withSlingImage,
                             titleXAdjustment);
    // An offset of mMaxNumberOfButtons gives the pressed face its own count field, so the two
    // faces never share a text field.
    auto pressed = drawButton(btnTitle, fontSize, starStatsSize, btnWidth, btnHeight, true, n, mMaxNumberOfButtons,
                              withSlingImage, titleXAdjustment);
    auto button = std::make_shared<SimpleButton>(normal, normal, pressed, pressed);
    button->setName("topic" + std::to_string(n));
    // Buttons are stored by number, and onBtnClick finds them by matching pointers.
    mBtn[n] = button;
    mButtonsContainer->addChild(button);
    button->setX(btnX);
    button->setY(btnY);

    mLastButtonX = btnX;
    mLastButtonY = btnY;
    mLastButtonHeight = button->height();
    mLastButtonWidth = button->width();
    // Taking the maximum keeps a later, shorter button on the same line from pulling the next line
    // up. Example: a button at y 0, 80 tall, with 20 of vertical space puts the next line at 100.
    mNextLineY = std::max(mNextLineY, mLastButtonHeight + btnY + mVSpaceBetweenButtons);
}

std::shared_ptr<Sprite> SelectionView::drawButton(const std::string& title, double fontSize, double starStatsSize,
                                                  double btnWidth, double btnHeight, bool downState, int storageSuffix,
                                                  int textFieldIndexOffset, bool withSlingImage,
                                                  double titleXAdjustment)
{
    using S = AppSettings;
    auto sprite = std::make_shared<Sprite>();
    // Both shared formats get the button text colour, and it stays set for every later user of
    // them.
    S::mTextFormat.setColor(S::DESIGN_BUTTON_TEXT_COLOR);
    S::mTextFormatRu.setColor(S::DESIGN_BUTTON_TEXT_COLOR);

    Graphics& g = sprite->graphics();
    g.clear();
    g.lineStyle(S::DESIGN_BUTTON_BORDER_THICKNESS,
                downState ? S::DESIGN_BUTTON_DOWN_BORDER_COLOR : S::DESIGN_BUTTON_BORDER_COLOR, 1, false, "normal", "",
                "", 3);
    g.beginFill(downState ? S::DESIGN_BUTTON_DOWN_COLOR : S::DESIGN_BUTTON_COLOR, 1);
    g.drawRoundRect(0, 0, btnWidth, btnHeight, S::DESIGN_BUTTON_BORDER_RADIUS, S::DESIGN_BUTTON_BORDER_RADIUS);
    g.endFill();

    auto titleField = ScreenParts::makeText(usesRussianTitles() ? S::mTextFormatRu : S::mTextFormat, fontSize,
                                            S::DESIGN_BUTTON_TEXT_COLOR, "left", title);
    sprite->addChild(titleField);
    // The title is centred in the rectangle just drawn, then shifted by titleXAdjustment.
    titleField->setX((sprite->width() - titleField->width()) * 0.5 + titleXAdjustment);
    titleField->setY((sprite->height() - titleField->height()) * 0.5);

    auto star = AssetFactory::ImgStar.make();
    star->setSmoothing(true);
    sprite->addChild(star);
    // The star sits in the lower right corner, 8 units in from both edges.
    star->setX(sprite->width() - star->width() - STAR_INSET);
    star->setY(sprite->height() - star->height() - STAR_INSET);

    // storageSuffix here carries the topic number n from addButton; it is a field index, not a
    // storage suffix.
    auto& starCount = mStarStats[static_cast<std::size_t>(storageSuffix + textFieldIndexOffset)];
    // The fields live as long as the screen and are restyled here. "---" shows until
    // updateStarStats writes a total.
    ScreenParts::styleText(*starCount, S::mTextFormat, starStatsSize, S::DESIGN_BUTTON_TEXT_COLOR, "right", "---");
    sprite->addChild(starCount);
    starCount->setX(star->x() - starCount->width() - STAR_INSET);
    starCount->setY(star->y() + (star->height() - starCount->height()) * 0.5);
    // A title as wide as an equation in our font would run into the count
    // and read as part of the equation ("? 5"): it moves left to keep clear.
    const double titleRoom = starCount->x() - TITLE_CLEARANCE;
    if (titleField->x() + titleField->width() > titleRoom)
        titleField->setX(std::max(0.0, titleRoom - titleField->width()));

    if (withSlingImage) {
        auto sling = AssetFactory::ImgSlingFull.make();
        sling->setSmoothing(true);
        sling->setX(SLING_INSET);
        // The sling is only ever shrunk, to fit the height less both insets. Example: a button 80
        // tall leaves 68, so an 85-tall sling is scaled to 0.8.
        const double room = btnHeight - 2 * SLING_INSET;
        if (sling->height() > room) {
            const double scale = room / sling->height();
            sling->setScaleX(scale);
            sling->setScaleY(scale);
        }
        sling->setY(SLING_INSET);
        sprite->addChild(sling);
    }
    return sprite;
}

void SelectionView::activate()
{
    mApp->mCurrentView = Main::VIEW_SELECTION;
    // Totals are refreshed on each activation, so stars won in the last level show up when the
    // screen returns.
    updateStarStats();
    enableInteractivity();
    // The side bar is repositioned only when bundle scrolling is on.
    if (AppSettings::MULTI_APP_BUNDLE && AppSettings::ENABLE_MULTI_APP_BUNDLE_SCROLLING)
        positionMultiAppButtonsContainer();
    setVisible(true);
}

// A topic's number is the sum of the stars of all its play modes. A suffix
// that several play modes share (a topic laid out without suffixes keeps
// all its progress under suffix 0) is counted once.
void SelectionView::updateStarStats()
{
    for (int n = 1; n <= mMaxNumberOfButtons; ++n) {
        // The row is copied so sorting cannot reorder the stored slots, which are read by
        // StorageSlot index.
        StorageSuffixRow suffixes = mButtonStorageSuffixes[n];
        std::sort(suffixes.begin(), suffixes.end());
        // Example: {3, 7, 3, 9} sums suffixes 3, 7 and 9; {0, 0, 0, 0} sums suffix 0 once.
        const auto distinctEnd = std::unique(suffixes.begin(), suffixes.end());
        int total = 0;
        // Without a game engine, every topic shows 0.
        if (mApp->mGameEngine)
            for (auto it = suffixes.begin(); it != distinctEnd; ++it)
                total += mApp->mGameEngine->getTotalNumberOfStarsBundle(*it);
        mStarStats[n]->setText(std::to_string(total));
        // Both faces of a button get the same total, so pressing it does not change the number
        // shown.
        mStarStats[n + mMaxNumberOfButtons]->setText(std::to_string(total));
    }
}

void SelectionView::deactivate(int gameStorageSuffix)
{
    ILevelScreen* levelScreen = mApp->mViewPorts.levelScreen;
    // Without a level screen nothing changes: the suffix, the engine and interactivity stay as
    // they were.
    if (!levelScreen) {
        Logger::warning("no level screen to go to; the selection screen stays");
        return;
    }
    // The suffix is set before the engine is initialised for the bundle and before the level
    // screen refreshes its bars.
    AppSettings::GAME_STORAGE_SUFFIX = gameStorageSuffix;
    disableInteractivity();
    if (mApp->mGameEngine) {
        mApp->mGameEngine->inializeForBundle();
        if (AppSettings::GENERATE_RANDOM_PROGRESS)
            mApp->mGameEngine->generateRandomGameProgress();
    }
    levelScreen->updateOptionBar();
    levelScreen->updateOptionButtons(false);
    setVisible(false);
    if (mApp->mSoundManager)
        mApp->mSoundManager->playClick();
    levelScreen->activate();
}

void SelectionView::enableInteractivity()
{
    // Listeners are added on each enable and removed on each disable, so the two calls are meant
    // to alternate.
    for (int n = 1; n <= mNumberOfButtons; ++n) {
        mBtn[n]->setEnabled(true);
        mBtn[n]->addEventListener(MouseEvent::CLICK, this, &SelectionView::onBtnClick);
    }
    if (AppSettings::MULTI_APP_BUNDLE) {
        enableAppBundleButtons();
        enableScrolling();
    }
}

void SelectionView::disableInteractivity()
{
    for (int n = 1; n <= mNumberOfButtons; ++n) {
        mBtn[n]->setEnabled(false);
        mBtn[n]->removeEventListener(MouseEvent::CLICK, this, &SelectionView::onBtnClick);
    }
    if (AppSettings::MULTI_APP_BUNDLE) {
        disableAppBundleButtons();
        disableScrolling();
    }
}

void SelectionView::onBtnClick(MouseEvent& event)
{
    // The clicked button is found by comparing each stored button with the event's currentTarget.
    for (int n = 1; n <= mNumberOfButtons; ++n)
        if (mBtn[n].get() == event.currentTarget())
            chooseTopic(n);
}

void SelectionView::chooseTopic(int topicNumber)
{
    using S = AppSettings;
    // The forced modes take precedence in this order: gravity, then trick shot, then Fendrix. Only
    // when none is forced does the dialog open.
    if (S::FORCE_GRAVITY_MATH_GAME_ONLY)
        startForcedPlayMode(topicNumber, &S::enableGravityShot, StorageSlot::GRAVITY);
    else if (S::FORCE_MATH_TRICK_SHOT_GAME_ONLY)
        startForcedPlayMode(topicNumber, &S::enableTrickShot, StorageSlot::TRICK_SHOT);
    else if (!S::FORCE_FENDRIX_GAME_ONLY)
        showGameTypeSelectionDialog(topicNumber);
    else
        startForcedPlayMode(topicNumber, &S::enableFendrix, StorageSlot::FENDRIX);
}

void SelectionView::startForcedPlayMode(int topicNumber, void (*enablePlayMode)(), int slot)
{
    // Order: enable the mode, reset the task settings, let the configuration react to the topic,
    // then leave with the suffix stored in that mode's slot.
    enablePlayMode();
    resetCurrentSettings();
    if (AppSettings::mCurrentAppConfig)
        AppSettings::mCurrentAppConfig->onBundleBtnClick(topicNumber);
    deactivate(storageSuffixRow(topicNumber)[static_cast<std::size_t>(slot)]);
}

void SelectionView::showGameTypeSelectionDialog(int usedButtonNumber)
{
    if (mApp->mSoundManager)
        mApp->mSoundManager->playClick();
    // The grid stays disabled while the dialog is open; closeGameTypeSelectionDialog enables it
    // again.
    disableInteractivity();
    mDialogOverlay->setVisible(true);
    mGameTypeSelectionDialog->setButtonNumber(usedButtonNumber);
    mGameTypeSelectionDialog->setVisible(true);
    mGameTypeSelectionDialog->showButtons();
    mGameTypeSelectionDialog->enableInteractivity();
}

void SelectionView::closeGameTypeSelectionDialog()
{
    mGameTypeSelectionDialog->disableInteractivity();
    mGameTypeSelectionDialog->setVisible(false);
    mDialogOverlay->setVisible(false);
    enableInteractivity();
}

void SelectionView::resetCurrentSettings()
{
    AppSettings::initTaskTypesAndRanges();
    // The rendering scale goes back to 1 whenever a forced mode starts a topic.
    AppSettings::REDUCED_RENDERING_SCALE = 1.0;
}

// The grid, the overlay and the dialog keep their design places: the
// application object scales and offsets them all. The side bar keeps its
// place along its edge (a scrolled bar stays scrolled) and is anchored to the
// visible edge again, its arrows with it.
void SelectionView::updateOffset()
{
    if (!AppSettings::MULTI_APP_BUNDLE || !mMultiAppButtonsContainer)
        return;
    // Only the bar moves: it is re-anchored across its edge, and its arrows follow when it is a
    // column with arrows built.
    placeBarAcrossEdge();
    if (barIsColumn() && mScrollBundlesUp)
        placeScrollArrows();
}

const StorageSuffixRow& SelectionView::storageSuffixRow(int topicNumber) const
{
    if (topicNumber < 1 || topicNumber > mMaxNumberOfButtons) {
        Logger::warning("topic " + std::to_string(topicNumber) + " has no storage suffixes; suffix 0 is used");
        // Row 0 is never written by addRow, since buttons start at 1. clearTopicGrid resets it to
        // zeros, so a bad number falls back to suffix 0.
        return mButtonStorageSuffixes[0];
    }
    return mButtonStorageSuffixes[static_cast<std::size_t>(topicNumber)];
}

// The grid sits centred in the room the side bar leaves on its edge of the
// screen (the right and bottom edges keep 10 units more for the bar).
void SelectionView::calculateButtonsContainerPosition()
{
    const double bw = mButtonsContainer->width(), bh = mButtonsContainer->height();
    const double sw = mMultiAppButtonsContainer ? mMultiAppButtonsContainer->width() : 0;
    const double sh = mMultiAppButtonsContainer ? mMultiAppButtonsContainer->height() : 0;
    const double p = AppSettings::MULTI_APP_BUTTON_CONTAINER_PADDING_FROM_THE_SIDE;
    const double w = Main::GAME_WIDTH, h = Main::GAME_HEIGHT;
    // Example with w 1000, bw 600, sw 100, p 20: on the left, x = 120 + (1000 - 600 - 100 - 20) /
    // 2 = 260; on the right, x = (1000 - 600 - 100 - 20 + 10) / 2 = 145. Any other value leaves
    // the grid where it is.
    switch (AppSettings::MULTI_APP_BUTTON_POSITION) {
        case 1: // right
            mButtonsContainer->setX((w - bw - sw - p + 10) * 0.5);
            mButtonsContainer->setY((h - bh) * 0.5);
            break;
        case 2: // left
            mButtonsContainer->setX(p + sw + (w - bw - sw - p) * 0.5);
            mButtonsContainer->setY((h - bh) * 0.5);
            break;
        case 3: // top
            mButtonsContainer->setX((w - bw) * 0.5);
            mButtonsContainer->setY(p + sh + (h - bh - sh - p) * 0.5);
            break;
        case 4: // bottom
            mButtonsContainer->setX((w - bw) * 0.5);
            mButtonsContainer->setY((h - bh - sh + 10 - p) * 0.5);
            break;
        default:
            break;
    }
}
