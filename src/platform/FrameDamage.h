#pragma once

#include <cstdint>
#include <vector>

#include "platform/Matrix.h"
#include "platform/Rectangle.h"

class DisplayObject;
class Stage;
struct RenderContext;

// What changed on screen from one frame to the next, so that a window which
// keeps its last picture draws only those parts again.
//
// Each frame the display list is walked as the renderer walks it, drawing
// nothing: every piece of content gets a key made of what decides where and
// how it is drawn (the object, its own version, its device transform and
// colour, the object drawn just below it), its content version and its
// device rectangle. A piece whose key, content and rectangle were in the
// last frame is unchanged; one whose content alone changed damages the part
// its content says changed (a bitmap knows which pixels it wrote); the
// rectangles of the others, where they were and where they are, are the
// damage. Pieces the renderer drew approximately (a cached image at a
// rounded place) are damaged once more, to be drawn exactly.
class FrameDamage {
public:
    // The whole device pixels to draw again for the stage's current frame,
    // drawn at `scale` into width x height pixels: all of them the first
    // time, after invalidateAll() and when the size, scale or stage colour
    // changed; none when nothing changed. Rectangles do not overlap much and
    // lie inside the frame.
    std::vector<Rectangle> update(const Stage& stage, int width, int height, double scale = 1.0);

    // The next update is the whole frame (the picture was lost).
    void invalidateAll() { mAll = true; }

    // Filled by the renderer while the frame is drawn; the next update
    // includes them.
    std::vector<Rectangle>& approximate() { return mApproximate; }
    const std::vector<Rectangle>& approximate() const { return mApproximate; }

    // For the renderer while collecting: a piece of content of `object`
    // covering `device` (device pixels) under ctx's transform and colour.
    void drawn(const DisplayObject& object, const Rectangle& device, const RenderContext& ctx);

private:
    struct Piece {
        std::uint64_t key;
        int x0, y0, x1, y1;
        std::uint64_t content;
        const DisplayObject* object; // valid while the frame is collected
        Matrix matrix;               // device transform
        bool samePlace(const Piece& o) const;
        bool operator<(const Piece& o) const;
    };
    void addDamage(int x0, int y0, int x1, int y1);
    void addDamage(const Rectangle& r);
    void contentChanged(const Piece& now, const Piece& before);
    std::vector<Rectangle> simplified();

    std::vector<Piece> mLast;
    std::vector<Piece> mNow;
    std::vector<Rectangle> mApproximate;
    struct Damaged {
        int x0, y0, x1, y1;
    };
    std::vector<Damaged> mDamage; // while updating
    std::uint64_t mBelow = 0;   // serial of the object drawn last while collecting
    int mWidth = 0;
    int mHeight = 0;
    double mScale = 0;
    std::uint32_t mColor = 0;
    bool mAll = true;
};
