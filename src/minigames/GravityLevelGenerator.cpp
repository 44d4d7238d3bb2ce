#include "minigames/GravityLevelGenerator.h"

#include "minigames/PhysxGravity.h"
#include "minigames/ShotSling.h"
#include "platform/Point.h"
#include "shell/Main.h"
#include "tasks/RandomSource.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double W = Main::GAME_WIDTH;
constexpr double H = Main::GAME_HEIGHT;
constexpr double R_MIN = PhysxGravity::mMinPlanetRadius;
constexpr double R_MAX = PhysxGravity::mMaxPlanetRadius;
constexpr double A_MIN = PhysxGravity::mMinAtmosphere;
constexpr double A_MAX = PhysxGravity::mMaxAtmosphere;
constexpr double SMALLEST = R_MIN + A_MIN;          // radius of the smallest planet with its atmosphere
constexpr double RIGHT_STRIP = 2 * (R_MAX + A_MAX); // the strip of the far target planets
constexpr double OBSTACLE_REACH = 500;              // obstacles lie at most this far left of the target planet's core
constexpr double CORE_GAP = 10;                     // between neighbouring cores and areas
constexpr double ROOM_FOR_THIRD = 270;              // a third obstacle needs this much width
constexpr double TUTORIAL_TARGET_DISTANCE = 182.2;
constexpr std::uint32_t TUTORIAL_COLOR = 0x8A9ACA;

// The atmosphere grows linearly from A_MIN at R_MIN to A_MAX at R_MAX.
double atmosphereOf(double r)
{
    return A_MIN + (A_MAX - A_MIN) * (r - R_MIN) / (R_MAX - R_MIN);
}

} // namespace

GravityLevelGenerator::GravityLevelGenerator(PhysxGravity& view, std::shared_ptr<RandomSource> random)
    : mSlingRightBorder(ShotSling::SLING_GRAVITY.pull.centreX + ShotSling::SLING_GRAVITY.pull.maxR - 50),
      mSlingTopBorder(ShotSling::SLING_GRAVITY.pull.centreY - ShotSling::SLING_GRAVITY.pull.maxR + 50), mView(view),
      mRandom(std::move(random))
{
}

int GravityLevelGenerator::planOf(int progress, int numberOfTasks)
{
    progress = std::max(progress, 0);
    if (numberOfTasks <= 14)
        return std::clamp(progress - 1, 0, NUMBER_OF_PLANS - 1);
    constexpr std::array<int, 8> LONG_LEVEL{1, 1, 2, 3, 4, 4, 5, 5}; // plan by progress 0..7
    return progress < static_cast<int>(LONG_LEVEL.size()) ? LONG_LEVEL[progress] : NUMBER_OF_PLANS - 1;
}

bool GravityLevelGenerator::planAllowsRecreation(int plan)
{
    return plan >= 3;
}

void GravityLevelGenerator::buildPlan(int plan)
{
    plan = std::clamp(plan, 0, NUMBER_OF_PLANS - 1);
    if (plan == 0) {
        addTargetPlanetWithXYInArea(W / 2 - 90, W / 2 + 90, H / 2 - 90, H / 2 + 90);
        return;
    }
    if (plan == 1) {
        fitTargetPlanetWithinArea(W / 2, W, 0, H, false);
        return;
    }
    fitTargetPlanetWithinArea(W - RIGHT_STRIP, W, 0, H, plan >= 4);
    mObstacleStartX = std::max(mSlingRightBorder, mLastPlanetCoreLeft - CORE_GAP - OBSTACLE_REACH);
    mObstacleEndX = mLastPlanetCoreLeft - CORE_GAP;
    if (plan == 2)
        return;
    if (plan == 3) {
        fitPlanetWithinArea(mObstacleStartX, mObstacleEndX, 300, H, {.checkAtmosphereLeftBorder = true});
        return;
    }
    const double q = addObstaclePair(plan >= 5);
    if (plan >= 5)
        addThirdObstacles(q, plan == 6);
}

// A below, B above it; returns the x left of both cores by the gap.
double GravityLevelGenerator::addObstaclePair(bool recordAtmospheres)
{
    fitPlanetWithinArea(mObstacleStartX, mObstacleEndX, 400, H,
                        {.checkAtmosphereLeftBorder = true, .update2ndAtmosphereLeftBorder = recordAtmospheres});
    const double leftA = mLastPlanetCoreLeft;
    fitPlanetWithinArea(mObstacleStartX, mObstacleEndX, 0, mLastPlanetCoreTop - CORE_GAP,
                        {.checkAtmosphereLeftBorder = true, .update3rdAtmosphereLeftBorder = recordAtmospheres});
    return std::min(leftA, mLastPlanetCoreLeft) - CORE_GAP;
}

// Between the sling and the first two obstacles when there is room, else
// above the sling; with `fourth`, one in the lower half and one above it.
void GravityLevelGenerator::addThirdObstacles(double q, bool fourth)
{
    if (q <= ROOM_FOR_THIRD)
        return;
    if (q - mSlingRightBorder <= ROOM_FOR_THIRD) {
        fitPlanetWithinArea(0, q, 0, mSlingTopBorder, {.check3rdAtmosphereLeftBorder = true});
        return;
    }
    if (!fourth) {
        fitPlanetWithinArea(mSlingRightBorder, q, 0, H, {.check2ndAtmosphereLeftBorder = true});
        return;
    }
    fitPlanetWithinArea(mSlingRightBorder, q, H / 2, H, {.check2ndAtmosphereLeftBorder = true});
    fitPlanetWithinArea(0, q, 0, std::min(mLastPlanetCoreTop - CORE_GAP, mSlingTopBorder),
                        {.check3rdAtmosphereLeftBorder = true});
}

void GravityLevelGenerator::addVeryFirstTargetPlanet()
{
    const Planet p{90, 130, W * 0.5 + 200, H * 0.5};
    addPlanet(p, TUTORIAL_COLOR);
    addTargetBehindPlanet(p, TUTORIAL_TARGET_DISTANCE);
}

void GravityLevelGenerator::addTargetPlanetWithXYInArea(double startX, double endX, double startY, double endY)
{
    Planet p{};
    p.x = between(startX, endX);
    p.y = between(startY, endY);
    p.r = getRandomInt(static_cast<int>(R_MIN), static_cast<int>(R_MAX));
    p.a = atmosphereOf(p.r);
    addPlanet(p, getRandomColor());
    addTargetBehindPlanet(p, targetDistance(p));
}

void GravityLevelGenerator::fitTargetPlanetWithinArea(double startX, double endX, double startY, double endY,
                                                      bool randomTargetAngle)
{
    const Planet p = fitWithinArea(startX, endX, startY, endY);
    addPlanet(p, getRandomColor());
    mLastPlanetAtmosphereLeft = p.x - p.r - p.a;
    if (randomTargetAngle)
        addTargetAtRandomAngle(p);
    else
        addTargetBehindPlanet(p, targetDistance(p));
}

// Only the core must stay left of the recorded atmospheres; atmospheres may
// overlap.
void GravityLevelGenerator::fitPlanetWithinArea(double startX, double endX, double startY, double endY,
                                                PlanetChecks checks)
{
    Planet p = fitWithinArea(startX, endX, startY, endY);
    if (checks.checkAtmosphereLeftBorder && mLastPlanetAtmosphereLeft < p.x + p.r)
        p.x = mLastPlanetAtmosphereLeft - p.r - 4;
    if (checks.check2ndAtmosphereLeftBorder && mLastPlanetAtmosphereLeft2 < p.x + p.r)
        p.x = mLastPlanetAtmosphereLeft2 - p.r - 3;
    if (checks.check3rdAtmosphereLeftBorder && mLastPlanetAtmosphereLeft3 < p.x + p.r)
        p.x = mLastPlanetAtmosphereLeft3 - p.r - 3;
    addPlanet(p, getRandomColor());
    if (checks.update2ndAtmosphereLeftBorder)
        mLastPlanetAtmosphereLeft2 = p.x - p.r - p.a;
    if (checks.update3rdAtmosphereLeftBorder)
        mLastPlanetAtmosphereLeft3 = p.x - p.r - p.a;
}

// The biggest core that fits is the one whose atmosphere reaches half the
// shorter side; the radius is drawn up to it, then the place.
GravityLevelGenerator::Planet GravityLevelGenerator::fitWithinArea(double startX, double endX, double startY,
                                                                   double endY)
{
    const double w = std::abs(endX - startX);
    const double h = std::abs(endY - startY);
    const double m = std::min(w, h);
    Planet p{};
    if (m <= 2 * SMALLEST) {
        p.r = R_MIN;
        p.a = A_MIN;
        p.x = w <= 2 * SMALLEST ? placeInSmallArea(startX, endX, W) : between(startX + SMALLEST, endX - SMALLEST);
        p.y = h <= 2 * SMALLEST ? placeInSmallArea(startY, endY, H) : between(startY + SMALLEST, endY - SMALLEST);
        return p;
    }
    const double rFit =
        ((m / 2 - A_MIN) * (R_MAX - R_MIN) + R_MIN * (A_MAX - A_MIN)) / ((R_MAX - R_MIN) + (A_MAX - A_MIN));
    p.r = R_MIN + (rFit - R_MIN) * mRandom->next();
    p.a = atmosphereOf(p.r);
    p.x = between(startX + p.r + p.a, endX - p.r - p.a);
    p.y = between(startY + p.r + p.a, endY - p.r - p.a);
    return p;
}

// Centred on the side, but at least the smallest planet's radius inside the
// screen.
double GravityLevelGenerator::placeInSmallArea(double start, double end, double screen)
{
    const double centre = start + (end - start) * 0.5;
    double v = centre - SMALLEST >= 0 ? centre : SMALLEST;
    if (screen < SMALLEST + v)
        v = screen - SMALLEST;
    return v;
}

void GravityLevelGenerator::addPlanet(const Planet& p, std::uint32_t color)
{
    mView.addPlanet(p.x, p.y, p.r, p.a, color);
    mLastPlanetCoreTop = p.y - p.r;
    mLastPlanetCoreBottom = p.y + p.r;
    mLastPlanetCoreLeft = p.x - p.r;
    mLastPlanetCoreRight = p.x + p.r;
}

// On the line from the sling through the planet's centre, `distance` beyond
// the centre. A planet centred on the sling itself gives no line: the
// target then stands to its right.
void GravityLevelGenerator::addTargetBehindPlanet(const Planet& p, double distance)
{
    const Point sling(ShotSling::SLING_GRAVITY.pull.centreX, ShotSling::SLING_GRAVITY.pull.centreY);
    const double dx = p.x - sling.x;
    const double dy = p.y - sling.y;
    const double e = std::sqrt(dx * dx + dy * dy);
    const double ux = e > 0 ? dx / e : 1;
    const double uy = e > 0 ? dy / e : 0;
    const double angle = 90 - ShotLevelGame::mRadToDeg * std::atan2(std::abs(dy), std::abs(dx));
    mView.addTarget(p.x + ux * distance, p.y + uy * distance, angle);
}

// The side of the target that is at the bottom when upright faces the
// planet's centre.
void GravityLevelGenerator::addTargetAtRandomAngle(const Planet& p)
{
    const double s = targetDistance(p);
    const double theta = mRandom->next() * 360 / ShotLevelGame::mRadToDeg;
    mView.addTarget(p.x + s * std::cos(theta), p.y + s * std::sin(theta), theta * ShotLevelGame::mRadToDeg + 90);
}

// Inside the atmosphere, and clear of the core by more than a bird.
double GravityLevelGenerator::targetDistance(const Planet& p)
{
    return between(p.r + TARGET_CLEARANCE, p.r + p.a - TARGET_HALF);
}

double GravityLevelGenerator::between(double lo, double hi)
{
    return lo + (hi - lo) * mRandom->next();
}

int GravityLevelGenerator::getRandomInt(int from, int to)
{
    return mRandom->getRandomInt(from, to);
}

std::uint32_t GravityLevelGenerator::getRandomColor()
{
    const int red = getRandomInt(110, 190);
    const int green = getRandomInt(110, 190);
    const int blue = static_cast<int>((380 - red - green) * 0.5 + 110);
    return (static_cast<std::uint32_t>(red) << 16) | (static_cast<std::uint32_t>(green) << 8) |
           static_cast<std::uint32_t>(blue);
}
