/*
 * Keeps the birds of the gravity-free sling games in a pool, queues birds that leave the visible
 * area for removal, and runs the split wheel. launched() records the fired bird, splitWheel()
 * splits it and later its recorded clones, and removeQueued() reports each destroyed slot to
 * birdGone(), which hides the wheel once its birds are gone; the index fields and mSplitUseCount
 * carry this state between the calls.
 */
#include "minigames/SplitWheelBirds.h"

#include "minigames/PhysicsWorld.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/Logger.h"
#include "shell/Main.h"
#include "views/IPlayModeHost.h"

#include <cmath>
#include <string>

// The right limit starts at the design width plus the margin; setBirdLimits replaces all three
// limits once the visible area is known.
SplitWheelBirds::SplitWheelBirds(PhysicsWorld& world, DisplayObjectContainer& view, IPlayModeHost& host,
                                 bool wheelGoneShowsTask)
    : mBirdMaxX(Main::GAME_WIDTH + LIMIT_MARGIN), mWorld(world), mView(view), mHost(host),
      mWheelGoneShowsTask(wheelGoneShowsTask)
{
}

unsigned SplitWheelBirds::createBird(double x, double y, const b2Vec2& velocity)
{
    // Static, so it is built once and shared by every bird; the radius is 9 pixels at 30 pixels
    // per metre, 0.3 m.
    static constexpr BirdPool::BirdBody BIRD{OBJECT_ID_BIRD, mBirdWorldRadius, 1, 0, 1};
    return mBirds.createBird(mWorld, mView, BIRD, x, y, velocity);
}

void SplitWheelBirds::launched(unsigned index)
{
    mLastFiredBirdIndex = static_cast<int>(index);
    // A new launch drops the previous bird's presses, so the next press splits this bird.
    mSplitUseCount = 0;
}

void SplitWheelBirds::splitWheel(int direction)
{
    if (direction < 1 || direction > 8) {
        Logger::warning("split wheel: direction " + std::to_string(direction) + " ignored");
        return;
    }
    if (mSplitUseCount == 0) {
        // No bird fired yet: the press is lost and the count stays 0.
        if (mLastFiredBirdIndex == -1)
            return;
        // The count is still 0 during this call, which makes splitSelectedBird record the two new
        // clones; presses after the second fall through and do nothing.
        splitSelectedBird(static_cast<unsigned>(mLastFiredBirdIndex), direction);
        mSplitUseCount = 1;
    } else if (mSplitUseCount == 1) {
        // Counted first: the clones made now are not recorded.
        mSplitUseCount = 2;
        for (int index : {mLastSplitBirdIndex1, mLastFiredBirdIndex, mLastSplitBirdIndex2})
            if (index != -1)
                splitSelectedBird(static_cast<unsigned>(index), direction);
    }
}

b2Vec2 SplitWheelBirds::splitVelocity(const b2Vec2& v, int direction)
{
    const float s = v.Length();
    // All eight results have about 1.414 times the old speed: for v = (3, 4), s = 5, direction 3
    // gives (7.07, 0) and direction 2 gives (5, -5), also of length 7.07.
    const float f = static_cast<float>(SPLIT_SPEED_UP) * s;
    switch (direction) {
        case 1:
            return b2Vec2(0, -f);
        case 2:
            return b2Vec2(s, -s);
        case 3:
            return b2Vec2(f, 0);
        case 4:
            return b2Vec2(s, s);
        case 5:
            return b2Vec2(0, f);
        case 6:
            return b2Vec2(-s, s);
        case 7:
            return b2Vec2(-f, 0);
        case 8:
            return b2Vec2(-s, -s);
        default:
            return v;
    }
}

void SplitWheelBirds::splitSelectedBird(unsigned index, int direction)
{
    b2Body* bird = mBirds.at(index);
    if (!bird)
        return;
    const b2Vec2 v = splitVelocity(bird->GetLinearVelocity(), direction);
    bird->SetLinearVelocity(v);
    const b2Vec2 p = bird->GetPosition();
    const unsigned first = createClone(p, v, +1);
    const unsigned second = createClone(p, v, -1);
    if (mSplitUseCount == 0) {
        mLastSplitBirdIndex1 = static_cast<int>(first);
        mLastSplitBirdIndex2 = static_cast<int>(second);
    }
}

unsigned SplitWheelBirds::createClone(const b2Vec2& p, const b2Vec2& v, int side)
{
    const double heading = std::atan2(v.y, v.x);
    // Worked: v = (5, 0) and side +1 give heading 0 and place 45 degrees, so the clone sits about
    // (+0.64, +0.64) m from the bird and flies at v turned 10 degrees, about (4.92, 0.87).
    const double place = heading + side * mPositionAngle;
    // Three radii, 0.9 m between centres, leave 0.3 m between the two birds' edges.
    const double gap = 3 * mBirdWorldRadius;
    const b2Vec2 turned = b2Mul(b2Rot(static_cast<float>(side * mVelocityAngle)), v);
    return createBird(p.x + gap * std::cos(place), p.y + gap * std::sin(place), turned);
}

void SplitWheelBirds::resetSplitState()
{
    mLastFiredBirdIndex = -1;
    mLastSplitBirdIndex1 = -1;
    mLastSplitBirdIndex2 = -1;
    mSplitUseCount = 0;
}

void SplitWheelBirds::removeQueued()
{
    mBirds.removeQueued(mWorld, [this](unsigned index) { birdGone(static_cast<int>(index)); });
}

void SplitWheelBirds::birdGone(int b)
{
    // After the first press the wheel stays while any of the three recorded birds remains; before
    // it only the fired bird counts; after the second press nothing here hides it.
    if (mSplitUseCount == 1) {
        // Only the first match: a slot is recorded once.
        for (int* recorded : {&mLastFiredBirdIndex, &mLastSplitBirdIndex1, &mLastSplitBirdIndex2}) {
            if (*recorded == b) {
                *recorded = -1;
                break;
            }
        }
        if (mLastFiredBirdIndex == -1 && mLastSplitBirdIndex1 == -1 && mLastSplitBirdIndex2 == -1)
            mHost.hideSplitBirdWheel(mWheelGoneShowsTask);
    } else if (mSplitUseCount == 0 && b == mLastFiredBirdIndex) {
        mHost.hideSplitBirdWheel(mWheelGoneShowsTask);
    }
}

void SplitWheelBirds::queueBirdsBeyondLimits()
{
    for (unsigned i = 0; i < mBirds.size(); ++i) {
        const BodyUserData* record = PhysicsWorld::userData(mBirds.at(i));
        // Empty slots and bodies without a picture have nothing to compare and are skipped.
        if (!record || !record->image)
            continue;
        const double x = record->image->x();
        const double y = record->image->y();
        // The test uses the picture's position in design pixels, not the body's metres.
        if (x < mBirdMinX || x > mBirdMaxX || y < mBirdMinY)
            mBirds.queueRemoval(i);
    }
}

void SplitWheelBirds::setBirdLimits(double minY, double minX, double maxX)
{
    // One bad value refuses the whole area, so the three limits always come from the same call.
    if (!std::isfinite(minY) || !std::isfinite(minX) || !std::isfinite(maxX)) {
        Logger::warning("sling game: visible area ignored; keeping the bird limits");
        return;
    }
    // Example: a visible area from x 0 to 1280 removes birds left of -20 or right of 1300.
    mBirdMaxX = maxX + LIMIT_MARGIN;
    mBirdMinY = minY - LIMIT_MARGIN;
    mBirdMinX = minX - LIMIT_MARGIN;
}

void SplitWheelBirds::clear()
{
    mBirds.clear(mWorld);
}
