#pragma once

#include <cstdint>
#include <limits>
#include <memory>

class PhysxGravity;
class RandomSource;

// Lays out the planets and the target of the gravity game's levels: the
// fixed tutorial level, the opening level, and seven plans of growing
// difficulty chosen by the questions answered so far. A planet of random
// size is fitted into an area of the screen with its atmosphere (the
// atmosphere grows with the core); obstacle planets lie between the target
// planet and the sling and keep their cores out of the atmospheres placed
// before them. The target stands in its planet's atmosphere, clear of the
// core by more than a bird, behind the planet as seen from the sling or at a
// random angle round it.
class GravityLevelGenerator {
public:
    static constexpr int NUMBER_OF_PLANS = 7;
    static constexpr double TARGET_CLEARANCE = 49; // target centre beyond the core: bird 18 + 4 + half target 27
    static constexpr double TARGET_HALF = 27;      // half the target's side

    // Which earlier atmospheres an obstacle's core must stay left of, and
    // which of its own it records for later obstacles.
    struct PlanetChecks {
        bool checkAtmosphereLeftBorder = false;     // the target planet's
        bool update2ndAtmosphereLeftBorder = false; // record this one as the 2nd
        bool check2ndAtmosphereLeftBorder = false;
        bool update3rdAtmosphereLeftBorder = false; // record this one as the 3rd
        bool check3rdAtmosphereLeftBorder = false;
    };

    GravityLevelGenerator(PhysxGravity& view, std::shared_ptr<RandomSource> random);

    // The plan for `progress` questions answered of `numberOfTasks`: longer
    // levels skip the easiest plan.
    static int planOf(int progress, int numberOfTasks);
    // Plans with obstacles may be replaced by the recreate-level button.
    static bool planAllowsRecreation(int plan);

    // Builds plan 0..6 (others are taken as the nearest).
    void buildPlan(int plan);
    // The tutorial level, without randomness.
    void addVeryFirstTargetPlanet();
    void addTargetPlanetWithXYInArea(double startX, double endX, double startY, double endY);
    void fitTargetPlanetWithinArea(double startX, double endX, double startY, double endY, bool randomTargetAngle);
    void fitPlanetWithinArea(double startX, double endX, double startY, double endY, PlanetChecks checks);

    // from + (to - from + 1) * r truncated: from..to inclusive.
    int getRandomInt(int from, int to);
    // Every channel 110..190; a reddish-greenish planet gets less blue.
    std::uint32_t getRandomColor();

    // The core's bounding box of the planet added last.
    double mLastPlanetCoreTop = std::numeric_limits<double>::quiet_NaN();
    double mLastPlanetCoreBottom = std::numeric_limits<double>::quiet_NaN();
    double mLastPlanetCoreLeft = std::numeric_limits<double>::quiet_NaN();
    double mLastPlanetCoreRight = std::numeric_limits<double>::quiet_NaN();
    // Left edges of the recorded atmospheres: the target planet's, and two
    // obstacles'.
    double mLastPlanetAtmosphereLeft = std::numeric_limits<double>::quiet_NaN();
    double mLastPlanetAtmosphereLeft2 = std::numeric_limits<double>::quiet_NaN();
    double mLastPlanetAtmosphereLeft3 = std::numeric_limits<double>::quiet_NaN();
    const double mSlingRightBorder; // obstacles start right of the sling's reach
    const double mSlingTopBorder;   // planets above the sling end above its reach

private:
    struct Planet {
        double r, a, x, y; // core radius, atmosphere depth, centre (pixels)
    };

    Planet fitWithinArea(double startX, double endX, double startY, double endY);
    // Along one side of an area too small for the smallest planet.
    double placeInSmallArea(double start, double end, double screen);
    void addPlanet(const Planet& p, std::uint32_t color);
    void addTargetBehindPlanet(const Planet& p, double distance);
    void addTargetAtRandomAngle(const Planet& p);
    double targetDistance(const Planet& p);
    // lo + (hi - lo) * a fresh random number.
    double between(double lo, double hi);
    double addObstaclePair(bool recordAtmospheres);
    void addThirdObstacles(double q, bool fourth);

    PhysxGravity& mView;
    std::shared_ptr<RandomSource> mRandom;
    double mObstacleStartX = 0; // the obstacles' x range, set after the target planet
    double mObstacleEndX = 0;
};
