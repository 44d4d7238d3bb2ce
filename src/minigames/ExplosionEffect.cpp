/*
 * Builds and runs the hit animations and ends them on their last tick or early. start() binds an
 * optional end call to a run, makes the effect through the private Key, registers the timer
 * listener, adds the effect to the owner and only then starts the timer. Each tick reaches
 * onExplosionTimer: it advances mCounter, then either scales the whole puff sprite or lets
 * tickExplosion scale the three stacked pictures, and on the final tick it calls finish. cut and
 * endEffectsIn end effects early and never make the end call.
 */
#include "minigames/ExplosionEffect.h"

#include "media/AssetFactory.h"
#include "minigames/RunNumber.h"
#include "platform/Bitmap.h"
#include "platform/Timer.h"
#include "platform/TimerEvent.h"

#include <vector>

namespace {

constexpr double START_SCALE = 0.4; // explosion pictures at construction
constexpr double SCALE_STEP = 0.1;  // an explosion picture grows or shrinks by this per tick
constexpr double PUFF_SCALE = 0.5;  // the puff at construction
constexpr double PUFF_STEP = 0.05;  // the puff grows by this per tick

// Keeps a picture centred on the effect's origin at its displayed size.
void centre(Bitmap& image)
{
    // width() and height() are the scaled size, so this must run after every scale change, as
    // scaleBy does.
    image.setX(-image.width() * 0.5);
    image.setY(-image.height() * 0.5);
}

void scaleBy(Bitmap& image, double step)
{
    // A negative step shrinks the picture, for example from 1.0 back to 0.4 in six steps of -0.1.
    image.setScaleX(image.scaleX() + step);
    image.setScaleY(image.scaleY() + step);
    centre(image);
}

} // namespace

std::shared_ptr<ExplosionEffect> ExplosionEffect::start(DisplayObjectContainer& owner, Look look, double x, double y,
                                                        std::function<void()> endCall, const RunNumber* runs)
{
    // Binding happens only when both are given. An empty end call stays empty, so finish has
    // nothing to call.
    if (runs && endCall)
        endCall = runs->bind(std::move(endCall));
    // Key can only be named inside the class, so this constructor is reachable only through start
    // and the named makers.
    auto effect = std::make_shared<ExplosionEffect>(Key{}, look, x, y, std::move(endCall));
    // Registered once the effect is shared: the timer then holds it weakly
    // and keeps it alive while a tick runs, also the tick that removes it.
    effect->mExplosionTimer->addEventListener(TimerEvent::TIMER, effect.get(), &ExplosionEffect::onExplosionTimer);
    // Added before the timer starts, so that the final tick finds a parent to leave.
    owner.addChild(effect);
    effect->mExplosionTimer->start();
    return effect;
}

ExplosionEffect::ExplosionEffect(Key, Look look, double x, double y, std::function<void()> endCall)
    : mLook(look), mEndCall(std::move(endCall))
{
    // Both build paths create mExplosionTimer with the tick count of their look, and start relies
    // on it existing.
    if (isPuff())
        buildPuff();
    else
        buildExplosion();
    setX(x);
    setY(y);
    // A puff scales the whole sprite; an explosion leaves the sprite at 1 and scales each picture
    // on its own.
    if (isPuff()) {
        setScaleX(PUFF_SCALE);
        setScaleY(PUFF_SCALE);
    }
}

void ExplosionEffect::buildExplosion()
{
    const bool base = mLook == Look::Base;
    mCloud = (base ? AssetFactory::ImgExplosionBaseCloud : AssetFactory::ImgExplosionCartCloud).make();
    mFire = (base ? AssetFactory::ImgExplosionBaseFire : AssetFactory::ImgExplosionCartFire).make();
    mSpark = (base ? AssetFactory::ImgExplosionBaseSpark : AssetFactory::ImgExplosionCartSpark).make();
    addChild(mCloud);
    addChild(mFire);
    addChild(mSpark);
    // Every picture starts at 0.4 and centred, and only the fire is shown at first.
    for (auto* image : {mFire.get(), mSpark.get(), mCloud.get()}) {
        image->setScaleX(START_SCALE);
        image->setScaleY(START_SCALE);
        centre(*image);
    }
    mSpark->setVisible(false);
    mCloud->setVisible(false);
    mExplosionTimer = std::make_shared<Timer>(DELAY_MS, EXPLOSION_TICKS);
}

void ExplosionEffect::buildPuff()
{
    mExplosion = AssetFactory::ImgExplosionPff.make();
    addChild(mExplosion);
    centre(*mExplosion);
    mExplosionTimer = std::make_shared<Timer>(DELAY_MS, PUFF_TICKS);
}

void ExplosionEffect::onExplosionTimer(TimerEvent&)
{
    // The last tick takes the effect out of its parent, which may hold the
    // last reference to it: it stays alive until this tick has returned.
    auto self = shared_from_this();
    const int lastTick = isPuff() ? PUFF_TICKS : EXPLOSION_TICKS;
    // Explosion: counter 0 to 25 advances on ticks 1 to 26, and the 27th tick sees 26 >= 26 and
    // finishes. Puff: nine ticks grow the sprite from 0.5 to 0.95, and the 10th finishes.
    if (mCounter >= lastTick - 1) {
        finish();
        return;
    }
    // Counted before tickExplosion, so the first tick works with c = 1.
    ++mCounter;
    if (isPuff()) {
        setScaleX(scaleX() + PUFF_STEP);
        setScaleY(scaleY() + PUFF_STEP);
    } else {
        tickExplosion();
    }
}

// Fire grows (ticks 1-6); fire shrinks while the spark grows (7-12); the
// cloud grows while the spark shrinks (13-18); the cloud shrinks (19-26).
void ExplosionEffect::tickExplosion()
{
    // Traced from 0.4: the fire reaches 1.0 at c = 6 and is back at 0.4 at c = 12. The spark peaks
    // at c = 12 and returns at c = 18. The cloud reaches 1.0 at c = 18 and shrinks to 0.2 at c =
    // 26.
    const int c = mCounter;
    if (c < 7) {
        scaleBy(*mFire, SCALE_STEP);
    } else if (c < 13) {
        scaleBy(*mFire, -SCALE_STEP);
        mSpark->setVisible(true);
        scaleBy(*mSpark, SCALE_STEP);
    } else if (c <= 18) {
        // Hidden again on every tick of the range; repeating setVisible changes nothing.
        mFire->setVisible(false);
        scaleBy(*mSpark, -SCALE_STEP);
        mCloud->setVisible(true);
        scaleBy(*mCloud, SCALE_STEP);
    } else {
        mFire->setVisible(false);
        mSpark->setVisible(false);
        scaleBy(*mCloud, -SCALE_STEP);
    }
}

void ExplosionEffect::finish()
{
    // Leaves the view before the end call, so the call already sees the view without this effect.
    if (DisplayObjectContainer* owner = parent())
        owner->removeChild(this);
    // The function is moved out and then set to null, because a moved-from std::function is
    // unspecified. A second finish then calls nothing.
    auto call = std::move(mEndCall);
    mEndCall = nullptr;
    if (call)
        call();
}

void ExplosionEffect::cut()
{
    // Holds the effect while removeChild may drop the parent's last reference.
    auto self = shared_from_this();
    mEndCall = nullptr;
    // Stopped so that no later tick reaches finish and calls anything.
    mExplosionTimer->stop();
    if (DisplayObjectContainer* owner = parent())
        owner->removeChild(this);
}

int ExplosionEffect::endEffectsIn(DisplayObjectContainer& view)
{
    // The effects are collected first, because cut removes children from the list that children()
    // walks.
    std::vector<std::shared_ptr<ExplosionEffect>> effects;
    for (const auto& child : view.children())
        if (auto effect = std::dynamic_pointer_cast<ExplosionEffect>(child))
            effects.push_back(effect);
    for (const auto& effect : effects)
        effect->cut();
    // Zero when the view holds no effects.
    return static_cast<int>(effects.size());
}

std::shared_ptr<ExplosionEffect> ExplosionEffect::explosionCart(DisplayObjectContainer& physx, double x, double y)
{
    return start(physx, Look::Cart, x, y);
}

std::shared_ptr<ExplosionEffect> ExplosionEffect::explosionBase(DisplayObjectContainer& physx, double x, double y)
{
    return start(physx, Look::Base, x, y);
}

std::shared_ptr<ExplosionEffect> ExplosionEffect::explosionPff(DisplayObjectContainer& physx, double x, double y)
{
    return start(physx, Look::Pff, x, y);
}

std::shared_ptr<ExplosionEffect> ExplosionEffect::explosionTargetGravity(DisplayObjectContainer& physxGravity, double x,
                                                                         double y, const RunNumber& runs,
                                                                         std::function<void()> targetHit)
{
    return start(physxGravity, Look::Cart, x, y, std::move(targetHit), &runs);
}

std::shared_ptr<ExplosionEffect> ExplosionEffect::explosionTargetTrickShot(DisplayObjectContainer& physxTrickShot,
                                                                           double x, double y, const RunNumber& runs,
                                                                           std::function<void()> targetHit)
{
    return start(physxTrickShot, Look::Cart, x, y, std::move(targetHit), &runs);
}

std::shared_ptr<ExplosionEffect> ExplosionEffect::explosionPffGravity(DisplayObjectContainer& physxGravity, double x,
                                                                      double y, const RunNumber& runs,
                                                                      std::function<void()> onBirdMissTheTarget)
{
    return start(physxGravity, Look::Pff, x, y, std::move(onBirdMissTheTarget), &runs);
}

// The same Cart look and no end call, as in explosionCart.
std::shared_ptr<ExplosionEffect> ExplosionEffect::explosionMathAttack(DisplayObjectContainer& physx, double x, double y)
{
    return start(physx, Look::Cart, x, y);
}

std::shared_ptr<ExplosionEffect> ExplosionEffect::explosionBaseMathAttack(DisplayObjectContainer& physx, double x,
                                                                          double y, const RunNumber& runs,
                                                                          std::function<void()> onGameLost)
{
    // Uses the Cart look. onGameLost runs on the 27th tick, after the effect has left the view.
    return start(physx, Look::Cart, x, y, std::move(onGameLost), &runs);
}

std::shared_ptr<ExplosionEffect> ExplosionEffect::explosionTargetAirShot(DisplayObjectContainer& physx, double x,
                                                                         double y, const RunNumber& runs,
                                                                         std::function<void()> targetHit)
{
    return start(physx, Look::Cart, x, y, std::move(targetHit), &runs);
}
