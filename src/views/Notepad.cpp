/*
 * A chalk scratch pad: the constructor stacks an opaque board bitmap under a transparent drawing
 * bitmap and builds five grainy round stamps, each pixel's grain taken from the random source.
 * enablePainting hooks startPaint, painOnMove and stopPaint through PaintListeners;
 * disablePainting unhooks them. A press stamps once at its point and reveals the game view's reset
 * button. Each move during a stroke hands the segment from the stroke's stored point to the new
 * one to ChalkStroke::fillIn, which calls directPaint along it. directPaint reads the drawing's 11
 * x 11 pixels under the point, presses a random stamp into them and writes them back; resetBoard
 * wipes the drawing to transparent.
 */
#include "views/Notepad.h"

#include "handwriting/ChalkStroke.h"
#include "handwriting/PaintListeners.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/MouseEvent.h"
#include "platform/Runtime.h"
#include "platform/Stage.h"
#include "shell/AppSettings.h"
#include "shell/Main.h"
#include "views/GameView.h"

#include <cmath>
#include <limits>
#include <random>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The engine sits behind a shared_ptr, so every copy of the returned std::function draws from one
// sequence, seeded once from random_device.
Notepad::RandomSource defaultRandom()
{
    auto engine = std::make_shared<std::mt19937>(std::random_device{}());
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

int surfaceWidth()
{
    return static_cast<int>(AppSettings::DESIGN_BG_IMAGE_WIDTH);
}

int surfaceHeight()
{
    return static_cast<int>(AppSettings::DESIGN_BG_IMAGE_HEIGHT);
}

} // namespace

// An empty random source falls back to the seeded engine. mLastX and mLastY start as NaN: no point
// has been stamped yet.
Notepad::Notepad(Main* app, RandomSource random)
    : mApp(app), mLastX(NaN), mLastY(NaN), mRandom(random ? std::move(random) : defaultRandom())
{
    // OR-ing 0xFF000000 forces the top (alpha) byte to full, so the board is opaque whatever alpha
    // the design colour carries.
    auto board = std::make_shared<BitmapData>(surfaceWidth(), surfaceHeight(), false,
                                              0xFF000000u | AppSettings::DESIGN_NOTEPAD_BG_COLOR);
    mImgBg = std::make_shared<Bitmap>(board, "auto", false);
    mImgBg->setSmoothing(true);
    mImgBg->setX(0);
    mImgBg->setY(0);
    addChild(mImgBg);

    mBoardResetRectangle = Rectangle(0, 0, AppSettings::DESIGN_BG_IMAGE_WIDTH, AppSettings::DESIGN_BG_IMAGE_HEIGHT);
    // The drawing has an alpha channel and starts filled with mBoardResetColor (0, fully
    // transparent), so the board shows through wherever no chalk lies.
    mImgBoardBitmapData = std::make_shared<BitmapData>(surfaceWidth(), surfaceHeight(), true, mBoardResetColor);
    mImgBoard = std::make_shared<Bitmap>(mImgBoardBitmapData, "auto", false);
    mImgBoard->setX(0);
    mImgBoard->setY(0);
    addChild(mImgBoard);

    prepareBrush();
}

Notepad::~Notepad()
{
    // Listeners on this sprite and on the stage that was listened to are both dropped, so no
    // pending mouse event reaches a destroyed pad.
    removeListenersOf(this);
    if (mListenedStage)
        mListenedStage->removeListenersOf(this);
}

void Notepad::resetBoard()
{
    // The rectangle covers the whole surface, so every pixel goes back to transparent.
    mImgBoardBitmapData->fillRect(mBoardResetRectangle, mBoardResetColor);
    mSomethingPainted = false;
}

void Notepad::prepareBrush()
{
    mBoardRect = Rectangle(0, 0, BRUSH_SIZE, BRUSH_SIZE);
    // makeBrushes gets a callback into getRandomColor. This works in the constructor because
    // mRandom is set in the initialiser list, before the body calls prepareBrush.
    mBrushes = ChalkStroke::makeBrushes(NUM_OF_BRUSHES, BRUSH_RADIUS,
                                        [this](double dx, double dy, double r2) { return getRandomColor(dx, dy, r2); });
}

// White chalk whose alpha falls from the centre to the rim, with grain.
std::uint32_t Notepad::getRandomColor(double radiusX, double radiusY, double radiusSquare)
{
    // mRandom() is drawn once per pixel, so the five stamps differ in grain.
    return ChalkStroke::grainPixel(mRandom(), radiusX, radiusY, radiusSquare, 0xFFFFFFu);
}

void Notepad::enablePainting()
{
    PaintListeners::set(*this, mListenedStage, true, &Notepad::startPaint, &Notepad::painOnMove, &Notepad::stopPaint);
    mPaintingEnabled = true;
}

void Notepad::disablePainting()
{
    // Ending the stroke first means a later move event cannot continue it after painting is
    // switched off.
    mPaintModeActive = false;
    PaintListeners::set(*this, mListenedStage, false, &Notepad::startPaint, &Notepad::painOnMove, &Notepad::stopPaint);
    mPaintingEnabled = false;
}

void Notepad::startPaint(MouseEvent& event)
{
    const double x = event.localX(), y = event.localY();
    // A press at a non-finite position starts no stroke: paint mode, the stored point and the
    // painted flag all stay as they were.
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    mPaintModeActive = true;
    mLastX = x;
    mLastY = y;
    directPaint(mLastX, mLastY);
    mSomethingPainted = true;
    // The reset button is shown only when the application and its game view exist, so the pad also
    // works standalone, for example in tests.
    if (mApp && mApp->mGameView)
        mApp->mGameView->mBtnResetNotepad->setVisible(true);
}

void Notepad::painOnMove(MouseEvent& event)
{
    if (!mPaintModeActive)
        return;
    const double x = event.localX(), y = event.localY();
    // A non-finite position would never be reached by the filling in.
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    // A move to the exact stored point would only restamp that spot, so it is skipped.
    if (x == mLastX && y == mLastY)
        return;
    ChalkStroke::fillIn(mLastX, mLastY, x, y, STEP, [this](double px, double py) { directPaint(px, py); });
}

void Notepad::stopPaint(MouseEvent&)
{
    mPaintModeActive = false;
}

// A square that crosses the surface's edge is not painted at all. Every
// stamp pixel is white, so the larger word is the more opaque one.
void Notepad::directPaint(double x, double y)
{
    // A value in [0, 1) times 5 gives 0 to 4, e.g. 0.73 * 5 = 3.65, which becomes stamp 3. The min
    // below keeps an injected source that returns 1.0 on stamp 4.
    const auto current = static_cast<unsigned>(mRandom() * NUM_OF_BRUSHES);
    const auto& brush = mBrushes[std::min(current, NUM_OF_BRUSHES - 1)];
    // The pixel holding the corner point is the corner pixel.
    mBoardRect = Rectangle(std::floor(x - BRUSH_RADIUS), std::floor(y - BRUSH_RADIUS), BRUSH_SIZE, BRUSH_SIZE);
    // Example: x = 2.4 gives a left edge of floor(-2.6) = -3. That square reaches past the
    // surface, fewer than 121 pixels come back, and nothing is stamped.
    mBoardVector = mImgBoardBitmapData->getVector(mBoardRect);
    if (mBoardVector.size() != BRUSH_LENGTH)
        return;
    ChalkStroke::pressBrush(mBoardVector, brush);
    mImgBoardBitmapData->setVector(mBoardRect, mBoardVector);
}
