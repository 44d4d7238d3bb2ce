#pragma once

#include "platform/Sprite.h"

#include <functional>
#include <memory>

class Bitmap;
class RunNumber;
class Timer;
class TimerEvent;

// The short animations where something is hit in the physics games, one
// implementation for all of them. An explosion stacks a cloud, a fire and a
// spark on one point that grow and shrink one after another over 26 ticks;
// a puff is one picture that grows over 9 ticks. Each effect runs from its
// own 17 ms timer, takes itself out of the view it was added to on its last
// tick (the 27th, or the 10th for a puff) and then makes its end call, if it
// has one: at most once, and only while the game run it was made in lasts.
// Stopping a game leaves its effects to end on their own; only leaving the
// game's screen ends them early (endEffectsIn).
class ExplosionEffect : public Sprite {
    struct Key {
        explicit Key() = default;
    };

public:
    enum class Look {
        Cart, // explosion of a cart, a target or a falling target
        Base, // explosion of the child's base in the sling-defence game
        Pff,  // the puff of a bird that hit something else
    };

    static constexpr double DELAY_MS = 17;     // between two ticks
    static constexpr int EXPLOSION_TICKS = 27; // ticks of an explosion, the last one removes it
    static constexpr int PUFF_TICKS = 10;      // ticks of a puff, the last one removes it

    // Makes an effect centred on (x, y) of `owner`, adds it on top of the
    // owner's children and starts it. With `runs`, the end call is bound to
    // the run current now.
    static std::shared_ptr<ExplosionEffect> start(DisplayObjectContainer& owner, Look look, double x, double y,
                                                  std::function<void()> endCall = {}, const RunNumber* runs = nullptr);

    // The effects of the games by their own names; the end calls are bound
    // to the game's current run.
    static std::shared_ptr<ExplosionEffect> explosionCart(DisplayObjectContainer& physx, double x, double y);
    static std::shared_ptr<ExplosionEffect> explosionBase(DisplayObjectContainer& physx, double x, double y);
    static std::shared_ptr<ExplosionEffect> explosionPff(DisplayObjectContainer& physx, double x, double y);
    static std::shared_ptr<ExplosionEffect> explosionTargetGravity(DisplayObjectContainer& physxGravity, double x,
                                                                   double y, const RunNumber& runs,
                                                                   std::function<void()> targetHit);
    static std::shared_ptr<ExplosionEffect> explosionTargetTrickShot(DisplayObjectContainer& physxTrickShot, double x,
                                                                     double y, const RunNumber& runs,
                                                                     std::function<void()> targetHit);
    static std::shared_ptr<ExplosionEffect> explosionPffGravity(DisplayObjectContainer& physxGravity, double x,
                                                                double y, const RunNumber& runs,
                                                                std::function<void()> onBirdMissTheTarget);
    static std::shared_ptr<ExplosionEffect> explosionMathAttack(DisplayObjectContainer& physx, double x, double y);
    static std::shared_ptr<ExplosionEffect> explosionBaseMathAttack(DisplayObjectContainer& physx, double x, double y,
                                                                    const RunNumber& runs,
                                                                    std::function<void()> onGameLost);
    static std::shared_ptr<ExplosionEffect> explosionTargetAirShot(DisplayObjectContainer& physx, double x, double y,
                                                                   const RunNumber& runs,
                                                                   std::function<void()> targetHit);

    // Use start() or a named maker.
    ExplosionEffect(Key, Look look, double x, double y, std::function<void()> endCall);

    // The listener of the effect's own timer.
    void onExplosionTimer(TimerEvent& event);

    // Ends the effect now, as when its game's screen is left: its timer
    // stops, it leaves its view and its end call is dropped.
    void cut();
    // Cuts every effect among the children of `view`; returns how many.
    static int endEffectsIn(DisplayObjectContainer& view);

    bool isPuff() const { return mLook == Look::Pff; }
    int counter() const { return mCounter; }
    // An explosion's three pictures (null for a puff) and a puff's one
    // picture (null for an explosion).
    const std::shared_ptr<Bitmap>& cloud() const { return mCloud; }
    const std::shared_ptr<Bitmap>& fire() const { return mFire; }
    const std::shared_ptr<Bitmap>& spark() const { return mSpark; }
    const std::shared_ptr<Bitmap>& explosion() const { return mExplosion; }

private:
    void buildExplosion();
    void buildPuff();
    void tickExplosion();
    void finish();

    Look mLook;
    int mCounter = 0;                   // ticks run so far
    std::shared_ptr<Bitmap> mCloud;     // explosion: bottom picture
    std::shared_ptr<Bitmap> mFire;      // explosion: middle picture
    std::shared_ptr<Bitmap> mSpark;     // explosion: top picture
    std::shared_ptr<Bitmap> mExplosion; // puff: the one picture
    std::shared_ptr<Timer> mExplosionTimer;
    std::function<void()> mEndCall; // made at most once, on the last tick
};
