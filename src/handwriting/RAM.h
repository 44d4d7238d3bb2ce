#pragma once

#include "handwriting/StrokeRecorder.h"
#include "platform/Sprite.h"

#include <array>
#include <memory>

class Main;

// The stroke recorder of the answer board: StrokeRecorder's grouping and
// gestures, drawn as a sprite under the board's ink that shows a faint
// rounded outline around each area (a pool of eight, re-used in turn).
// Takes no pointer events.
class RAM : public Sprite, public StrokeRecorder {
public:
    // app: the application object (may be null: the design width is fixed);
    // board: the owner, receiving the calls out.
    RAM(Main* app, IStrokeRecorderHost* board);
    ~RAM() override;

    // The outline pool: each slot empty until first used.
    const std::array<std::shared_ptr<Sprite>, POOL_SIZE>& spritesPool() const { return mSpritesPool; }

protected:
    void removeOutline(int slot) override;
    void drawOutline(int slot, double left, double top, double right, double bottom) override;
    void removeAllOutlines() override;
    void debugTrace(const char* line) override;

private:
    static constexpr double OUTLINE_ALPHA = 0.1;     // the outline sprites' alpha
    static constexpr double OUTLINE_CORNER = 12;     // corner ellipse of the rounded box
    static constexpr double OUTLINE_MITER_LIMIT = 3; // line style's miter limit

    std::array<std::shared_ptr<Sprite>, POOL_SIZE> mSpritesPool;
    Main* mApp;
};
