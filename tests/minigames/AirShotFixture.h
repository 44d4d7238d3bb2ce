#pragma once

#include "media/BitmapSprite.h"
#include "minigames/AirShotAI.h"
#include "minigames/AirShotFlyingTarget.h"
#include "minigames/PhysicsGameFixture.h"
#include "minigames/PhysicsWorld.h"
#include "minigames/PhysxAirShot.h"
#include "minigames/SlingNew.h"
#include "minigames/SplitWheelBirds.h"
#include "tasks/RandomSource.h"
#include "tasks/SeededRandomSource.h"

#include <memory>

// An air-shot game (see PhysicsGameFixture). The opponent draws from a
// seeded source unless a test gives another.
class AirShotFixture : public PhysicsGameFixture<PhysxAirShot> {
protected:
    void SetUp() override { build(std::make_shared<SeededRandomSource>(1)); }

    void build(std::shared_ptr<RandomSource> random)
    {
        leaveGame();
        place(std::make_shared<PhysxAirShot>(nullptr, host, std::move(random)));
    }

    SlingNew& sling() { return game->sling(); }
    SplitWheelBirds& birds() { return game->birds(); }
    AirShotFlyingTarget& target() { return game->flyingTarget(); }

    // A bird resting on the target's core: the next frame's step reports
    // the touch, the frame after parks the target.
    void birdOnCore()
    {
        const b2Vec2 core = target().targetCore()->GetPosition();
        birds().createBird(core.x, core.y, b2Vec2(0, 0));
    }
};
