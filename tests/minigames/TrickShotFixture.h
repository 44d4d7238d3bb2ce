#pragma once

#include "media/BitmapSprite.h"
#include "minigames/ExplosionEffect.h"
#include "minigames/FakePlayModeHost.h"
#include "minigames/PhysicsWorld.h"
#include "minigames/PhysxTrickShot.h"
#include "minigames/ShotSling.h"
#include "minigames/TrickShotBar.h"
#include "minigames/TrickShotBars.h"
#include "platform/HeadlessRuntime.h"
#include "platform/Stage.h"
#include "platform/TempDataDir.h"
#include "shell/GameEngine.h"
#include "shell/Main.h"
#include "tasks/SeededRandomSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

// A trick-shot game on the headless runtime's virtual clock, placed as the
// game view places it: its view and then the waiting bird on the game layer,
// which lies on the stage at scale 1 (design and stage coordinates agree).
// Levels are laid out from a seeded source; without a progress store every
// first level is the tutorial level.
class TrickShotFixture : public ::testing::Test {
protected:
    static constexpr double PI = 3.14159265358979323846;

    void SetUp() override { build(nullptr); }
    void TearDown() override
    {
        if (game)
            game->leave();
        runtime.stage().removeChild(host.layer);
        game.reset();
    }

    void build(Main* withApp, std::shared_ptr<RandomSource> random = std::make_shared<SeededRandomSource>(7))
    {
        if (game) {
            game->leave();
            host.layer->removeChildren();
        }
        game = std::make_shared<PhysxTrickShot>(withApp, host, std::move(random));
        runtime.stage().addChild(host.layer);
        host.layer->addChild(game->view());
        game->setupSling();
    }

    // A progress store in a fresh data directory, as if the child had hit a
    // trick-shot target before or not.
    void withProgressStore(bool tutorialDone)
    {
        dataDir = std::make_unique<TempDataDir>();
        app = std::make_shared<Main>();
        app->mGameEngine = std::make_shared<GameEngine>(app.get());
        app->mGameEngine->mFirstTrickShotCompleted = tutorialDone;
        build(app.get());
    }

    ShotSling& sling() { return game->sling(); }
    TrickShotBars& bars() { return game->bars(); }

    // The child takes the waiting bird at its centre, drags it to (x, y) and
    // lets go.
    void drag(double x, double y)
    {
        const auto& bird = sling().birdInSling();
        runtime.pointerDown(bird->x(), bird->y());
        runtime.pointerMove(x, y);
        runtime.pointerUp(x, y);
    }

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

    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            runtime.stepFrame();
    }

    // Runs frames and effect ticks until `done` holds or `limitMs` of
    // virtual time have passed; returns whether it held.
    template <class Done>
    bool runUntil(Done done, double limitMs = 30000)
    {
        const double end = runtime.nowMs() + limitMs;
        while (!done() && runtime.nowMs() < end)
            runtime.stepFrame();
        return done();
    }

    // Frames until the shot in flight has had its outcome.
    bool untilShotEnds(double limitMs = 30000)
    {
        const int tasksBefore = host.tasksShown;
        const int answeredBefore = host.answered;
        const int wonBefore = host.won;
        return runUntil(
            [&] {
                return sling().isWaiting() || host.tasksShown > tasksBefore || host.answered > answeredBefore ||
                       host.won > wonBefore;
            },
            limitMs);
    }

    std::vector<std::shared_ptr<ExplosionEffect>> effects() const
    {
        std::vector<std::shared_ptr<ExplosionEffect>> found;
        for (const auto& child : game->children())
            if (auto effect = std::dynamic_pointer_cast<ExplosionEffect>(child))
                found.push_back(effect);
        return found;
    }

    std::unique_ptr<TempDataDir> dataDir;
    std::shared_ptr<Main> app;
    HeadlessRuntime runtime;
    FakePlayModeHost host;
    std::shared_ptr<PhysxTrickShot> game;
};
