#pragma once

#include "platform/Point.h"

#include <memory>
#include <vector>

class DisplayObject;
class DisplayObjectContainer;
class ImageClass;

// The row of dots that shows where a bird would fly if it were let go now.
// Dot k stands for the position after n = first + increment * k steps of
// dt, worked out the way the world itself steps (velocity first, then
// position): with the world's own step a dot lies exactly on the flight path
// until the bird touches something.
class TrajectoryDots {
public:
    // How a dot picture sits on its point.
    enum class Placement {
        Centred, // a sprite centred on the point, smoothing off
        TopLeft, // the plain picture, its top-left corner 2 pixels up and left of the point, smoothing on
    };
    // Which step counts the dots stand for.
    struct Steps {
        int first;     // steps of dot 0
        int increment; // steps between neighbouring dots
    };

    // Makes `count` hidden dots of `picture` and adds them to `parent` in
    // order 0 .. count - 1.
    TrajectoryDots(DisplayObjectContainer& parent, const ImageClass& picture, Placement placement, Steps steps,
                   int count = 9);

    // The position in metres after n steps of dt seconds from (x0, y0)
    // metres with velocity (vx, vy) m/s under vertical gravity g m/s².
    static Point predict(double x0, double y0, double vx, double vy, double g, double dt, int n);

    // Places every dot on the path from (x0, y0) metres and shows it.
    void show(double x0, double y0, double vx, double vy, double g, double dt);
    void hide();

    int count() const { return static_cast<int>(mDots.size()); }
    int stepsOf(int k) const { return mSteps.first + mSteps.increment * k; }
    const std::shared_ptr<DisplayObject>& dot(int k) const { return mDots.at(k); }
    // The design point that dot k stands for (its picture's offset undone).
    Point pointOf(int k) const;

private:
    static constexpr double WORLD_SCALE = 30;  // design pixels per metre
    static constexpr double DOT_HALF_SIZE = 2; // a top-left dot's offset from its point

    std::vector<std::shared_ptr<DisplayObject>> mDots;
    Placement mPlacement;
    Steps mSteps;
};
