#pragma once

#include "minigames/GameServices.h"
#include "minigames/RunNumber.h"
#include "platform/Sprite.h"
#include "views/IPlayMode.h"

#include <array>
#include <limits>
#include <memory>

class AI;
class Bitmap;
class Event;
class FlyingTarget;
class PhysicsWorld;
class PhysxCart;
class PhysxFloor;
class RandomSource;
class Sling;

// The view of the sling-defence game (the cart-defence sling game) and the
// physics frame that the sling games share: one Box2D world at 30 pixels per
// metre, y down, gravity 9.81 m/s², stepped once per display frame while a
// level runs. Each frame removes the birds that hit something in the last
// step, steps the world, moves every picture onto its body and then either
// hands a won or lost level to the game view or lets the opponent check the
// step. Bodies are never destroyed inside the contact listener.
//
// Three carts roll in from the right towards the child's base beside the
// sling, and a flying target glides in at fixed points of a level; the
// opponent (AI) sends them, adapts them to the child and decides when the
// level is won or lost. Floor, carts and flying target are built once and
// live as long as the game; between runs the opponent parks them off screen.
class Physx : public Sprite, public IPlayMode {
public:
    static constexpr bool ACTIVATE_DEBUG_DRAW = false; // no Box2D debug drawing in this game

    // The kinds of body of this game (BodyUserData::objectID); 7 to 9 name none.
    static constexpr int OBJECT_ID_FLOOR = 1;
    static constexpr int OBJECT_ID_CART1 = 2;
    static constexpr int OBJECT_ID_CART2 = 3;
    static constexpr int OBJECT_ID_CART3 = 4;
    static constexpr int OBJECT_ID_WHEEL = 5;
    static constexpr int OBJECT_ID_DEFENCE = 6;
    static constexpr int OBJECT_ID_BIRD = 10;
    static constexpr int OBJECT_ID_TARGET_1 = 11;
    static constexpr int OBJECT_ID_TARGET_2 = 12;
    static constexpr int OBJECT_ID_TARGET_3 = 13;
    static constexpr int OBJECT_ID_FLYING_TARGET = 14;
    static constexpr int OBJECT_ID_BASE = 15;

    static constexpr int TIME_WARP_FRAMES = 1201; // the slow-motion frame that ends slow motion

    // Builds the whole game, idle. Keep it in a std::shared_ptr (its frame
    // handler is registered on itself). `random` feeds the opponent (null:
    // the shared source).
    Physx(Main* app, IPlayModeHost& gameView, std::shared_ptr<RandomSource> random = nullptr);
    ~Physx() override;

    // ---- The play-mode seam ----
    std::shared_ptr<DisplayObject> view() override;
    void setupSling() override;
    void startLevel() override { startPhysics(); }
    void rewardRightAnswer() override;
    void stop() override { stopPhysics(); }
    // Ends the explosions still running, so nothing of the game ticks on
    // behind another screen.
    void leave() override;
    void setTimeStep(double seconds, bool startsTimeWarp) override;
    void setVisibleArea(double top, double left, double right) override;
    void splitBird() override { onSplitBirdButtonClick(); }
    std::optional<Point> slingCentre() const override;
    // No split wheel and no level to rebuild in this game.
    void splitWheel(int) override {}
    void recreateLevel() override {}

    void showSling();
    void hideSling();
    void onSplitBirdButtonClick();
    // Starts a level run: the opponent set up, both end flags cleared, the
    // normal time step, the sling shown, the frame handler registered.
    void startPhysics();
    // Ends the run: frame handler off, sling emptied, every bird removed.
    // Safe to call again.
    void stopPhysics();
    // The frame (the view's "enterFrame" handler while a run lasts).
    void updateWorld(Event& event);
    bool isRunning() const { return mRunning; }

    PhysicsWorld& world() { return *mWorld; }
    Sling& sling() { return *mSling; }
    // The back half of the sling, shown while a level runs.
    const std::shared_ptr<Bitmap>& slingImage() const { return mImgSling; }
    AI& ai() { return *mAI; }
    PhysxFloor& floor() { return *mFloor; }
    // Cart 1, 2 or 3.
    PhysxCart& cart(int n) { return *mCarts.at(n - 1); }
    FlyingTarget& flyingTarget() { return *mFlyingTarget; }
    // The numbering of level runs, for calls that must not outlive their run.
    const RunNumber& runs() const { return mRuns; }

    bool mGameOverLost = false;       // the opponent lost the level for the child; handed over next frame
    bool mGameOverWon = false;        // the opponent decided the level is won; handed over next frame
    unsigned mTimeWarpFrameCount = 0; // frames stepped during slow motion
    double mTimeStep = 1.0 / 60;      // world seconds per frame

    static constexpr double mWorldScale = 30;              // design pixels per metre
    static constexpr double mFloorHeight = 20;             // height of the floor strip
    static constexpr double mRadToDeg = 57.29577951308232; // body angle to picture rotation

    // Where a bird hit the target box of cart n, or the flying target ended
    // (design pixels); NaN until then.
    double mCart1ExplosionX = std::numeric_limits<double>::quiet_NaN();
    double mCart1ExplosionY = std::numeric_limits<double>::quiet_NaN();
    double mCart2ExplosionX = std::numeric_limits<double>::quiet_NaN();
    double mCart2ExplosionY = std::numeric_limits<double>::quiet_NaN();
    double mCart3ExplosionX = std::numeric_limits<double>::quiet_NaN();
    double mCart3ExplosionY = std::numeric_limits<double>::quiet_NaN();
    double mFlyingTargetExplosionX = std::numeric_limits<double>::quiet_NaN();
    double mFlyingTargetExplosionY = std::numeric_limits<double>::quiet_NaN();

private:
    void createWorld();
    void removeQueuedBirds();
    void handOver();

    GameServices mServices;
    std::unique_ptr<PhysicsWorld> mWorld;
    std::unique_ptr<PhysxFloor> mFloor;
    std::array<std::unique_ptr<PhysxCart>, 3> mCarts;
    std::unique_ptr<FlyingTarget> mFlyingTarget;
    std::unique_ptr<AI> mAI;
    std::shared_ptr<Bitmap> mImgSling;      // back half of the sling
    std::shared_ptr<Bitmap> mImgSlingFront; // front half, above the dots
    std::unique_ptr<Sling> mSling;
    RunNumber mRuns;
    bool mRunning = false;
};
