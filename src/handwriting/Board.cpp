/*
 * Turns pointer events into chalk ink and recorded strokes: startPaint opens a stroke, painOnMove
 * stamps brushes along the way and feeds the recorder, and stopPaint or a second down ends it
 * through endStroke, which may send the areas for recognition and restarts the keep-alive timer.
 * The recorder is a FractionRAM or RAM, chosen by kind at construction. One random source gives
 * each brush pixel its grain when the brushes are built, and picks the brush for each stamp.
 */
#include "handwriting/Board.h"

#include "handwriting/ChalkStroke.h"
#include "handwriting/FractionRAM.h"
#include "handwriting/IBoardHost.h"
#include "handwriting/PaintListeners.h"
#include "handwriting/RAM.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/MouseEvent.h"
#include "platform/Runtime.h"
#include "platform/Stage.h"
#include "platform/Timer.h"
#include "platform/TimerEvent.h"
#include "shell/AppSettings.h"

#include <cmath>
#include <limits>
#include <random>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The engine sits in a shared_ptr so every copy of the returned function draws from one sequence.
Board::RandomSource defaultRandom()
{
    auto engine = std::make_shared<std::mt19937>(std::random_device{}());
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

} // namespace

Board::Board(Main* app, IBoardHost* gameView, RandomSource random)
    : Board(app, gameView, std::move(random), Kind::Answer)
{
}

// The NaN keep-alive point keeps directPaintKeepAlive idle until setKeepAliveCoordiantes is
// called. mRandom is set in the initialiser list, so prepareBrush in the body can already draw
// grain from it.
Board::Board(Main* app, IBoardHost* gameView, RandomSource random, Kind kind)
    : mMaxX(NaN), mKeepAliveX(NaN), mKeepAliveY(NaN), mApp(app), mLastX(NaN), mLastY(NaN), mGameView(gameView),
      mKind(kind), mRandom(random ? std::move(random) : defaultRandom())
{
    if (kind == Kind::Fraction)
        mRAM = std::make_shared<FractionRAM>(app, this);
    else
        mRAM = std::make_shared<RAM>(app, this);
    mRAM->setX(0);
    mRAM->setY(0);
    addChild(mRAM);

    mBoardResetRectangle = Rectangle(0, 0, BOARD_WIDTH, BOARD_HEIGHT);
    mImgBoardBitmapData = std::make_shared<BitmapData>(BOARD_WIDTH, BOARD_HEIGHT, true, mBoardResetColor);
    mImgBoard = std::make_shared<Bitmap>(mImgBoardBitmapData, "auto", false);
    addChild(mImgBoard);

    prepareBrush();

    mKeepAliveTimer = std::make_shared<Timer>(KEEP_ALIVE_DELAY, 0);
    mKeepAliveTimer->addEventListener(TimerEvent::TIMER, this, &Board::onKeepAlive);
}

// The timer is stopped and unhooked and the stage listeners dropped, so that no later tick or
// pointer event calls into this object.
Board::~Board()
{
    mKeepAliveTimer->reset();
    mKeepAliveTimer->removeEventListener(TimerEvent::TIMER, this, &Board::onKeepAlive);
    if (mListenedStage)
        mListenedStage->removeListenersOf(this);
}

void Board::setKeepAliveCoordiantes(double x, double y)
{
    mKeepAliveX = x;
    mKeepAliveY = y;
}

void Board::resetBoard()
{
    mImgBoardBitmapData->fillRect(mBoardResetRectangle, mBoardResetColor);
    mRAM->reset();
    // The recorder dropped a stroke in progress with its areas; the rest of
    // that stroke must not leave ink that no area stands for.
    mPaintModeActive = false;
}

void Board::resetPartial(const Rectangle& resetArea)
{
    mImgBoardBitmapData->fillRect(resetArea, mBoardResetColor);
}

void Board::prepareBrush()
{
    mBoardRect = Rectangle(0, 0, BRUSH_SIZE, BRUSH_SIZE);
    mBrushes = ChalkStroke::makeBrushes(NUM_OF_BRUSHES, BRUSH_RADIUS,
                                        [this](double dx, double dy, double r2) { return getRandomColor(dx, dy, r2); });
}

// Draws one random value per call, so every pixel of every brush gets its own grain.
std::uint32_t Board::getRandomColor(double radiusX, double radiusY, double radiusSquare)
{
    return ChalkStroke::grainPixel(mRandom(), radiusX, radiusY, radiusSquare, AppSettings::DESIGN_RAM_PAINT_COLOR);
}

void Board::enablePainting()
{
    PaintListeners::set(*this, mListenedStage, true, &Board::startPaint, &Board::painOnMove, &Board::stopPaint);
}

void Board::disablePainting()
{
    // A stroke still in progress is dropped without endStroke: no area is saved, nothing is sent
    // and the keep-alive is not restarted.
    mPaintModeActive = false;
    PaintListeners::set(*this, mListenedStage, false, &Board::startPaint, &Board::painOnMove, &Board::stopPaint);
}

void Board::startPaint(MouseEvent& event)
{
    const double x = event.localX(), y = event.localY();
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    // A second down without an up between would run two strokes into one:
    // the first one ends here, as if the finger had been lifted.
    if (mPaintModeActive)
        endStroke();
    mPaintModeActive = true;
    mLastX = x;
    mLastY = y;
    deactivateKeepAlive();
    mRAM->startNewVector(mLastX, mLastY);
    // Only the answer board tracks the pen's rightmost x; -1000 lets the first move of the stroke
    // be reported.
    if (mKind == Kind::Answer)
        mMaxX = NO_MAX_X;
}

void Board::painOnMove(MouseEvent& event)
{
    if (!mPaintModeActive)
        return;
    const double x = event.localX(), y = event.localY();
    // A non-finite position would never be reached by the interpolation.
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    // A move to the same position is ignored: no stamp and no recorder update.
    if (x == mLastX && y == mLastY)
        return;
    // Example: from (0, 0) to (12, 3) x dominates; each step is 5 across and 3 / (12 / 5) = 1.25
    // down, giving stamps at (5, 1.25) and (10, 2.5), then the end stamp at (12, 3).
    ChalkStroke::fillIn(mLastX, mLastY, x, y, STEP, [this](double px, double py) { directPaint(px, py); });
    mRAM->updateVector(x, y);
    // The game view hears only of new maxima, so a stroke moving back left reports nothing.
    if (mKind == Kind::Answer && x > mMaxX) {
        mMaxX = x;
        mGameView->step6OnBoardPaint(x);
    }
}

void Board::stopPaint(MouseEvent&)
{
    if (mPaintModeActive)
        endStroke();
}

void Board::endStroke()
{
    mPaintModeActive = false;
    // The whole area list goes to the recognizer, and only when the recorder says a new area was
    // saved.
    if (mRAM->saveNewArea())
        mGameView->sendRecognitionRequest(mRAM->mAreas);
    // An erase gesture may have closed the board (what was left was a right
    // answer): a closed board keeps nothing running.
    if (hasEventListener(MouseEvent::MOUSE_DOWN, this, &Board::startPaint))
        activateKeepAlive();
}

bool Board::stampRect(double left, double top)
{
    // The pixel holding the corner point is the corner pixel.
    mBoardRect.x = std::floor(left);
    mBoardRect.y = std::floor(top);
    mBoardVector = mImgBoardBitmapData->getVector(mBoardRect);
    // Near the edges fewer pixels come back: no partial stamp.
    return mBoardVector.size() == static_cast<std::size_t>(BRUSH_LENGTH);
}

void Board::directPaint(double x, double y)
{
    // The value in [0, 1) times 7 picks brush 0..6, e.g. 0.5 picks brush 3; the min holds it below
    // 7 should the product round up.
    const auto currentBrush = static_cast<int>(mRandom() * NUM_OF_BRUSHES);
    const auto& brush = mBrushes[std::min(currentBrush, NUM_OF_BRUSHES - 1)];
    // Subtracting the radius centres the 15 x 15 stamp on the point: x = 100 covers columns 93 to
    // 107.
    if (!stampRect(x - BRUSH_RADIUS, y - BRUSH_RADIUS))
        return;
    // Overlapping strokes never make the ink lighter.
    ChalkStroke::pressBrush(mBoardVector, brush);
    mImgBoardBitmapData->setVector(mBoardRect, mBoardVector);
}

void Board::directPaintKeepAlive()
{
    if (!std::isfinite(mKeepAliveX) || !std::isfinite(mKeepAliveY))
        return;
    // Unlike directPaint, the keep-alive point is the stamp's top-left corner, and the brush
    // replaces the pixels outright instead of being pressed onto them.
    if (!stampRect(mKeepAliveX, mKeepAliveY))
        return;
    mBoardVector = mBrushes[KEEP_ALIVE_BRUSH];
    mImgBoardBitmapData->setVector(mBoardRect, mBoardVector);
}

void Board::activateKeepAlive()
{
    // Reset then start makes each stroke end restart the 500 ms countdown from full.
    mKeepAliveTimer->reset();
    mKeepAliveTimer->start();
}

void Board::deactivateKeepAlive()
{
    mKeepAliveTimer->stop();
}

void Board::onKeepAlive(TimerEvent&)
{
    directPaintKeepAlive();
}

bool Board::keepAliveRunning() const
{
    return mKeepAliveTimer->running();
}

void Board::deactivateBoardResetButton()
{
    mGameView->deactivateBoardResetButton();
}

void Board::step10HideIncorrectAnswer()
{
    mGameView->step10HideIncorrectAnswer();
}
