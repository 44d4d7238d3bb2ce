#pragma once

#include "minigames/GameServices.h"
#include "minigames/SlingPull.h"
#include "minigames/TrajectoryDots.h"
#include "platform/Point.h"

#include <box2d/box2d.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class BitmapSprite;
class DisplayObject;
class DisplayObjectContainer;
class ExplosionEffect;
class MouseEvent;
class RunNumber;
class ShotLevelGame;

// The sling of the games that give three shots per right answer at the
// target of a level (gravity, trick shot), and the contact listener of their
// world. One bird flies at a time (the game's mBird). The child pulls the
// waiting bird between two rings round the sling centre and sees the
// predicted flight as nine dots; the dots start where the bird starts and
// stand for steps of 1/60 s, also in a game whose world steps otherwise
// (the trick shot's 1/90 s): the row then reaches as far into the flight as
// in the other games. After the first shot on a level the bird comes
// back to where it was let go, with the dots of that shot left as a trace,
// so a child can repeat or correct the last aim.
//
// A contact of the bird only sets the game's flags, plays a sound and starts
// an effect; the game's next frame removes bodies. Each shot has one outcome:
// once the bird is to be removed, nothing it touches counts any more.
//
// States: inactive -> waiting (reloadBird, activateNextBird) -> aiming
// (birdClick) -> flying (birdRelease) -> waiting again after a miss, or
// inactive after a hit or the third miss; deactivateSling ends any state.
class ShotSling : public b2ContactListener {
public:
    // What touching a body of a kind does to the bird.
    enum class Outcome {
        FadeOut, // a border: the bird fades out and then counts as a miss
        Puff,    // a planet core: the bird bursts; a miss when the puff ends
        Target,  // bird and target go; the question is answered when the explosion ends
        Pong,    // a solid body: the bird bounces off it with a sound
    };
    struct Contact {
        int objectID;
        Outcome outcome;
    };
    using TargetExplosion = std::shared_ptr<ExplosionEffect> (*)(DisplayObjectContainer&, double, double,
                                                                 const RunNumber&, std::function<void()>);

    // Where the two slings differ.
    struct Setup {
        SlingPull pull;                  // centre, rings, snapping to the rings, launch velocity factor
        Point rest;                      // the resting place of a new bird, relative to the centre
        TrajectoryDots::Steps dotSteps;  // steps of mTimeStep the dots stand for
        int birdObjectID;                // the bird's kind in its game
        float birdDensity;               // of the bird's circle
        float birdFriction;              // of the bird's circle
        float birdRestitution;           // of the bird's circle
        Point grabHint;                  // tutorial: the hint's top-left while the bird is held
        std::array<Point, 9> firstTrace; // tutorial: the suggested aim, top-left corners of the trace dots
        std::vector<Contact> contacts;   // kinds the bird reacts to; others are ignored
        TargetExplosion targetExplosion; // the explosion whose end answers the question
    };

    static const Setup SLING_GRAVITY;    // the gravity game's sling, bottom left
    static const Setup SLING_TRICK_SHOT; // the trick-shot game's sling, bottom centre

    static constexpr int NUMBER_OF_SHOTS_PER_RELOAD = 3; // shots per right answer
    static constexpr double BIRD_RADIUS = 9;             // pixels
    static constexpr double HINT_DX = 25;                // the waiting bird's hint: right of its centre
    static constexpr double HINT_DY = -190;              // ... and above it
    static constexpr double mTimeStep = 1.0 / 60;        // step the dots assume

    ShotSling(const Setup& setup, ShotLevelGame& game, GameServices services);
    ~ShotSling() override;
    ShotSling(const ShotSling&) = delete;
    ShotSling& operator=(const ShotSling&) = delete;

    void BeginContact(b2Contact* contact) override;

    // Once: the radius rings on the game's view, the waiting bird (hidden,
    // at its resting place) on the game view.
    void setupSling();
    // A new set of three shots.
    void reloadBird();
    // The next shot of the set.
    void activateNextBird();
    void birdClick(MouseEvent& e);
    void birdMove(MouseEvent& e);
    void birdRelease(MouseEvent& e);
    // One shot has missed: the next one, or after the third a pause and the
    // next task.
    void onBirdMissTheTarget();
    // Back to inactive: no listener, the waiting bird hidden at the centre,
    // no dots or trace.
    void deactivateSling();
    // Forgets the bird in flight (its body goes with the level).
    void reset();
    // A flying bird at (x, y) metres.
    void createBird(double x, double y, const b2Vec2& velocity);
    void hideDots();
    void showOldTrace();
    void showFirstTrace();
    void hideOldTrace();

    const Setup& setup() const { return mSetup; }
    bool isWaiting() const;
    bool isAiming() const { return mAiming; }
    const std::shared_ptr<BitmapSprite>& birdInSling() const { return mBirdInSling; }
    const TrajectoryDots& dots() const { return mDots; }
    const std::vector<std::shared_ptr<DisplayObject>>& traces() const { return mTraces; }
    Point restingPlace() const;

    int mShotsFiredAfterReload = 0;                // shots of the current set
    bool mFirstBirdOnCurrentLevelLaunched = false; // cleared whenever the game builds a level

private:
    void putBirdIntoSling();
    void removeAimListeners();
    void judge(b2Body* bird, b2Body* other);
    const Contact* contactWith(int objectID) const;
    Point viewPoint(const MouseEvent& e) const;
    static Point picturePoint(b2Body* body);
    static std::vector<std::shared_ptr<DisplayObject>> makeTraces(DisplayObjectContainer& view);

    const Setup& mSetup;
    ShotLevelGame& mGame;
    GameServices mServices;
    std::shared_ptr<BitmapSprite> mBirdInSling;          // the waiting bird, a child of the game view
    std::vector<std::shared_ptr<DisplayObject>> mTraces; // the last shot's dots; below the dots
    TrajectoryDots mDots;
    std::shared_ptr<DisplayObject> mRings; // how far the bird can be pulled
    double mDeltaX = 0;                    // from the touch point to the bird's centre
    double mDeltaY = 0;
    bool mAiming = false;
};
