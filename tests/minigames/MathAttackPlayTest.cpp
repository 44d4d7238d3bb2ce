#include "minigames/InterceptingChild.h"
#include "minigames/MathAttackFixture.h"
#include "platform/Bitmap.h"
#include "platform/Point.h"

#include <cmath>
#include <memory>
#include <random>

// Whole levels of the attack game, seeded, played through pointer events as
// a child would.

namespace {

constexpr int FPS = 60;

// A child who answers every task right 1.5 seconds after it shows (the
// first at the start, the others when the bird before is taken) and shoots
// like InterceptingChild.
class AnsweringChild {
public:
    static constexpr int ANSWER_FRAMES = 90; // from a task shown to its right answer

    AnsweringChild(HeadlessRuntime& runtime, PhysxMathAttack& game) : mGame(game), mAim(runtime, game) {}

    void start(int frame) { mAnswerAt = frame + ANSWER_FRAMES; }

    // Before frame `frame`: answer a task that is due, shoot when a shot lies.
    void play(int frame)
    {
        if (mAnswerAt >= 0 && frame >= mAnswerAt) {
            mGame.rewardRightAnswer();
            mAnswerAt = -1;
        }
        if (mAim.shootIfAimed())
            mAnswerAt = frame + ANSWER_FRAMES;
    }

    int shots() const { return mAim.shots; }

private:
    PhysxMathAttack& mGame;
    InterceptingChild mAim;
    int mAnswerAt = -1;
};

class MathAttackPlayTest : public MathAttackFixture {
protected:
    // Plays the level until it ends or `minutes` of play have passed;
    // returns the frames played.
    int playLevel(unsigned level, double minutes, AnsweringChild* child)
    {
        host.level = level;
        host.won = host.lost = 0;
        game->startLevel();
        if (child)
            child->start(0);
        const int limit = static_cast<int>(minutes * 60 * FPS);
        int frame = 0;
        for (; frame < limit && host.won + host.lost == 0; ++frame) {
            if (child)
                child->play(frame);
            runtime.stepFrame();
            checkBodies(frame);
        }
        // The lost panel comes from the base explosion's timer, between frames.
        return frame;
    }

    void checkBodies(int frame)
    {
        for (b2Body* body = game->world().world().GetBodyList(); body; body = body->GetNext()) {
            const b2Vec2 p = body->GetPosition();
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(body->GetAngle()))
                << "frame " << frame;
        }
        mostBodies = std::max(mostBodies, game->world().bodyCount());
    }

    int mostBodies = 0;
};

} // namespace

TEST_F(MathAttackPlayTest, AChildWhoAlwaysAnswersRightAndAimsWinsLevelZero)
{
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        build(std::make_shared<SeededRandomSource>(seed));
        AnsweringChild child(runtime, *game);
        const int frames = playLevel(0, 15, &child);
        EXPECT_EQ(host.won, 1) << "after " << frames / FPS << " s and " << child.shots() << " shots";
        EXPECT_EQ(host.lost, 0);
        EXPECT_EQ(game->ai().mCurrentAttackNumber, 7);
        EXPECT_GE(child.shots(), 21) << "a bird for every target at least";
        EXPECT_FALSE(game->isRunning());
        EXPECT_EQ(game->world().bodyCount(), 2);
    }
    EXPECT_LE(mostBodies, 2 + 9 + 10) << "base, floor, a wave's bodies and the birds of a few seconds";
}

TEST_F(MathAttackPlayTest, AChildWhoNeverAnswersLosesWhenTheBaseExplosionEnds)
{
    host.level = 0;
    game->startLevel();
    int frame = 0;
    while (!game->mGameOverLost && frame < 5 * 60 * FPS) {
        runtime.stepFrame();
        ++frame;
    }
    ASSERT_TRUE(game->mGameOverLost) << "a target reaches the base";
    EXPECT_GT(frame, 60 * FPS) << "the first wave falls slowly";
    EXPECT_FALSE(sling().slingImage()->visible());
    const auto shown = effects();
    ASSERT_EQ(shown.size(), 1u);
    std::weak_ptr<ExplosionEffect> explosion = shown.front();

    // Frames and ticks run on; the lost panel is asked for in the tick that
    // takes the explosion away, not before.
    int waves = game->ai().mCurrentAttackNumber;
    while (!explosion.expired() && explosion.lock()->parent()) {
        EXPECT_EQ(host.lost, 0) << "tick " << explosion.lock()->counter();
        runtime.advance(1);
        EXPECT_EQ(game->ai().mCurrentAttackNumber, waves) << "no new wave while the level is lost";
    }
    EXPECT_EQ(host.lost, 1);
    EXPECT_EQ(host.won, 0);
    EXPECT_FALSE(game->isRunning());
    EXPECT_EQ(game->world().bodyCount(), 2);
    runtime.advance(5000);
    EXPECT_EQ(host.lost, 1);
}

// Every level ends, won or lost, within its waves' time: played by the
// aiming child, and by nobody at all.
TEST_F(MathAttackPlayTest, NoLevelRunsForEver)
{
    for (unsigned level = 0; level < MathAttackAI::LEVELS; ++level) {
        SCOPED_TRACE(level);
        build(std::make_shared<SeededRandomSource>(100 + level));
        AnsweringChild child(runtime, *game);
        const bool nobody = level % 5 == 4;
        playLevel(level, 20, nobody ? nullptr : &child);
        // A loss is handed over when the base explosion has run.
        runtime.advance(1000);
        EXPECT_EQ(host.won + host.lost, 1);
        EXPECT_FALSE(game->isRunning());
        if (nobody) {
            EXPECT_EQ(host.lost, 1);
        }
    }
    EXPECT_LE(mostBodies, 2 + 9 + 30);
}
