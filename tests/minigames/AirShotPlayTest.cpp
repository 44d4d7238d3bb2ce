#include "minigames/AirShotFixture.h"
#include "minigames/InterceptingChild.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

// Whole levels of the air-shot game, seeded, played through pointer events
// as a child would.

namespace {

constexpr int FPS = 60;

// A child who answers every task right 1.5 seconds after it shows (the
// first at the start, the others when the birds of the last launch are
// gone) and shoots each bird at the crossing target when a shot lies.
class AnsweringChild {
public:
    static constexpr int ANSWER_FRAMES = 90; // from a task shown to its right answer

    AnsweringChild(HeadlessRuntime& runtime, PhysxAirShot& game, FakePlayModeHost& host)
        : mGame(game), mHost(host), mAim(runtime, game.sling(), [&game] { return targetInPlay(game); })
    {
    }

    // Before frame `frame`: answer a task that is due, shoot when a shot lies.
    void play(int frame)
    {
        if (mHost.tasksShown != mTasksSeen) {
            mTasksSeen = mHost.tasksShown;
            mAnswerAt = frame + ANSWER_FRAMES;
        }
        if (mAnswerAt >= 0 && frame >= mAnswerAt) {
            mGame.rewardRightAnswer();
            mAnswerAt = -1;
        }
        mAim.shootIfAimed();
    }

    void start(int frame)
    {
        mTasksSeen = mHost.tasksShown;
        mAnswerAt = frame + ANSWER_FRAMES;
    }

    int shots() const { return mAim.shots; }

private:
    static b2Body* targetInPlay(PhysxAirShot& game)
    {
        AirShotFlyingTarget& target = game.flyingTarget();
        return target.mLaunched && !game.mRemoveTarget ? target.blocker() : nullptr;
    }

    PhysxAirShot& mGame;
    FakePlayModeHost& mHost;
    InterceptingChild mAim;
    int mTasksSeen = 0;
    int mAnswerAt = -1;
};

class AirShotPlayTest : public AirShotFixture {
protected:
    // Plays the level until it is won or `minutes` of play have passed;
    // returns the frames played.
    int playLevel(unsigned level, double minutes, AnsweringChild& child)
    {
        host.level = level;
        host.tasks = static_cast<int>(level) + 10;
        host.won = host.answered = 0;
        game->startLevel();
        child.start(0);
        const int limit = static_cast<int>(minutes * 60 * FPS);
        int frame = 0;
        for (; frame < limit && host.won == 0; ++frame) {
            child.play(frame);
            runtime.stepFrame();
            for (b2Body* body = game->world().world().GetBodyList(); body; body = body->GetNext()) {
                const b2Vec2 p = body->GetPosition();
                EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << "frame " << frame;
            }
            mostBodies = std::max(mostBodies, game->world().bodyCount());
        }
        return frame;
    }

    int mostBodies = 0;
};

} // namespace

// Every answered task brings a bird; the hits fill the bar and the level is
// won, on the first level and on the star level, whose target starts fastest.
TEST_F(AirShotPlayTest, AChildWhoAnswersAndAimsFillsTheBarAndWins)
{
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        for (unsigned level : {0u, 14u}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " level " << level);
            build(std::make_shared<SeededRandomSource>(seed));
            AnsweringChild child(runtime, *game, host);
            const int frames = playLevel(level, 10, child);
            ASSERT_EQ(host.won, 1) << "after " << frames / FPS << " s and " << child.shots() << " shots";
            EXPECT_EQ(host.answered, host.tasks);
            EXPECT_GE(child.shots(), host.tasks) << "a bird for every hit at least";
            EXPECT_GE(game->ai().mNumHits, host.tasks);
            EXPECT_FALSE(game->isRunning());
            EXPECT_EQ(runtime.enterFrameListenerCount(), 0u);
            EXPECT_EQ(game->world().bodyCount(), 3) << "the floor and the target's two bodies";
        }
    }
    EXPECT_LE(mostBodies, 3 + 9 + 10);
}
