#pragma once

#include "minigames/MathAttackFlyingTarget.h"
#include "minigames/PhysicsWorld.h"
#include "minigames/PhysxMathAttack.h"
#include "minigames/SlingNew.h"
#include "platform/Point.h"
#include "platform/Runtime.h"

#include <box2d/box2d.h>

#include <cmath>
#include <functional>
#include <utility>

// A child playing a sling game without gravity (the attack game, by default
// at its lowest target still in play, or the air-shot game at its one
// crossing target) who shoots each bird in the sling at that target: it pulls the bird to where a straight flight
// meets that target's core, and waits while the core faces away from the
// sling (the blocker would only bounce the bird). Pointer events go through
// the runtime at design coordinates (a stage at scale 1).
class InterceptingChild {
public:
    static constexpr double PULL = 140;       // pixels of pull, a little short of the ring
    static constexpr double CORE_OFFSET = 37; // pixels from the blocker's centre to its core
    static constexpr double FACING = 0.5;     // cosine: the core must face the bird this much

    // The target to shoot at: its blocker, or null when none is in play.
    using TargetChoice = std::function<b2Body*()>;

    InterceptingChild(Runtime& runtime, SlingNew& sling, TargetChoice target)
        : mRuntime(runtime), mSling(sling), mTarget(std::move(target))
    {
    }
    InterceptingChild(Runtime& runtime, PhysxMathAttack& game)
        : InterceptingChild(runtime, game.sling(), [&game] { return lowestTargetInPlay(game); })
    {
    }

    // Takes the loaded bird and lets it go when a shot lies; true when it
    // did (in the attack game taking the bird shows the next task).
    bool shootIfAimed()
    {
        Point release;
        if (!mSling.isLoaded() || !aim(release))
            return false;
        mRuntime.pointerDown(SlingNew::mSlingX, SlingNew::mSlingY + SlingNew::mSlingMinR);
        mRuntime.pointerMove(release.x, release.y);
        mRuntime.pointerUp(release.x, release.y);
        ++shots;
        return true;
    }

    int shots = 0;

private:
    // Where to let the bird go (design pixels) for a hit, if there is one.
    bool aim(Point& release) const
    {
        b2Body* blocker = mTarget();
        if (!blocker)
            return false;
        const double scale = PhysicsWorld::WORLD_SCALE;
        const b2Vec2 centre(SlingNew::mSlingX / scale, SlingNew::mSlingY / scale);
        const double pull = PULL / scale;                      // metres
        const double speed = -SlingNew::mSlingVelocity * PULL; // m/s
        const double arm = CORE_OFFSET / scale;                // metres
        // The bird passes the sling centre pull / speed seconds after it
        // leaves and then covers the distance to the core; the core moves
        // on meanwhile: a few rounds settle the meeting time.
        double t = 0.5;
        b2Vec2 core;
        double angle = 0;
        for (int round = 0; round < 12; ++round) {
            angle = blocker->GetAngle() + blocker->GetAngularVelocity() * t;
            core = blocker->GetPosition() + static_cast<float>(t) * blocker->GetLinearVelocity() +
                   b2Vec2(static_cast<float>(arm * std::sin(angle)), static_cast<float>(-arm * std::cos(angle)));
            t = ((core - centre).Length() + pull) / speed + 1.0 / 60;
        }
        if (core.y * scale < 20)
            return false; // not in sight yet
        b2Vec2 heading = core - centre;
        heading.Normalize();
        // The core's outer side at the meeting time, against the bird's way.
        const double facing = -(std::sin(angle) * heading.x - std::cos(angle) * heading.y);
        if (facing < FACING)
            return false;
        release = Point(SlingNew::mSlingX - heading.x * PULL, SlingNew::mSlingY - heading.y * PULL);
        return true;
    }

    static b2Body* lowestTargetInPlay(PhysxMathAttack& game)
    {
        b2Body* lowest = nullptr;
        for (int n = 1; n <= PhysxMathAttack::TARGETS; ++n) {
            if (!game.targetLaunched(n) || game.removeTarget(n))
                continue;
            b2Body* blocker = game.flyingTarget(n).blocker();
            if (!lowest || blocker->GetPosition().y > lowest->GetPosition().y)
                lowest = blocker;
        }
        return lowest;
    }

    Runtime& mRuntime;
    SlingNew& mSling;
    TargetChoice mTarget;
};
