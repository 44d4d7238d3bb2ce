#pragma once

#include "media/BitmapSprite.h"
#include "minigames/GravityLevelGenerator.h"
#include "minigames/PhysicsGameFixture.h"
#include "minigames/PhysicsWorld.h"
#include "minigames/PhysxGravity.h"
#include "minigames/ShotSling.h"
#include "tasks/SeededRandomSource.h"

#include <memory>

// A gravity game (see PhysicsGameFixture). Levels are laid out from a seeded
// source; `app` may carry a progress store and a sound player (none by
// default: every first level is the tutorial level).
class GravityFixture : public PhysicsGameFixture<PhysxGravity> {
protected:
    void SetUp() override { build(nullptr); }

    void build(Main* app, std::uint64_t seed = 7)
    {
        leaveGame();
        place(std::make_shared<PhysxGravity>(app, host, std::make_shared<SeededRandomSource>(seed)));
    }

    // A progress store in a fresh data directory, as if the child had hit a
    // gravity target before or not.
    void withProgressStore(bool tutorialDone)
    {
        freshApp().mFirstGravityCompleted = tutorialDone;
        build(app.get());
    }

    ShotSling& sling() { return game->sling(); }

    // A shot straight down through the bottom edge, far from every planet
    // of the tutorial and opening levels: a miss after the fade.
    void shootOffScreen() { drag(180, 460); }

    // A shot, then the bird put at (x, y) pixels with `velocity` m/s, as if
    // it had flown there.
    void launchFrom(double x, double y, const b2Vec2& velocity)
    {
        shootOffScreen();
        game->mBird->SetTransform(b2Vec2(static_cast<float>(x / 30), static_cast<float>(y / 30)), 0);
        game->mBird->SetLinearVelocity(velocity);
        game->mBird->SetAwake(true);
    }
};
