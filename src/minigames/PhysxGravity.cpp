/*
 * Runs the gravity shot game: a zero-gravity world bounded by four off-screen sensor strips, with
 * planets and a target placed by a level generator. Each planet is a static sensor circle the size
 * of its core, and its record holds the atmosphere's outer radius in metres. addPlanet draws every
 * planet on the view's single drawing, so onDestroyLevel wipes them all at once and empties
 * mPlanets. While a bird flies, applyForces adds one pull for every planet whose atmosphere holds
 * it.
 */
#include "minigames/PhysxGravity.h"

#include "media/AssetFactory.h"
#include "media/BitmapSprite.h"
#include "minigames/GravityLevelGenerator.h"
#include "minigames/PhysicsWorld.h"
#include "shell/GameEngine.h"
#include "shell/Main.h"
#include "tasks/RandomSource.h"

#include <cmath>

namespace {

constexpr double CORE_OUTLINE = 1;       // line round a planet's core
constexpr double ATMOSPHERE_OUTLINE = 2; // the atmosphere's ring
constexpr double MITER_LIMIT = 3;        // of both lines

} // namespace

// Gravity is 0, so the planet pulls are the only forces that bend a shot.
const ShotLevelGame::Setup PhysxGravity::GRAVITY{
    .gravityY = 0,
    .timeStep = 1.0 / 60,
    .lastBorderID = OBJECT_ID_BORDER_TOP,
    .tutorialDone = &GameEngine::mFirstGravityCompleted,
    .tutorialCompleted = &GameEngine::firstGravityCompleted,
    .sling = ShotSling::SLING_GRAVITY,
};

PhysxGravity::PhysxGravity(Main* app, IPlayModeHost& gameView, std::shared_ptr<RandomSource> random)
    : ShotLevelGame(GRAVITY, app, gameView),
      mGenerator(std::make_unique<GravityLevelGenerator>(*this, random ? std::move(random) : RandomSource::shared()))
{
    createBorders();
}

PhysxGravity::~PhysxGravity() = default;

// Four sensor strips wholly outside the screen: a bird touches one only when
// its circle crosses an edge of the screen.
void PhysxGravity::createBorders()
{
    // With t = 80, each strip is t thick and lies just beyond an edge; the top and bottom strips
    // are w + 2t long, so the corners are covered too.
    const double t = mBorderThickness;
    const double w = Main::GAME_WIDTH;
    const double h = Main::GAME_HEIGHT;
    createStaticCollisionBox(-t, h, w + 2 * t, t, OBJECT_ID_BORDER_BOTTOM);
    createStaticCollisionBox(-t, -t, w + 2 * t, t, OBJECT_ID_BORDER_TOP);
    createStaticCollisionBox(-t, -t, t, h + 2 * t, OBJECT_ID_BORDER_LEFT);
    createStaticCollisionBox(w, -t, t, h + 2 * t, OBJECT_ID_BORDER_RIGHT);
}

void PhysxGravity::buildFirstLevel(bool tutorial)
{
    if (tutorial)
        mGenerator->addVeryFirstTargetPlanet();
    else
        mGenerator->buildPlan(0);
}

bool PhysxGravity::buildLevel(int progress, int numberOfTasks)
{
    // Whether the plan may be rebuilt by the recreate button is decided by the generator, and that
    // answer is passed back to the caller.
    const int plan = GravityLevelGenerator::planOf(progress, numberOfTasks);
    mGenerator->buildPlan(plan);
    return GravityLevelGenerator::planAllowsRecreation(plan);
}

void PhysxGravity::onDestroyLevel()
{
    // All planets share this one drawing, so clearing it removes every planet picture; emptying
    // the list keeps applyForces away from the old bodies.
    graphics().clear();
    mPlanets.clear();
}

void PhysxGravity::addPlanet(double planetX, double planetY, double planetR, double atmosphereDepth,
                             std::uint32_t color)
{
    BodyUserData record;
    record.objectID = OBJECT_ID_PLANET;
    // The pull radius is kept in metres, so applyForces can compare it directly with body
    // positions.
    record.gravityBorder = (planetR + atmosphereDepth) / mWorldScale;
    b2BodyDef def;
    def.position.Set(static_cast<float>(planetX / mWorldScale), static_cast<float>(planetY / mWorldScale));
    b2FixtureDef sensor;
    sensor.isSensor = true;
    mPlanets.push_back(world().createCircle(def, std::move(record), static_cast<float>(planetR / mWorldScale), sensor));

    Graphics& g = graphics();
    g.lineStyle(CORE_OUTLINE, color, 1, false, "normal", "", "", MITER_LIMIT);
    g.beginFill(color, 1);
    g.drawCircle(planetX, planetY, planetR);
    g.lineStyle(ATMOSPHERE_OUTLINE, color, 1, false, "normal", "", "", MITER_LIMIT);
    // The fill ends before the second circle, so the atmosphere is drawn only as an outline around
    // the filled core.
    g.endFill();
    g.drawCircle(planetX, planetY, planetR + atmosphereDepth);
}

void PhysxGravity::addTarget(double targetX, double targetY, double targetAngle)
{
    BodyUserData record;
    record.objectID = OBJECT_ID_TARGET;
    record.image = std::make_shared<BitmapSprite>(AssetFactory::ImgTarget.make(), true, 0, true);
    addChild(record.image);
    b2BodyDef def;
    def.position.Set(static_cast<float>(targetX / mWorldScale), static_cast<float>(targetY / mWorldScale));
    // Dividing by mRadToDeg turns degrees into radians.
    def.angle = static_cast<float>(targetAngle / mRadToDeg);
    createTarget(def, std::move(record), TARGET_SIZE);
}

b2Vec2 PhysxGravity::planetPull(const b2Vec2& bird, const b2Vec2& planet, float coreRadius)
{
    const b2Vec2 d = bird - planet;
    const float manhattan = std::abs(d.x) + std::abs(d.y);
    const float length = d.Length();
    if (!(manhattan > 0 && length > 0))
        return b2Vec2(0, 0);
    // Scaling d by -r / (m·L) gives a magnitude of r / m. For example, d = (3, 4) and r = 2 give m
    // = 7 and L = 5, so the factor is -2/35 and the pull is (-6/35, -8/35), with length 2/7.
    return (-coreRadius / (manhattan * length)) * d;
}

// Every planet whose atmosphere holds the bird (its outer circle included)
// pulls; the pulls add up.
void PhysxGravity::applyForces(b2Body& bird)
{
    const b2Vec2 c = bird.GetWorldCenter();
    for (b2Body* planet : mPlanets) {
        const BodyUserData* record = PhysicsWorld::userData(planet);
        const b2Fixture* fixture = planet->GetFixtureList();
        if (!record || !fixture)
            continue;
        if ((c - planet->GetPosition()).Length() > record->gravityBorder)
            continue;
        // The core circle was made with radius planetR / mWorldScale, so this value is the core
        // radius in metres.
        const float coreRadius = fixture->GetShape()->m_radius;
        bird.ApplyForceToCenter(planetPull(c, planet->GetPosition(), coreRadius), true);
    }
}
