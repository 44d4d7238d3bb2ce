// The selection screen's multi-application side bar: building and drawing
// the application buttons, placing the bar against its screen edge, and
// switching the screen to another sub-application.
#include "views/SelectionView.h"

#include "media/SoundManager.h"
#include "platform/Bitmap.h"
#include "platform/Capabilities.h"
#include "platform/Logger.h"
#include "platform/MouseEvent.h"
#include "platform/SimpleButton.h"
#include "platform/TextField.h"
#include "shell/AppSettings.h"
#include "shell/GameEngine.h"
#include "shell/IAppConfig.h"
#include "shell/Main.h"
#include "views/BitmapButton.h"
#include "views/ScreenParts.h"

#include <string>

namespace {

using S = AppSettings;

static_assert(SelectionView::mMaxNumberOfApps == S::MULTI_APP_NUMBER_OF_APPS, "one button slot per sub-application");

bool usesRussianTitles()
{
    return (Capabilities::language() == "ru" && S::ENABLE_RUSSIAN_TRANSLATION) || S::FORCE_RUSSIAN_TRANSLATION;
}

} // namespace

bool SelectionView::barIsColumn()
{
    return S::MULTI_APP_BUTTON_POSITION == S::MULTI_APP_BUTTON_POSITION_RIGHT ||
           S::MULTI_APP_BUTTON_POSITION == S::MULTI_APP_BUTTON_POSITION_LEFT;
}

bool SelectionView::barIsRow()
{
    return S::MULTI_APP_BUTTON_POSITION == S::MULTI_APP_BUTTON_POSITION_TOP ||
           S::MULTI_APP_BUTTON_POSITION == S::MULTI_APP_BUTTON_POSITION_BOTTOM;
}

// The bar goes behind everything else of the screen; with scrolling its
// arrows lie over it.
void SelectionView::buildSideBar()
{
    addMultiAppBundleButtons();
    addChild(mMultiAppButtonsContainer);
    if (S::ENABLE_MULTI_APP_BUNDLE_SCROLLING)
        buildScrolling();
    else
        calculateMultiAppButtonsContainerPosistion();
}

// One button per sub-application taking part, one after the other without
// gaps for those that do not; the current one in its active look.
void SelectionView::addMultiAppBundleButtons()
{
    const int selected = mApp->mGameEngine ? mApp->mGameEngine->getSelectedApp() : 1;
    double x = 0, y = 0;
    for (int n = 1; n <= mMaxNumberOfApps; ++n) {
        if (!S::appEnabled(n))
            continue;
        const auto draw = [n, this](bool active) {
            return drawBundleButton(*S::appButtonTitle(n), *S::appButtonFontSize(n), *S::appButtonFontLeading(n),
                                    S::MULTI_APP_BUTTON_WIDTH, S::MULTI_APP_BUTTON_HEIGHT, active,
                                    *S::appButtonTitleXAdjustment(n), *S::appButtonTitleYAdjustment(n));
        };
        auto button = std::make_shared<BitmapButton>(draw(true), draw(false));
        button->setName("app" + std::to_string(n));
        mAppBundleButton[static_cast<std::size_t>(n)] = button;
        button->setX(x);
        button->setY(y);
        mMultiAppButtonsContainer->addChild(button);
        // Measured sizes: the drawn border reaches beyond the size settings.
        if (barIsColumn())
            y += button->height() + S::MULTI_APP_BUTTON_MARGIN;
        else if (barIsRow())
            x += button->width() + S::MULTI_APP_BUTTON_MARGIN;
        if (n == selected)
            button->setActive();
    }
}

std::shared_ptr<Sprite> SelectionView::drawBundleButton(const std::string& title, double fontSize, double fontLeading,
                                                        double btnWidth, double btnHeight, bool activeState,
                                                        double titleXAdjustment, double titleYAdjustment)
{
    auto sprite = std::make_shared<Sprite>();
    Graphics& g = sprite->graphics();
    g.clear();
    if (S::DESIGN_MULTIAPP_BUTTON_USE_REGULAR_BUTTON_BORDER_SETTINGS)
        g.lineStyle(S::DESIGN_BUTTON_BORDER_THICKNESS,
                    activeState ? S::DESIGN_BUTTON_DOWN_BORDER_COLOR : S::DESIGN_BUTTON_BORDER_COLOR, 1, false,
                    "normal", "", "", 3);
    else
        g.lineStyle(S::DESIGN_SIDE_BORDER_THICKNESS,
                    activeState ? S::DESIGN_SIDE_BUTTON_ACTIVE_BORDER : S::DESIGN_SIDE_BUTTON_BORDER, 1, false,
                    "normal", "", "", 3);
    g.beginFill(activeState ? S::DESIGN_BUTTON_DOWN_COLOR : S::DESIGN_MULTIAPP_BUTTON_COLOR, 1);
    if (S::MULTI_APP_BUTTON_SHAPE == S::MULTI_APP_BUTTON_SHAPE_SQUARE) {
        if (S::MULTI_APP_BUTTON_ROUNDED_CORNERS)
            g.drawRoundRect(0, 0, btnWidth, btnHeight, S::MULTI_APP_BUTTON_CORNER_RADIUS,
                            S::MULTI_APP_BUTTON_CORNER_RADIUS);
        else
            g.drawRect(0, 0, btnWidth, btnHeight);
    } else if (S::MULTI_APP_BUTTON_SHAPE == S::MULTI_APP_BUTTON_SHAPE_CIRCLE) {
        g.drawCircle(S::MULTI_APP_BUTTON_RADIUS, S::MULTI_APP_BUTTON_RADIUS, S::MULTI_APP_BUTTON_RADIUS);
    }

    TextFormat& format = usesRussianTitles() ? S::mTextFormatRu : S::mTextFormat;
    format.setAlign("center");
    format.setLeading(fontLeading);
    auto titleField = std::make_shared<TextField>();
    // A title may come in lines ("Grade\n1"): its leading is set for them.
    titleField->setMultiline(true);
    ScreenParts::styleText(*titleField, format, fontSize, S::DESIGN_BUTTON_TEXT_COLOR, "center", title);
    sprite->addChild(titleField);
    titleField->setX((sprite->width() - titleField->width()) * 0.5 + titleXAdjustment);
    titleField->setY((sprite->height() - titleField->height()) * 0.5 + S::MULTI_APP_BUTTON_TITLE_VERTICAL_OFFSET +
                     titleYAdjustment);
    // The shared format goes back to what the other screens expect of it.
    format.setLeading(0);
    format.setAlign("left");
    return sprite;
}

// Centred along its edge within the design area, across it flush with the
// visible screen's edge.
void SelectionView::calculateMultiAppButtonsContainerPosistion()
{
    if (barIsColumn())
        mMultiAppButtonsContainer->setY((Main::GAME_HEIGHT - mMultiAppButtonsContainer->height()) * 0.5);
    else if (barIsRow())
        mMultiAppButtonsContainer->setX((Main::GAME_WIDTH - mMultiAppButtonsContainer->width()) * 0.5);
    placeBarAcrossEdge();
}

// The bar reaches 2 units beyond the left or top screen edge, or 4 beyond
// the right or bottom one, so that its outer border is never seen, moved
// inwards by the padding.
void SelectionView::placeBarAcrossEdge()
{
    Sprite& bar = *mMultiAppButtonsContainer;
    const double xo = mApp->mXOffset / mApp->mScale, yo = mApp->mYOffset / mApp->mScale;
    const double pad = S::MULTI_APP_BUTTON_CONTAINER_PADDING_FROM_THE_SIDE;
    switch (S::MULTI_APP_BUTTON_POSITION) {
        case S::MULTI_APP_BUTTON_POSITION_RIGHT:
            bar.setX(Main::GAME_WIDTH + 4 - bar.width() + xo - pad);
            break;
        case S::MULTI_APP_BUTTON_POSITION_LEFT:
            bar.setX(-2 - xo + pad);
            break;
        case S::MULTI_APP_BUTTON_POSITION_TOP:
            bar.setY(-2 - yo + pad);
            break;
        case S::MULTI_APP_BUTTON_POSITION_BOTTOM:
            bar.setY(Main::GAME_HEIGHT + 4 - bar.height() + yo - pad);
            break;
        default:
            break;
    }
}

// The arrows sit over the bar, flush with the visible top and bottom edges.
void SelectionView::placeScrollArrows()
{
    const double yo = mApp->mYOffset / mApp->mScale;
    mScrollBundlesUp->setX(mMultiAppButtonsContainer->x() - 3);
    mScrollBundlesUp->setY(-yo);
    mScrollBundlesDown->setX(mMultiAppButtonsContainer->x() - 3);
    mScrollBundlesDown->setY(Main::GAME_HEIGHT - mImgScrollDown->height() + yo);
}

// A column scrolls so that the selected application's button is centred on
// the design's middle line. A stored choice without a button of its own
// centres the current sub-application's instead.
void SelectionView::positionMultiAppButtonsContainer()
{
    if (!barIsColumn())
        return;
    const int selected = mApp->mGameEngine ? mApp->mGameEngine->getSelectedApp() : S::MULTI_APP_CURRENT_APP;
    BitmapButton* button = nullptr;
    for (int n : {selected, S::MULTI_APP_CURRENT_APP})
        if (!button && n >= 1 && n <= mMaxNumberOfApps)
            button = mAppBundleButton[static_cast<std::size_t>(n)].get();
    if (button)
        mMultiAppButtonsContainer->setY(Main::GAME_HEIGHT * 0.5 - (button->y() + button->height() * 0.5));
}

void SelectionView::switchToApp(int appNumber)
{
    const int n = playableApp(appNumber);
    disableInteractivity();
    S::MULTI_APP_CURRENT_APP = n;
    clearTopicGrid();
    if (mApp->mGameEngine)
        mApp->mGameEngine->setSelectedApp(n);
    if (const auto& config = *S::appConfig(n))
        S::mCurrentAppConfig = config;
    S::SHARED_OBJECT_NAME = *S::configSharedObjectName(n);
    if (mApp->mGameEngine)
        mApp->mGameEngine->switchSharedObject();
    layOutTopics();
    calculateButtonsContainerPosition();
    showCurrentAppButton(n);
    enableInteractivity();
    updateStarStats();
}

// A sub-application can be made current when it takes part in the bundle
// and has its configuration; the first one always can (its configuration is
// the one the program started with).
int SelectionView::playableApp(int appNumber)
{
    if (appNumber == 1 || (S::appEnabled(appNumber) && *S::appConfig(appNumber)))
        return appNumber;
    Logger::warning("sub-application " + std::to_string(appNumber) +
                    (S::appEnabled(appNumber) ? " has no configuration" : " is not part of this bundle") +
                    "; the first one is used");
    return 1;
}

void SelectionView::onAppButtonClick(MouseEvent& event)
{
    for (int n = 1; n <= mMaxNumberOfApps; ++n) {
        if (mAppBundleButton[static_cast<std::size_t>(n)].get() != event.currentTarget())
            continue;
        if (S::MULTI_APP_CURRENT_APP == n)
            return;
        if (mApp->mSoundManager)
            mApp->mSoundManager->playClick();
        switchToApp(n);
        return;
    }
}

void SelectionView::showCurrentAppButton(int appNumber)
{
    setEnabledAllBundleButtons();
    if (const auto& button = mAppBundleButton[static_cast<std::size_t>(appNumber)])
        button->setActive();
}

void SelectionView::setEnabledAllBundleButtons()
{
    for (const auto& button : mAppBundleButton)
        if (button)
            button->setEnabled();
}

void SelectionView::enableAppBundleButtons()
{
    for (const auto& button : mAppBundleButton)
        if (button)
            button->addEventListener(MouseEvent::CLICK, this, &SelectionView::onAppButtonClick);
}

void SelectionView::disableAppBundleButtons()
{
    for (const auto& button : mAppBundleButton)
        if (button)
            button->removeEventListener(MouseEvent::CLICK, this, &SelectionView::onAppButtonClick);
}
