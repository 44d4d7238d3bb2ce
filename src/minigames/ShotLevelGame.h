#pragma once

#include "minigames/BodyUserData.h"
#include "minigames/GameServices.h"
#include "minigames/RunNumber.h"
#include "minigames/ShotSling.h"
#include "platform/Point.h"
#include "platform/Sprite.h"
#include "views/IPlayMode.h"

#include <box2d/box2d.h>

#include <memory>

class Event;
class GameEngine;
class PhysicsWorld;

// The frame shared by the games played level by level with three shots per
// right answer (gravity, trick shot). A level is one target among bodies of
// the game; a right answer builds a level when none exists (or resumes the
// one that does) and loads the sling with three shots; a hit answers one
// question of the progress bar when the target's explosion has ended, and
// the level goes; the third miss pauses the game and the game view shows the
// next task. The first level of a play is the game's tutorial level until
// the child's first hit in this game, which is remembered for good.
//
// Each frame: a requested pause, the fade of a bird that crossed a border,
// the removal of what the last step hit, one world step, the bound on a
// shot's flight, the game's own forces, and the pictures moved onto their
// bodies. Bodies are never destroyed inside the contact listener.
//
// A shot always ends: a bird that flies longer than MAX_FLIGHT_FRAMES or
// lies still for REST_FRAMES fades out as a miss.
class ShotLevelGame : public Sprite, public IPlayMode {
public:
    // What a game of this kind is made of.
    struct Setup {
        double gravityY;                         // m/s², downwards
        double timeStep;                         // world seconds per frame
        int lastBorderID;                        // kinds 1..lastBorderID are the permanent borders
        bool GameEngine::*tutorialDone;          // the child's first hit in this game
        void (GameEngine::*tutorialCompleted)(); // remembers that first hit for good
        const ShotSling::Setup& sling;
    };

    static constexpr double mWorldScale = 30;              // design pixels per metre
    static constexpr double mRadToDeg = 57.29577951308232; // body angle to picture rotation
    static constexpr int FADE_FRAMES = 20;                 // a bird leaving the screen fades over these
    static constexpr int MAX_FLIGHT_FRAMES = 15 * 60;      // a shot longer than 15 s is a miss
    static constexpr int REST_FRAMES = 60;                 // a bird still for 1 s is a miss
    static constexpr double REST_SPEED = 0.05;             // m/s: slower counts as still

    ~ShotLevelGame() override;

    // ---- The play-mode seam ----
    std::shared_ptr<DisplayObject> view() override;
    void setupSling() override;
    void startLevel() override { createFirstLevel(); }
    void rewardRightAnswer() override;
    void stop() override { stopPhysics(); }
    void leave() override;
    void setTimeStep(double seconds, bool startsTimeWarp) override;
    void setVisibleArea(double, double, double) override {}
    void recreateLevel() override;
    // No split-bird button, no split wheel, and no control beside the sling.
    void splitBird() override {}
    void splitWheel(int) override {}
    std::optional<Point> slingCentre() const override { return std::nullopt; }

    // The first level of a play: the tutorial level or the game's opening
    // level, shown with the physics still off.
    void createFirstLevel();
    // Resumes the level that exists, or builds the one the progress calls
    // for; then the physics runs.
    void createLevel();
    // Removes every body but the borders, and what the game drew for them.
    void destroyCurrentLevel();
    // The target's explosion has ended: one question answered.
    void targetHit();
    void startPhysics();
    void pausePhysics();
    // Ends the run: frame handler off, sling inactive, level destroyed.
    void stopPhysics();
    // The frame (the view's "enterFrame" handler while the physics runs).
    void updateWorld(Event& event);

    bool isRunning() const;
    bool tutorialDone() const;
    PhysicsWorld& world() { return *mWorld; }
    ShotSling& sling() { return *mSling; }
    const RunNumber& runs() const { return mRuns; }
    const GameServices& services() const { return mServices; }

    // ---- Hooks of the sling for the game's own controls ----
    // A new set of shots was given (the trick-shot bars become turnable).
    virtual void onShotsGiven() {}
    // A bird was let go.
    virtual void onBirdReleased() {}
    // The third shot of a set missed, before the pause.
    virtual void onLastShotMissed(bool tutorial) {}
    // Tutorial: the hint's top-left while a bird waits at `bird`.
    virtual Point waitingHintPlace(Point bird) const;

    bool mRemoveBird = false;                 // remove the bird at the next frame
    bool mRemoveTarget = false;               // remove the target at the next frame
    bool mFadeOutCurrentBird = false;         // the bird is fading out
    int mFadeOutCounter = 0;                  // frames of the current fade
    bool mLevelCreated = false;               // a level exists in the world
    bool mPausePhysics = false;               // the next frame stops the frame handler
    int mNumberOfMissesSinceLevelCreated = 0; // over every set of shots on this level
    bool mEnableLevelRecreation = false;      // the level may be replaced by the recreate-level button
    b2Body* mBird = nullptr;                  // the bird in flight
    b2Body* mTarget = nullptr;                // the target of the level
    double mTimeStep;                         // world seconds per frame
    int mFlightFrames = 0;                    // frames since the bird was let go
    int mRestFrames = 0;                      // frames the bird has lain still

protected:
    // Builds the world and the sling; the game adds its borders.
    ShotLevelGame(const Setup& setup, Main* app, IPlayModeHost& gameView);

    // A static sensor box with its top-left at (x, y) pixels.
    void createStaticCollisionBox(double x, double y, double width, double height, int objectID);
    // The level's target: a sensor square of `size` pixels centred where
    // `def` places it, carrying `record` (its picture already placed).
    void createTarget(const b2BodyDef& def, BodyUserData record, double size);

    // The game's own level building.
    virtual void buildFirstLevel(bool tutorial) = 0;
    // Builds the level for `progress` questions answered of `numberOfTasks`;
    // returns whether the recreate-level button may replace it.
    virtual bool buildLevel(int progress, int numberOfTasks) = 0;
    // Before the bodies of a level go.
    virtual void onDestroyLevel() {}
    // After the step, while a bird that existed at the frame's start flies.
    virtual void applyForces(b2Body& bird) {}

private:
    void fadeOutBird();
    void removeHitBodies();
    void boundFlight();
    void startFadeOut();
    void destroyLevelBodies();

    const Setup& mSetup;
    GameServices mServices;
    std::unique_ptr<PhysicsWorld> mWorld;
    std::unique_ptr<ShotSling> mSling;
    RunNumber mRuns;
};
