#pragma once

#include "platform/Point.h"

#include <limits>

// Where a sling lets its bird be pulled and how fast a pull launches it. The
// slings differ only in these numbers: the sling centre, the farthest (and
// nearest) pull, a right-hand limit for the bird, whether a bird pushed back
// onto a ring snaps to whole pixels, and the launch velocity factor (metres
// per second per pixel of pull, negative: the bird flies away from the pull).
struct SlingPull {
    double centreX = 0;                                        // sling centre, design pixels
    double centreY = 0;                                        // sling centre, design pixels
    double maxR = 0;                                           // farthest pull from the centre
    double minR = 0;                                           // nearest the bird may be to the centre
    double maxBirdX = std::numeric_limits<double>::infinity(); // the bird never lies right of this x
    bool roundOnRing = false;                                  // a bird put onto a ring snaps to whole pixels
    double velocityFactor = 0;                                 // m/s per pixel of pull

    // The bird's place for a wanted place (x, y): on the outer ring when
    // beyond it, on the inner ring when inside it, never right of maxBirdX.
    Point aim(double x, double y) const;
    // The launch velocity in m/s of a bird let go at (birdX, birdY).
    Point launchVelocity(double birdX, double birdY) const;
};
