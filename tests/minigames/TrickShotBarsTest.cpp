#include "minigames/TrickShotFixture.h"

#include <cmath>

namespace {

using TrickShotBarsTest = TrickShotFixture;

} // namespace

// The tutorial bar snaps to exactly 55 degrees when let go strictly within 5
// degrees of 55 or of the same look half a turn or a full turn away; the
// hint then moves to the waiting bird, otherwise it points at the bar.
TEST_F(TrickShotBarsTest, TheTutorialBarSnapsOnlyWithinFiveDegreesOfItsMarkedLook)
{
    struct Case {
        double release; // degrees
        bool snaps;
    };
    const Case cases[] = {
        {50.5, true},  {59.5, true}, {50, false},  {60, false},   {236, true},    {596, false},
        {-125, true},  {-305, true}, {415, true},  {231, true},   {-129.9, true}, {55, true},
        {-130, false}, {0, false},   {145, false}, {419.9, true},
    };
    game->startLevel();
    game->rewardRightAnswer();
    const Point bird = sling().restingPlace();
    b2Body* bar = bars().slot(1).mBody;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.release);
        // The bar stands 10 degrees past the release angle; the child turns
        // it back by 10.
        bar->SetTransform(bar->GetPosition(), static_cast<float>((c.release + 10) / PhysxTrickShot::mRadToDeg));
        game->world().followImages();
        turnBar(1, -10);
        EXPECT_EQ(bars().mHintAngleSet, c.snaps);
        if (c.snaps) {
            EXPECT_FLOAT_EQ(bar->GetAngle(), static_cast<float>(55 / PhysxTrickShot::mRadToDeg));
            EXPECT_DOUBLE_EQ(host.hint->x(), bird.x + 25);
            EXPECT_DOUBLE_EQ(host.hint->y(), bird.y - 190);
        } else {
            EXPECT_NEAR(barDegrees(1), c.release, 1e-3);
            EXPECT_EQ(host.hint->x(), 180);
            EXPECT_EQ(host.hint->y(), 370);
        }
    }
}

// While the bird flies a release still snaps, but the hint stays where it
// is; outside the tutorial nothing snaps.
TEST_F(TrickShotBarsTest, AReleaseDuringAFlightOrAfterTheTutorialLeavesTheHint)
{
    game->startLevel();
    game->rewardRightAnswer();
    shootOffScreen();
    host.hint->setX(1);
    host.hint->setY(2);
    turnBar(1, 98);
    EXPECT_FLOAT_EQ(bars().slot(1).mBody->GetAngle(), static_cast<float>(55 / PhysxTrickShot::mRadToDeg));
    EXPECT_EQ(host.hint->x(), 1);
    EXPECT_EQ(host.hint->y(), 2);

    withProgressStore(true);
    game->startLevel();
    game->rewardRightAnswer();
    b2Body* bar = bars().slot(1).mBody;
    bar->SetTransform(bar->GetPosition(), static_cast<float>(62 / PhysxTrickShot::mRadToDeg));
    game->world().followImages();
    turnBar(1, -10);
    EXPECT_NEAR(barDegrees(1), 52, 1e-3);
    EXPECT_EQ(host.hint->x(), 1);
}

// The bar turns by the angle the finger sweeps round its centre: a tap
// leaves it alone, and a finger circling once takes the bar once round,
// following it through the jump of the direction at straight left.
TEST_F(TrickShotBarsTest, TheBarFollowsTheFingerRoundItsCentre)
{
    withProgressStore(true);
    game->startLevel();
    game->rewardRightAnswer();
    const double start = barDegrees(1);
    const Point onBar = aroundBar(1, start);
    runtime.pointerDown(onBar.x, onBar.y);
    runtime.pointerUp(onBar.x, onBar.y);
    EXPECT_NEAR(barDegrees(1), start, 1e-4) << "a tap";

    runtime.pointerDown(onBar.x, onBar.y);
    for (int step = 1; step <= 12; ++step) {
        const Point p = aroundBar(1, start + 30 * step, 50 + step); // the finger need not keep its distance
        runtime.pointerMove(p.x, p.y);
        runtime.stepFrame();
        const double turned = std::remainder(barDegrees(1) - (start + 30 * step), 360);
        EXPECT_NEAR(turned, 0, 1e-3) << "step " << step;
        EXPECT_NEAR(bars().slot(1).front()->rotation(), barDegrees(1), 1e-3) << "the picture follows";
    }
    runtime.pointerUp(onBar.x, onBar.y);
    EXPECT_EQ(bars().mSelectedBody, nullptr);
}
