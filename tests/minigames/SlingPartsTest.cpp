#include "media/AssetFactory.h"
#include "minigames/SlingPull.h"
#include "minigames/TrajectoryDots.h"
#include "platform/DisplayObject.h"
#include "platform/HeadlessRuntime.h"
#include "platform/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>

// The reach of the ring slings (attack and air shot): between 30 and 145
// pixels around (640, 625), snapped to whole pixels when pushed onto a ring.
TEST(SlingPullTest, RingSlingsKeepTheBirdBetweenTwoRingsOnWholePixels)
{
    const SlingPull ring{
        .centreX = 640, .centreY = 625, .maxR = 145, .minR = 30, .roundOnRing = true, .velocityFactor = -0.1};
    struct Case {
        double x, y, birdX, birdY;
    };
    const Case cases[] = {
        {100, 625, 495, 625},             // far left at the centre's height
        {640, 655, 640, 655},             // the resting place, within the ring
        {640, 630, 640, 655},             // too near: pushed onto the inner ring
        {640 + 300, 625 + 300, 743, 728}, // diagonal: 145 / sqrt 2 = 102.53 -> whole pixels
    };
    for (const Case& c : cases) {
        const Point bird = ring.aim(c.x, c.y);
        EXPECT_EQ(bird.x, c.birdX) << c.x << ", " << c.y;
        EXPECT_EQ(bird.y, c.birdY) << c.x << ", " << c.y;
    }
    const Point rest = ring.launchVelocity(640, 655);
    EXPECT_NEAR(rest.x, 0, 1e-12);
    EXPECT_NEAR(rest.y, -3, 1e-12) << "a tap launches straight up, slowly";
    EXPECT_NEAR(ring.launchVelocity(495, 625).x, 14.5, 1e-12);
}

// Dots placed by their top-left corner from the sling centre, as the ring
// slings place theirs: pulled straight down by 145 pixels, the corners lie at
// x 638 and y 565, 507, ... 101, 58 pixels apart.
TEST(TrajectoryDotsTest, TopLeftDotsStartAtTheSlingCentre)
{
    HeadlessRuntime runtime;
    auto view = std::make_shared<Sprite>();
    TrajectoryDots dots(*view, AssetFactory::BirdTrjectory2, TrajectoryDots::Placement::TopLeft, {8, 8});
    ASSERT_EQ(view->numChildren(), 9);
    dots.show(640 / 30.0, 625 / 30.0, 0, 145 * -0.1, 0, 1.0 / 60);
    for (int k = 0; k < 9; ++k) {
        EXPECT_NEAR(dots.dot(k)->x(), 638, 1e-9);
        EXPECT_NEAR(dots.dot(k)->y(), 565 - 58 * k, 1e-9) << "dot " << k;
        EXPECT_TRUE(dots.dot(k)->visible());
    }
    dots.hide();
    EXPECT_FALSE(dots.dot(4)->visible());
}
