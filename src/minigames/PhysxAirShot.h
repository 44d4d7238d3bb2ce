#pragma once

#include "minigames/SplitWheelSlingGame.h"

#include <memory>

class AirShotAI;
class AirShotFlyingTarget;
class Event;
class RandomSource;

// The view of the air-shot game: one target crosses the sky from left to
// right, again and again, at changing heights. Every right answer gives a
// bird in the sling; every hit on the target's core answers one question of
// the progress bar when its explosion has ended, and the level is won when
// the bar is full. There is no losing and no slow motion.
//
// Next task: the sling does not show it when the bird is taken. It shows
// when the fired bird is gone (no split), when the fired bird and both
// clones of its first split are gone (one split), or at once at the second
// split (the game view does that).
//
// The world has no gravity, 30 pixels per metre, y down, one step per
// display frame while a level runs. Each frame first parks a hit target or
// relaunches one that left on the right, then removes the queued birds,
// steps the world, moves the pictures onto their bodies and queues the
// birds that left the visible area.
class PhysxAirShot : public SplitWheelSlingGame {
public:
    static constexpr bool ACTIVATE_DEBUG_DRAW = false; // no Box2D debug drawing in this game

    // The kinds of body of this game (BodyUserData::objectID).
    static constexpr int OBJECT_ID_FLOOR = 1;   // the floor sensor below the screen
    static constexpr int OBJECT_ID_BIRD = 2;    // a bird
    static constexpr int OBJECT_ID_TARGET = 3;  // the target core
    static constexpr int OBJECT_ID_BLOCKER = 4; // the target's blocker box

    static constexpr double TARGET_GONE = 38;     // the target is gone this far right of the bird limit
    static constexpr double CROSSING_BELOW = 100; // highest crossing line below the visible area's top

    // Builds the whole game, idle. Keep it in a std::shared_ptr (its frame
    // handler is registered on itself). `random` feeds the opponent and the
    // target (null: the shared source).
    PhysxAirShot(Main* app, IPlayModeHost& gameView, std::shared_ptr<RandomSource> random = nullptr);
    ~PhysxAirShot() override;

    // ---- The play-mode seam ----
    // The step stays 1/60 s: this game has no slow motion.
    void setTimeStep(double, bool) override {}
    void setVisibleArea(double top, double left, double right) override { setBirdLimits(top, left, right); }

    // ---- What the sling leaves to this game ----
    void onBirdLaunched() override;
    void judgeContact(b2Body* first, b2Body* second) override;

    // Birds are removed 20 pixels beyond the visible area's top, left and
    // right edges; the target crosses no higher than 100 pixels below its top.
    void setBirdLimits(double minY, double minX, double maxX);
    // Starts a level run: the level's goal, the first crossing, the sling
    // shown, the frame handler registered.
    void startPhysics() override;
    // Ends the run: frame handler off, sling emptied, target parked, birds
    // destroyed, split wheel hidden. Safe to call again.
    void stopPhysics() override;
    // The frame (the view's "enterFrame" handler while a run lasts).
    void updateWorld(Event& event);
    // A hit target's explosion has ended: one question answered; the level
    // is won when the bar is full, else the next crossing starts.
    void targetHit();

    AirShotAI& ai() { return *mAI; }
    AirShotFlyingTarget& flyingTarget() { return *mFlyingTarget; }

    bool mRemoveTarget = false;  // the target was hit and is parked at the next frame
    double mTimeStep = 1.0 / 60; // world seconds per frame

private:
    void judgeBirdOnCore(b2Body* bird);

    std::unique_ptr<AirShotFlyingTarget> mFlyingTarget;
    std::unique_ptr<AirShotAI> mAI;
};
