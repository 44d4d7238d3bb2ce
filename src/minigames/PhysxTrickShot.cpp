#include "minigames/PhysxTrickShot.h"

#include "media/AssetFactory.h"
#include "media/BitmapSprite.h"
#include "minigames/PhysicsWorld.h"
#include "minigames/TrickShotBar.h"
#include "minigames/TrickShotBars.h"
#include "platform/Bitmap.h"
#include "platform/Logger.h"
#include "shell/GameEngine.h"
#include "shell/Main.h"
#include "tasks/RandomSource.h"

namespace {

constexpr double LEVEL_BOX_MARGIN = 5;      // a body's box reaches this far beyond it
constexpr double SIDE_BORDER_REACH = 10000; // the side borders reach this far above the screen
constexpr double WALL_TOP_DROP = 8;         // the cup's side walls start below the target's top
constexpr double RANDOM_BAR_ANGLE = 180;    // a random bar angle lies in [0, this) degrees

// The bars and walls: frictionless, every bounce keeps the bird's speed.
const b2FixtureDef BOUNCY = PhysicsWorld::material(1, 0, 1);

} // namespace

const ShotLevelGame::Setup PhysxTrickShot::TRICK_SHOT{
    .gravityY = 9.81,
    .timeStep = 1.0 / 90,
    .lastBorderID = OBJECT_ID_BORDER_RIGHT,
    .tutorialDone = &GameEngine::mFirstTrickShotCompleted,
    .tutorialCompleted = &GameEngine::firstTrickShotCompleted,
    .sling = ShotSling::SLING_TRICK_SHOT,
};

PhysxTrickShot::PhysxTrickShot(Main* app, IPlayModeHost& gameView, std::shared_ptr<RandomSource> random)
    : ShotLevelGame(TRICK_SHOT, app, gameView),
      mSlingTopBorderY(sling().setup().pull.centreY - sling().setup().pull.maxR - SLING_TOP_GAP),
      mRandom(random ? std::move(random) : RandomSource::shared()), mBars(std::make_unique<TrickShotBars>(*this)),
      mGenerator(*this, mRandom)
{
    createBorders();
}

PhysxTrickShot::~PhysxTrickShot() = default;

// Sensor strips just outside the left, right and bottom edges; the side
// ones reach far above the screen, so a bird high up still leaves by them.
void PhysxTrickShot::createBorders()
{
    const double t = mBorderThickness;
    const double w = Main::GAME_WIDTH;
    const double h = Main::GAME_HEIGHT;
    createStaticCollisionBox(-t, h, w + 2 * t, t, OBJECT_ID_BORDER_BOTTOM);
    createStaticCollisionBox(-t, -SIDE_BORDER_REACH, t, h + SIDE_BORDER_REACH + 2 * t, OBJECT_ID_BORDER_LEFT);
    createStaticCollisionBox(w, -SIDE_BORDER_REACH, t, h + SIDE_BORDER_REACH + 2 * t, OBJECT_ID_BORDER_RIGHT);
}

// A bird that missed every shot of a set finds its level again; a new one
// is built only after a hit or by this button, and it is recreated only
// while a bird waits (the shared rule), so only then do the new bars listen.
void PhysxTrickShot::recreateLevel()
{
    const bool waiting = sling().isWaiting();
    ShotLevelGame::recreateLevel();
    if (waiting)
        mBars->activateBarsInteractivity();
}

void PhysxTrickShot::buildFirstLevel(bool tutorial)
{
    if (tutorial)
        addVeryFirstLevel();
    else
        addFirstLevel();
}

bool PhysxTrickShot::buildLevel(int progress, int numberOfTasks)
{
    mGenerator.createBaseLevel(TrickShotLevelGenerator::difficultyOf(progress, numberOfTasks));
    return true;
}

void PhysxTrickShot::addFirstLevel()
{
    mGenerator.createBaseLevel(TrickShotLevelGenerator::MIN_DIFFICULTY);
}

void PhysxTrickShot::addVeryFirstLevel()
{
    addTarget(mFirstTargetX, mFirstTargetY);
    addBar(mFirstBarX, mFirstBarY, mFirstBarAngle, mFirstBarOldAngle);
    addCenterBottomBlocker(mFirstBlockerWidth);
}

void PhysxTrickShot::onDestroyLevel()
{
    mLevelBoxes.clear();
    mBars->clear();
}

void PhysxTrickShot::onShotsGiven()
{
    mBars->activateBarsInteractivity();
}

void PhysxTrickShot::onBirdReleased()
{
    mBars->updateBackBars();
}

void PhysxTrickShot::onLastShotMissed(bool tutorial)
{
    if (tutorial)
        mBars->abortBarRotation();
    mBars->deactiveBarsInteractivity();
}

// Tutorial: the hint shows the bird only once the bar stands at its marked
// angle; until then it points at the bar.
Point PhysxTrickShot::waitingHintPlace(Point bird) const
{
    if (mBars->mHintAngleSet)
        return ShotLevelGame::waitingHintPlace(bird);
    return Point(mHintSetAngleX, mHintSetAngleY);
}

void PhysxTrickShot::addTarget(double targetX, double targetY)
{
    const double reach = TARGET_PADDING + LEVEL_BOX_MARGIN;
    mLevelBoxes.push_back({targetX - reach, targetY - reach, 2 * reach, 2 * reach});

    BodyUserData record;
    record.objectID = OBJECT_ID_TARGET;
    record.image = std::make_shared<BitmapSprite>(AssetFactory::ImgTargetTrickShot.make(), true, 0, true);
    addChildAt(record.image, 0);
    b2BodyDef def;
    def.position.Set(static_cast<float>(targetX / mWorldScale), static_cast<float>(targetY / mWorldScale));
    createTarget(def, std::move(record), TARGET_SIZE);

    // The cup: open upward, its sides 8 pixels short of the target's top.
    const double half27 = TARGET_SIZE / 2;
    const double d = mBlockerDepth;
    const double sideTop = targetY - half27 + WALL_TOP_DROP;
    const double sideHeight = TARGET_SIZE - WALL_TOP_DROP + d;
    BodyUserData wall;
    wall.objectID = OBJECT_ID_BLOCKER;
    createStaticBox(targetX - half27 - d, sideTop, d, sideHeight, wall);
    createStaticBox(targetX + half27, sideTop, d, sideHeight, wall);
    createStaticBox(targetX - half27, targetY + half27, TARGET_SIZE, d, wall);
}

void PhysxTrickShot::addCenterBottomBlocker(double blockerWidth)
{
    const double w = blockerWidth;
    const double sx = sling().setup().pull.centreX;
    mLevelBoxes.push_back({sx - w / 2 - LEVEL_BOX_MARGIN, mSlingTopBorderY - mBlockerDepth - LEVEL_BOX_MARGIN,
                           w + 2 * LEVEL_BOX_MARGIN, mBlockerDepth + 2 * LEVEL_BOX_MARGIN});

    auto picture = AssetFactory::TrickBlocker.make();
    picture->setWidth(w);
    picture->setHeight(mBlockerDepth);
    BodyUserData record;
    record.objectID = OBJECT_ID_BLOCKER;
    record.image = std::make_shared<BitmapSprite>(picture, true, 0, true);
    createStaticBox(sx - w / 2, mSlingTopBorderY - mBlockerDepth, w, mBlockerDepth, std::move(record));
}

void PhysxTrickShot::addBar(double barX, double barY, double barAngle, double barOldAngle)
{
    TrickShotBar* slot = mBars->takeSlot();
    if (!slot) {
        Logger::warning("trick shot: no free bar slot; the bar is left out");
        return;
    }
    const double reach = ROTATING_BLOCKER_PADDING + LEVEL_BOX_MARGIN;
    mLevelBoxes.push_back({barX - reach, barY - reach, 2 * reach, 2 * reach});

    BodyUserData record;
    record.objectID = OBJECT_ID_ROTATING_BLOCKER;
    if (barAngle == 0)
        barAngle = mRandom->next() * RANDOM_BAR_ANGLE;
    record.oldAngle = barOldAngle != 0 ? barOldAngle : barAngle;
    record.image = slot->front();
    record.imageBack = slot->back();
    addChildAt(record.image, 0);
    addChildAt(record.imageBack, 0);
    record.imageBack->setX(barX);
    record.imageBack->setY(barY);
    record.imageBack->setRotation(record.oldAngle);

    b2BodyDef def;
    def.position.Set(static_cast<float>(barX / mWorldScale), static_cast<float>(barY / mWorldScale));
    def.angle = static_cast<float>(barAngle / mRadToDeg);
    slot->mBody = world().createBox(def, std::move(record), BAR_WIDTH, BAR_HEIGHT, BOUNCY);
}

void PhysxTrickShot::createStaticBox(double x, double y, double width, double height, BodyUserData record)
{
    if (record.image)
        addChildAt(record.image, 0);
    b2BodyDef def;
    def.position.Set(static_cast<float>((x + width / 2) / mWorldScale),
                     static_cast<float>((y + height / 2) / mWorldScale));
    world().createBox(def, std::move(record), width, height, BOUNCY);
}
