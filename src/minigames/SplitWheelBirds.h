#pragma once

#include "minigames/BirdPool.h"

#include <box2d/box2d.h>

#include <limits>

class DisplayObjectContainer;
class IPlayModeHost;
class PhysicsWorld;

// The birds of the sling games without gravity (attack and air shot): the
// bird pool with its removal queue, the birds' bodies, the removal limits of
// the visible area, and the split wheel that turns the last fired bird into
// one of eight compass directions and adds two clones beside it.
//
// Split state per launch: launched() -> 0 presses; the first press splits
// the fired bird and records its two clones -> 1; the second press splits
// those three again (the new clones are not recorded) -> 2. The wheel goes
// away when the birds it acts on are gone (or, after the second press, by
// the game view itself).
class SplitWheelBirds {
public:
    static constexpr int OBJECT_ID_BIRD = 2; // a bird's kind in both games

    static constexpr double mBirdRadius = 9;                      // pixels
    static constexpr double mWorldScale = 30;                     // design pixels per metre
    static constexpr double mBirdWorldRadius = mBirdRadius / 30;  // metres
    static constexpr double mPositionAngle = 0.7853981633974483;  // a clone's place beside the flight line (45 degrees)
    static constexpr double mVelocityAngle = 0.17453292519943295; // a clone's turn away from the bird (10 degrees)
    static constexpr double SPLIT_SPEED_UP = 1.414;               // a split bird's speed factor on an axis
    static constexpr double LIMIT_MARGIN = 20;                    // birds go this far beyond the visible edges

    // Birds are bodies of `world` with their pictures on `view`. When the
    // wheel closes because its birds are gone, `host` hides it, showing the
    // next task if `wheelGoneShowsTask`.
    SplitWheelBirds(PhysicsWorld& world, DisplayObjectContainer& view, IPlayModeHost& host, bool wheelGoneShowsTask);
    SplitWheelBirds(const SplitWheelBirds&) = delete;
    SplitWheelBirds& operator=(const SplitWheelBirds&) = delete;

    // A bird at (x, y) metres flying with `velocity` m/s, in the lowest free
    // slot; returns the slot.
    unsigned createBird(double x, double y, const b2Vec2& velocity);
    unsigned getNextFreeBirdIndex() const { return mBirds.getNextFreeBirdIndex(); }

    // The sling let the bird of slot `index` go: the wheel acts on it now.
    void launched(unsigned index);
    // A wheel press in split direction 1..8 (N, NO, O, SO, S, SW, W, NW).
    void splitWheel(int direction);
    // Sends the bird of slot `index` off in `direction` and adds two clones
    // beside it; an empty or unknown slot does nothing.
    void splitSelectedBird(unsigned index, int direction);
    // The new velocity of a bird flying at `v` split in `direction`; `v`
    // itself for a direction outside 1..8.
    static b2Vec2 splitVelocity(const b2Vec2& v, int direction);

    // Start and end of a run: no fired bird, no split.
    void resetSplitState();
    // Destroys the queued birds (each once), closing the wheel when the
    // birds it acts on are gone.
    void removeQueued();
    // Queues every bird whose picture lies beyond the removal limits.
    void queueBirdsBeyondLimits();
    // The visible area in design pixels; birds are removed 20 pixels beyond
    // its top, left and right edges (there is no lower limit: the floor
    // takes them). Non-finite values are refused (logged).
    void setBirdLimits(double minY, double minX, double maxX);
    // Destroys every bird and empties the queue; the pool keeps its length.
    void clear();

    BirdPool mBirds;                  // birds in flight and the removal queue
    int mLastFiredBirdIndex = -1;     // slot of the bird the sling fired last; -1 for none
    int mLastSplitBirdIndex1 = -1;    // first clone of that bird's first split; -1 for none or gone
    int mLastSplitBirdIndex2 = -1;    // second clone of that split
    int mSplitUseCount = 0;           // wheel presses taken for the last fired bird: 0, 1, 2
    double mBirdMinX = -LIMIT_MARGIN; // removal limits, design pixels; the constructor
    double mBirdMaxX = LIMIT_MARGIN;  // sets them for the whole design
    double mBirdMinY = -LIMIT_MARGIN;

private:
    // The wheel-closing rule for the bird of slot `b`, just removed.
    void birdGone(int b);
    // The clone on `side` (+1, -1) of a bird at `p` now flying at `v`.
    unsigned createClone(const b2Vec2& p, const b2Vec2& v, int side);

    PhysicsWorld& mWorld;
    DisplayObjectContainer& mView;
    IPlayModeHost& mHost;
    bool mWheelGoneShowsTask;
};
