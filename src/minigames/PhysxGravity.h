#pragma once

#include "minigames/ShotLevelGame.h"

#include <cstdint>
#include <memory>
#include <vector>

class GravityLevelGenerator;
class RandomSource;

// The view of the gravity game: a world without gravity inside four sensor
// borders just outside the screen. A level is a target beside a target
// planet and up to four obstacle planets between it and the sling. A planet
// is a sensor core drawn as a filled disc inside its atmosphere ring; a bird
// inside an atmosphere is pulled towards the planet's centre, harder the
// closer it comes and the bigger the core, so shots curve round planets.
// Touching a core bursts the bird (a miss); touching the target answers a
// question; crossing a screen edge fades the bird out (a miss).
class PhysxGravity : public ShotLevelGame {
public:
    static constexpr bool ACTIVATE_DEBUG_DRAW = false; // no Box2D debug drawing in this game
    static constexpr double TARGET_SIZE = 54;          // the target's side, pixels
    static constexpr double BIRD_SIZE = 18;            // the bird's diameter, pixels

    // The kinds of body of this game (BodyUserData::objectID).
    static constexpr int OBJECT_ID_BORDER_BOTTOM = 1;
    static constexpr int OBJECT_ID_BORDER_LEFT = 2;
    static constexpr int OBJECT_ID_BORDER_RIGHT = 3;
    static constexpr int OBJECT_ID_BORDER_TOP = 4;
    static constexpr int OBJECT_ID_BIRD = 5;
    static constexpr int OBJECT_ID_PLANET = 6;
    static constexpr int OBJECT_ID_TARGET = 7;

    static constexpr double mBorderThickness = 80; // pixels, outside the screen
    static constexpr double mMinPlanetRadius = 50; // core radii and atmosphere depths, pixels
    static constexpr double mMinAtmosphere = 80;
    static constexpr double mMaxPlanetRadius = 100;
    static constexpr double mMaxAtmosphere = 150;

    static const Setup GRAVITY; // no gravity, 1/60 s a frame, four borders

    // Builds the world, its borders and the sling; no level yet. Keep it in
    // a std::shared_ptr (its frame handler is registered on itself).
    // `random` feeds the level generator (null: the shared source).
    PhysxGravity(Main* app, IPlayModeHost& gameView, std::shared_ptr<RandomSource> random = nullptr);
    ~PhysxGravity() override;

    // A planet at (x, y) pixels with core radius r and atmosphere depth a,
    // drawn in `color` on the view's own drawing.
    void addPlanet(double planetX, double planetY, double planetR, double atmosphereDepth, std::uint32_t color);
    // The target, turned by `targetAngle` degrees.
    void addTarget(double targetX, double targetY, double targetAngle);

    // The pull of a planet with core radius `coreRadius` m, centred at
    // `planet`, on a bird at `bird` (metres): towards the centre with the
    // size coreRadius / (|dx| + |dy|) newtons. Zero at the centre itself,
    // where no direction exists.
    static b2Vec2 planetPull(const b2Vec2& bird, const b2Vec2& planet, float coreRadius);

    const std::vector<b2Body*>& planets() const { return mPlanets; }
    GravityLevelGenerator& generator() { return *mGenerator; }

protected:
    void buildFirstLevel(bool tutorial) override;
    bool buildLevel(int progress, int numberOfTasks) override;
    void onDestroyLevel() override;
    void applyForces(b2Body& bird) override;

private:
    void createBorders();

    std::vector<b2Body*> mPlanets; // the target planet first
    std::unique_ptr<GravityLevelGenerator> mGenerator;
};
