#pragma once

#include "handwriting/ChalkStroke.h"
#include "handwriting/IStrokeRecorderHost.h"
#include "platform/Rectangle.h"
#include "platform/Sprite.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Bitmap;
class BitmapData;
class IBoardHost;
class Main;
class MouseEvent;
class RAM;
class Stage;
class Timer;
class TimerEvent;

// The answer board: the surface the child writes the missing number on. It
// stamps soft brush dots along the finger's way into a transparent ink
// bitmap, hands each pointer position to its stroke recorder, and at the end
// of a stroke sends the recorder's area list to the recognizer when the
// recorder asks for it. While the pen moves right it tells the task renderer
// how far it came. Between strokes a 500 ms keep-alive re-stamps one dot.
//
// Display tree, bottom to top: the recorder (area outlines), the ink.
class Board : public Sprite, public IStrokeRecorderHost {
public:
    using RandomSource = std::function<double()>; // uniform in [0, 1)

    static constexpr int BOARD_WIDTH = 1480;        // ink bitmap width
    static constexpr int BOARD_HEIGHT = 1000;       // ink bitmap height
    static constexpr double KEEP_ALIVE_DELAY = 500; // ms between keep-alive stamps
    static constexpr double STEP = 5;               // interpolation step along the dominant axis

    // gameView receives the calls out; random defaults to a seeded engine.
    Board(Main* app, IBoardHost* gameView, RandomSource random = {});
    ~Board() override;

    void setKeepAliveCoordiantes(double x, double y);
    void resetBoard() override;
    void resetPartial(const Rectangle& resetArea) override;
    void enablePainting();
    void disablePainting();
    void startPaint(MouseEvent& event);
    void stopPaint(MouseEvent& event);
    void painOnMove(MouseEvent& event);
    void directPaint(double x, double y);
    void directPaintKeepAlive();
    void activateKeepAlive();
    void deactivateKeepAlive();
    void onKeepAlive(TimerEvent& event);

    // The stroke recorder (a FractionRAM on a fraction board).
    RAM& recorder() const { return *mRAM; }
    const std::shared_ptr<BitmapData>& ink() const { return mImgBoardBitmapData; }
    const std::vector<std::uint32_t>& brush(int i) const { return mBrushes[i]; }
    bool paintModeActive() const { return mPaintModeActive; }
    bool keepAliveRunning() const;

    // Calls out of the recorder to the game view.
    void deactivateBoardResetButton() override;
    void step10HideIncorrectAnswer() override;

protected:
    enum class Kind { Answer, Fraction };
    Board(Main* app, IBoardHost* gameView, RandomSource random, Kind kind);

private:
    static constexpr int BRUSH_RADIUS = 7;                       // mBrushRadius
    static constexpr int BRUSH_SIZE = 2 * BRUSH_RADIUS + 1;      // mBrushSize: 15
    static constexpr int BRUSH_LENGTH = BRUSH_SIZE * BRUSH_SIZE; // mBrushVectorLength: 225
    static constexpr int NUM_OF_BRUSHES = 7;                     // mNumOfBrushes
    static constexpr int KEEP_ALIVE_BRUSH = 1;                   // the brush of the keep-alive stamp
    static constexpr double NOISE = ChalkStroke::NOISE;          // alpha taken away at most by a brush's noise
    static constexpr double NO_MAX_X = -1000;                    // mMaxX at the start of a stroke

    void prepareBrush();
    std::uint32_t getRandomColor(double radiusX, double radiusY, double radiusSquare);
    void endStroke();
    bool stampRect(double left, double top);

    std::shared_ptr<Bitmap> mImgBoard;                // shows the ink
    std::shared_ptr<BitmapData> mImgBoardBitmapData;  // the ink, 1480 x 1000 ARGB
    std::uint32_t mBoardResetColor = 0;               // colour of an empty board: transparent black
    Rectangle mBoardResetRectangle;                   // the whole bitmap
    bool mPaintModeActive = false;                    // a stroke is in progress
    double mMaxX;                                     // largest x reported in this stroke
    std::shared_ptr<Timer> mKeepAliveTimer;           // 500 ms, repeats until stopped
    double mKeepAliveX, mKeepAliveY;                  // top-left of the keep-alive stamp
    std::shared_ptr<RAM> mRAM;                        // the stroke recorder
    Main* mApp;                                       // the application object
    Rectangle mBoardRect;                             // the 15 x 15 stamp rectangle
    std::vector<std::uint32_t> mBoardVector;          // pixels last read under mBoardRect
    double mLastX, mLastY;                            // last painted point of the stroke
    std::vector<std::vector<std::uint32_t>> mBrushes; // 7 brushes of 225 ARGB pixels, row by row
    IBoardHost* mGameView;                            // the owner: channel and renderer
    Kind mKind;
    RandomSource mRandom;
    std::shared_ptr<Stage> mListenedStage; // the stage holding our two listeners
    bool mPaintingEnabled = false;
};
