#pragma once

#include "media/BitmapSprite.h"
#include "minigames/AirShotAI.h"
#include "minigames/AirShotFlyingTarget.h"
#include "minigames/ExplosionEffect.h"
#include "minigames/FakePlayModeHost.h"
#include "minigames/PhysicsWorld.h"
#include "minigames/PhysxAirShot.h"
#include "minigames/SlingNew.h"
#include "minigames/SplitWheelBirds.h"
#include "platform/HeadlessRuntime.h"
#include "platform/Stage.h"
#include "tasks/RandomSource.h"
#include "tasks/SeededRandomSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// An air-shot game on the headless runtime's virtual clock, placed as the
// game view places it: its view and then the waiting bird on the game
// layer, which lies on the stage at scale 1 (design and stage coordinates
// agree). The opponent draws from a seeded source unless a test gives
// another.
class AirShotFixture : public ::testing::Test {
protected:
    void SetUp() override { build(std::make_shared<SeededRandomSource>(1)); }
    void TearDown() override
    {
        if (game)
            game->leave();
        runtime.stage().removeChild(host.layer);
        game.reset();
    }

    void build(std::shared_ptr<RandomSource> random)
    {
        if (game) {
            game->leave();
            host.layer->removeChildren();
        }
        game = std::make_shared<PhysxAirShot>(nullptr, host, std::move(random));
        runtime.stage().addChild(host.layer);
        host.layer->addChild(game->view());
        game->setupSling();
    }

    SlingNew& sling() { return game->sling(); }
    SplitWheelBirds& birds() { return game->birds(); }
    AirShotFlyingTarget& target() { return game->flyingTarget(); }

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

    // A bird resting on the target's core: the next frame's step reports
    // the touch, the frame after parks the target.
    void birdOnCore()
    {
        const b2Vec2 core = target().targetCore()->GetPosition();
        birds().createBird(core.x, core.y, b2Vec2(0, 0));
    }

    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            runtime.stepFrame();
    }

    std::vector<std::shared_ptr<ExplosionEffect>> effects() const
    {
        std::vector<std::shared_ptr<ExplosionEffect>> found;
        for (const auto& child : game->children())
            if (auto effect = std::dynamic_pointer_cast<ExplosionEffect>(child))
                found.push_back(effect);
        return found;
    }

    HeadlessRuntime runtime;
    FakePlayModeHost host;
    std::shared_ptr<PhysxAirShot> game;
};
