#pragma once

#include "platform/Rectangle.h"
#include "platform/Sprite.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Bitmap;
class BitmapData;
class Main;
class MouseEvent;
class Stage;

// The scratch pad for side calculations: a translucent chalkboard over the
// game screen on which the child draws in soft white chalk. Nothing drawn on
// it is read or judged. Each touch point stamps one of five random chalk
// stamps, keeping the more opaque pixel; moves are filled in every 4 units.
//
// Display tree, bottom to top: the chalkboard, the drawing.
class Notepad : public Sprite {
public:
    using RandomSource = std::function<double()>; // uniform in [0, 1)

    static constexpr unsigned BRUSH_RADIUS = 5;                       // mBrushRadius
    static constexpr unsigned BRUSH_SIZE = 2 * BRUSH_RADIUS + 1;      // mBrushSize: 11
    static constexpr unsigned BRUSH_LENGTH = BRUSH_SIZE * BRUSH_SIZE; // mBrushVectorLength: 121
    static constexpr unsigned NUM_OF_BRUSHES = 5;                     // mNumOfBrushes
    static constexpr double STEP = 4;                                 // fill-in step along the main axis

    // random defaults to a seeded engine.
    explicit Notepad(Main* app, RandomSource random = {});
    ~Notepad() override;

    void resetBoard();
    void enablePainting();
    void disablePainting();

    bool mSomethingPainted = false; // the pad holds drawing

    // For tests: the drawing and the stamps.
    const std::shared_ptr<BitmapData>& drawing() const { return mImgBoardBitmapData; }
    const std::vector<std::uint32_t>& brush(unsigned i) const { return mBrushes[i]; }
    bool paintModeActive() const { return mPaintModeActive; }
    bool painting() const { return mPaintingEnabled; }

private:
    void prepareBrush();
    std::uint32_t getRandomColor(double radiusX, double radiusY, double radiusSquare);
    void startPaint(MouseEvent& event);
    void directPaint(double x, double y);
    void stopPaint(MouseEvent& event);
    void painOnMove(MouseEvent& event);

    std::shared_ptr<Bitmap> mImgBoard;                // shows the drawing
    std::shared_ptr<BitmapData> mImgBoardBitmapData;  // the drawing, transparent
    std::uint32_t mBoardResetColor = 0;               // transparent black
    Rectangle mBoardResetRectangle;                   // the whole drawing
    bool mPaintModeActive = false;                    // a stroke is in progress
    Main* mApp;                                       // the application object
    Rectangle mBoardRect;                             // the square under the current stamp
    std::vector<std::uint32_t> mBoardVector;          // the drawing's pixels under the stamp
    double mLastX, mLastY;                            // the last stamped point
    std::vector<std::vector<std::uint32_t>> mBrushes; // five stamps of 121 ARGB pixels, row by row
    std::shared_ptr<Bitmap> mImgBg;                   // the opaque chalkboard
    RandomSource mRandom;
    std::shared_ptr<Stage> mListenedStage; // the stage holding our two stroke-end listeners
    bool mPaintingEnabled = false;
};
