#pragma once

#include "minigames/SplitWheelSlingGame.h"

#include <array>
#include <memory>

class Event;
class MathAttackAI;
class MathAttackFlyingTarget;
class RandomSource;
struct BodyUserData;

// The view of the attack game: the child defends a base at the bottom
// centre against waves of three falling targets. Every right answer gives a
// bird in the sling; a bird on a target's core destroys the target. A level
// is won in the frame that destroys the last target of its last wave, and
// lost when a target reaches the base: the sling vanishes, the targets go,
// and the lost panel is asked for when the base explosion has ended.
//
// The world has no gravity (birds fly straight), 30 pixels per metre, y
// down, one step per display frame while a level runs. Each frame first
// destroys the targets hit in the last step and decides the wave's end,
// then removes the queued birds, steps the world, moves the pictures onto
// their bodies and queues the birds that left the visible area. Bodies are
// never destroyed inside the contact listener (the sling).
class PhysxMathAttack : public SplitWheelSlingGame {
public:
    static constexpr bool ACTIVATE_DEBUG_DRAW = false; // no Box2D debug drawing in this game

    // The kinds of body of this game (BodyUserData::objectID).
    static constexpr int OBJECT_ID_FLOOR = 1;        // the floor sensor below the screen
    static constexpr int OBJECT_ID_BIRD = 2;         // a bird
    static constexpr int OBJECT_ID_BASE = 3;         // the base sensor over the sling picture
    static constexpr int OBJECT_ID_BLOCKER = 4;      // a falling target's blocker box
    static constexpr int OBJECT_ID_TARGET = 5;       // a falling target's target core
    static constexpr int OBJECT_ID_BLOCKER_CORE = 6; // a falling target's blocker core

    static constexpr int TARGETS = 3;             // falling targets of a wave, numbered 1..3
    static constexpr int TIME_WARP_FRAMES = 1201; // the slow-motion frame that ends slow motion
    static constexpr double BASE_SHORTER = 4;     // the base sensor is this much lower than the sling picture

    // Builds the whole game, idle. Keep it in a std::shared_ptr (its frame
    // handler is registered on itself). `random` feeds the opponent (null:
    // the shared source).
    PhysxMathAttack(Main* app, IPlayModeHost& gameView, std::shared_ptr<RandomSource> random = nullptr);
    ~PhysxMathAttack() override;

    // ---- The play-mode seam ----
    void setTimeStep(double seconds, bool startsTimeWarp) override;
    void setVisibleArea(double top, double left, double right) override { setBirdLimits(top, left, right); }

    // ---- What the sling leaves to this game ----
    void onBirdGrabbed() override;
    void judgeContact(b2Body* first, b2Body* second) override;

    // Birds are removed 20 pixels beyond the visible area's top, left and
    // right edges; waves start 40 pixels above that.
    void setBirdLimits(double minY, double minX, double maxX);
    // Starts a level run: the level's waves, the first wave launched, the
    // sling shown, the frame handler registered.
    void startPhysics() override;
    // Ends the run: frame handler off, sling emptied, targets and birds
    // destroyed, split wheel hidden. Safe to call again.
    void stopPhysics() override;
    // The frame (the view's "enterFrame" handler while a run lasts).
    void updateWorld(Event& event);
    // The base explosion has ended: the level is lost.
    void onGameLost();

    MathAttackAI& ai() { return *mAI; }
    // Target n (1..3) of every wave, whether it is in flight, and whether it
    // was hit (or the game lost) and goes at the next frame. Any n outside
    // 1..2 means target 3.
    MathAttackFlyingTarget& flyingTarget(int n) { return *mFlyingTargets[slot(n)]; }
    bool targetLaunched(int n) const { return mTargetLaunched[slot(n)]; }
    void setTargetLaunched(int n, bool launched) { mTargetLaunched[slot(n)] = launched; }
    bool removeTarget(int n) const { return mRemoveTarget[slot(n)]; }

    bool mGameOverLost = false;       // a target reached the base; the lost hand-over is pending
    bool mGameOverWon = false;        // the last wave is cleared; handed over at the end of the frame
    unsigned mTimeWarpFrameCount = 0; // frames stepped during slow motion
    double mTimeStep = 1.0 / 60;      // world seconds per frame

private:
    static std::size_t slot(int n) { return n == 1 ? 0 : n == 2 ? 1 : 2; }

    void createBaseAndWalls();
    b2Body* createStaticCollisionBox(double x, double y, double width, double height, const BodyUserData& userData);
    void destroyHitTargets();
    void endWaveIfGone();
    void judgeBirdOnCore(b2Body* bird, b2Body* core);
    void judgeTargetOnBase(b2Body* core);
    bool targetInPlay(int n) const { return targetLaunched(n) && !removeTarget(n); }

    std::array<std::unique_ptr<MathAttackFlyingTarget>, TARGETS> mFlyingTargets;
    std::unique_ptr<MathAttackAI> mAI;
    std::array<bool, TARGETS> mTargetLaunched{}; // target n is in flight
    std::array<bool, TARGETS> mRemoveTarget{};   // target n goes at the next frame
};
