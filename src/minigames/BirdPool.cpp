#include "minigames/BirdPool.h"

#include "minigames/PhysicsWorld.h"

#include <algorithm>

unsigned BirdPool::getNextFreeBirdIndex() const
{
    auto it = std::find(mBirds.begin(), mBirds.end(), nullptr);
    return static_cast<unsigned>(it - mBirds.begin());
}

void BirdPool::put(unsigned index, b2Body* bird)
{
    if (index >= mBirds.size())
        mBirds.resize(index + 1, nullptr);
    mBirds[index] = bird;
}

b2Body* BirdPool::at(unsigned index) const
{
    return index < mBirds.size() ? mBirds[index] : nullptr;
}

int BirdPool::birdsInFlight() const
{
    return static_cast<int>(std::count_if(mBirds.begin(), mBirds.end(), [](b2Body* b) { return b != nullptr; }));
}

void BirdPool::removeQueued(PhysicsWorld& world, const std::function<void(unsigned)>& removed)
{
    // Taken first: a listener told below may queue again for the next frame.
    std::vector<unsigned> queue;
    queue.swap(mBirdsToRemove);
    for (unsigned index : queue) {
        if (destroySlot(world, index) && removed)
            removed(index);
    }
}

void BirdPool::clear(PhysicsWorld& world)
{
    mBirdsToRemove.clear();
    for (unsigned index = 0; index < mBirds.size(); ++index)
        destroySlot(world, index);
}

bool BirdPool::destroySlot(PhysicsWorld& world, unsigned index)
{
    b2Body* bird = at(index);
    if (!bird)
        return false;
    // The slot named by the record, which is this one for every bird made
    // through the pool.
    BodyUserData* record = PhysicsWorld::userData(bird);
    unsigned slot = record ? record->birdIndex : index;
    if (!world.destroyBody(bird))
        return false;
    mBirds[index] = nullptr;
    if (slot < mBirds.size())
        mBirds[slot] = nullptr;
    return true;
}
