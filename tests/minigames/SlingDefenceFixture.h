#pragma once

#include "media/BitmapSprite.h"
#include "minigames/FakePlayModeHost.h"
#include "minigames/PhysicsWorld.h"
#include "minigames/Physx.h"
#include "minigames/Sling.h"
#include "platform/HeadlessRuntime.h"
#include "platform/Stage.h"
#include "tasks/RandomSource.h"

#include <gtest/gtest.h>

#include <memory>

// A sling-defence game on the headless runtime's virtual clock, placed as the
// game view places it: its view and then the waiting bird on the game layer,
// which lies on the stage at scale 1 (design and stage coordinates agree).
// `app` may carry a progress store and sound player; none by default.
class SlingDefenceFixture : public ::testing::Test {
protected:
    // What the game is made of before any bird flies: floor and base, three
    // carts of body, two wheels and target box, and the flying target.
    static constexpr int SCENE_BODIES = 2 + 3 * 4 + 1;
    // Its pictures: sling halves, trajectory dots, carts and flying target.
    static constexpr int SCENE_PICTURES = 2 + 9 + 3 * 4 + 1;

    void SetUp() override { build(nullptr); }
    void TearDown() override
    {
        runtime.stage().removeChild(host.layer);
        game.reset();
    }

    void build(Main* app)
    {
        if (game) {
            game->stop();
            host.layer->removeChildren();
        }
        game = std::make_shared<Physx>(app, host, random);
        runtime.stage().addChild(host.layer);
        host.layer->addChild(game->view());
        game->setupSling();
    }

    Sling& sling() { return game->sling(); }

    // A right answer, then the child takes the waiting bird at its centre,
    // drags it to (x, y) and lets go.
    void shoot(double x, double y)
    {
        game->rewardRightAnswer();
        const auto& bird = sling().birdInSling();
        runtime.pointerDown(bird->x(), bird->y());
        runtime.pointerMove(x, y);
        runtime.pointerUp(x, y);
    }

    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            runtime.stepFrame();
    }

    HeadlessRuntime runtime;
    FakePlayModeHost host;
    std::shared_ptr<RandomSource> random; // the opponent's draws; null: the shared source
    std::shared_ptr<Physx> game;
};
