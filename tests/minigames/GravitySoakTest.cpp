#include "minigames/GravityFixture.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

// Twelve minutes of play on the virtual clock, as a child would play: a
// right answer a second or two after each task, shots pulled anywhere within
// the sling, the recreate-level button pressed now and then, a new level
// after each won one. Random shots rarely hit, so every twelve shots the
// level is replaced by one of the next plan, as if questions had been
// answered meanwhile. Every shot must end (a hit, or a miss that brings the
// next bird or task) within the flight bound, nothing may become NaN, and
// the world and the view may not fill up.
TEST_F(GravityFixture, EveryRandomShotEndsAndTheGameStaysBounded)
{
    withProgressStore(false);
    host.tasks = 15;
    std::mt19937 random(28);
    std::uniform_real_distribution<double> unit(0, 1);
    const double cx = ShotSling::SLING_GRAVITY.pull.centreX;
    const double cy = ShotSling::SLING_GRAVITY.pull.centreY;
    // From the release to the next bird or task: the flight bound, the fade
    // and the longest effect.
    const int shotBound = ShotLevelGame::MAX_FLIGHT_FRAMES + ShotLevelGame::FADE_FRAMES + 40;

    game->startLevel();
    int answerAt = 60; // frame of the next right answer, -1 while none is due
    int shotAt = -1;   // frame of the next shot, -1 while no bird waits
    int releasedAt = -1;
    int shots = 0, hits = 0, levels = 0, recreated = 0, longestShot = 0, mostBodies = 0, mostChildren = 0;
    std::set<int> plansSeen;
    int tasksSeen = host.tasksShown, answeredSeen = host.answered, wonSeen = host.won;
    const int totalFrames = 12 * 60 * 60;
    for (int frame = 0; frame < totalFrames; ++frame) {
        if (frame == answerAt) {
            game->rewardRightAnswer();
            answerAt = -1;
        }
        if (sling().isWaiting() && shotAt < 0 && releasedAt < 0)
            shotAt = frame + 30 + static_cast<int>(unit(random) * 90);
        if (frame == shotAt) {
            if (host.recreateButton && unit(random) < 0.5) {
                host.recreateButton = false;
                game->recreateLevel();
                ++recreated;
            }
            if (shots % 12 == 11) {
                host.answered = (host.answered + 1) % (host.tasks - 1);
                answeredSeen = host.answered;
                game->recreateLevel();
                plansSeen.insert(GravityLevelGenerator::planOf(host.answered, host.tasks));
            }
            const double angle = unit(random) * 2 * M_PI;
            const double reach = 40 + unit(random) * 120;
            drag(cx + reach * std::cos(angle), cy + reach * std::sin(angle));
            ++shots;
            shotAt = -1;
            releasedAt = frame;
        }
        runtime.stepFrame();

        const bool ended =
            sling().isWaiting() || host.tasksShown != tasksSeen || host.answered != answeredSeen || host.won != wonSeen;
        if (releasedAt >= 0 && ended) {
            longestShot = std::max(longestShot, frame - releasedAt);
            releasedAt = -1;
        }
        ASSERT_TRUE(releasedAt < 0 || frame - releasedAt <= shotBound) << "a shot never ended, frame " << frame;
        hits += host.answered != answeredSeen;
        if (host.won != wonSeen) {
            ++levels;
            host.answered = 0;
            game->startLevel();
            answerAt = frame + 120;
        } else if (host.tasksShown != tasksSeen) {
            answerAt = frame + 60 + static_cast<int>(unit(random) * 60);
        }
        tasksSeen = host.tasksShown;
        answeredSeen = host.answered;
        wonSeen = host.won;

        for (b2Body* body = game->world().world().GetBodyList(); body; body = body->GetNext()) {
            const b2Vec2 p = body->GetPosition();
            const b2Vec2 v = body->GetLinearVelocity();
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(v.x) && std::isfinite(v.y))
                << "frame " << frame;
        }
        mostBodies = std::max(mostBodies, game->world().bodyCount());
        mostChildren = std::max(mostChildren, game->numChildren());
    }
    EXPECT_GT(shots, 120);
    EXPECT_GE(hits, 1);
    EXPECT_EQ(plansSeen.size(), 6u) << "plans 1 to 6";
    EXPECT_LE(mostBodies, 4 + 5 + 1 + 1) << "borders, planets, target and one bird";
    EXPECT_LE(mostChildren, 9 + 9 + 1 + 1 + 1 + 2) << "traces, dots, rings, target, bird and effects";
    RecordProperty("longestShotFrames", longestShot);
    RecordProperty("recreated", recreated);
    RecordProperty("levelsWon", levels);
    game->leave();
    EXPECT_EQ(runtime.runningTimerCount(), 0u);
    EXPECT_EQ(runtime.enterFrameListenerCount(), 0u);
}
