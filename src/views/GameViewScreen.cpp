// The game view's construction, layout and input listeners.
#include "views/GameView.h"

#include "handwriting/Board.h"
#include "handwriting/FractionBoard.h"
#include "media/AssetFactory.h"
#include "media/BitmapSprite.h"
#include "media/ExtraMedia.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/KeyboardEvent.h"
#include "platform/Matrix.h"
#include "platform/MessageChannel.h"
#include "platform/MouseEvent.h"
#include "platform/NativeApplication.h"
#include "platform/Runtime.h"
#include "platform/SimpleButton.h"
#include "platform/Timer.h"
#include "platform/TimerEvent.h"
#include "shell/AppSettings.h"
#include "shell/Main.h"
#include "shell/TintedImage.h"
#include "views/Notepad.h"
#include "views/ProgressBar.h"
#include "views/YouLost.h"
#include "views/YouWon.h"

namespace {

// Every position and size in this file is in these design units; xo() and yo() translate the
// screen's offsets into the same units.
constexpr double GAME_WIDTH = Main::GAME_WIDTH;
constexpr double GAME_HEIGHT = Main::GAME_HEIGHT;

// The split-bird button's drawn rectangle; buildSplitBirdButton places the single bird at x 30 and
// the column of three at x 124 inside it.
constexpr double SPLIT_BUTTON_WIDTH = 172;
constexpr double SPLIT_BUTTON_HEIGHT = 89;
constexpr double SPLIT_BUTTON_ABOVE_SLING = 30; // from the button's bottom up to the sling centre
// createPlayModes places the strip at x GAME_WIDTH + 300, so it covers GAME_WIDTH + 300 to
// GAME_WIDTH + 500.
constexpr double EXTRA_BG_WIDTH = 200;          // the sling game's background strip beyond the right edge
// The notepad's origin: that of the full-screen background layers.
constexpr double NOTEPAD_X = -300;
// Both values are negative, so the notepad sits 300 units left of and 100 units above the game
// view's origin; updateOffset never moves it.
constexpr double NOTEPAD_Y = -100;

// A button of two looks: the normal one at rest and under the pointer, the
// pressed one while pressed and as the hit area.
std::shared_ptr<SimpleButton> twoLookButton(std::shared_ptr<DisplayObject> normal,
                                            std::shared_ptr<DisplayObject> pressed, const char* name)
{
    // Because the pressed look doubles as the hit area, its shape, not the normal look's, decides
    // where a press lands.
    auto button = std::make_shared<SimpleButton>(normal, normal, pressed, pressed);
    button->setName(name);
    return button;
}

// Catalogue images with their design tint; createImages turns each into bitmaps and passes
// DESIGN_BUTTON_DOWN_COLOR for the pressed variants.
const TintedImage kBackButton{AssetFactory::ImgBtn_BackToSelection, AppSettings::DESIGN_BUTTON_COLOR, "button"};
const TintedImage kRecreateLevel{AssetFactory::ImgBtnRecreateLevel, AppSettings::DESIGN_BUTTON_COLOR, "button"};
const TintedImage kShowNotepad{ExtraMedia::ImgBtnShowNotepad, AppSettings::DESIGN_BUTTON_COLOR, "button"};
const TintedImage kHideNotepad{ExtraMedia::ImgBtnHideNotepad, AppSettings::DESIGN_BUTTON_COLOR, "button"};
// The "top" images are symbols drawn over a tinted base, so they show in the background colour on
// a button-coloured base.
const TintedImage kHideNotepadTop{ExtraMedia::ImgBtnHideNotepadTop, AppSettings::DESIGN_MAIN_BG_COLOR, "background"};
// The reset buttons have one look, in the pressed colour.
const TintedImage kResetBase{ExtraMedia::ImgBtnResetNotepad, AppSettings::DESIGN_BUTTON_DOWN_COLOR, "pressed"};
const TintedImage kResetTop{ExtraMedia::ImgBtnResetNotepadTop, AppSettings::DESIGN_MAIN_BG_COLOR, "background"};
const TintedImage kPencilTop{AssetFactory::ImgBtnPencilTop, AppSettings::DESIGN_MAIN_BG_COLOR, "background"};
const TintedImage kCheckTop{AssetFactory::ImgBtnCheckTop, AppSettings::DESIGN_MAIN_BG_COLOR, "background"};
const TintedImage kFractionBase{AssetFactory::ImgBtnBottom, AppSettings::DESIGN_BUTTON_COLOR, "button"};
const TintedImage kClock{AssetFactory::ImgBtn_Clock, AppSettings::DESIGN_BUTTON_COLOR, "button"};
const TintedImage kSplitWheel{AssetFactory::ImgBtnSplitWheel, AppSettings::DESIGN_BUTTON_COLOR, "button"};
const TintedImage kSplitWheelTop{AssetFactory::ImgBtnSplitWheelTop, AppSettings::DESIGN_BUTTON_COLOR, "button"};
const TintedImage kSplitBirdTop{AssetFactory::ImgBtnSplitTop, AppSettings::DESIGN_MAIN_BG_COLOR, "background"};

// A reset button: its base under the reset symbol.
std::shared_ptr<Sprite> resetButton(const std::shared_ptr<Bitmap>& base, const std::shared_ptr<Bitmap>& symbol,
                                    const char* name)
{
    // The base is the lower layer and the symbol is drawn over it; all three reset buttons pass
    // mImgBtnResetTop as the symbol, each with its own base bitmap.
    auto button = AppSettings::drawOneBitmapOverAnotherSprite(base, symbol);
    button->setName(name);
    return button;
}

// Each bitmap must already exist; an empty list changes nothing.
void smooth(std::initializer_list<std::shared_ptr<Bitmap>> images)
{
    for (const auto& image : images)
        image->setSmoothing(true);
}

} // namespace

// The order of steps matters. createImages runs first because every builder reads its bitmaps.
// buildNotepadButtons precedes buildBoardButtons and buildFractionButtons, which copy its
// positions. createPlayModes precedes setupSling and buildSplitBirdButton, which look the modes
// up. The addChild order sets stacking, from bottom to top: play-mode views, extra strip, progress
// bar, boards, back button, hint, split-bird button, wheel buttons, reset-board button, notepad,
// its ten controls, then the panels.
GameView::GameView(Main* app, PlayModeFactory playModes) : mApp(app)
{
    createImages();
    mProgressBar = std::make_shared<ProgressBar>(GAME_WIDTH, GAME_HEIGHT);
    mProgressBar->setName("progressBar");
    // Subtracting yo() keeps the bar the same distance below the visible top: mYOffset 40 at
    // mScale 2 gives yo() 20, so y = PROGRESS_BAR_TOP - 20. updateOffset repeats the same sum.
    mProgressBar->setY(PROGRESS_BAR_TOP - yo());
    mBoard = std::make_shared<Board>(app, this);
    mBoard->setName("answerBoard");
    mFracBoardTop = std::make_shared<FractionBoard>(app, this);
    mFracBoardBottom = std::make_shared<FractionBoard>(app, this);
    mFracBoardLeft = std::make_shared<FractionBoard>(app, this);
    mFracBoardTop->setName("fracBoardTop");
    mFracBoardBottom->setName("fracBoardBottom");
    mFracBoardLeft->setName("fracBoardLeft");
    // The four boards are cast to Board* only so they can share one loop; each passes
    // KEEP_ALIVE_SPOT for both coordinates.
    for (Board* board : {static_cast<Board*>(mBoard.get()), static_cast<Board*>(mFracBoardTop.get()),
                         static_cast<Board*>(mFracBoardBottom.get()), static_cast<Board*>(mFracBoardLeft.get())})
        board->setKeepAliveCoordiantes(KEEP_ALIVE_SPOT, KEEP_ALIVE_SPOT);
    // The whole view starts hidden; nothing in construction shows it.
    setVisible(false);
    buildBackButton();
    buildNotepadButtons();
    buildBoardButtons();
    buildFractionButtons();
    createPlayModes(playModes);
    addBoards();
    // setupSling runs once per mode, after createPlayModes has made all of them, as IPlayMode
    // requires; a kind for which playMode yields null is skipped.
    for (PlayModeKind kind : {PlayModeKind::Fendrix, PlayModeKind::AirShot, PlayModeKind::MathAttack,
                              PlayModeKind::Gravity, PlayModeKind::TrickShot})
        if (IPlayMode* mode = playMode(kind))
            mode->setupSling();
    // Added after the boards, so the back button draws above them and above every play-mode view.
    addChild(mBtnBack);
    mImgHint->setSmoothing(true);
    mImgHint->setName("hint");
    // The hint starts hidden; a play mode reaches it through IPlayModeHost's hintImage, places it,
    // and shows it with showHint.
    mImgHint->setVisible(false);
    addChild(mImgHint);
    // buildSplitBirdButton reads the sling game's slingCentre, so the play modes must already
    // exist.
    buildSplitBirdButton();
    prepareSplitWheelButtons();
    addChild(mBtnResetBoard);
    // enableInteractivity wires this button only when multi-board input is off.
    mBtnResetBoard->setVisible(false);
    // Over the task, the boards and the split controls; under its own
    // buttons, the fraction controls and the panels.
    mNotepad = std::make_shared<Notepad>(app);
    mNotepad->setName("notepad");
    mNotepad->setX(NOTEPAD_X);
    mNotepad->setY(NOTEPAD_Y);
    addChild(mNotepad);
    mNotepad->setVisible(false);
    // These ten controls are added after the notepad, so they draw above it; each starts hidden.
    for (const std::shared_ptr<DisplayObject>& b : std::initializer_list<std::shared_ptr<DisplayObject>>{
             mBtnShowNotepad, mBtnHideNotepad, mBtnResetNotepad, mBtnClock, mBtnFracInputLeft, mBtnFracInputTop,
             mBtnFracInputBottom, mBtnCloseFracBoard, mBtnResetFracBoard, mBtnRecreateLevel}) {
        addChild(b);
        b->setVisible(false);
    }
    // The panels are added last, which makes them the topmost children.
    buildPanels();
    // Each timer is one-shot, and none is started here.
    createTimers();
    // A null app leaves the view unregistered and mAppLife empty. weak_from_this also yields an
    // empty pointer when Main is not held by a shared_ptr. In both cases the destructor leaves
    // mApp alone.
    if (mApp) {
        mApp->mViewPorts.game = this;
        mAppLife = mApp->weak_from_this();
    }
}

// Teardown runs in this order: unregister from Main, drop every input listener, stop and unhook
// the three timers so none can fire into a destroyed view, unhook the worker channel if one
// exists, and release the play modes last.
GameView::~GameView()
{
    // The application may be gone already (or be going: it owns this view).
    if (const auto alive = mAppLife.lock(); alive && mApp->mViewPorts.game == this)
        mApp->mViewPorts.game = nullptr;
    // disableInteractivity removes each listener whether or not it was ever added, so calling it
    // here needs no record of which listeners are active.
    disableInteractivity();
    for (const auto& timer : {mYouLostTimer, mYouWonTimer, mShowNextTaskTimer}) {
        // reset stops each one-shot timer before its listener is removed.
        timer->reset();
        timer->removeListenersOf(this);
    }
    // mWorkerToMain is not created in this file; it is unhooked only when set.
    if (mWorkerToMain)
        mWorkerToMain->removeListenersOf(this);
    // The play modes go while every control they might touch still exists.
    mPlayModes.clear();
}

// Every catalogue image in declared order, each a separate copy in the
// look it keeps (normal or pressed).
void GameView::createImages()
{
    using S = AppSettings;
    // pressed is the tint of every H variant; the other images keep their catalogue tint unless a
    // colour is passed.
    const uint32_t pressed = S::DESIGN_BUTTON_DOWN_COLOR;
    mImgBtnBack = kBackButton.make();
    mImgBtnBackH = kBackButton.make(pressed);
    mImgRecreateLevel = kRecreateLevel.make();
    mImgRecreateLevelH = kRecreateLevel.make(pressed);
    mImgBtnResetTop = kResetTop.make();
    mImgBtnResetBoard = kResetBase.make();
    mImgShowNotepad = kShowNotepad.make();
    mImgShowNotepadH = kShowNotepad.make(pressed);
    // A product may swap the hide-notepad button's two colours.
    const bool reverted = S::DESIGN_REVERT_BACK_BUTTON_COLORS_IN_NOTEPAD;
    // With the flag set, the base takes the background colour and the top takes
    // DESIGN_BUTTON_COLOR; the pressed base keeps DESIGN_BUTTON_DOWN_COLOR either way.
    mImgHideNotepad = kHideNotepad.make(reverted ? S::DESIGN_MAIN_BG_COLOR : S::DESIGN_BUTTON_COLOR);
    mImgHideNotepadH = kHideNotepad.make(pressed);
    mImgHideNotepadTop = kHideNotepadTop.make(reverted ? S::DESIGN_BUTTON_COLOR : S::DESIGN_MAIN_BG_COLOR);
    // kResetBase serves three bases: the reset board, reset notepad and reset fraction board. None
    // has a pressed variant, because the reset buttons are sprites with one look.
    mImgResetNotepad = kResetBase.make();
    mImgPencilTop = kPencilTop.make();
    mImgCheckTop = kCheckTop.make();
    // Four fraction bases and their pressed twins: the pencil goes over the first three and the
    // check over the close button.
    mImgShowFracLeft = kFractionBase.make();
    mImgShowFracLeftH = kFractionBase.make(pressed);
    mImgShowFracTop = kFractionBase.make();
    mImgShowFracTopH = kFractionBase.make(pressed);
    mImgShowFracBottom = kFractionBase.make();
    mImgShowFracBottomH = kFractionBase.make(pressed);
    mImgCloseFracBoard = kFractionBase.make();
    mImgCloseFracBoardH = kFractionBase.make(pressed);
    mImgResetFracBoard = kResetBase.make();
    mImgHint = AssetFactory::ImgHint.make();
    mImgBtn_Clock = kClock.make();
    mBtnSplitWheelTop = kSplitWheelTop.make();
    mBtnSplitBirdTop = kSplitBirdTop.make();
    // Four bird images: one stands left of the split symbol, and three form the right-hand column.
    mBtnSplitBird1 = AssetFactory::Bird.make();
    mBtnSplitBird2 = AssetFactory::Bird.make();
    mBtnSplitBird3 = AssetFactory::Bird.make();
    mBtnSplitBird4 = AssetFactory::Bird.make();
}

void GameView::buildBackButton()
{
    smooth({mImgBtnBack, mImgBtnBackH});
    mBtnBack = twoLookButton(mImgBtnBack, mImgBtnBackH, "btnBack");
    // Subtracting the offset keeps the button EDGE_MARGIN from the visible top-left corner; for
    // example, xo() 25 puts it at x EDGE_MARGIN - 25.
    mBtnBack->setX(EDGE_MARGIN - xo());
    mBtnBack->setY(EDGE_MARGIN - yo());
}

// The recreate-level, show-notepad and hide-notepad buttons share the top
// right corner; the reset-notepad button is centred on the right edge, the
// clock button left of the show-notepad button.
void GameView::buildNotepadButtons()
{
    using S = AppSettings;
    smooth({mImgRecreateLevel, mImgRecreateLevelH});
    mBtnRecreateLevel = twoLookButton(mImgRecreateLevel, mImgRecreateLevelH, "btnRecreateLevel");
    // The button is right-aligned so its right edge sits EDGE_MARGIN left of GAME_WIDTH; xo() then
    // pushes it right by the offset so it follows the visible right edge.
    mBtnRecreateLevel->setX(GAME_WIDTH - EDGE_MARGIN - mBtnRecreateLevel->width() + xo());
    mBtnRecreateLevel->setY(EDGE_MARGIN - yo());

    smooth({mImgShowNotepad, mImgShowNotepadH});
    mBtnShowNotepad = twoLookButton(mImgShowNotepad, mImgShowNotepadH, "btnShowNotepad");
    // This uses the image's width rather than the button's; the hide-notepad, close-fraction and
    // clock controls then copy this position.
    mBtnShowNotepad->setX(GAME_WIDTH - EDGE_MARGIN - mImgShowNotepad->width() + xo());
    mBtnShowNotepad->setY(EDGE_MARGIN - yo());

    mBtnHideNotepad =
        twoLookButton(S::drawOneBitmapOverAnotherSprite(mImgHideNotepad, mImgHideNotepadTop, 7, 0),
                      S::drawOneBitmapOverAnotherSprite(mImgHideNotepadH, mImgHideNotepadTop, 7, 0), "btnHideNotepad");
    // The hide and show buttons occupy the same spot.
    mBtnHideNotepad->setX(mBtnShowNotepad->x());
    mBtnHideNotepad->setY(mBtnShowNotepad->y());

    mBtnResetNotepad = resetButton(mImgResetNotepad, mImgBtnResetTop, "btnResetNotepad");
    mBtnResetNotepad->setX(mBtnShowNotepad->x());
    // The button is centred vertically with y = GAME_HEIGHT / 2 - height / 2; updateOffset later
    // changes only its x.
    mBtnResetNotepad->setY(GAME_HEIGHT * 0.5 - mBtnResetNotepad->height() * 0.5);

    // The clock is a BitmapSprite with one look, not a two-look SimpleButton.
    mBtnClock = std::make_shared<BitmapSprite>(mImgBtn_Clock, false, 0, true);
    mBtnClock->setName("btnClock");
    // The clock sits one EDGE_MARGIN gap to the left of the show-notepad button: its x is that
    // button's x minus its width minus EDGE_MARGIN.
    mBtnClock->setX(mBtnShowNotepad->x() - mBtnShowNotepad->width() - EDGE_MARGIN);
    mBtnClock->setY(mBtnShowNotepad->y());
}

void GameView::buildBoardButtons()
{
    // Same spot as the reset-notepad button, so this must run after buildNotepadButtons.
    mBtnResetBoard = resetButton(mImgBtnResetBoard, mImgBtnResetTop, "btnResetBoard");
    mBtnResetBoard->setX(mBtnResetNotepad->x());
    mBtnResetBoard->setY(mBtnResetNotepad->y());
}

// The whole-part, numerator and denominator buttons keep (0, 0) until a
// fraction renderer places them.
void GameView::buildFractionButtons()
{
    using S = AppSettings;
    // Each look composes its own sprite, giving four normal faces and four pressed ones, all over
    // the shared pencil or check top.
    auto left = S::drawOneBitmapOverAnotherSprite(mImgShowFracLeft, mImgPencilTop);
    auto top = S::drawOneBitmapOverAnotherSprite(mImgShowFracTop, mImgPencilTop);
    auto bottom = S::drawOneBitmapOverAnotherSprite(mImgShowFracBottom, mImgPencilTop);
    auto close = S::drawOneBitmapOverAnotherSprite(mImgCloseFracBoard, mImgCheckTop);
    auto leftH = S::drawOneBitmapOverAnotherSprite(mImgShowFracLeftH, mImgPencilTop);
    auto topH = S::drawOneBitmapOverAnotherSprite(mImgShowFracTopH, mImgPencilTop);
    auto bottomH = S::drawOneBitmapOverAnotherSprite(mImgShowFracBottomH, mImgPencilTop);
    auto closeH = S::drawOneBitmapOverAnotherSprite(mImgCloseFracBoardH, mImgCheckTop);
    mBtnFracInputLeft = twoLookButton(left, leftH, "btnFracInputLeft");
    mBtnFracInputTop = twoLookButton(top, topH, "btnFracInputTop");
    mBtnFracInputBottom = twoLookButton(bottom, bottomH, "btnFracInputBottom");
    mBtnCloseFracBoard = twoLookButton(close, closeH, "btnCloseFracBoard");
    // The close button takes the show-notepad button's spot in the top-right corner.
    mBtnCloseFracBoard->setX(mBtnShowNotepad->x());
    mBtnCloseFracBoard->setY(mBtnShowNotepad->y());

    // Shares the reset-notepad spot, as the reset-board button does.
    mBtnResetFracBoard = resetButton(mImgResetFracBoard, mImgBtnResetTop, "btnResetFracBoard");
    mBtnResetFracBoard->setX(mBtnResetNotepad->x());
    mBtnResetFracBoard->setY(mBtnResetNotepad->y());
}

// Each physics play mode once, its view at the game view's origin, bottom
// of the display list; then the sling game's background strip and the bar.
void GameView::createPlayModes(const PlayModeFactory& playModes)
{
    // This order fixes both the order of mPlayModes and the stacking of the views, with Fendrix
    // lowest and MathAttack highest. A null factory, a null mode, or a mode with no view leaves
    // that kind out of mPlayModes.
    for (PlayModeKind kind : {PlayModeKind::Fendrix, PlayModeKind::Gravity, PlayModeKind::TrickShot,
                              PlayModeKind::AirShot, PlayModeKind::MathAttack}) {
        std::shared_ptr<IPlayMode> mode = playModes ? playModes(kind, mApp, *this) : nullptr;
        if (mode && mode->view())
            mPlayModes.push_back({kind, std::move(mode)});
    }
    for (const auto& slot : mPlayModes) {
        auto view = slot.mode->view();
        // At (0, 0) a mode's coordinates equal the game view's, so values such as slingCentre can
        // be used unchanged.
        view->setX(0);
        view->setY(0);
        addChild(view);
    }
    // The BitmapData is opaque and filled with the background colour; OR-ing 0xFF000000 sets the
    // alpha byte, so a colour 0x336699 becomes 0xFF336699.
    auto strip = std::make_shared<BitmapData>(static_cast<int>(EXTRA_BG_WIDTH), static_cast<int>(GAME_HEIGHT), false,
                                              0xFF000000u | AppSettings::DESIGN_MAIN_BG_COLOR);
    mImgExtraBg = std::make_shared<Bitmap>(strip, "auto", false);
    mImgExtraBg->setName("extraBg");
    // The 200-wide strip starts 300 units past the design width.
    mImgExtraBg->setX(GAME_WIDTH + 300);
    mImgExtraBg->setY(0);
    addChild(mImgExtraBg);
    // The bar is added after the strip and the play-mode views, so it draws over them.
    addChild(mProgressBar);
}

void GameView::addBoards()
{
    for (const std::shared_ptr<Board>& board :
         std::initializer_list<std::shared_ptr<Board>>{mBoard, mFracBoardTop, mFracBoardBottom, mFracBoardLeft}) {
        // All four boards share BOARD_ORIGIN as both coordinates and start hidden; they are added
        // above the progress bar.
        board->setX(BOARD_ORIGIN);
        board->setY(BOARD_ORIGIN);
        addChild(board);
        board->setVisible(false);
    }
}

// One bird on the left, a column of three on the right, the split symbol
// between them, on a rounded button just above the sling game's sling.
void GameView::buildSplitBirdButton()
{
    using S = AppSettings;
    mBtnSplitBird = std::make_shared<Sprite>();
    mBtnSplitBird->setName("btnSplitBird");
    Graphics& g = mBtnSplitBird->graphics();
    // The rounded rectangle is filled and stroked, and endFill closes it before its size is read.
    g.beginFill(S::DESIGN_SPLIT_BUTTON_COLOR, 1);
    g.lineStyle(S::DESIGN_BUTTON_BORDER_THICKNESS, S::DESIGN_SPLIT_BUTTON_BORDER_COLOR, 1, false, "normal", "", "", 3);
    g.drawRoundRect(0, 0, SPLIT_BUTTON_WIDTH, SPLIT_BUTTON_HEIGHT, S::DESIGN_BUTTON_BORDER_RADIUS);
    g.endFill();
    // w and h are read back from the drawn sprite rather than taken from the constants, and every
    // later step places the images by them.
    const double w = mBtnSplitBird->width(), h = mBtnSplitBird->height();
    // x is a fixed 10 and y ignores yo(); updateOffset does not move this button.
    mBtnSplitBird->setX(10);
    // Where the sling game puts its sling; a program without that game never
    // shows the button.
    if (const IPlayMode* slingGame = playMode(PlayModeKind::Fendrix))
        if (const std::optional<Point> sling = slingGame->slingCentre())
            mBtnSplitBird->setY(sling->y - h - SPLIT_BUTTON_ABOVE_SLING);
    smooth({mBtnSplitBird1, mBtnSplitBird2, mBtnSplitBird3, mBtnSplitBird4, mBtnSplitBirdTop});
    mBtnSplitBird1->setX(30);
    // The single bird is centred vertically and raised by 2 units: with h 89 and a bird 25 high, y
    // = (89 - 25) / 2 - 2 = 30.
    mBtnSplitBird1->setY((h - mBtnSplitBird1->height()) * 0.5 - 2);
    // The rows are 27 apart, with the middle one level with the single bird, so a bird1 at y 30
    // gives rows at 3, 30 and 57.
    const double rowY[] = {mBtnSplitBird1->y() - 27, mBtnSplitBird1->y(), mBtnSplitBird1->y() + 27};
    int row = 0;
    // Three birds fill three rows as row runs 0, 1, 2.
    for (const auto& bird : {mBtnSplitBird2, mBtnSplitBird3, mBtnSplitBird4}) {
        bird->setX(124);
        bird->setY(rowY[row++]);
    }
    // The split symbol is centred, then shifted 2 units left of the true horizontal centre.
    mBtnSplitBirdTop->setX(w * 0.5 - mBtnSplitBirdTop->width() * 0.5 - 2);
    mBtnSplitBirdTop->setY(h * 0.5 - mBtnSplitBirdTop->height() * 0.5);
    // The symbol is added first, so the birds draw above it.
    for (const auto& image : {mBtnSplitBirdTop, mBtnSplitBird1, mBtnSplitBird2, mBtnSplitBird3, mBtnSplitBird4})
        mBtnSplitBird->addChild(image);
    addChild(mBtnSplitBird);
    mBtnSplitBird->setVisible(false);
}

// One image, composed once, serves all eight wheel buttons, which differ
// only in place and rotation: a ring around (950, 658).
void GameView::prepareSplitWheelButtons()
{
    auto bird = AssetFactory::BirdSplitWheel.make();
    auto wheel = kSplitWheel.make();
    BitmapData& target = *wheel->bitmapData();
    // Matrix(1, 0, 0, 1, tx, ty) is a pure translation: the wheel top lands at (14, 20) and the
    // three birds at the listed points, all drawn into the wheel's own pixels.
    target.draw(*mBtnSplitWheelTop, Matrix(1, 0, 0, 1, 14, 20));
    for (const auto& [x, y] : {std::pair{54.0, 31.0}, {50.0, 13.0}, {50.0, 49.0}})
        target.draw(*bird, Matrix(1, 0, 0, 1, x, y));

    // member points at the field each button is stored in, so one loop fills all eight fields.
    struct Place {
        std::shared_ptr<BitmapSprite>* member;
        const char* name;
        double x, y, rotation;
    };
    // The ring's radius is 80: N sits at 658 - 80 = 578 and O at 950 + 80 = 1030, while the
    // diagonals sit 55 off on each axis. Rotation follows the direction, from -90 for N through 0
    // for O to 225 for NW, in the order of IPlayMode::splitWheel's numbers 1 to 8.
    const Place places[] = {
        {&mBtnSplitBirdN, "btnSplitBirdN", 950, 578, -90}, {&mBtnSplitBirdNO, "btnSplitBirdNO", 1005, 603, -45},
        {&mBtnSplitBirdO, "btnSplitBirdO", 1030, 658, 0},  {&mBtnSplitBirdSO, "btnSplitBirdSO", 1005, 713, 45},
        {&mBtnSplitBirdS, "btnSplitBirdS", 950, 738, 90},  {&mBtnSplitBirdSW, "btnSplitBirdSW", 895, 713, 135},
        {&mBtnSplitBirdW, "btnSplitBirdW", 870, 658, 180}, {&mBtnSplitBirdNW, "btnSplitBirdNW", 895, 603, 225},
    };
    for (const Place& p : places) {
        auto button =
            std::make_shared<BitmapSprite>(std::make_shared<Bitmap>(wheel->bitmapData(), "auto", false), true, 0, true);
        button->setName(p.name);
        button->setX(p.x);
        button->setY(p.y);
        button->setRotation(p.rotation);
        addChild(button);
        button->setVisible(false);
        *p.member = button;
    }
}

void GameView::buildPanels()
{
    // Without an application, YouWon receives a null engine.
    mYouWonPanel = std::make_shared<YouWon>(this, mApp ? mApp->mGameEngine.get() : nullptr);
    mYouLostPanel = std::make_shared<YouLost>(this);
    for (const std::shared_ptr<LevelEndPanel>& panel :
         std::initializer_list<std::shared_ptr<LevelEndPanel>>{mYouWonPanel, mYouLostPanel}) {
        panel->setY(PANEL_TOP);
        // Each panel is centred by its own width at PANEL_TOP, hidden, and added above every other
        // child.
        panel->setX(GAME_WIDTH * 0.5 - panel->width() * 0.5);
        panel->setVisible(false);
        addChild(panel);
    }
}

void GameView::createTimers()
{
    // Each timer ticks once (repeat count 1) after PANEL_DELAY and calls its handler; the
    // destructor resets and unhooks all three.
    mYouLostTimer = std::make_shared<Timer>(PANEL_DELAY, 1);
    mYouLostTimer->addEventListener(TimerEvent::TIMER, this, &GameView::onYouLostTimer);
    mYouWonTimer = std::make_shared<Timer>(PANEL_DELAY, 1);
    mYouWonTimer->addEventListener(TimerEvent::TIMER, this, &GameView::onYouWonTimer);
    mShowNextTaskTimer = std::make_shared<Timer>(PANEL_DELAY, 1);
    mShowNextTaskTimer->addEventListener(TimerEvent::TIMER, this, &GameView::onShowNextTask);
}

double GameView::xo() const
{
    // Converts the screen-pixel offset into design units: mXOffset 60 at mScale 1.5 gives 40. No
    // app, or a scale of 0 or less, gives 0, so layout falls back to the design positions.
    return mApp && mApp->mScale > 0 ? mApp->mXOffset / mApp->mScale : 0;
}

double GameView::yo() const
{
    // Same conversion for the vertical offset.
    return mApp && mApp->mScale > 0 ? mApp->mYOffset / mApp->mScale : 0;
}

// Only the edge-anchored controls move; everything else keeps its design
// position.
void GameView::updateOffset()
{
    // For example, x0 40 and y0 20 move the back button to (EDGE_MARGIN - 40, EDGE_MARGIN - 20)
    // and the right-hand controls 40 units further right.
    const double x0 = xo(), y0 = yo();
    mBtnBack->setX(EDGE_MARGIN - x0);
    mBtnBack->setY(EDGE_MARGIN - y0);
    mProgressBar->setY(PROGRESS_BAR_TOP - y0);
    // The reset-board button's right edge anchors the whole right column; the show-notepad button
    // and both other reset buttons copy its x.
    mBtnResetBoard->setX(GAME_WIDTH - EDGE_MARGIN - mBtnResetBoard->width() + x0);
    mBtnShowNotepad->setX(mBtnResetBoard->x());
    mBtnShowNotepad->setY(EDGE_MARGIN - y0);
    for (const std::shared_ptr<DisplayObject>& b : std::initializer_list<std::shared_ptr<DisplayObject>>{
             mBtnRecreateLevel, mBtnHideNotepad, mBtnCloseFracBoard}) {
        b->setX(mBtnShowNotepad->x());
        b->setY(mBtnShowNotepad->y());
    }
    mBtnClock->setX(mBtnShowNotepad->x() - mBtnShowNotepad->width() - EDGE_MARGIN);
    mBtnClock->setY(mBtnShowNotepad->y());
    // Only x changes; the vertical centre set at construction stays.
    mBtnResetNotepad->setX(mBtnResetBoard->x());
    mBtnResetFracBoard->setX(mBtnResetBoard->x());
    for (const auto& slot : mPlayModes)
        slot.mode->setVisibleArea(-y0, -x0, x0 + GAME_WIDTH);
}

// The listeners of the running level's play mode; a control of another play
// mode gets none, and the fraction controls only with fraction input.
void GameView::enableInteractivity()
{
    // The back button is always wired; every other control depends on the settings or the active
    // play mode.
    mBtnBack->setEnabled(true);
    mBtnBack->addEventListener(MouseEvent::CLICK, this, &GameView::onBackButtonClick);
    // With multi-board input, the fraction controls are wired and the reset-board button is not;
    // without it, only the reset-board button is wired. Reset buttons answer MOUSE_DOWN, the
    // others CLICK.
    if (AppSettings::USE_MULTI_BOARD_INPUT) {
        mBtnFracInputBottom->addEventListener(MouseEvent::CLICK, this, &GameView::onFractionInputBottomClick);
        mBtnFracInputLeft->addEventListener(MouseEvent::CLICK, this, &GameView::onFractionInputLeftClick);
        mBtnFracInputTop->addEventListener(MouseEvent::CLICK, this, &GameView::onFractionInputTopClick);
        mBtnCloseFracBoard->addEventListener(MouseEvent::CLICK, this, &GameView::onCloseFractionInputClick);
        mBtnResetFracBoard->addEventListener(MouseEvent::MOUSE_DOWN, this, &GameView::onResetFractionInputClick);
    } else {
        mBtnResetBoard->addEventListener(MouseEvent::MOUSE_DOWN, this, &GameView::onResetBoardButtonClick);
    }
    mBtnShowNotepad->addEventListener(MouseEvent::CLICK, this, &GameView::onShowNotepadClick);
    mBtnHideNotepad->addEventListener(MouseEvent::CLICK, this, &GameView::onHideNotepadClick);
    mBtnResetNotepad->addEventListener(MouseEvent::MOUSE_DOWN, this, &GameView::onResetNotepadClick);
    // The first matching branch wins. The sling game gets split-bird and clock, a mode for which
    // buildsLevels() holds gets only recreate-level, and MathAttack otherwise gets the clock; any
    // other mode gets none of these.
    if (isMode(PlayModeKind::Fendrix)) {
        mBtnSplitBird->addEventListener(MouseEvent::MOUSE_DOWN, this, &GameView::onSplitBirdButtonClick);
        mBtnClock->addEventListener(MouseEvent::MOUSE_DOWN, this, &GameView::onClockButtonClick);
    } else if (buildsLevels()) {
        mBtnRecreateLevel->addEventListener(MouseEvent::CLICK, this, &GameView::onRecreateLevelClick);
    } else if (isMode(PlayModeKind::MathAttack)) {
        mBtnClock->addEventListener(MouseEvent::MOUSE_DOWN, this, &GameView::onClockButtonClick);
    }
    // Each wheel button has its own handler, one per direction.
    if (isMode(PlayModeKind::MathAttack) || isMode(PlayModeKind::AirShot)) {
        mBtnSplitBirdN->addEventListener(MouseEvent::MOUSE_DOWN, this, &GameView::onSplitWheelNButtonClick);
        mBtnSplitBirdNO->addEventListener(MouseEvent::MOUSE_DOWN, this, &GameView::onSplitWheelNOButtonClick);
        mBtnSplitBirdO->addEventListener(MouseEvent::MOUSE_DOWN, this, &GameView::onSplitWheelOButtonClick);
        mBtnSplitBirdSO->addEventListener(MouseEvent::MOUSE_DOWN, this, &GameView::onSplitWheelSOButtonClick);
        mBtnSplitBirdS->addEventListener(MouseEvent::MOUSE_DOWN, this, &GameView::onSplitWheelSButtonClick);
        mBtnSplitBirdSW->addEventListener(MouseEvent::MOUSE_DOWN, this, &GameView::onSplitWheelSWButtonClick);
        mBtnSplitBirdW->addEventListener(MouseEvent::MOUSE_DOWN, this, &GameView::onSplitWheelWButtonClick);
        mBtnSplitBirdNW->addEventListener(MouseEvent::MOUSE_DOWN, this, &GameView::onSplitWheelNWButtonClick);
    }
    // The key listener sits on the native application, not on a control.
    NativeApplication::nativeApplication().addEventListener(KeyboardEvent::KEY_DOWN, this, &GameView::onKeyPress);
}

// Removes every listener enableInteractivity may have added, whatever play
// mode added it: none of this screen's stays behind.
void GameView::disableInteractivity()
{
    // setEnabled(false) mirrors the setEnabled(true) in enableInteractivity.
    mBtnBack->setEnabled(false);
    mBtnBack->removeListenersOf(this);
    // removeListenersOf is called even on controls that got no listener, so no record of the
    // active mode is needed.
    for (const std::shared_ptr<DisplayObject>& b : std::initializer_list<std::shared_ptr<DisplayObject>>{
             mBtnFracInputBottom, mBtnFracInputLeft, mBtnFracInputTop, mBtnCloseFracBoard, mBtnResetFracBoard,
             mBtnResetBoard, mBtnShowNotepad, mBtnHideNotepad, mBtnResetNotepad})
        b->removeListenersOf(this);
    mBtnSplitBird->removeListenersOf(this);
    mBtnClock->removeListenersOf(this);
    mBtnRecreateLevel->removeListenersOf(this);
    for (const auto& button : splitWheelButtons())
        button->removeListenersOf(this);
    // The key listener is removed through the current runtime's application, and only when a
    // runtime exists.
    if (Runtime* runtime = Runtime::currentOrNull())
        runtime->application().removeListenersOf(this);
}
