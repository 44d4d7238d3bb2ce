/*
 * Builds the level screen once at construction: level bitmaps are made and recoloured together,
 * wrapped in per-level widgets and placed on a five-by-three cell grid, shifted one cell in topic
 * mode to free cell 0 for the back button, and the option bar is created and refreshed. Activation
 * and deactivation run one shared routine that adds or removes every click listener, plus the
 * back-key listener in topic mode. A level tap goes through launch, which checks the target screen
 * and, outside drag-and-drop, a ready task generator before deactivating this screen and
 * activating the next.
 */
#include "views/MainView.h"

#include "media/AssetFactory.h"
#include "media/SoundManager.h"
#include "platform/Bitmap.h"
#include "platform/KeyboardEvent.h"
#include "platform/Logger.h"
#include "platform/MouseEvent.h"
#include "platform/NativeApplication.h"
#include "platform/Runtime.h"
#include "platform/SimpleButton.h"
#include "shell/AppSettings.h"
#include "shell/GameEngine.h"
#include "shell/IDragAndDropScreen.h"
#include "shell/IInfoScreen.h"
#include "shell/ILevelView.h"
#include "shell/ISelectionScreen.h"
#include "shell/Main.h"
#include "shell/TintedImage.h"
#include "tasks/ITaskManager.h"
#include "views/ButtonLockManager.h"
#include "views/GameView.h"
#include "views/LevelButtonArt.h"
#include "views/MyStats.h"
#include "views/StartGameButton.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Handler = void (MainView::*)(MouseEvent&);

// Per level index: the button's up and down image and its click handler.
struct LevelButtonKind {
    const ImageClass& up;
    const ImageClass& down;
    Handler onClick;
};

// Indexed by level index: entry k gives the images in buildLevelButtons and the handler that
// setInteractive adds and removes, so reordering changes which level a tap launches.
const LevelButtonKind kLevelButtons[MainView::LEVELS] = {
    {AssetFactory::ImgBtn_1, AssetFactory::ImgBtn_1_H, &MainView::onBtn_1Click},
    {AssetFactory::ImgBtn_2, AssetFactory::ImgBtn_2_H, &MainView::onBtn_2Click},
    {AssetFactory::ImgBtn_3, AssetFactory::ImgBtn_3_H, &MainView::onBtn_3Click},
    {AssetFactory::ImgBtn_4, AssetFactory::ImgBtn_4_H, &MainView::onBtn_4Click},
    {AssetFactory::ImgBtn_5, AssetFactory::ImgBtn_5_H, &MainView::onBtn_5Click},
    {AssetFactory::ImgBtn_6, AssetFactory::ImgBtn_6_H, &MainView::onBtn_6Click},
    {AssetFactory::ImgBtn_7, AssetFactory::ImgBtn_7_H, &MainView::onBtn_7Click},
    {AssetFactory::ImgBtn_8, AssetFactory::ImgBtn_8_H, &MainView::onBtn_8Click},
    {AssetFactory::ImgBtn_9, AssetFactory::ImgBtn_9_H, &MainView::onBtn_9Click},
    {AssetFactory::ImgBtn_10, AssetFactory::ImgBtn_10_H, &MainView::onBtn_10Click},
    {AssetFactory::ImgBtn_11, AssetFactory::ImgBtn_11_H, &MainView::onBtn_11Click},
    {AssetFactory::ImgBtn_12, AssetFactory::ImgBtn_12_H, &MainView::onBtn_12Click},
    {AssetFactory::ImgBtn_13, AssetFactory::ImgBtn_13_H, &MainView::onBtn_13Click},
    {AssetFactory::ImgBtn_14, AssetFactory::ImgBtn_14_H, &MainView::onBtn_14Click},
    {AssetFactory::ImgBtn_Star, AssetFactory::ImgBtn_Star_H, &MainView::onBtn_Star1Click},
};

// Top-left corner of grid cell c (0..14), five cells to a row.
double cellX(unsigned cell)
{
    const double columns[] = {AppSettings::column1X, AppSettings::column2X, AppSettings::column3X,
                              AppSettings::column4X, AppSettings::column5X};
    // Cell 7, for example, is column 7 % 5 = 2 (column3X) and row 7 / 5 = 1 (row2Y); only cells
    // 0..14 fit the three rows.
    return columns[cell % 5];
}

double cellY(unsigned cell)
{
    const double rows[] = {AppSettings::row1Y, AppSettings::row2Y, AppSettings::row3Y};
    return rows[cell / 5];
}

// A button whose first image serves as up, over and hit-test state.
std::shared_ptr<SimpleButton> makeButton(const std::shared_ptr<Bitmap>& up, const std::shared_ptr<Bitmap>& down,
                                         const std::string& name)
{
    auto button = std::make_shared<SimpleButton>(up, up, down, up);
    button->setName(name);
    return button;
}

// Single-colour images tinted when made; makeTintedButton makes the pressed look in another
// colour.
const TintedImage kInfoButton{AssetFactory::ImgBtn_Info, AppSettings::DESIGN_BUTTON_COLOR, "button"};
const TintedImage kBackButton{AssetFactory::ImgBtn_BackToSelection, AppSettings::DESIGN_BUTTON_COLOR, "button"};

} // namespace

std::string MainView::levelButtonName(unsigned level)
{
    // Level 14, for example, gives "levelButton14".
    return "levelButton" + std::to_string(level);
}

std::string MainView::levelWidgetName(unsigned level)
{
    return "levelWidget" + std::to_string(level);
}

MainView::MainView(Main* app) : mApp(app), mBundleMode(AppSettings::BUNDLE_MODE)
{
    // Checked once here because activate and launch read mGameEngine with no null test; an
    // exception stops construction instead of leaving a half-built screen.
    if (!mApp || !mApp->mGameEngine)
        throw std::invalid_argument("the level screen needs the application object with its progress store");
    // Stays hidden and without listeners until activate.
    setVisible(false);

    mBtn_Info = makeTintedButton(kInfoButton);
    mBtn_Info->setName(INFO_BUTTON_NAME);
    // Level buttons come first because the back button is centred against the size of mBtn[0].
    buildLevelButtons();
    if (mBundleMode)
        buildBackButton();
    placeLevelWidgets();

    // The unique_ptr owns the option bar; the public plain pointer is set right after, so both
    // name one object.
    mOptionBar = std::make_unique<ButtonLockManager>(mApp, this);
    mButtonLockManager = mOptionBar.get();
    mButtonLockManager->initialize();

    mBtn_Info->setX(INFO_BUTTON_X);
    mBtn_Info->setY(INFO_BUTTON_Y);
    addChild(mBtn_Info);
    // Added last, so the widgets lie above the back and info buttons; slots without a widget
    // (index 13 in topic mode) are skipped.
    for (const auto& widget : mBtnContainer)
        if (widget)
            addChild(widget);

    // Locks and stars are right before the screen is first shown.
    mButtonLockManager->updateOptionButtons(false);
}

MainView::~MainView()
{
    // Removes a key listener left by an active screen, so the application keeps no listener on a
    // destroyed screen.
    setKeyListener(false);
    if (mOptionBar)
        mOptionBar->disableInteractivity();
}

bool MainView::showsLevel(unsigned level) const
{
    // In topic mode index 13 (STAR_LEVEL - 1) is left out, giving 14 levels, 0..12 and 14;
    // otherwise all 15 are built.
    return level != STAR_LEVEL - 1 || !mBundleMode;
}

void MainView::buildLevelButtons()
{
    // Up and down images of every shown level are gathered so that one colour pass covers them
    // before any widget is made.
    std::vector<std::shared_ptr<Bitmap>> images;
    for (unsigned level = 0; level < LEVELS; ++level) {
        if (!showsLevel(level))
            continue;
        auto up = LevelButtonArt::smoothed(kLevelButtons[level].up);
        auto down = LevelButtonArt::smoothed(kLevelButtons[level].down);
        images.push_back(up);
        images.push_back(down);
        mBtn[level] = makeButton(up, down, levelButtonName(level));
    }
    LevelButtonArt::applyMainViewColorTransform(images);
    for (unsigned level = 0; level < LEVELS; ++level) {
        // Only levels that got a button in the first loop get a widget.
        if (!mBtn[level])
            continue;
        mBtnContainer[level] = std::make_shared<StartGameButton>(mApp, mBtn[level], level);
        mBtnContainer[level]->setName(levelWidgetName(level));
    }
}

// Centred in cell 0 against the size of a level button; the bottom of the
// stacking order.
void MainView::buildBackButton()
{
    mBtn_BackToSelection = makeTintedButton(kBackButton);
    mBtn_BackToSelection->setName(BACK_BUTTON_NAME);
    // Index 0 is never skipped, so this button exists in both modes.
    const SimpleButton& levelButton = *mBtn[0];
    // A 150-wide level button and a 90-wide back button, for example, give x = column1X + (150 -
    // 90) * 0.5 = column1X + 30.
    mBtn_BackToSelection->setX(AppSettings::column1X + (levelButton.width() - mBtn_BackToSelection->width()) * 0.5);
    mBtn_BackToSelection->setY(AppSettings::row1Y + (levelButton.height() - mBtn_BackToSelection->height()) * 0.5);
    addChild(mBtn_BackToSelection);
}

// A one-colour button: the up image in its normal colour, the down image in
// the pressed colour.
std::shared_ptr<SimpleButton> MainView::makeTintedButton(const TintedImage& image)
{
    auto up = image.make();
    auto down = image.make(AppSettings::DESIGN_BUTTON_DOWN_COLOR);
    up->setSmoothing(true);
    down->setSmoothing(true);
    // Left unnamed; callers set the name afterwards.
    return makeButton(up, down, "");
}

void MainView::placeLevelWidgets()
{
    for (unsigned level = 0; level < LEVELS; ++level) {
        if (!mBtnContainer[level])
            continue;
        // Topic mode moves levels 0..12 one cell on; level 5, for example, goes to cell 6
        // (column2X, row2Y). The star level stays in cell 14 because 14 < STAR_LEVEL is false.
        const unsigned cell = mBundleMode && level < STAR_LEVEL ? level + 1 : level;
        mBtnContainer[level]->setX(cellX(cell));
        mBtnContainer[level]->setY(cellY(cell));
    }
}

void MainView::addStats()
{
    if (AppSettings::SHOW_DEBUG_STATS) {
        auto stats = std::make_shared<MyStats>();
        stats->updateCoordinates(STATS_X, STATS_Y);
        mApp->addChild(stats); // above every view, for the whole run
    }
    // Set on every call, whether or not the overlay is shown.
    AppSettings::COMPRESS_METHOD = "lzma";
}

void MainView::activate()
{
    mApp->mCurrentView = Main::VIEW_MAIN;
    enableInteractivity();
    // Decided again on each activation, since a finished game can create progress: shown when
    // either notation switch is configured or the engine reports progress.
    mBtn_Info->setVisible(AppSettings::SHOW_DECIMAL_LOCALIZATION_ON_INFO_VIEW ||
                          AppSettings::SHOW_MATH_LOCALIZATION_ON_INFO_VIEW || mApp->mGameEngine->hasGameProgress());
    setVisible(true);
}

void MainView::deactivate()
{
    disableInteractivity();
    setVisible(false);
    playClick();
}

void MainView::enableInteractivity()
{
    setInteractive(true);
}

void MainView::disableInteractivity()
{
    setInteractive(false);
}

// Enabling and disabling are one list of steps, run with or without.
void MainView::setInteractive(bool on)
{
    // Missing buttons are skipped, so this routine works in both modes.
    for (const auto& button : mBtn)
        if (button)
            button->setEnabled(on);
    if (mBtn_BackToSelection) {
        mBtn_BackToSelection->setEnabled(on);
        listen(*mBtn_BackToSelection, &MainView::onBtnBackToSelectionClick, on);
    }
    for (unsigned level = 0; level < LEVELS; ++level)
        if (mBtn[level])
            listen(*mBtn[level], kLevelButtons[level].onClick, on);
    if (on)
        mButtonLockManager->enableInteractivity();
    else
        mButtonLockManager->disableInteractivity();
    listen(*mBtn_Info, &MainView::onInfoButtonClick, on);
    // Only topic mode has a back button for the back key to stand for.
    if (mBundleMode)
        setKeyListener(on);
}

void MainView::listen(SimpleButton& button, void (MainView::*onClick)(MouseEvent&), bool on)
{
    // activate and deactivate must alternate, since each call adds or removes one listener per
    // button.
    if (on)
        button.addEventListener(MouseEvent::CLICK, this, onClick);
    else
        button.removeEventListener(MouseEvent::CLICK, this, onClick);
}

// On the application, not the stage, so that the device's back key is seen
// wherever the focus is. The listener is removed from the application it was
// added to, as long as that runtime is still the current one.
void MainView::setKeyListener(bool listen)
{
    // The runtime is remembered, so a second enable does nothing and a disable knows which
    // application holds the listener.
    if (listen && !mKeyRuntime) {
        mKeyRuntime = Runtime::currentOrNull();
        if (mKeyRuntime)
            mKeyRuntime->application().addEventListener(KeyboardEvent::KEY_DOWN, this, &MainView::onKeyPress);
    } else if (!listen && mKeyRuntime) {
        // If the current runtime has changed meanwhile, nothing is removed, but the record is
        // still cleared.
        if (Runtime::currentOrNull() == mKeyRuntime)
            mKeyRuntime->application().removeEventListener(KeyboardEvent::KEY_DOWN, this, &MainView::onKeyPress);
        mKeyRuntime = nullptr;
    }
}

void MainView::onKeyPress(KeyboardEvent& event)
{
    // Any other key passes on untouched.
    if (event.keyCode() != Keyboard::BACK)
        return;
    // With the default and further propagation stopped, the back key acts only as the back button.
    event.preventDefault();
    event.stopImmediatePropagation();
    MouseEvent back(MouseEvent::MOUSE_MOVE, true);
    // The same path as the back button: deactivate, then the selection screen, or the level screen
    // stays if there is none.
    onBtnBackToSelectionClick(back);
}

void MainView::updateGameButtons()
{
    // The star level last: its rule reads the regular levels' stars.
    for (const auto& widget : mBtnContainer)
        if (widget)
            widget->update();
}

void MainView::updateOptionBar()
{
    mButtonLockManager->updateButtons();
}

void MainView::updateOptionButtons(bool playClickSound)
{
    mButtonLockManager->updateOptionButtons(playClickSound);
}

void MainView::onBtnBackToSelectionClick(MouseEvent&)
{
    leaveFor(mApp->mViewPorts.selection, "selection screen");
}

void MainView::onInfoButtonClick(MouseEvent&)
{
    leaveFor(mApp->mViewPorts.info, "info screen");
}

template <class Screen>
void MainView::leaveFor(Screen* screen, const char* what)
{
    // Checked before deactivate, so a missing screen never leaves the user with nothing shown.
    if (!screen) {
        Logger::warning(std::string("level screen: there is no ") + what + " to show; the level screen stays");
        return;
    }
    // This screen's listeners are gone before the next screen starts taking input.
    deactivate();
    screen->activate();
}

void MainView::launch(unsigned gameLevel)
{
    // Guards direct callers; the fifteen click handlers only pass 0..14.
    if (gameLevel >= LEVELS) {
        Logger::warning("level screen: there is no level " + std::to_string(gameLevel) + "; nothing is started");
        return;
    }
    // The play mode is read at each launch, not fixed at construction.
    if (AppSettings::USE_DRAG_N_DROP) {
        // The drag-and-drop screen plays its own tasks: no generator starts.
        IDragAndDropScreen* dragAndDrop = mApp->mViewPorts.dragAndDrop;
        if (!dragAndDrop) {
            Logger::warning("level screen: no drag-and-drop screen to start level " + std::to_string(gameLevel) +
                            " on; the level screen stays");
            return;
        }
        deactivate();
        dragAndDrop->activate(gameLevel);
        return;
    }
    // A topic whose game type has no generator of its own leaves another
    // family's generator installed: starting it would play the wrong tasks.
    const bool ready = mApp->mGameView && mApp->mGameView->taskGeneratorReady();
    // A generator that is not ready counts as missing, both here and in the warning below.
    ITaskManager* taskManager = ready ? mApp->mGameView->mTaskManager : nullptr;
    ILevelView* game = mApp->mViewPorts.game;
    if (!taskManager || !game) {
        // The warning names what is missing; when both are, it names the task generator.
        Logger::warning(std::string("level screen: no ") + (taskManager ? "game view" : "task generator") +
                        " to start level " + std::to_string(gameLevel) + " on; the level screen stays");
        return;
    }
    // Deactivated only after every check has passed, so a failed launch leaves the screen
    // interactive.
    deactivate();
    // The generator prepares the first task before the game view shows it.
    taskManager->step2Start(AppSettings::GAME_MODE, mApp->mGameEngine->getGameTaskType());
    game->activate(gameLevel);
}

void MainView::playClick()
{
    // Without a sound manager the exit is silent.
    if (mApp->mSoundManager)
        mApp->mSoundManager->playClick();
}
