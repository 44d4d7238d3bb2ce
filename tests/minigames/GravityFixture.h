#pragma once

#include "media/BitmapSprite.h"
#include "minigames/ExplosionEffect.h"
#include "minigames/FakePlayModeHost.h"
#include "minigames/GravityLevelGenerator.h"
#include "minigames/PhysicsWorld.h"
#include "minigames/PhysxGravity.h"
#include "minigames/ShotSling.h"
#include "platform/HeadlessRuntime.h"
#include "platform/Stage.h"
#include "platform/TempDataDir.h"
#include "shell/GameEngine.h"
#include "shell/Main.h"
#include "tasks/SeededRandomSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// A gravity game on the headless runtime's virtual clock, placed as the game
// view places it: its view and then the waiting bird on the game layer, which
// lies on the stage at scale 1 (design and stage coordinates agree). Levels
// are laid out from a seeded source; `app` may carry a progress store and a
// sound player (none by default: every first level is the tutorial level).
class GravityFixture : public ::testing::Test {
protected:
    void SetUp() override { build(nullptr); }
    void TearDown() override
    {
        if (game)
            game->leave();
        runtime.stage().removeChild(host.layer);
        game.reset();
    }

    void build(Main* app, std::uint64_t seed = 7)
    {
        if (game) {
            game->leave();
            host.layer->removeChildren();
        }
        game = std::make_shared<PhysxGravity>(app, host, std::make_shared<SeededRandomSource>(seed));
        runtime.stage().addChild(host.layer);
        host.layer->addChild(game->view());
        game->setupSling();
    }

    // A progress store in a fresh data directory, as if the child had hit a
    // gravity target before or not.
    void withProgressStore(bool tutorialDone)
    {
        dataDir = std::make_unique<TempDataDir>();
        app = std::make_shared<Main>();
        app->mGameEngine = std::make_shared<GameEngine>(app.get());
        app->mGameEngine->mFirstGravityCompleted = tutorialDone;
        build(app.get());
    }

    ShotSling& sling() { return game->sling(); }

    // A shot straight down through the bottom edge, far from every planet
    // of the tutorial and opening levels: a miss after the fade.
    void shootOffScreen() { drag(180, 460); }

    // The child takes the waiting bird at its centre, drags it to (x, y) and
    // lets go.
    void drag(double x, double y)
    {
        const auto& bird = sling().birdInSling();
        runtime.pointerDown(bird->x(), bird->y());
        runtime.pointerMove(x, y);
        runtime.pointerUp(x, y);
    }

    // A shot, then the bird put at (x, y) pixels with `velocity` m/s, as if
    // it had flown there.
    void launchFrom(double x, double y, const b2Vec2& velocity)
    {
        shootOffScreen();
        game->mBird->SetTransform(b2Vec2(static_cast<float>(x / 30), static_cast<float>(y / 30)), 0);
        game->mBird->SetLinearVelocity(velocity);
        game->mBird->SetAwake(true);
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

    // Frames until the shot in flight has had its outcome: a miss brought the
    // next bird or the next task, or a hit answered a question.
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
    std::shared_ptr<PhysxGravity> game;
};
