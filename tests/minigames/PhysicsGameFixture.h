#pragma once

#include "minigames/ExplosionEffect.h"
#include "minigames/FakePlayModeHost.h"
#include "platform/HeadlessRuntime.h"
#include "platform/Stage.h"
#include "platform/TempDataDir.h"
#include "shell/GameEngine.h"
#include "shell/Main.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// A physics game of type Game on the headless runtime's virtual clock,
// placed as the game view places it: its view and then the waiting bird on
// the game layer, which lies on the stage at scale 1 (design and stage
// coordinates agree). `app` may carry a progress store; none by default.
template <class Game>
class PhysicsGameFixture : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (game)
            game->leave();
        runtime.stage().removeChild(host.layer);
        game.reset();
    }

    // The game in play leaves and its pictures go from the game layer.
    void leaveGame()
    {
        if (game) {
            game->leave();
            host.layer->removeChildren();
        }
    }

    // `next` becomes the game in play, on the game layer with its sling set.
    void place(std::shared_ptr<Game> next)
    {
        game = std::move(next);
        runtime.stage().addChild(host.layer);
        host.layer->addChild(game->view());
        game->setupSling();
    }

    // An application with a game engine and a progress store in a fresh
    // data directory; the caller sets what the child has done before.
    GameEngine& freshApp()
    {
        dataDir = std::make_unique<TempDataDir>();
        app = std::make_shared<Main>();
        app->mGameEngine = std::make_shared<GameEngine>(app.get());
        return *app->mGameEngine;
    }

    // The child takes the waiting bird at its centre, drags it to (x, y)
    // and lets go.
    void drag(double x, double y)
    {
        const auto& bird = game->sling().birdInSling();
        runtime.pointerDown(bird->x(), bird->y());
        runtime.pointerMove(x, y);
        runtime.pointerUp(x, y);
    }

    // A right answer, then the child drags the waiting bird to (x, y) and
    // lets go.
    void shoot(double x, double y)
    {
        game->rewardRightAnswer();
        drag(x, y);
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
                return game->sling().isWaiting() || host.tasksShown > tasksBefore || host.answered > answeredBefore ||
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
    std::shared_ptr<Game> game;
};
