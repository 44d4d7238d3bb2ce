/*
 * Builds the drag-and-drop screen once: ten cards, the equation's places and signs, the progress
 * bar and the back button, and passes the places to the game engine. activate starts the engine's
 * level, resets the sound player, shows the screen, turns input on and fades the first task in.
 * deactivate undoes this in order: input off, sound stopped, engine stopped, carried cards let go
 * and every card sent home, the screen hidden, then one LEVEL_RUN_ENDED. Pressing on a card starts
 * a drag and speaks the card. Letting go, or the pointer leaving the card, ends the drag and hands
 * the card to the engine's checkAnswer.
 */
#include "minigames/DragAndDropTaskView.h"

#include "media/AssetFactory.h"
#include "media/SoundManager.h"
#include "minigames/DigitSprite.h"
#include "minigames/DragAndDropBitmapSprite.h"
#include "minigames/DragAndDropGameEngine.h"
#include "minigames/DragAndDropOperand.h"
#include "platform/Bitmap.h"
#include "platform/Event.h"
#include "platform/KeyboardEvent.h"
#include "platform/Logger.h"
#include "platform/MouseEvent.h"
#include "platform/NativeApplication.h"
#include "platform/Runtime.h"
#include "platform/SimpleButton.h"
#include "shell/AppSettings.h"
#include "shell/ILevelScreen.h"
#include "shell/Main.h"
#include "shell/TintedImage.h"
#include "views/ProgressBar.h"

namespace {

// Places of the equation and the signs (top-left corners, design units).
constexpr double OPERAND_1_X = 240;
constexpr double OPERAND_2_X = 587;
constexpr double RESULT_X = 936;
constexpr double OPERAND_Y = 50;
// Plus and minus sit at the same point, and makePieces hides both.
constexpr double SIGN_X = 474; // plus and minus share the place
constexpr double SIGN_Y = 110;
constexpr double EQUALS_X = 821;
constexpr double EQUALS_Y = 119;
// Cards 1..5 in the upper row, 6..10 in the lower one.
constexpr double CARD_X[5] = {15, 276, 538, 799, 1061};
// Card i sits at CARD_X[i % 5] and CARD_ROW_Y[i / 5]. For example, i = 6 (the card 7) goes to x
// 276, y 567.
constexpr double CARD_ROW_Y[2] = {345, 567};

const ImageClass* const kCardPictures[10] = {
    &AssetFactory::ImgD1, &AssetFactory::ImgD2, &AssetFactory::ImgD3, &AssetFactory::ImgD4, &AssetFactory::ImgD5,
    &AssetFactory::ImgD6, &AssetFactory::ImgD7, &AssetFactory::ImgD8, &AssetFactory::ImgD9, &AssetFactory::ImgD10};

const TintedImage kBackButton{AssetFactory::ImgBtn_BackToSelection, AppSettings::DESIGN_BUTTON_COLOR, "button"};

// Each call makes a fresh bitmap from picture with smoothing on.
std::shared_ptr<Bitmap> smoothed(const ImageClass& picture)
{
    auto img = picture.make();
    img->setSmoothing(true);
    return img;
}

} // namespace

// The engine exists before any piece does. setOperands must wait until makePieces and the progress
// bar have made what it is given.
DragAndDropTaskView::DragAndDropTaskView(Main* app, std::shared_ptr<RandomSource> random)
    : mApp(app), mGameEngine(std::make_unique<DragAndDropGameEngine>(app, std::move(random)))
{
    setVisible(false);
    makeCards();
    mProgressBar = std::make_shared<ProgressBar>(Main::GAME_WIDTH, Main::GAME_HEIGHT);
    makePieces();
    mGameEngine->setOperands(mOperand1.get(), mPlus.get(), mMinus.get(), mOperand2.get(), mEquals.get(), mResult.get(),
                             mProgressBar.get(), this);
    makeBackButton();
    // updateOffset positions mBtnBack and mProgressBar, so it must run after both are made.
    updateOffset();

    // Children are added back button first, then the pieces, then the cards, so the cards draw
    // above everything else and the card 10 is the topmost child.
    addChild(mBtnBack);
    for (const auto& piece : std::initializer_list<std::shared_ptr<DisplayObject>>{mOperand1, mPlus, mMinus, mOperand2,
                                                                                   mEquals, mResult, mProgressBar})
        addChild(piece);
    for (const auto& card : mDigitSpriteArray)
        addChild(card);
    // startDigitDrag moves a picked-up card to this index, so the carried card draws above the
    // other cards.
    mLastDigitIndex = getChildIndex(mDigitSpriteArray.back());
}

DragAndDropTaskView::~DragAndDropTaskView()
{
    // The key listener is removed only while the runtime it was added to is still the current one.
    // Otherwise nothing is removed.
    if (mKeyRuntime && Runtime::currentOrNull() == mKeyRuntime)
        mKeyRuntime->application().removeEventListener(KeyboardEvent::KEY_DOWN, this, &DragAndDropTaskView::onKeyPress);
}

void DragAndDropTaskView::makeCards()
{
    for (int i = 0; i < 10; ++i)
        mDigitSpriteArray[i] =
            std::make_shared<DigitSprite>(smoothed(*kCardPictures[i]), CARD_X[i % 5], CARD_ROW_Y[i / 5], i + 1);
}

void DragAndDropTaskView::makePieces()
{
    mOperand1 = std::make_shared<DragAndDropOperand>(1, OPERAND_1_X, OPERAND_Y);
    mOperand1->setName("operand1");
    mPlus = std::make_shared<DragAndDropBitmapSprite>(smoothed(AssetFactory::ImgPlus2), SIGN_X, SIGN_Y);
    mPlus->setName("plusSign");
    mMinus = std::make_shared<DragAndDropBitmapSprite>(AssetFactory::ImgMinus2.make(), SIGN_X, SIGN_Y);
    mMinus->setName("minusSign");
    mOperand2 = std::make_shared<DragAndDropOperand>(2, OPERAND_2_X, OPERAND_Y);
    mOperand2->setName("operand2");
    mEquals = std::make_shared<DragAndDropBitmapSprite>(smoothed(AssetFactory::ImgEqual), EQUALS_X, EQUALS_Y);
    mEquals->setName("equalsSign");
    mResult = std::make_shared<DragAndDropOperand>(0, RESULT_X, OPERAND_Y);
    mResult->setName("result");
    for (const auto& piece :
         std::initializer_list<std::shared_ptr<DisplayObject>>{mOperand1, mPlus, mMinus, mOperand2, mEquals, mResult})
        piece->setVisible(false);
}

void DragAndDropTaskView::makeBackButton()
{
    auto up = kBackButton.make();
    auto down = kBackButton.make(AppSettings::DESIGN_BUTTON_DOWN_COLOR);
    up->setSmoothing(true);
    down->setSmoothing(true);
    mBtnBack = std::make_shared<SimpleButton>(up, up, down, down);
    mBtnBack->setName(BACK_BUTTON_NAME);
}

void DragAndDropTaskView::activate(unsigned gameLevel)
{
    mApp->mCurrentView = Main::VIEW_DRAG_N_DROP;
    mLevelRunning = true;
    // start prepares the first task hidden, and showTask at the end of this method fades it in.
    mGameEngine->start(gameLevel);
    if (mApp->mSoundManager)
        mApp->mSoundManager->resetSoundManager();
    setVisible(true);
    enableInteractivity();
    mGameEngine->showTask();
}

void DragAndDropTaskView::deactivate()
{
    // Input goes off first, so no click or drag arrives while the level is being torn down.
    disableInteractivity();
    if (mApp->mSoundManager)
        mApp->mSoundManager->stopSound();
    // Nothing of the left level goes on behind the hidden screen: its
    // timers end and every card is home for the next visit.
    mGameEngine->stop();
    // Carried cards are let go before every card is sent back to its place, and neither step
    // judges an answer.
    dropCarriedCards();
    for (const auto& card : mDigitSpriteArray)
        card->quickReturnToOriginalLocation();
    setVisible(false);
    // The flag makes the event go out once per activation. A second deactivate, or a deactivate
    // with no level running, dispatches nothing.
    if (mLevelRunning) {
        mLevelRunning = false;
        Event ended(Main::LEVEL_RUN_ENDED, true);
        dispatchEvent(ended);
    }
}

void DragAndDropTaskView::goBackToMainMenu()
{
    // The level is deactivated first, so its LEVEL_RUN_ENDED is dispatched before the level screen
    // activates.
    deactivate();
    if (mApp->mViewPorts.levelScreen)
        mApp->mViewPorts.levelScreen->activate();
    else
        Logger::warning("drag-and-drop: no level screen to return to");
}

void DragAndDropTaskView::onBackButtonClick(MouseEvent&)
{
    goBackToMainMenu();
}

// The back key leaves as the back button does, and reaches no other handler.
void DragAndDropTaskView::onKeyPress(KeyboardEvent& event)
{
    if (event.keyCode() != Keyboard::BACK)
        return;
    event.preventDefault();
    event.stopImmediatePropagation();
    // The mouse event only fits onBackButtonClick's parameter, and that method ignores it.
    MouseEvent move(MouseEvent::MOUSE_MOVE, true);
    onBackButtonClick(move);
}

void DragAndDropTaskView::updateOffset()
{
    // The offset is divided by the scale to turn it into design units. For example, mXOffset 40
    // and mScale 2 give x = 5 - 20 = -15, which is 5 units inside the visible left edge.
    mBtnBack->setX(EDGE_INSET - mApp->mXOffset / mApp->mScale);
    mBtnBack->setY(EDGE_INSET - mApp->mYOffset / mApp->mScale);
    mProgressBar->setY(PROGRESS_BAR_Y - mApp->mYOffset / mApp->mScale);
}

void DragAndDropTaskView::enableInteractivity()
{
    mInteractive = true;
    mBtnBack->setEnabled(true);
    mBtnBack->addEventListener(MouseEvent::CLICK, this, &DragAndDropTaskView::onBackButtonClick);
    for (const auto& card : mDigitSpriteArray) {
        card->addEventListener(MouseEvent::MOUSE_DOWN, this, &DragAndDropTaskView::startDigitDrag);
        // Each card has two MOUSE_DOWN listeners, so a press both starts a drag and speaks the
        // card's value.
        card->addEventListener(MouseEvent::MOUSE_DOWN, this, &DragAndDropTaskView::playDigitSound);
        card->addEventListener(MouseEvent::MOUSE_UP, this, &DragAndDropTaskView::stopDigitDrag);
        // The pointer leaving a card ends the drag just as letting go does, and the card is judged
        // where it is.
        card->addEventListener(MouseEvent::MOUSE_OUT, this, &DragAndDropTaskView::stopDigitDrag);
    }
    mPlus->addEventListener(MouseEvent::MOUSE_DOWN, this, &DragAndDropTaskView::playPlusSound);
    mMinus->addEventListener(MouseEvent::MOUSE_DOWN, this, &DragAndDropTaskView::playMinusSound);
    mEquals->addEventListener(MouseEvent::MOUSE_DOWN, this, &DragAndDropTaskView::playEqualsSound);
    for (const auto& place : {mOperand1, mOperand2, mResult})
        place->addEventListener(MouseEvent::MOUSE_DOWN, this, &DragAndDropTaskView::playOperandSound);
    // The runtime is remembered so that removing the listener later targets the same application.
    mKeyRuntime = &Runtime::current();
    mKeyRuntime->application().addEventListener(KeyboardEvent::KEY_DOWN, this, &DragAndDropTaskView::onKeyPress);
}

void DragAndDropTaskView::disableInteractivity()
{
    mInteractive = false;
    mBtnBack->setEnabled(false);
    mBtnBack->removeEventListener(MouseEvent::CLICK, this, &DragAndDropTaskView::onBackButtonClick);
    for (const auto& card : mDigitSpriteArray) {
        card->removeEventListener(MouseEvent::MOUSE_DOWN, this, &DragAndDropTaskView::startDigitDrag);
        card->removeEventListener(MouseEvent::MOUSE_DOWN, this, &DragAndDropTaskView::playDigitSound);
        card->removeEventListener(MouseEvent::MOUSE_UP, this, &DragAndDropTaskView::stopDigitDrag);
        card->removeEventListener(MouseEvent::MOUSE_OUT, this, &DragAndDropTaskView::stopDigitDrag);
    }
    mPlus->removeEventListener(MouseEvent::MOUSE_DOWN, this, &DragAndDropTaskView::playPlusSound);
    mMinus->removeEventListener(MouseEvent::MOUSE_DOWN, this, &DragAndDropTaskView::playMinusSound);
    mEquals->removeEventListener(MouseEvent::MOUSE_DOWN, this, &DragAndDropTaskView::playEqualsSound);
    for (const auto& place : {mOperand1, mOperand2, mResult})
        place->removeEventListener(MouseEvent::MOUSE_DOWN, this, &DragAndDropTaskView::playOperandSound);
    // If interactivity was never enabled, mKeyRuntime is null and nothing is removed.
    if (mKeyRuntime && Runtime::currentOrNull() == mKeyRuntime)
        mKeyRuntime->application().removeEventListener(KeyboardEvent::KEY_DOWN, this, &DragAndDropTaskView::onKeyPress);
    mKeyRuntime = nullptr;
}

// A card still carried when the screen is left is let go where it is.
void DragAndDropTaskView::dropCarriedCards()
{
    for (const auto& card : mDigitSpriteArray)
        if (card->mDragMode) {
            card->stopDrag();
            card->mDragMode = false;
        }
}

void DragAndDropTaskView::speak(int soundIndex)
{
    // Nothing is spoken when the drag-and-drop language is NO_LANGUAGE or there is no sound
    // player.
    if (AppSettings::DRAG_N_DROP_LANGUAGE == AppSettings::NO_LANGUAGE || !mApp->mSoundManager)
        return;
    mApp->mSoundManager->playSound(soundIndex, false);
}

void DragAndDropTaskView::playDigitSound(MouseEvent& event)
{
    // currentTarget is the object the listener sits on. A card's value doubles as its sound index,
    // so the card 7 plays sound 7.
    if (auto* card = dynamic_cast<DigitSprite*>(event.currentTarget()))
        speak(card->mAnswerValue);
}

void DragAndDropTaskView::playOperandSound(MouseEvent& event)
{
    auto* place = dynamic_cast<DragAndDropOperand*>(event.currentTarget());
    // The open place shows QUESTION and speaks nothing. A number place speaks its shown value.
    if (place && place->mCurrentValue != DragAndDropOperand::QUESTION)
        speak(place->mCurrentValue);
}

void DragAndDropTaskView::playPlusSound(MouseEvent&)
{
    speak(SoundManager::SOUND_PLUS);
}

void DragAndDropTaskView::playMinusSound(MouseEvent&)
{
    speak(SoundManager::SOUND_MINUS);
}

void DragAndDropTaskView::playEqualsSound(MouseEvent&)
{
    speak(SoundManager::SOUND_EQUALS);
}

void DragAndDropTaskView::startDigitDrag(MouseEvent& event)
{
    auto* card = dynamic_cast<DigitSprite*>(event.currentTarget());
    if (!card)
        return;
    card->startDrag(false);
    card->mDragMode = true;
    // Moves the card to the top of the drawing order.
    setChildIndex(card, mLastDigitIndex);
    // Stopping the card's return keeps a card that was grabbed on its way home with the pointer.
    card->stopReturning();
}

void DragAndDropTaskView::stopDigitDrag(MouseEvent& event)
{
    auto* card = dynamic_cast<DigitSprite*>(event.currentTarget());
    // MOUSE_UP and MOUSE_OUT can both arrive for one drag. The first clears mDragMode, so the
    // second returns here and checkAnswer runs only once per drag.
    if (!card || !card->mDragMode)
        return;
    card->stopDrag();
    card->mDragMode = false;
    mGameEngine->checkAnswer(*card);
}
