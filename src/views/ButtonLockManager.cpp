/*
 * Builds, lays out and marks the option bar's range and task-type rows, and turns button clicks
 * into stored choices. A click goes through processChoice into the progress store;
 * updateOptionButtons then reads the store back, swaps a choice that has no shown button for the
 * row's first shown one, marks both rows and refreshes the level grid. The row helpers below work
 * on either row by its size; the settings functions they receive take 1-based button numbers,
 * while the store holds 0-based indexes. Buttons join the level screen only in initialize.
 */
#include "views/ButtonLockManager.h"

#include "media/SoundManager.h"
#include "platform/Logger.h"
#include "platform/MouseEvent.h"
#include "shell/AppSettings.h"
#include "shell/GameEngine.h"
#include "shell/Main.h"
#include "views/BitmapButton.h"
#include "views/MainView.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Second argument of the render functions: which of a button's two images to draw.
constexpr int kActiveState = 2;  // button state of the current choice's image
constexpr int kEnabledState = 1; // button state of another choice's image

using Render = std::shared_ptr<Sprite> (*)(int, int);
using Use = bool* (*)(int);
using Handler = void (ButtonLockManager::*)(MouseEvent&);

// Element i handles button i + 1; listenRow pairs handlers and buttons by position, so the order
// must match the rows.
constexpr Handler kRangeHandlers[] = {
    &ButtonLockManager::onBtnRange1Click, &ButtonLockManager::onBtnRange2Click, &ButtonLockManager::onBtnRange3Click,
    &ButtonLockManager::onBtnRange4Click, &ButtonLockManager::onBtnRange5Click, &ButtonLockManager::onBtnRange6Click,
};
constexpr Handler kTypeHandlers[] = {
    &ButtonLockManager::onBtnType1Click,
    &ButtonLockManager::onBtnType2Click,
    &ButtonLockManager::onBtnType3Click,
    &ButtonLockManager::onBtnType4Click,
};

// Creates every button of a row, used or not, with both images from the same render function; n is
// 1-based for render and name, and the row index is n - 1.
template <std::size_t N>
void buildRow(std::array<std::shared_ptr<BitmapButton>, N>& row, Render render, std::string (*name)(int))
{
    for (int n = 1; n <= static_cast<int>(N); ++n) {
        row[n - 1] = std::make_shared<BitmapButton>(render(n, kActiveState), render(n, kEnabledState));
        row[n - 1]->setName(name(n));
    }
}

// Shown buttons packed from (x, y) to the right in number order; a switched
// off button takes no place.
template <std::size_t N>
void layoutRow(const std::array<std::shared_ptr<BitmapButton>, N>& row, bool hidden, Use use, double x, double y,
               double gap)
{
    // Example: shown widths 100 and 120 with gap 10, starting at x 140, put the buttons at 140 and
    // 250; a hidden button between them does not advance x.
    for (int n = 1; n <= static_cast<int>(N); ++n) {
        BitmapButton& button = *row[n - 1];
        const bool shown = !hidden && *use(n);
        button.setVisible(shown);
        if (!shown)
            continue;
        button.setX(x);
        button.setY(y);
        x += button.width() + gap;
    }
}

// New captioned images for the used buttons; the others keep theirs.
template <std::size_t N>
void rerenderRow(const std::array<std::shared_ptr<BitmapButton>, N>& row, bool hidden, Use use, Render render)
{
    // Nothing is rendered for a hidden row, so its buttons keep the images they had.
    if (hidden)
        return;
    for (int n = 1; n <= static_cast<int>(N); ++n)
        if (*use(n))
            row[n - 1]->update(render(n, kActiveState), render(n, kEnabledState));
}

// Marks only the indexes the progress store lists for the row; listed indexes outside the row are
// skipped, and unlisted buttons keep their state.
template <std::size_t N>
void markRow(const std::array<std::shared_ptr<BitmapButton>, N>& row, const std::vector<int>& indexes, int current)
{
    for (int index : indexes) {
        if (index < 0 || index >= static_cast<int>(N))
            continue;
        if (index == current)
            row[index]->setActive();
        else
            row[index]->setEnabled();
    }
}

template <std::size_t N>
void listenRow(const std::array<std::shared_ptr<BitmapButton>, N>& row, ButtonLockManager* owner,
               const Handler (&handlers)[N], bool listen)
{
    // Adding and removing pass the same owner and handler, so a removal matches the earlier add.
    for (std::size_t i = 0; i < N; ++i) {
        if (listen)
            row[i]->addEventListener(MouseEvent::CLICK, owner, handlers[i]);
        else
            row[i]->removeEventListener(MouseEvent::CLICK, owner, handlers[i]);
    }
}

} // namespace

ButtonLockManager::ButtonLockManager(Main* app, MainView* mainView)
    : mApp(app), mMainView(mainView), mGameEngine(app ? app->mGameEngine.get() : nullptr)
{
    // A null app leaves mGameEngine null, so it is rejected here too; later methods dereference
    // both pointers without checking.
    if (!mGameEngine || !mMainView)
        throw std::invalid_argument("the option bar needs the application's progress store and the level screen");
    buildRow(mTaskRangeButtons, &AppSettings::renderDefaultRangeButton, &rangeButtonName);
    buildRow(mTaskTypeButtons, &AppSettings::renderDefaultTypeButton, &typeButtonName);
}

ButtonLockManager::~ButtonLockManager()
{
    // Removes the click listeners so that no button calls into a destroyed bar.
    disableInteractivity();
}

std::string ButtonLockManager::rangeButtonName(int n)
{
    return "rangeButton" + std::to_string(n);
}

std::string ButtonLockManager::typeButtonName(int n)
{
    return "taskTypeButton" + std::to_string(n);
}

void ButtonLockManager::initialize()
{
    for (const auto& button : mTaskRangeButtons)
        mMainView->addChild(button);
    for (const auto& button : mTaskTypeButtons)
        mMainView->addChild(button);
    showAndPositionButtons();
}

void ButtonLockManager::updateButtons()
{
    rerenderRow(mTaskRangeButtons, AppSettings::HIDE_TASK_RANGE_BUTTONS, &AppSettings::useRange,
                &AppSettings::renderRangeButton);
    rerenderRow(mTaskTypeButtons, AppSettings::HIDE_TASK_TYPE_BUTTONS, &AppSettings::useTaskType,
                &AppSettings::renderTypeButton);
    // New captions can change the widths and so the places.
    showAndPositionButtons();
}

void ButtonLockManager::showAndPositionButtons()
{
    layoutRow(mTaskRangeButtons, AppSettings::HIDE_TASK_RANGE_BUTTONS, &AppSettings::useRange, AppSettings::column1X,
              RANGE_ROW_Y, AppSettings::RANGE_BUTTON_X_GAP);
    // The type row moves up into the range row's place when the range row is hidden.
    layoutRow(mTaskTypeButtons, AppSettings::HIDE_TASK_TYPE_BUTTONS, &AppSettings::useTaskType, TYPE_ROW_X,
              AppSettings::HIDE_TASK_RANGE_BUTTONS ? RANGE_ROW_Y : TYPE_ROW_Y, AppSettings::TYPE_BUTTON_X_GAP);
}

void ButtonLockManager::enableInteractivity()
{
    listenRow(mTaskRangeButtons, this, kRangeHandlers, true);
    listenRow(mTaskTypeButtons, this, kTypeHandlers, true);
}

void ButtonLockManager::disableInteractivity()
{
    listenRow(mTaskRangeButtons, this, kRangeHandlers, false);
    listenRow(mTaskTypeButtons, this, kTypeHandlers, false);
}

void ButtonLockManager::processRangeButtonClick(int range)
{
    processChoice(range, mGameEngine->getGameTaskRange(), RANGE_BUTTONS, &GameEngine::setGameTaskRange, "range");
}

void ButtonLockManager::processTypeButtonClick(int type)
{
    processChoice(type, mGameEngine->getGameTaskType(), TYPE_BUTTONS, &GameEngine::setGameTaskType, "task type");
}

void ButtonLockManager::processChoice(int choice, int current, int buttons, void (GameEngine::*store)(int),
                                      const char* what)
{
    // Clicking the current choice returns before any sound or refresh.
    if (choice == current)
        return;
    if (choice < 0 || choice >= buttons) {
        Logger::warning("option bar: there is no " + std::string(what) + " " + std::to_string(choice) +
                        "; the choice is kept");
        return;
    }
    (mGameEngine->*store)(choice);
    // Plays the click, then reads the stored value back from the store and refreshes the marks and
    // the grid.
    updateOptionButtons(true);
}

void ButtonLockManager::updateOptionButtons(bool playClickSound)
{
    if (playClickSound)
        playClick();
    // Each row is checked on its own, and the corrected value is written back only when it
    // differs.
    const int range = checkedChoice(mGameEngine->getGameTaskRange(), AppSettings::HIDE_TASK_RANGE_BUTTONS,
                                    &AppSettings::useRange, RANGE_BUTTONS, "range");
    if (range != mGameEngine->getGameTaskRange())
        mGameEngine->setGameTaskRange(range);
    const int type = checkedChoice(mGameEngine->getGameTaskType(), AppSettings::HIDE_TASK_TYPE_BUTTONS,
                                   &AppSettings::useTaskType, TYPE_BUTTONS, "task type");
    if (type != mGameEngine->getGameTaskType())
        mGameEngine->setGameTaskType(type);
    // Marking after both corrections makes the marks follow what the store now holds.
    markRow(mTaskRangeButtons, mGameEngine->mTaskRanges, range);
    markRow(mTaskTypeButtons, mGameEngine->mTaskTypes, type);
    mMainView->updateGameButtons();
}

// A row the task mode does not show offers no choice, so whatever is stored
// stays. On a shown row, a choice without a shown button would leave every
// button unmarked and the grid on records the child cannot choose.
int ButtonLockManager::checkedChoice(int current, bool rowHidden, bool* (*use)(int), int buttons, const char* what)
{
    // use takes the 1-based button number, hence current + 1; the range test comes first, so use
    // is never asked about a number outside the row.
    if (rowHidden || (current >= 0 && current < buttons && *use(current + 1)))
        return current;
    // Example: stored range 4 with only buttons 1 and 2 used returns 0 and logs a warning.
    for (int n = 1; n <= buttons; ++n) {
        if (*use(n)) {
            Logger::warning("option bar: the stored " + std::string(what) + " " + std::to_string(current) +
                            " has no button here; button " + std::to_string(n) + " is chosen instead");
            return n - 1;
        }
    }
    // With no used button on the row, the stored value is returned unchanged.
    return current;
}

void ButtonLockManager::playClick()
{
    // Without a sound manager the click is silent.
    if (mApp->mSoundManager)
        mApp->mSoundManager->playClick();
}
