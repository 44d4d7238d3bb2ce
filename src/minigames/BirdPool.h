#pragma once

#include <functional>
#include <vector>

class DisplayObjectContainer;
class PhysicsWorld;
class b2Body;
struct b2Vec2;

// The birds in flight of a sling game and their removal queue. A bird keeps
// its slot (its record's birdIndex) from launch until removal; a new bird
// takes the lowest empty slot, and the pool never shrinks. The contact
// listener only queues a bird that hit something; the game's next frame
// destroys the queued birds before it steps the world.
class BirdPool {
public:
    // How a game's birds are made: their kind and their circle's size and surface.
    struct BirdBody {
        int objectID;      // the birds' kind in their game
        double radius;     // metres
        float density;     // kg/m²
        float friction;    // 0..1
        float restitution; // bounce, 0..1
    };

    // A new bird of `body` at (x, y) metres flying at `velocity` m/s, with
    // its picture (centred) placed on `view`, stored in the lowest empty
    // slot; returns the slot.
    unsigned createBird(PhysicsWorld& world, DisplayObjectContainer& view, const BirdBody& body, double x, double y,
                        const b2Vec2& velocity);
    // The lowest empty slot, or the pool's length when none is empty.
    unsigned getNextFreeBirdIndex() const;
    // Stores a bird in slot `index` (appended when index is the length).
    void put(unsigned index, b2Body* bird);
    // The bird in slot `index`; null for an empty slot or one beyond the end.
    b2Body* at(unsigned index) const;
    std::size_t size() const { return mBirds.size(); }
    // Birds in flight (filled slots).
    int birdsInFlight() const;

    // Queues the bird of slot `index` for removal at the next frame; a bird
    // queued twice is removed once.
    void queueRemoval(unsigned index) { mBirdsToRemove.push_back(index); }
    const std::vector<unsigned>& removalQueue() const { return mBirdsToRemove; }
    // Destroys the queued birds in queue order, skipping empty slots, and
    // tells `removed` each slot it emptied; the queue is empty afterwards.
    void removeQueued(PhysicsWorld& world, const std::function<void(unsigned)>& removed = {});
    // Destroys every bird and empties the queue; the pool keeps its length.
    void clear(PhysicsWorld& world);

private:
    // Whether a bird was there and is gone.
    bool destroySlot(PhysicsWorld& world, unsigned index);

    std::vector<b2Body*> mBirds;          // slot -> bird in flight, null when empty
    std::vector<unsigned> mBirdsToRemove; // slots queued during the last step
};
