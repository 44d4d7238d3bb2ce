#pragma once

#include "minigames/BirdPool.h"
#include "minigames/GameServices.h"
#include "minigames/SlingPull.h"
#include "minigames/TrajectoryDots.h"

#include <box2d/box2d.h>

#include <memory>

class AI;
class BitmapSprite;
class MouseEvent;
class PhysicsWorld;
class Physx;
struct BodyUserData;

// The sling of the sling-defence game and the contact listener of its world.
// A right answer puts a bird into the sling; the child pulls it back within
// 100 pixels of the sling centre (never right of x 150), sees the predicted
// flight as nine dots and lets go. Birds in flight live in the bird pool; a
// bird that hits anything but another bird or the base is queued for removal
// at the next frame. What a bird hit is passed on as the opponent's flags and
// the view's explosion points; a bird that hit no target bursts in a puff.
//
// States: empty -> loaded (reloadBird) -> aiming (birdClick) -> empty
// (birdRelease); deactivateSling returns to empty from any state.
class Sling : public b2ContactListener {
public:
    Sling(PhysicsWorld& world, GameServices services, Physx& physx, AI& aI);
    ~Sling() override;
    Sling(const Sling&) = delete;
    Sling& operator=(const Sling&) = delete;

    void BeginContact(b2Contact* contact) override;

    // Once, after every play mode exists: the waiting bird goes, hidden, to
    // the game view.
    void setupSling();
    // Back to empty: listeners off, the waiting bird hidden at its place.
    void deactivateSling();
    void birdClick(MouseEvent& e);
    void birdMove(MouseEvent& e);
    void birdRelease(MouseEvent& e);
    // One bird per right answer.
    void reloadBird();
    // Removes every bird in flight and restarts the split count.
    void reset();
    // A new bird at (x, y) metres with `velocity` m/s; returns its slot.
    unsigned createBird(double x, double y, const b2Vec2& velocity);
    void hideDots();
    unsigned getNextFreeBirdIndex() const { return mBirds.getNextFreeBirdIndex(); }
    // Splits the last fired bird: two clones fly off beside it.
    void cloneLastFiredBird();

    bool isLoaded() const;
    bool isAiming() const { return mAiming; }
    const std::shared_ptr<BitmapSprite>& birdInSling() const { return mBirdInSling; }
    const TrajectoryDots& dots() const { return mDots; }

    unsigned mLastFiredBirdIndex = 0; // slot of the bird released last
    int mBirdsLaunchedSinceSplit = 0; // releases since the run started or the last split
    BirdPool mBirds;                  // birds in flight and the removal queue

    static constexpr double mSlingX = 160;                        // sling centre x
    static constexpr double mBirdMaxX = 150;                      // the waiting bird never lies right of this x
    static constexpr double mSlingY = 650;                        // sling centre y
    static constexpr double mSlingR = 100;                        // farthest pull
    static constexpr double mBirdRadius = 9;                      // pixels
    static constexpr double mPositionAngle = 0.7853981633974483;  // where split clones go beside the bird
    static constexpr double mVelocityAngle = 0.17453292519943295; // how far split clones turn (10 degrees)
    static constexpr double mTimeStep = 1.0 / 60;                 // step the dots assume
    static const SlingPull PULL;                                  // reach and launch velocity

private:
    void judgeBird(b2Body* bird, b2Body* other);
    void judgeFlyingTarget(b2Body* target, b2Body* other);
    void putBirdBack();
    void removeAimListeners();
    Point viewPoint(const MouseEvent& e) const;
    Point picturePoint(b2Body* body) const;

    static constexpr double mWorldScale = 30; // design pixels per metre

    PhysicsWorld& mWorld;
    GameServices mServices;
    Physx& mPhysx;
    AI& mAI;
    std::shared_ptr<BitmapSprite> mBirdInSling; // the bird waiting in the sling, a child of the game view
    TrajectoryDots mDots;                       // children of the view, between the sling pictures
    double mBirdWorldRadius = 0;                // metres; set by setupSling
    double mDeltaX = 0;                         // from the touch point to the bird's centre
    double mDeltaY = 0;
    bool mAiming = false;
};
