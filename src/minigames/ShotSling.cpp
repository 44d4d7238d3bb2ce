/*
 * Runs the sling of a shot game and judges what a launched bird touches. setupSling draws the two
 * rings once and places the waiting bird. A mouse-down on that bird starts an aim: stage listeners
 * move it along the pull and show predicted dots, and release launches a bird body into the game's
 * world. As the world's contact listener, the sling looks up the touched body's kind in the
 * setup's contact table. It only sets the game's flags or starts an explosion whose end call runs
 * targetHit or onBirdMissTheTarget, so the game's next frame removes the bodies. The sling writes
 * the game's public fields directly, and a miss offers the next bird until
 * NUMBER_OF_SHOTS_PER_RELOAD shots of the set are used.
 */
#include "minigames/ShotSling.h"

#include "media/AssetFactory.h"
#include "media/BitmapSprite.h"
#include "media/SoundManager.h"
#include "minigames/ExplosionEffect.h"
#include "minigames/PhysicsWorld.h"
#include "minigames/PhysxGravity.h"
#include "minigames/PhysxTrickShot.h"
#include "minigames/ShotLevelGame.h"
#include "platform/Bitmap.h"
#include "platform/MouseEvent.h"
#include "platform/Runtime.h"
#include "platform/Stage.h"
#include "shell/AppSettings.h"
#include "views/IPlayModeHost.h"

#include <cmath>
#include <limits>

namespace {

// With MIN_PULL 40, cos(2.5) ≈ -0.80 and sin(2.5) ≈ 0.60 give an offset of about (-32.0, 23.9)
// pixels, so the gravity bird rests left of and below its centre, on the inner ring.
constexpr double REST_ANGLE = 2.5;     // radians from the centre to a new bird's resting place
// Used both as each setup's inner ring and as the radius of the resting offset.
constexpr double MIN_PULL = 40;        // the inner ring of both slings
constexpr double RING_MITER_LIMIT = 3; // of the rings' outline

} // namespace

// The contact table decides each outcome: the four borders fade the bird out, a planet makes it
// puff, and the target is a hit. A kind not listed, including another bird, is ignored by judge.
// firstTrace has nine points, read by index for the nine traces.
const ShotSling::Setup ShotSling::SLING_GRAVITY{
    .pull =
        {.centreX = 180, .centreY = 620, .maxR = 160, .minR = MIN_PULL, .roundOnRing = true, .velocityFactor = -0.08},
    .rest = {MIN_PULL * std::cos(REST_ANGLE), MIN_PULL* std::sin(REST_ANGLE)},
    .dotSteps = {8, 8},
    .birdObjectID = PhysxGravity::OBJECT_ID_BIRD,
    .birdDensity = 0.1f,
    .birdFriction = 1,
    .birdRestitution = 1,
    .grabHint = {1045, 115},
    .firstTrace = {{{211.1, 596},
                    {244.2, 574.05},
                    {277.35, 552.1},
                    {310.45, 530.15},
                    {343.55, 508.2},
                    {376.7, 486.2},
                    {409.8, 464.25},
                    {442.95, 442.3},
                    {476.05, 420.35}}},
    .contacts = {{PhysxGravity::OBJECT_ID_BORDER_BOTTOM, Outcome::FadeOut},
                 {PhysxGravity::OBJECT_ID_BORDER_LEFT, Outcome::FadeOut},
                 {PhysxGravity::OBJECT_ID_BORDER_RIGHT, Outcome::FadeOut},
                 {PhysxGravity::OBJECT_ID_BORDER_TOP, Outcome::FadeOut},
                 {PhysxGravity::OBJECT_ID_PLANET, Outcome::Puff},
                 {PhysxGravity::OBJECT_ID_TARGET, Outcome::Target}},
    .targetExplosion = &ExplosionEffect::explosionTargetGravity,
};

// The trick-shot bird rests down and to the right of its centre, and its
// tutorial hint points above the tutorial target at (800, 300).
const ShotSling::Setup ShotSling::SLING_TRICK_SHOT{
    .pull =
        {.centreX = 640, .centreY = 640, .maxR = 140, .minR = MIN_PULL, .roundOnRing = true, .velocityFactor = -0.19},
    .rest = {-MIN_PULL * std::cos(REST_ANGLE), MIN_PULL* std::sin(REST_ANGLE)},
    .dotSteps = {20, 5},
    .birdObjectID = PhysxTrickShot::OBJECT_ID_BIRD,
    .birdDensity = 1,
    .birdFriction = 0,
    .birdRestitution = 1,
    .grabHint = {840, 100},
    .firstTrace = {{{548.9, 612.85},
                    {501.85, 599.9},
                    {454.85, 589.05},
                    {407.8, 580.2},
                    {360.8, 573.4},
                    {313.75, 568.65},
                    {266.7, 565.95},
                    {219.7, 565.3},
                    {172.7, 566.7}}},
    .contacts = {{PhysxTrickShot::OBJECT_ID_BORDER_BOTTOM, Outcome::FadeOut},
                 {PhysxTrickShot::OBJECT_ID_BORDER_LEFT, Outcome::FadeOut},
                 {PhysxTrickShot::OBJECT_ID_BORDER_RIGHT, Outcome::FadeOut},
                 {PhysxTrickShot::OBJECT_ID_TARGET, Outcome::Target},
                 {PhysxTrickShot::OBJECT_ID_BLOCKER, Outcome::Pong},
                 {PhysxTrickShot::OBJECT_ID_ROTATING_BLOCKER, Outcome::Pong}},
    .targetExplosion = &ExplosionEffect::explosionTargetTrickShot,
};

// The waiting bird is one picture made here and reused for every shot; each launched bird gets its
// own picture in createBird.
ShotSling::ShotSling(const Setup& setup, ShotLevelGame& game, GameServices services)
    : mSetup(setup), mGame(game), mServices(services),
      mBirdInSling(std::make_shared<BitmapSprite>(AssetFactory::BirdInSling.make(), true, 0, true)),
      mTraces(makeTraces(game)),
      mDots(game, AssetFactory::BirdTrjectory2, TrajectoryDots::Placement::TopLeft, setup.dotSteps)
{
}

ShotSling::~ShotSling()
{
    // The waiting bird sits in the host's game layer and can outlive the sling, so its listener to
    // this sling is taken off.
    mBirdInSling->removeEventListener(MouseEvent::MOUSE_DOWN, this, &ShotSling::birdClick);
    // Stage listeners exist only while a bird is aimed.
    if (mAiming && Runtime::currentOrNull())
        removeAimListeners();
}

// Traces lie below the dots: both are added in the order 0 to 8.
std::vector<std::shared_ptr<DisplayObject>> ShotSling::makeTraces(DisplayObjectContainer& view)
{
    std::vector<std::shared_ptr<DisplayObject>> traces;
    // Nine traces, as many as firstTrace has points; showOldTrace also reads dot k for each, so
    // the dots must offer at least nine.
    for (int k = 0; k < 9; ++k) {
        auto trace = AssetFactory::BirdTrace2.make();
        trace->setSmoothing(true);
        // Hidden until a trace is asked for, and added to the game view here once, never removed
        // by the sling.
        trace->setVisible(false);
        view.addChild(trace);
        traces.push_back(trace);
    }
    return traces;
}

void ShotSling::setupSling()
{
    // A second call redraws nothing; it only puts the bird back at rest, hidden.
    if (!mRings) {
        auto rings = std::make_shared<Sprite>();
        rings->graphics().lineStyle(AppSettings::DESIGN_SLING_RADIUS_THICKNESS, AppSettings::DESIGN_SLING_RADIUS_COLOR,
                                    1, false, "normal", "", "", RING_MITER_LIMIT);
        // Outer ring at maxR (160 or 140 pixels), inner at minR 40, both drawn at (0, 0) and moved
        // to the pull centre.
        rings->graphics().drawCircle(0, 0, mSetup.pull.maxR);
        rings->graphics().drawCircle(0, 0, mSetup.pull.minR);
        rings->setX(mSetup.pull.centreX);
        rings->setY(mSetup.pull.centreY);
        mGame.addChild(rings);
        mRings = rings;
    }
    const Point rest = restingPlace();
    mBirdInSling->setX(rest.x);
    mBirdInSling->setY(rest.y);
    mBirdInSling->setVisible(false);
    // The waiting bird lives in the host's layer, while launched birds and traces are children of
    // the game view.
    mServices.host().gameLayer().addChild(mBirdInSling);
}

Point ShotSling::restingPlace() const
{
    // For the gravity sling, (180 - 32.0, 620 + 23.9) ≈ (148.0, 643.9); the trick-shot sling
    // mirrors x to about (672.0, 643.9).
    return Point(mSetup.pull.centreX + mSetup.rest.x, mSetup.pull.centreY + mSetup.rest.y);
}

void ShotSling::reloadBird()
{
    // Only a reload clears the shot count that onBirdMissTheTarget compares; activateNextBird
    // keeps it, so it counts across one set.
    mShotsFiredAfterReload = 0;
    putBirdIntoSling();
    mGame.onShotsGiven();
}

void ShotSling::activateNextBird()
{
    putBirdIntoSling();
}

// After the first shot on a level the bird waits where the last one was let
// go, with that shot's trace; a first bird, and every bird of the tutorial,
// waits at the resting place.
void ShotSling::putBirdIntoSling()
{
    // More than five misses on this level, counted over every set, and only where buildLevel
    // allowed it; birdClick hides the button again.
    if (mGame.mEnableLevelRecreation && mGame.mNumberOfMissesSinceLevelCreated > 5)
        mServices.host().setRecreateLevelButtonVisible(true);
    mBirdInSling->setVisible(true);
    // During an aim the bird is only made visible; its place and the aim's listeners are left as
    // they are.
    if (mAiming)
        return;
    mBirdInSling->addEventListener(MouseEvent::MOUSE_DOWN, this, &ShotSling::birdClick);
    const Point rest = restingPlace();
    // For example, after a first shot released at (120, 600), the next bird waits at its earlier
    // place with the dots of that aim shown as traces.
    if (mFirstBirdOnCurrentLevelLaunched) {
        showOldTrace();
    } else {
        mBirdInSling->setX(rest.x);
        mBirdInSling->setY(rest.y);
    }
    // Tutorial only from here: the bird is put back at rest even after a first shot, the hint is
    // placed by the game, and the trace shown above is hidden.
    if (mGame.tutorialDone())
        return;
    mBirdInSling->setX(rest.x);
    mBirdInSling->setY(rest.y);
    const Point hint = mGame.waitingHintPlace(rest);
    mServices.host().hintImage().setX(hint.x);
    mServices.host().hintImage().setY(hint.y);
    mServices.host().showHint();
    hideOldTrace();
}

bool ShotSling::isWaiting() const
{
    // The listener is added in putBirdIntoSling and removed by birdClick and deactivateSling, so
    // this holds from the offer until the grab or deactivation.
    return mBirdInSling->hasEventListener(MouseEvent::MOUSE_DOWN, const_cast<ShotSling*>(this), &ShotSling::birdClick);
}

void ShotSling::birdClick(MouseEvent& e)
{
    // The grab offset: a click 10 px right of and 5 px below the bird's origin gives (-10, -5), so
    // the bird keeps that offset under the finger.
    mDeltaX = -e.localX();
    mDeltaY = -e.localY();
    // The button is offered only while a bird waits.
    mServices.host().setRecreateLevelButtonVisible(false);
    mAiming = true;
    Stage& stage = mServices.stage();
    // On the stage, so moves and the release count even off the bird; removeAimListeners takes
    // both off.
    stage.addEventListener(MouseEvent::MOUSE_MOVE, this, &ShotSling::birdMove);
    stage.addEventListener(MouseEvent::MOUSE_UP, this, &ShotSling::birdRelease);
    mBirdInSling->removeEventListener(MouseEvent::MOUSE_DOWN, this, &ShotSling::birdClick);
    // In the tutorial, the hint moves to the grab place and the fixed first trace shows a sample
    // path.
    if (!mGame.tutorialDone()) {
        mServices.host().hintImage().setX(mSetup.grabHint.x);
        mServices.host().hintImage().setY(mSetup.grabHint.y);
        showFirstTrace();
    }
    // The bird and dots follow the click at once, before any move.
    birdMove(e);
}

// The dots start where the bird would start; they step with the sling's own
// step, whatever step the game's world takes.
void ShotSling::birdMove(MouseEvent& e)
{
    const Point finger = viewPoint(e);
    const Point bird = mSetup.pull.aim(finger.x + mDeltaX, finger.y + mDeltaY);
    mBirdInSling->setX(bird.x);
    mBirdInSling->setY(bird.y);
    const Point v = mSetup.pull.launchVelocity(bird.x, bird.y);
    // The dots take metres: a bird at x 148 px starts them at 148 / 30 ≈ 4.93 m, with the world's
    // own gravity.
    mDots.show(bird.x / ShotLevelGame::mWorldScale, bird.y / ShotLevelGame::mWorldScale, v.x, v.y,
               mGame.world().world().GetGravity().y, mTimeStep);
}

// A release is always a launch, even against the inner ring.
void ShotSling::birdRelease(MouseEvent&)
{
    // Taken off first so that no move reaches the bird after the launch; this also clears mAiming.
    removeAimListeners();
    // The launch point is where the last birdMove put the bird, not the release event's position.
    const double x = mBirdInSling->x();
    const double y = mBirdInSling->y();
    const Point v = mSetup.pull.launchVelocity(x, y);
    createBird(x / ShotLevelGame::mWorldScale, y / ShotLevelGame::mWorldScale,
               b2Vec2(static_cast<float>(v.x), static_cast<float>(v.y)));
    mBirdInSling->setVisible(false);
    // Later birds on this level wait with this shot's trace, through putBirdIntoSling.
    mFirstBirdOnCurrentLevelLaunched = true;
    hideDots();
    hideOldTrace();
    // Raised at release, so a miss compares the shots already used.
    ++mShotsFiredAfterReload;
    mServices.host().enableAnswerInput();
    if (SoundManager* sounds = mServices.sounds())
        sounds->playWhoosh();
    mGame.onBirdReleased();
}

void ShotSling::onBirdMissTheTarget()
{
    // Each miss of the level counts, across sets, toward the recreate-level button.
    ++mGame.mNumberOfMissesSinceLevelCreated;
    // While shots of the set remain, a new bird is offered and the physics keeps running.
    if (mShotsFiredAfterReload < NUMBER_OF_SHOTS_PER_RELOAD) {
        activateNextBird();
        return;
    }
    const bool tutorial = !mGame.tutorialDone();
    mGame.onLastShotMissed(tutorial);
    if (tutorial)
        mServices.host().hideHint();
    // Asked of the next frame: this may run inside the frame itself.
    mGame.mPausePhysics = true;
    // Runs after the pause request and hook, so the game stops stepping as the task appears.
    mServices.host().showTask(true);
}

void ShotSling::deactivateSling()
{
    // Afterwards the sling is neither waiting nor aiming, so isWaiting is false and recreateLevel
    // refuses.
    mBirdInSling->removeEventListener(MouseEvent::MOUSE_DOWN, this, &ShotSling::birdClick);
    removeAimListeners();
    mBirdInSling->setVisible(false);
    mBirdInSling->setX(mSetup.pull.centreX);
    mBirdInSling->setY(mSetup.pull.centreY);
    hideDots();
    hideOldTrace();
}

void ShotSling::reset()
{
    // Forgets the bird without destroying its body; stopPhysics calls this just before
    // destroyCurrentLevel, which clears the level's bodies from the world list.
    mGame.mRemoveBird = false;
    mGame.mBird = nullptr;
}

void ShotSling::createBird(double x, double y, const b2Vec2& velocity)
{
    // One bird at a time: a bird still flying from an earlier set goes.
    if (mGame.mBird) {
        // Also the bird of a shot whose outcome never arrived, so mBird names the only bird.
        mGame.world().destroyBody(mGame.mBird);
        mGame.mBird = nullptr;
    }
    BodyUserData record;
    record.objectID = mSetup.birdObjectID;
    // The record carries the picture to the world, which moves it onto the body each frame.
    record.image = std::make_shared<BitmapSprite>(AssetFactory::Bird.make(), true, 0, true);
    // Placed at once, so the picture never shows at the view's origin.
    record.image->setX(x * ShotLevelGame::mWorldScale);
    record.image->setY(y * ShotLevelGame::mWorldScale);
    mGame.addChild(record.image);

    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(static_cast<float>(x), static_cast<float>(y));
    // Radius in metres: BIRD_RADIUS pixels divided by 30.
    b2Body* bird = mGame.world().createCircle(
        def, std::move(record), static_cast<float>(BIRD_RADIUS / ShotLevelGame::mWorldScale),
        PhysicsWorld::material(mSetup.birdDensity, mSetup.birdFriction, mSetup.birdRestitution));
    bird->SetLinearVelocity(velocity);

    mGame.mBird = bird;
    mGame.mRemoveBird = false;
    mGame.mFadeOutCurrentBird = false;
    // A new flight: boundFlight counts its frame and rest limits from zero for this shot.
    mGame.mFlightFrames = 0;
    mGame.mRestFrames = 0;
}

void ShotSling::hideDots()
{
    mDots.hide();
}

// The dots keep the places of the last aim, so the trace shows the
// predicted path of the previous shot.
void ShotSling::showOldTrace()
{
    // The dots still hold the last aim's places, so trace k takes dot k's place.
    for (int k = 0; k < static_cast<int>(mTraces.size()); ++k) {
        mTraces[k]->setX(mDots.dot(k)->x());
        mTraces[k]->setY(mDots.dot(k)->y());
        mTraces[k]->setVisible(true);
    }
}

void ShotSling::showFirstTrace()
{
    // The trace at k takes point k of the setup's firstTrace.
    for (std::size_t k = 0; k < mTraces.size(); ++k) {
        mTraces[k]->setX(mSetup.firstTrace[k].x);
        mTraces[k]->setY(mSetup.firstTrace[k].y);
        mTraces[k]->setVisible(true);
    }
}

void ShotSling::hideOldTrace()
{
    for (auto& trace : mTraces)
        trace->setVisible(false);
}

void ShotSling::BeginContact(b2Contact* contact)
{
    // Runs inside the world's step, so this code only judges; bodies go in the game's next frame.
    b2Body* a = contact->GetFixtureA()->GetBody();
    b2Body* b = contact->GetFixtureB()->GetBody();
    // Every body of the game carries a record; a foreign one is ignored.
    if (!PhysicsWorld::userData(a) || !PhysicsWorld::userData(b))
        return;
    // Judged both ways, since either fixture may belong to the bird.
    judge(a, b);
    judge(b, a);
}

// Once the bird is to be removed its shot has its outcome, and nothing else
// it touches in the same step counts.
void ShotSling::judge(b2Body* bird, b2Body* other)
{
    // Only the game's current bird counts, and only until its outcome is decided.
    if (PhysicsWorld::userData(bird)->objectID != mSetup.birdObjectID || bird != mGame.mBird || mGame.mRemoveBird)
        return;
    const Contact* contact = contactWith(PhysicsWorld::userData(other)->objectID);
    if (!contact)
        return;
    SoundManager* sounds = mServices.sounds();
    switch (contact->outcome) {
        case Outcome::FadeOut:
            // The fade runs in the game's frames; the miss is counted when it ends.
            mGame.mFadeOutCurrentBird = true;
            mGame.mFadeOutCounter = 0;
            return;
        case Outcome::Puff: {
            // The miss is counted by the explosion's end call, not now.
            mGame.mRemoveBird = true;
            if (sounds)
                sounds->playBirdPoof();
            const Point at = picturePoint(bird);
            // The game's run number goes with the explosion together with the end call.
            ExplosionEffect::explosionPffGravity(mGame, at.x, at.y, mGame.runs(), [this] { onBirdMissTheTarget(); });
            return;
        }
        case Outcome::Target: {
            // Bird and target both go at the next frame; the target's explosion starts at the
            // target's picture.
            mGame.mRemoveBird = true;
            mGame.mRemoveTarget = true;
            if (sounds)
                sounds->playExplosion();
            const Point at = picturePoint(other);
            ShotLevelGame* game = &mGame;
            mSetup.targetExplosion(mGame, at.x, at.y, mGame.runs(), [game] { game->targetHit(); });
            return;
        }
        // Only a sound; the bounce itself comes from the bodies' restitution.
        case Outcome::Pong:
            if (sounds)
                sounds->playPong();
            return;
    }
}

const ShotSling::Contact* ShotSling::contactWith(int objectID) const
{
    // The first entry for a kind decides.
    for (const Contact& contact : mSetup.contacts)
        if (contact.objectID == objectID)
            return &contact;
    return nullptr;
}

void ShotSling::removeAimListeners()
{
    mAiming = false;
    // The stage here comes from the runtime, which the destructor checks exists first.
    Stage& stage = Runtime::current().stage();
    stage.removeEventListener(MouseEvent::MOUSE_MOVE, this, &ShotSling::birdMove);
    stage.removeEventListener(MouseEvent::MOUSE_UP, this, &ShotSling::birdRelease);
}

Point ShotSling::viewPoint(const MouseEvent& e) const
{
    // Stage coordinates into the game view's, where the pull's centre and rings lie.
    return mGame.globalToLocal(Point(e.stageX(), e.stageY()));
}

// Where a body is drawn: its picture's place after the last frame.
Point ShotSling::picturePoint(b2Body* body)
{
    // Without a picture the body's position is scaled: (10, 5) m gives (300, 150) px.
    const BodyUserData* record = PhysicsWorld::userData(body);
    if (record && record->image)
        return Point(record->image->x(), record->image->y());
    return Point(body->GetPosition().x * ShotLevelGame::mWorldScale,
                 body->GetPosition().y * ShotLevelGame::mWorldScale);
}
