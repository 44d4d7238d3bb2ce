#pragma once

#include "media/BitmapSprite.h"
#include "minigames/PhysicsGameFixture.h"
#include "minigames/PhysicsWorld.h"
#include "minigames/Physx.h"
#include "minigames/Sling.h"
#include "tasks/RandomSource.h"

#include <memory>

// A sling-defence game (see PhysicsGameFixture). `app` may carry a progress
// store and sound player; none by default. A game replaced or torn down is
// stopped rather than left, so a test sees what leaving alone does.
class SlingDefenceFixture : public PhysicsGameFixture<Physx> {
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
        place(std::make_shared<Physx>(app, host, random));
    }

    Sling& sling() { return game->sling(); }

    std::shared_ptr<RandomSource> random; // the opponent's draws; null: the shared source
};
