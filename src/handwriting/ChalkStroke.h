#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

// How a finger leaves chalk on a drawing surface: round stamps with a grain,
// pressed one after another along the finger's way so that a fast stroke
// has no gaps. A stamp never makes the drawing under it lighter.
class ChalkStroke {
public:
    static constexpr double NOISE = 120; // alpha a stamp pixel loses at most to the chalk's grain

    // A stamp of (2 radius + 1)^2 ARGB pixels, row by row; the pixels inside
    // the circle get `colour(dx, dy, radiusSquare)` (column by column, so a
    // seeded grain repeats), the others stay clear.
    template <class Colour>
    static std::vector<std::uint32_t> makeBrush(int radius, Colour colour)
    {
        const int size = 2 * radius + 1;
        const double r = radius;
        std::vector<std::uint32_t> brush(static_cast<std::size_t>(size * size), 0);
        for (int x = 0; x < size; ++x)
            for (int y = 0; y < size; ++y) {
                const double dx = x - r, dy = y - r;
                if (dx * dx + dy * dy <= r * r)
                    brush[x + size * y] = colour(dx, dy, r * r);
            }
        return brush;
    }

    // `count` such stamps, each with its own grain.
    template <class Colour>
    static std::vector<std::vector<std::uint32_t>> makeBrushes(int count, int radius, Colour colour)
    {
        std::vector<std::vector<std::uint32_t>> brushes;
        for (int n = 0; n < count; ++n)
            brushes.push_back(makeBrush(radius, colour));
        return brushes;
    }

    // Chalk of colour `rgb` whose alpha falls from the centre to the rim;
    // `grain` in [0, 1) takes up to NOISE of it away.
    static std::uint32_t grainPixel(double grain, double dx, double dy, double radiusSquare, std::uint32_t rgb)
    {
        const double a = grain * -NOISE + 255 - (dx * dx + dy * dy) * 255 / radiusSquare;
        if (a > 0)
            return (static_cast<std::uint32_t>(static_cast<int>(a)) << 24) | rgb;
        return rgb;
    }

    // Presses `brush` onto `under` (the same size): with the same colour bits
    // everywhere the larger word is the more opaque one, so it wins.
    static void pressBrush(std::vector<std::uint32_t>& under, const std::vector<std::uint32_t>& brush)
    {
        for (std::size_t i = 0; i < under.size() && i < brush.size(); ++i)
            if (under[i] < brush[i])
                under[i] = brush[i];
    }

    // Stamps from (lastX, lastY) toward (x, y) every `step` pixels along the
    // longer axis (y when both are as long), then at (x, y), which becomes
    // the last point.
    template <class Stamp>
    static void fillIn(double& lastX, double& lastY, double x, double y, double step, Stamp stamp)
    {
        const double dx = x - lastX, dy = y - lastY;
        const bool alongX = std::abs(dx) > std::abs(dy);
        const double along = alongX ? dx : dy;
        if (std::abs(along) > step) {
            const double forward = along >= 0 ? step : -step;
            const double aside = (alongX ? dy : dx) / (std::abs(along) / step);
            const double sx = alongX ? forward : aside, sy = alongX ? aside : forward;
            while (std::abs(alongX ? x - lastX : y - lastY) > step) {
                lastX += sx;
                lastY += sy;
                stamp(lastX, lastY);
            }
        }
        lastX = x;
        lastY = y;
        stamp(x, y);
    }
};
