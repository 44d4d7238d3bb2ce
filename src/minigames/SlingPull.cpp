/*
 * Limits a pulled bird to a ring around the sling centre and turns its offset from the centre into
 * a launch velocity.
 */
#include "minigames/SlingPull.h"

#include <algorithm>
#include <cmath>

namespace {

// Nearest whole number, halves upward.
double roundHalfUp(double v)
{
    return std::floor(v + 0.5);
}

} // namespace

Point SlingPull::aim(double x, double y) const
{
    x = std::min(x, maxBirdX);
    const double dx = x - centreX;
    const double dy = y - centreY;
    const double d2 = dx * dx + dy * dy;
    double ring = 0;
    // A point exactly on a ring, or inside the allowed band, returns unrounded; only points
    // outside the band move along their own angle to the nearer ring.
    if (d2 > maxR * maxR)
        ring = maxR;
    else if (d2 < minR * minR)
        ring = minR;
    else
        return Point(x, y);
    const double a = std::atan2(dy, dx);
    x = centreX + ring * std::cos(a);
    y = centreY + ring * std::sin(a);
    if (roundOnRing) {
        x = roundHalfUp(x);
        y = roundHalfUp(y);
    }
    // Moving the point to the ring can carry it right of maxBirdX, so x is limited a second time.
    return Point(std::min(x, maxBirdX), y);
}

Point SlingPull::launchVelocity(double birdX, double birdY) const
{
    return Point((birdX - centreX) * velocityFactor, (birdY - centreY) * velocityFactor);
}
