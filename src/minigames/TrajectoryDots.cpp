/*
 * Builds a row of hidden dot pictures and places them on the path a bird would take, worked out in
 * metres with the world's step rule and drawn in design pixels at 30 per metre.
 */
#include "minigames/TrajectoryDots.h"

#include "media/BitmapSprite.h"
#include "media/ImageClass.h"
#include "platform/Bitmap.h"
#include "platform/DisplayObjectContainer.h"

TrajectoryDots::TrajectoryDots(DisplayObjectContainer& parent, const ImageClass& picture, Placement placement,
                               Steps steps, int count)
    : mPlacement(placement), mSteps(steps)
{
    for (int k = 0; k < count; ++k) {
        std::shared_ptr<DisplayObject> dot;
        if (placement == Placement::Centred) {
            // Centred dots are wrapped in a sprite; top-left dots stay plain bitmaps and are
            // shifted by DOT_HALF_SIZE when placed and when read back.
            dot = std::make_shared<BitmapSprite>(picture.make(), true, 0, false);
        } else {
            auto bitmap = picture.make();
            bitmap->setSmoothing(true);
            dot = bitmap;
        }
        dot->setVisible(false);
        parent.addChild(dot);
        mDots.push_back(dot);
    }
}

Point TrajectoryDots::predict(double x0, double y0, double vx, double vy, double g, double dt, int n)
{
    // Each step adds g * dt to the velocity and then moves by the new
    // velocity, so gravity has moved the body by g dt² (1 + 2 + ... + n).
    const double triangle = n * (n + 1) / 2.0;
    // Example: n = 3 gives triangle 6; with g = 10 and dt = 0.1 gravity adds 10 × 0.01 × 6 = 0.6 m
    // to y.
    return Point(x0 + vx * dt * n, y0 + vy * dt * n + g * dt * dt * triangle);
}

void TrajectoryDots::show(double x0, double y0, double vx, double vy, double g, double dt)
{
    const double offset = mPlacement == Placement::TopLeft ? DOT_HALF_SIZE : 0;
    for (int k = 0; k < count(); ++k) {
        Point p = predict(x0, y0, vx, vy, g, dt, stepsOf(k));
        // Example: a point at (1, 2) m lies at (30, 60) pixels, so a top-left dot goes to (28,
        // 58).
        mDots[k]->setX(p.x * WORLD_SCALE - offset);
        mDots[k]->setY(p.y * WORLD_SCALE - offset);
        mDots[k]->setVisible(true);
    }
}

void TrajectoryDots::hide()
{
    for (auto& dot : mDots)
        dot->setVisible(false);
}

Point TrajectoryDots::pointOf(int k) const
{
    const double offset = mPlacement == Placement::TopLeft ? DOT_HALF_SIZE : 0;
    return Point(mDots.at(k)->x() + offset, mDots.at(k)->y() + offset);
}
