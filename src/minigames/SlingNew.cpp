/*
 * Runs the sling of the games without gravity. It builds the tinted sling picture, the waiting
 * bird and the dots, and turns a drag into a bird in SplitWheelBirds. ISlingNewGame hears of each
 * grab and each launch and judges every contact except the floor. A right answer that comes while
 * a bird is held is kept in mReloadPending until birdRelease has put the held bird back.
 */
#include "minigames/SlingNew.h"

#include "media/AssetFactory.h"
#include "media/BitmapSprite.h"
#include "media/SoundManager.h"
#include "minigames/ExplosionEffect.h"
#include "minigames/ISlingNewGame.h"
#include "minigames/PhysicsWorld.h"
#include "minigames/SplitWheelBirds.h"
#include "platform/Bitmap.h"
#include "platform/MouseEvent.h"
#include "platform/Runtime.h"
#include "platform/Stage.h"
#include "shell/AppSettings.h"
#include "shell/Main.h"
#include "shell/TintedImage.h"
#include "views/IPlayModeHost.h"

#include <utility>

// roundOnRing snaps points moved to a ring onto whole pixels. For example, a bird held at (640,
// 770), 145 pixels below the centre, launches at (0, -14.5) m/s.
const SlingPull SlingNew::PULL{
    .centreX = mSlingX,
    .centreY = mSlingY,
    .maxR = mSlingR,
    .minR = mSlingMinR,
    .roundOnRing = true,
    .velocityFactor = mSlingVelocity,
};

namespace {

const TintedImage kSling{AssetFactory::ImgSlingNew, AppSettings::DESIGN_NEW_SLING_COLOR, "sling"};

// The sling picture in the colour of this product's sling, centred at the
// bottom of the design, added to the view below everything made later.
std::shared_ptr<Bitmap> makeSlingImage(DisplayObjectContainer& physx)
{
    // The picture is made in the constructor before mDots, so it is added to the view first and
    // lies below the dots.
    auto image = kSling.make();
    image->setSmoothing(true);
    image->setX((Main::GAME_WIDTH - image->width()) / 2);
    image->setY(SlingNew::SLING_IMAGE_Y);
    physx.addChild(image);
    return image;
}

} // namespace

SlingNew::SlingNew(PhysicsWorld& world, GameServices services, DisplayObjectContainer& physx, SplitWheelBirds& birds,
                   ISlingNewGame& game)
    : mWorld(world), mServices(services), mPhysx(physx), mBirds(birds), mGame(game), mImgSling(makeSlingImage(physx)),
      mBirdInSling(std::make_shared<BitmapSprite>(AssetFactory::BirdInSling.make(), true, 0, true)),
      mDots(physx, AssetFactory::BirdTrjectory2, TrajectoryDots::Placement::TopLeft, {8, 8})
{
}

SlingNew::~SlingNew()
{
    mBirdInSling->removeEventListener(MouseEvent::MOUSE_DOWN, this, &SlingNew::birdClick);
    // Stage listeners exist only while a bird is held.
    if (mAiming && Runtime::currentOrNull())
        removeAimListeners();
}

b2Body* SlingNew::createFloor(PhysicsWorld& world)
{
    BodyUserData floor;
    floor.objectID = OBJECT_ID_FLOOR;
    // The box spans x from -10000 to 10000 with its top at 780; as a static sensor it stops
    // nothing, but it still reports contacts to BeginContact.
    return world.createStaticSensorBox(-FLOOR_WIDTH / 2, FLOOR_TOP, FLOOR_WIDTH, FLOOR_HEIGHT, std::move(floor));
}

void SlingNew::setupSling()
{
    putBirdBack();
    mServices.host().gameLayer().addChild(mBirdInSling);
}

void SlingNew::reloadBird()
{
    // A bird being held keeps its drag; the reload waits for birdRelease. Several answers during
    // one hold still give only one bird.
    if (mAiming) {
        mReloadPending = true;
        return;
    }
    mBirdInSling->setVisible(true);
    mBirdInSling->addEventListener(MouseEvent::MOUSE_DOWN, this, &SlingNew::birdClick);
}

bool SlingNew::isLoaded() const
{
    return mBirdInSling->hasEventListener(MouseEvent::MOUSE_DOWN, const_cast<SlingNew*>(this), &SlingNew::birdClick);
}

void SlingNew::birdClick(MouseEvent& e)
{
    // The bird keeps its offset to the finger instead of jumping onto it.
    mDeltaX = -e.localX();
    mDeltaY = -e.localY();
    mAiming = true;
    Stage& stage = mServices.stage();
    stage.addEventListener(MouseEvent::MOUSE_MOVE, this, &SlingNew::birdMove);
    stage.addEventListener(MouseEvent::MOUSE_UP, this, &SlingNew::birdRelease);
    mBirdInSling->removeEventListener(MouseEvent::MOUSE_DOWN, this, &SlingNew::birdClick);
    // The game hears of the grab before the first birdMove draws the dots.
    mGame.onBirdGrabbed();
    birdMove(e);
}

void SlingNew::birdMove(MouseEvent& e)
{
    const Point finger = viewPoint(e);
    const Point bird = PULL.aim(finger.x + mDeltaX, finger.y + mDeltaY);
    mBirdInSling->setX(bird.x);
    mBirdInSling->setY(bird.y);
    const Point v = PULL.launchVelocity(bird.x, bird.y);
    // Unlike the bird, the dots always start at the sling centre, (21.33, 20.83) m; only their
    // velocity follows the pull.
    mDots.show(mSlingX / mWorldScale, mSlingY / mWorldScale, v.x, v.y, mWorld.world().GetGravity().y, mTimeStep);
}

void SlingNew::birdRelease(MouseEvent&)
{
    removeAimListeners();
    const double x = mBirdInSling->x();
    const double y = mBirdInSling->y();
    const Point v = PULL.launchVelocity(x, y);
    const unsigned index =
        mBirds.createBird(x / mWorldScale, y / mWorldScale, b2Vec2(static_cast<float>(v.x), static_cast<float>(v.y)));
    // putBirdBack clears mAiming before the pending reload below, so reloadBird loads the bird at
    // once instead of deferring it again.
    putBirdBack();
    hideDots();
    mServices.host().showSplitBirdWheel();
    mBirds.launched(index);
    if (SoundManager* sounds = mServices.sounds())
        sounds->playWhoosh();
    mGame.onBirdLaunched();
    if (mReloadPending) {
        mReloadPending = false;
        reloadBird();
    }
}

void SlingNew::hideDots()
{
    mDots.hide();
}

void SlingNew::showSling()
{
    mImgSling->setVisible(true);
}

void SlingNew::hideSling()
{
    mImgSling->setVisible(false);
}

void SlingNew::deactivateSling()
{
    mBirdInSling->removeEventListener(MouseEvent::MOUSE_DOWN, this, &SlingNew::birdClick);
    removeAimListeners();
    // Clears the pending reload so a deferred bird cannot appear after the sling was switched off.
    mReloadPending = false;
    putBirdBack();
    hideDots();
}

void SlingNew::reset()
{
    mServices.host().hideSplitBirdWheel(false);
    mBirds.clear();
}

void SlingNew::BeginContact(b2Contact* contact)
{
    b2Body* a = contact->GetFixtureA()->GetBody();
    b2Body* b = contact->GetFixtureB()->GetBody();
    // Every body of these worlds carries a record; a foreign one is ignored.
    if (!PhysicsWorld::userData(a) || !PhysicsWorld::userData(b))
        return;
    judgeFloor(a, b);
    judgeFloor(b, a);
    // The floor check runs first; its queued removal does not stop the game from judging the same
    // pair.
    mGame.judgeContact(a, b);
    mGame.judgeContact(b, a);
}

void SlingNew::judgeFloor(b2Body* bird, b2Body* floor)
{
    const BodyUserData& record = *PhysicsWorld::userData(bird);
    if (record.objectID != SplitWheelBirds::OBJECT_ID_BIRD ||
        PhysicsWorld::userData(floor)->objectID != OBJECT_ID_FLOOR)
        return;
    mBirds.mBirds.queueRemoval(record.birdIndex);
    if (SoundManager* sounds = mServices.sounds())
        sounds->playBirdPoof();
    // A bird without a picture still gets the sound and the removal, but no puff.
    if (record.image)
        ExplosionEffect::explosionPff(mPhysx, record.image->x(), record.image->y());
}

void SlingNew::putBirdBack()
{
    mAiming = false;
    mBirdInSling->setVisible(false);
    // The resting place (640, 655) lies 30 pixels below the centre, on the inner ring.
    mBirdInSling->setX(mBirdInSlingStartX);
    mBirdInSling->setY(mBirdInSlingStartY);
}

void SlingNew::removeAimListeners()
{
    Stage& stage = Runtime::current().stage();
    stage.removeEventListener(MouseEvent::MOUSE_MOVE, this, &SlingNew::birdMove);
    stage.removeEventListener(MouseEvent::MOUSE_UP, this, &SlingNew::birdRelease);
}

Point SlingNew::viewPoint(const MouseEvent& e) const
{
    return mPhysx.globalToLocal(Point(e.stageX(), e.stageY()));
}
