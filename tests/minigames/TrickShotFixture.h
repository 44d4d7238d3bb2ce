#pragma once

#include "media/BitmapSprite.h"
#include "minigames/PhysicsGameFixture.h"
#include "minigames/PhysicsWorld.h"
#include "minigames/PhysxTrickShot.h"
#include "minigames/ShotSling.h"
#include "minigames/TrickShotBar.h"
#include "minigames/TrickShotBars.h"
#include "tasks/SeededRandomSource.h"

#include <cmath>
#include <memory>

// A trick-shot game (see PhysicsGameFixture). Levels are laid out from a
// seeded source; without a progress store every first level is the tutorial
// level.
class TrickShotFixture : public PhysicsGameFixture<PhysxTrickShot> {
protected:
    static constexpr double PI = 3.14159265358979323846;

    void SetUp() override { build(nullptr); }

    void build(Main* withApp, std::shared_ptr<RandomSource> random = std::make_shared<SeededRandomSource>(7))
    {
        leaveGame();
        place(std::make_shared<PhysxTrickShot>(withApp, host, std::move(random)));
    }

    // A progress store in a fresh data directory, as if the child had hit a
    // trick-shot target before or not.
    void withProgressStore(bool tutorialDone)
    {
        freshApp().mFirstTrickShotCompleted = tutorialDone;
        build(app.get());
    }

    ShotSling& sling() { return game->sling(); }
    TrickShotBars& bars() { return game->bars(); }

    // A shot straight down and to the right, through the bottom edge.
    void shootOffScreen() { drag(560, 500); }

    // The point `r` pixels from bar k's centre in the direction `degrees`.
    Point aroundBar(int k, double degrees, double r = 50)
    {
        const b2Vec2 c = bars().slot(k).mBody->GetPosition();
        return Point(c.x * 30 + r * std::cos(degrees / 180 * PI), c.y * 30 + r * std::sin(degrees / 180 * PI));
    }

    double barDegrees(int k) { return bars().slot(k).mBody->GetAngle() * PhysxTrickShot::mRadToDeg; }

    // The child puts a finger on bar k along its length and sweeps it
    // `sweep` degrees round the bar's centre (in steps of at most 30, so the
    // finger's direction is followed through the jump at straight left),
    // then lifts it.
    void turnBar(int k, double sweep)
    {
        const double start = barDegrees(k);
        const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / 30)));
        Point p = aroundBar(k, start);
        runtime.pointerDown(p.x, p.y);
        for (int i = 1; i <= steps; ++i) {
            p = aroundBar(k, start + sweep * i / steps);
            runtime.pointerMove(p.x, p.y);
        }
        runtime.pointerUp(p.x, p.y);
    }
};
