#pragma once

#include "media/BitmapSprite.h"
#include "minigames/MathAttackAI.h"
#include "minigames/MathAttackFlyingTarget.h"
#include "minigames/PhysicsGameFixture.h"
#include "minigames/PhysicsWorld.h"
#include "minigames/PhysxMathAttack.h"
#include "minigames/SlingNew.h"
#include "minigames/SplitWheelBirds.h"
#include "tasks/RandomSource.h"
#include "tasks/SeededRandomSource.h"

#include <memory>

// An attack game (see PhysicsGameFixture). The opponent draws from a seeded
// source unless a test gives another.
class MathAttackFixture : public PhysicsGameFixture<PhysxMathAttack> {
protected:
    void SetUp() override { build(std::make_shared<SeededRandomSource>(1)); }

    void build(std::shared_ptr<RandomSource> random, Main* app = nullptr)
    {
        leaveGame();
        place(std::make_shared<PhysxMathAttack>(app, host, std::move(random)));
    }

    SlingNew& sling() { return game->sling(); }
    SplitWheelBirds& birds() { return game->birds(); }

    // A bird resting on target n's core: the next frame's step reports the
    // touch, the frame after destroys the target.
    void hitTarget(int n)
    {
        const b2Vec2 core = game->flyingTarget(n).targetCore()->GetPosition();
        birds().createBird(core.x, core.y, b2Vec2(0, 0));
    }
};
