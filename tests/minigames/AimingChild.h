#pragma once

#include "media/BitmapSprite.h"
#include "minigames/AI.h"
#include "minigames/FlyingTarget.h"
#include "minigames/PhysicsWorld.h"
#include "minigames/Physx.h"
#include "minigames/PhysxCart.h"
#include "minigames/Sling.h"
#include "platform/Runtime.h"

#include <box2d/box2d.h>

#include <cmath>
#include <optional>

// A child playing the sling-defence game who aims each bird in the sling at
// the cart nearest the base (or at the flying target once it comes close):
// it tries pulls in steps of angle and length, follows each flight as the
// world will step it, and lets go on the pull that meets the target box
// nearest its centre without touching the armour or the floor first. The
// cart is taken to keep its speed meanwhile. With no such pull it waits.
// Pointer events go through the runtime at design coordinates (a stage at
// scale 1).
class AimingChild {
public:
    static constexpr double FLYING_TARGET_NEAR = 1000; // the flying target is shot at once left of this x
    static constexpr int LOOK_AHEAD = 240;             // steps of a flight followed

    AimingChild(Runtime& runtime, Physx& game) : mRuntime(runtime), mGame(game) {}

    // Takes the loaded bird and lets it go when a shot lies; true when it did.
    bool shootIfAimed()
    {
        if (!mGame.sling().isLoaded())
            return false;
        const std::optional<Point> release = aim();
        if (!release)
            return false;
        const auto& bird = mGame.sling().birdInSling();
        mRuntime.pointerDown(bird->x(), bird->y());
        mRuntime.pointerMove(release->x, release->y);
        mRuntime.pointerUp(release->x, release->y);
        ++shots;
        return true;
    }

    int shots = 0;

private:
    // What is shot at, in pixels and pixels per step, with its armour.
    struct Goal {
        b2Vec2 at, step;
        double fall = 0; // extra downward pixels per step, per step
        double halfW = 0, halfH = 0;
        bool armour = false;
        b2Vec2 armourAt{0.0f, 0.0f};
        double armourHalfW = 0, armourHalfH = 0;
    };

    std::optional<Goal> goal() const
    {
        constexpr double dt = 1.0 / 60, s = PhysicsWorld::WORLD_SCALE;
        const auto px = [](const b2Vec2& metres, double factor) {
            return b2Vec2(static_cast<float>(metres.x * factor), static_cast<float>(metres.y * factor));
        };
        FlyingTarget& flying = mGame.flyingTarget();
        if (flying.isLaunched() && flying.body()->GetPosition().x * s < FLYING_TARGET_NEAR) {
            b2Body* body = flying.body();
            const double half = FlyingTarget::TARGET_SIZE / 2 - 6; // it turns: aim inside its circle
            return Goal{px(body->GetPosition(), s), px(body->GetLinearVelocity(), s * dt),
                        body->GetGravityScale() * 9.81 * dt * dt * s, half, half};
        }
        PhysxCart* nearest = nullptr;
        for (int n = 1; n <= 3; ++n)
            if (mGame.ai().cartRunning(n) && (!nearest || mGame.cart(n).getXPosition() < nearest->getXPosition()))
                nearest = &mGame.cart(n);
        if (!nearest || nearest->getXPosition() > 1240)
            return std::nullopt;
        b2Body* target = nearest->target();
        Goal g{px(target->GetPosition(), s), px(nearest->cartBody()->GetLinearVelocity(), s * dt), 0,
               PhysxCart::TARGET_SIZE / 2, PhysxCart::TARGET_SIZE / 2};
        if (b2Body* armour = nearest->defence()) {
            g.armour = true;
            g.armourAt = px(armour->GetPosition(), s);
            g.armourHalfW = 6;
            g.armourHalfH = 5.0 * nearest->defenceLevel();
        }
        return g;
    }

    std::optional<Point> aim() const
    {
        const std::optional<Goal> g = goal();
        if (!g)
            return std::nullopt;
        constexpr double dt = 1.0 / 60, s = PhysicsWorld::WORLD_SCALE, r = Sling::mBirdRadius;
        const double gStep = 9.81 * dt * dt * s; // pixels per step per step
        std::optional<Point> best;
        double bestMiss = 1e9;
        for (int degrees = -10; degrees <= 80; degrees += 2) {
            const double a = degrees * M_PI / 180;
            for (double pull = 30; pull <= Sling::mSlingR; pull += 5) {
                const Point bird =
                    Sling::PULL.aim(Sling::mSlingX - pull * std::cos(a), Sling::mSlingY + pull * std::sin(a));
                const Point v = Sling::PULL.launchVelocity(bird.x, bird.y);
                const double vx = v.x * dt * s, vy = v.y * dt * s; // pixels per step
                for (int n = 1; n <= LOOK_AHEAD; ++n) {
                    const double bx = bird.x + vx * n, by = bird.y + vy * n + gStep * n * (n + 1) / 2;
                    if (by > 780 - r)
                        break;
                    const double cx = g->at.x + g->step.x * n, cy = g->at.y + g->step.y * n + g->fall * n * (n + 1) / 2;
                    if (g->armour && std::abs(bx - (g->armourAt.x + g->step.x * n)) < g->armourHalfW + r &&
                        std::abs(by - (g->armourAt.y + g->step.y * n)) < g->armourHalfH + r)
                        break;
                    if (std::abs(bx - cx) < g->halfW + r && std::abs(by - cy) < g->halfH + r) {
                        const double miss = std::hypot(bx - cx, by - cy);
                        if (miss < bestMiss) {
                            bestMiss = miss;
                            best = bird;
                        }
                        break;
                    }
                }
            }
        }
        return best;
    }

    Runtime& mRuntime;
    Physx& mGame;
};
