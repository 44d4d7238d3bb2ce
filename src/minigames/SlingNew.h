#pragma once

#include "minigames/GameServices.h"
#include "minigames/SlingPull.h"
#include "minigames/TrajectoryDots.h"

#include <box2d/box2d.h>

#include <memory>

class Bitmap;
class BitmapSprite;
class DisplayObjectContainer;
class ISlingNewGame;
class MouseEvent;
class PhysicsWorld;
class SplitWheelBirds;

// The sling of the games without gravity (attack and air shot), standing at
// the bottom centre of the design, and the contact listener of their world.
// A right answer puts a bird into the sling; the child pulls it into the
// ring between 30 and 145 pixels around the sling centre, sees its straight
// flight as nine dots from the centre and lets go. The bird flies away from
// the pull at 0.1 m/s per pixel; then the split wheel is offered. A bird that
// touches the floor bursts in a puff; every other contact is its game's.
//
// States of the waiting bird: hidden (setupSling, after a release, after
// deactivateSling) -> loaded (reloadBird) -> held (birdClick) -> hidden
// (birdRelease). A right answer that arrives while a bird is held loads the
// next bird as soon as the held one is let go.
class SlingNew : public b2ContactListener {
public:
    static constexpr int OBJECT_ID_FLOOR = 1; // the floor sensor's kind in both games

    static constexpr double mSlingX = 640;         // sling centre, design pixels
    static constexpr double mSlingY = 625;         // sling centre, design pixels
    static constexpr double mSlingR = 145;         // farthest pull from the centre
    static constexpr double mSlingMinR = 30;       // nearest the bird may be to the centre
    static constexpr double mSlingVelocity = -0.1; // launch velocity, m/s per pixel of pull
    static constexpr double mTimeStep = 1.0 / 60;  // step the dots assume
    static constexpr double SLING_IMAGE_Y = 645;   // top edge of the sling picture
    static const SlingPull PULL;                   // reach and launch velocity
    static constexpr double FLOOR_TOP = 780;       // the floor sensor's top edge, just above the design's bottom
    static constexpr double FLOOR_HEIGHT = 120;    // deep enough that no bird passes it in one step
    static constexpr double FLOOR_WIDTH = 20000;   // far beyond both edges of any screen

    // The floor sensor of both games, where birds burst; made once by the game.
    static b2Body* createFloor(PhysicsWorld& world);

    // Builds the tinted sling picture and the nine hidden dots on `physx`
    // (the game's view). Birds go to `birds`; `game` gets the rest.
    SlingNew(PhysicsWorld& world, GameServices services, DisplayObjectContainer& physx, SplitWheelBirds& birds,
             ISlingNewGame& game);
    ~SlingNew() override;
    SlingNew(const SlingNew&) = delete;
    SlingNew& operator=(const SlingNew&) = delete;

    void BeginContact(b2Contact* contact) override;

    // Once, after every play mode exists: the waiting bird goes, hidden, to
    // its resting place (640, 655) on the game view.
    void setupSling();
    // One bird per right answer: shown, and listening for the child's touch.
    void reloadBird();
    void birdClick(MouseEvent& e);
    void birdMove(MouseEvent& e);
    void birdRelease(MouseEvent& e);
    void hideDots();
    void showSling();
    void hideSling();
    // Back to hidden: listeners off, the waiting bird at its resting place.
    void deactivateSling();
    // The split wheel hidden and every bird removed.
    void reset();

    bool isLoaded() const;
    bool isAiming() const { return mAiming; }
    const std::shared_ptr<Bitmap>& slingImage() const { return mImgSling; }
    const std::shared_ptr<BitmapSprite>& birdInSling() const { return mBirdInSling; }
    const TrajectoryDots& dots() const { return mDots; }

private:
    void judgeFloor(b2Body* bird, b2Body* floor);
    void putBirdBack();
    void removeAimListeners();
    Point viewPoint(const MouseEvent& e) const;

    static constexpr double mWorldScale = 30; // design pixels per metre

    PhysicsWorld& mWorld;
    GameServices mServices;
    DisplayObjectContainer& mPhysx;
    SplitWheelBirds& mBirds;
    ISlingNewGame& mGame;
    std::shared_ptr<Bitmap> mImgSling;          // the tinted sling picture, on the view
    std::shared_ptr<BitmapSprite> mBirdInSling; // the waiting bird, on the game view
    TrajectoryDots mDots;                       // on the view, above the sling picture
    double mBirdInSlingStartX = mSlingX;        // the waiting bird's resting place
    double mBirdInSlingStartY = mSlingY + mSlingMinR;
    double mDeltaX = 0; // from the touch point to the bird's centre
    double mDeltaY = 0;
    bool mAiming = false;
    bool mReloadPending = false; // a right answer came while the bird was held
};
