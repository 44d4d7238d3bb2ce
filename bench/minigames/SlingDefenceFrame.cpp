// One frame of the sling-defence game with a full scene: floor and base,
// three carts on their wheels with target boxes and armour driving towards
// the sling, six birds in flight (split birds among them) and explosions
// running. A frame removes the queued birds, steps the world with 8 and 3
// iterations, moves every picture and runs the checks. Goal: 1 ms or less.
#include <benchmark/benchmark.h>

#include "media/AssetFactory.h"
#include "media/BitmapSprite.h"
#include "minigames/ExplosionEffect.h"
#include "minigames/PhysicsWorld.h"
#include "minigames/Physx.h"
#include "minigames/Sling.h"
#include "platform/HeadlessRuntime.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"

#include "QuietHost.h"

#include <box2d/box2d.h>

#include <memory>
#include <random>

namespace {

constexpr double S = 30; // design pixels per metre

b2Body* addBox(Physx& game, double x, double y, double w, double h, double density, int kind, const ImageClass& art,
               bool circle = false)
{
    BodyUserData record;
    record.objectID = kind;
    record.image = std::make_shared<BitmapSprite>(art.make(), true, 0, true);
    game.addChild(record.image);
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(static_cast<float>(x / S), static_cast<float>(y / S));
    b2Body* body = game.world().createBody(def, std::move(record));
    b2PolygonShape box;
    box.SetAsBox(static_cast<float>(w / 2 / S), static_cast<float>(h / 2 / S));
    b2CircleShape round;
    round.m_radius = static_cast<float>(w / 2 / S);
    b2FixtureDef fixture;
    fixture.shape = circle ? static_cast<b2Shape*>(&round) : &box;
    fixture.density = static_cast<float>(density);
    fixture.friction = 0.5f;
    fixture.restitution = 0.5f;
    body->CreateFixture(&fixture);
    return body;
}

// A cart as the game builds it: body, two motor wheels, a welded target box
// and a welded armour plate.
b2Body* addCart(Physx& game, double x, double y, int kind, int target)
{
    b2World& world = game.world().world();
    b2Body* cart = addBox(game, x, y, 110, 12, 200, kind, AssetFactory::ImgPhysicsBrick110x12);
    for (double side : {40.0, -40.0}) {
        b2Body* wheel =
            addBox(game, x + side, y + 6, 20, 20, 5, Physx::OBJECT_ID_WHEEL, AssetFactory::ImgPhysicsWheel20, true);
        b2RevoluteJointDef joint;
        joint.Initialize(cart, wheel, wheel->GetPosition());
        joint.enableMotor = true;
        joint.maxMotorTorque = 200;
        joint.motorSpeed = -3;
        world.CreateJoint(&joint);
    }
    b2Body* box = addBox(game, x + 15, y - 34, 54, 54, 0.1, target, AssetFactory::ImgTarget);
    b2Body* armour = addBox(game, x - 45, y - 32, 12, 50, 0.1, Physx::OBJECT_ID_DEFENCE, AssetFactory::ImgDefence5);
    for (b2Body* part : {box, armour}) {
        b2WeldJointDef weld;
        weld.Initialize(cart, part, part->GetPosition());
        world.CreateJoint(&weld);
    }
    return cart;
}

void BM_SlingDefenceFrame(benchmark::State& state)
{
    HeadlessRuntime runtime;
    QuietHost host;
    runtime.stage().addChild(host.layer);
    auto game = std::make_shared<Physx>(nullptr, host);
    host.layer->addChild(game);
    game->setupSling();
    game->startLevel();
    b2Body* carts[3];
    for (int i = 0; i < 3; ++i)
        carts[i] = addCart(*game, 500 + 200 * i, 773, Physx::OBJECT_ID_CART1 + i, Physx::OBJECT_ID_TARGET_1 + i);

    std::mt19937 random(7);
    std::uniform_real_distribution<double> pull(20, 90);
    auto keepSceneFull = [&] {
        while (game->sling().mBirds.birdsInFlight() < 6) {
            game->rewardRightAnswer();
            runtime.pointerDown(150, 650);
            runtime.pointerMove(150 - pull(random), 650 + pull(random) * 0.5);
            runtime.pointerUp(150, 650);
            if (host.splitOffered && game->sling().mBirds.birdsInFlight() <= 3)
                game->splitBird();
        }
        for (b2Body* cart : carts)
            if (cart->GetPosition().x * S < 300) {
                cart->SetTransform(b2Vec2(static_cast<float>(1100 / S), cart->GetPosition().y), 0);
                cart->SetAwake(true);
            }
        if (game->numChildren() < 40)
            ExplosionEffect::explosionCart(*game, 800, 600);
    };
    for (int warm = 0; warm < 120; ++warm) {
        keepSceneFull();
        runtime.stepFrame();
    }
    for (auto _ : state) {
        state.PauseTiming();
        keepSceneFull();
        state.ResumeTiming();
        runtime.stepFrame();
    }
    state.counters["bodies"] = game->world().bodyCount();
    game->stop();
    runtime.stage().removeChild(host.layer);
}
BENCHMARK(BM_SlingDefenceFrame)->Unit(benchmark::kMicrosecond);

} // namespace
