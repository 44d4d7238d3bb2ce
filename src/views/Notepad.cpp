#include "views/Notepad.h"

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
constexpr double NOISE = 120; // alpha a stamp pixel loses at most to the chalk's grain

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

Notepad::Notepad(Main* app, RandomSource random)
    : mApp(app), mLastX(NaN), mLastY(NaN), mRandom(random ? std::move(random) : defaultRandom())
{
    auto board = std::make_shared<BitmapData>(surfaceWidth(), surfaceHeight(), false,
                                              0xFF000000u | AppSettings::DESIGN_NOTEPAD_BG_COLOR);
    mImgBg = std::make_shared<Bitmap>(board, "auto", false);
    mImgBg->setSmoothing(true);
    mImgBg->setX(0);
    mImgBg->setY(0);
    addChild(mImgBg);

    mBoardResetRectangle = Rectangle(0, 0, AppSettings::DESIGN_BG_IMAGE_WIDTH, AppSettings::DESIGN_BG_IMAGE_HEIGHT);
    mImgBoardBitmapData = std::make_shared<BitmapData>(surfaceWidth(), surfaceHeight(), true, mBoardResetColor);
    mImgBoard = std::make_shared<Bitmap>(mImgBoardBitmapData, "auto", false);
    mImgBoard->setX(0);
    mImgBoard->setY(0);
    addChild(mImgBoard);

    prepareBrush();
}

Notepad::~Notepad()
{
    removeListenersOf(this);
    if (mListenedStage)
        mListenedStage->removeListenersOf(this);
}

void Notepad::resetBoard()
{
    mImgBoardBitmapData->fillRect(mBoardResetRectangle, mBoardResetColor);
    mSomethingPainted = false;
}

void Notepad::prepareBrush()
{
    mBoardRect = Rectangle(0, 0, BRUSH_SIZE, BRUSH_SIZE);
    mBrushes.assign(NUM_OF_BRUSHES, std::vector<std::uint32_t>(BRUSH_LENGTH, 0));
    const double r = BRUSH_RADIUS;
    for (auto& brush : mBrushes)
        for (unsigned x = 0; x < BRUSH_SIZE; ++x)
            for (unsigned y = 0; y < BRUSH_SIZE; ++y) {
                const double dx = x - r, dy = y - r;
                if (r * r >= dx * dx + dy * dy)
                    brush[x + y * BRUSH_SIZE] = getRandomColor(dx, dy, r * r);
            }
}

// White chalk whose alpha falls from the centre to the rim, with grain.
std::uint32_t Notepad::getRandomColor(double radiusX, double radiusY, double radiusSquare)
{
    const double a = mRandom() * -NOISE + 255 - (radiusX * radiusX + radiusY * radiusY) * 255 / radiusSquare;
    if (a > 0)
        return (static_cast<std::uint32_t>(static_cast<int>(a)) << 24) | 0xFFFFFFu;
    return 0xFFFFFFu;
}

void Notepad::enablePainting()
{
    addEventListener(MouseEvent::MOUSE_MOVE, this, &Notepad::painOnMove);
    addEventListener(MouseEvent::MOUSE_DOWN, this, &Notepad::startPaint);
    addEventListener(MouseEvent::MOUSE_UP, this, &Notepad::stopPaint);
    addEventListener(MouseEvent::MOUSE_OUT, this, &Notepad::stopPaint);
    if (!mListenedStage) {
        if (Runtime* runtime = Runtime::currentOrNull())
            mListenedStage = runtime->stagePtr();
    }
    if (mListenedStage) {
        mListenedStage->addEventListener(MouseEvent::MOUSE_UP, this, &Notepad::stopPaint);
        mListenedStage->addEventListener(MouseEvent::MOUSE_OUT, this, &Notepad::stopPaint);
    }
    mPaintingEnabled = true;
}

void Notepad::disablePainting()
{
    mPaintModeActive = false;
    removeEventListener(MouseEvent::MOUSE_MOVE, this, &Notepad::painOnMove);
    removeEventListener(MouseEvent::MOUSE_DOWN, this, &Notepad::startPaint);
    removeEventListener(MouseEvent::MOUSE_UP, this, &Notepad::stopPaint);
    removeEventListener(MouseEvent::MOUSE_OUT, this, &Notepad::stopPaint);
    if (mListenedStage) {
        mListenedStage->removeEventListener(MouseEvent::MOUSE_UP, this, &Notepad::stopPaint);
        mListenedStage->removeEventListener(MouseEvent::MOUSE_OUT, this, &Notepad::stopPaint);
    }
    mPaintingEnabled = false;
}

void Notepad::startPaint(MouseEvent& event)
{
    const double x = event.localX(), y = event.localY();
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    mPaintModeActive = true;
    mLastX = x;
    mLastY = y;
    directPaint(mLastX, mLastY);
    mSomethingPainted = true;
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
    if (x == mLastX && y == mLastY)
        return;
    const double dx = x - mLastX, dy = y - mLastY;
    const double ax = std::abs(dx), ay = std::abs(dy);
    if (ax > STEP && ax > ay) {
        const double step = dy / (ax * 0.25);
        while (std::abs(x - mLastX) > STEP) {
            mLastX += dx < 0 ? -STEP : STEP;
            mLastY += step;
            directPaint(mLastX, mLastY);
        }
    } else if (ay > STEP) {
        const double step = dx / (ay * 0.25);
        while (std::abs(y - mLastY) > STEP) {
            mLastX += step;
            mLastY += dy < 0 ? -STEP : STEP;
            directPaint(mLastX, mLastY);
        }
    }
    mLastX = x;
    mLastY = y;
    directPaint(x, y);
}

void Notepad::stopPaint(MouseEvent&)
{
    mPaintModeActive = false;
}

// A square that crosses the surface's edge is not painted at all. Every
// stamp pixel is white, so the larger word is the more opaque one.
void Notepad::directPaint(double x, double y)
{
    const auto current = static_cast<unsigned>(mRandom() * NUM_OF_BRUSHES);
    const auto& brush = mBrushes[std::min(current, NUM_OF_BRUSHES - 1)];
    // The pixel holding the corner point is the corner pixel.
    mBoardRect = Rectangle(std::floor(x - BRUSH_RADIUS), std::floor(y - BRUSH_RADIUS), BRUSH_SIZE, BRUSH_SIZE);
    mBoardVector = mImgBoardBitmapData->getVector(mBoardRect);
    if (mBoardVector.size() != BRUSH_LENGTH)
        return;
    for (unsigned i = 0; i < BRUSH_LENGTH; ++i)
        if (mBoardVector[i] < brush[i])
            mBoardVector[i] = brush[i];
    mImgBoardBitmapData->setVector(mBoardRect, mBoardVector);
}
