/*
 * Tracks a sling game's birds by slot. createBird makes the picture and a dynamic circle, stores
 * the body in the lowest empty slot and returns that slot. Slots are queued with queueRemoval, and
 * removeQueued destroys them through the world and reports each one it emptied; clear destroys all
 * of them. Slots are nulled, never erased, so a bird's number stays valid until it is removed.
 */
#include "minigames/BirdPool.h"

#include "media/AssetFactory.h"
#include "media/BitmapSprite.h"
#include "minigames/PhysicsWorld.h"
#include "platform/DisplayObjectContainer.h"

#include <algorithm>

unsigned BirdPool::createBird(PhysicsWorld& world, DisplayObjectContainer& view, const BirdBody& body, double x,
                              double y, const b2Vec2& velocity)
{
    BodyUserData record;
    record.objectID = body.objectID;
    record.image = std::make_shared<BitmapSprite>(AssetFactory::Bird.make(), true, 0, true);
    // The slot is chosen before put. Slots [b, null, c] give 1, while [b, c] give 2, which put
    // appends.
    record.birdIndex = getNextFreeBirdIndex();
    // Placed at once, so the picture never shows at the view's origin
    // before the next frame moves it.
    record.image->setX(x * PhysicsWorld::WORLD_SCALE);
    record.image->setY(y * PhysicsWorld::WORLD_SCALE);
    view.addChild(record.image);
    const unsigned index = record.birdIndex;

    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(static_cast<float>(x), static_cast<float>(y));
    b2Body* bird = world.createCircle(def, std::move(record), static_cast<float>(body.radius),
                                      PhysicsWorld::material(body.density, body.friction, body.restitution));
    // The launch velocity is set only after the body exists in the world.
    bird->SetLinearVelocity(velocity);
    put(index, bird);
    return index;
}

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
    // Swapping empties the member queue before any listener runs.
    queue.swap(mBirdsToRemove);
    for (unsigned index : queue) {
        // A slot queued twice is already empty the second time, so destroySlot returns false and
        // removed is not called again.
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
    // The record's slot is used, falling back to the index when the body has no record.
    unsigned slot = record ? record->birdIndex : index;
    // If the world refuses to destroy the body, the slot keeps it and it is not queued again.
    if (!world.destroyBody(bird))
        return false;
    mBirds[index] = nullptr;
    // Both the index and the record's slot are cleared, in case they differ.
    if (slot < mBirds.size())
        mBirds[slot] = nullptr;
    return true;
}
