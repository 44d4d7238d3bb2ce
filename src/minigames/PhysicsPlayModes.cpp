/*
 * Maps each play-mode kind to its physics game, with every game made by one factory sharing the
 * random source the closure captures. makePhysicsPlayMode is that factory built on the shared
 * source.
 */
#include "minigames/PhysicsPlayModes.h"

#include "minigames/Physx.h"
#include "minigames/PhysxAirShot.h"
#include "minigames/PhysxGravity.h"
#include "minigames/PhysxMathAttack.h"
#include "minigames/PhysxTrickShot.h"
#include "tasks/RandomSource.h"

std::shared_ptr<IPlayMode> makePhysicsPlayMode(PlayModeKind kind, Main* app, IPlayModeHost& host)
{
    return physicsPlayModeFactory(RandomSource::shared())(kind, app, host);
}

PlayModeFactory physicsPlayModeFactory(std::shared_ptr<RandomSource> random)
{
    // The lambda holds its own copy of the shared pointer, so the source lives at least as long as
    // the factory.
    return [random](PlayModeKind kind, Main* app, IPlayModeHost& host) -> std::shared_ptr<IPlayMode> {
        switch (kind) {
            case PlayModeKind::Fendrix:
                return std::make_shared<Physx>(app, host, random);
            case PlayModeKind::MathAttack:
                return std::make_shared<PhysxMathAttack>(app, host, random);
            case PlayModeKind::Gravity:
                return std::make_shared<PhysxGravity>(app, host, random);
            case PlayModeKind::TrickShot:
                return std::make_shared<PhysxTrickShot>(app, host, random);
            case PlayModeKind::AirShot:
                return std::make_shared<PhysxAirShot>(app, host, random);
        }
        // Reached only for a kind the switch does not list, giving the null that means the mode is
        // not contained.
        return nullptr;
    };
}
