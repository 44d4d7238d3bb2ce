
#include "media/IDragAndDropEngine.h"
#include "media/SoundManager.h"
#include "platform/HeadlessRuntime.h"
#include "shell/AppSettings.h"

#include <gtest/gtest.h>

#include <deque>
#include <utility>
#include <vector>

namespace {

struct CountingEngine : IDragAndDropEngine {
    int notices = 0;
    void onSuccessSoundFinish() override { ++notices; }
};

// Spoken sounds in English, task mode 215 (addition) unless a test changes it;
// the settings are put back afterwards.
class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mSaved = {AppSettings::ENABLE_DRAG_N_DROP_MODE, AppSettings::DRAG_N_DROP_LANGUAGE, AppSettings::GAME_MODE};
        AppSettings::ENABLE_DRAG_N_DROP_MODE = true;
        AppSettings::DRAG_N_DROP_LANGUAGE = AppSettings::ENGLISH_LANGUAGE;
        AppSettings::GAME_MODE = 215;
    }
    void TearDown() override
    {
        AppSettings::ENABLE_DRAG_N_DROP_MODE = mSaved.enabled;
        AppSettings::DRAG_N_DROP_LANGUAGE = mSaved.language;
        AppSettings::GAME_MODE = mSaved.mode;
    }

    std::unique_ptr<SoundManager> make()
    {
        auto sm = std::make_unique<SoundManager>();
        sm->setDragAndDropEngine(&mEngine);
        return sm;
    }

    // Runs the clock in small steps and records every (equation step, spoken
    // index) the player moves through, plus the notices seen at each.
    std::vector<std::pair<int, int>> run(SoundManager& sm, double ms)
    {
        std::vector<std::pair<int, int>> seen;
        for (double t = 0; t < ms; t += 5) {
            std::pair<int, int> now{sm.complexSoundProgress(), sm.isSoundPlaying() ? sm.indexOfPlayingSound() : -1};
            if (seen.empty() || seen.back() != now)
                seen.push_back(now);
            mRuntime.advance(5);
        }
        return seen;
    }

    HeadlessRuntime mRuntime;
    CountingEngine mEngine;
    struct {
        bool enabled;
        int language;
        int mode;
    } mSaved{};
};

} // namespace

TEST_F(SoundManagerTest, SpeaksAnEquationWordByWordWithOneNotice)
{
    auto sm = make();
    sm->resetSoundManager();
    sm->playComplexSuccessSound(4, 3, 7);
    auto seen = run(*sm, 10000);
    // Step 1 speaks the first number (4); then plus, 3, equals and 7.
    std::vector<std::pair<int, int>> want = {{1, 0}, {2, 11}, {3, 3}, {4, 12}, {5, 7}, {0, -1}};
    EXPECT_EQ(seen, want);
    EXPECT_EQ(mEngine.notices, 1);

    AppSettings::GAME_MODE = 218; // subtraction: the operator is minus
    sm->resetSoundManager();
    sm->playComplexSuccessSound(7, 3, 4);
    seen = run(*sm, 10000);
    want = {{1, 0}, {2, SoundManager::SOUND_MINUS}, {3, 3}, {4, 12}, {5, 4}, {0, -1}};
    EXPECT_EQ(seen, want);
    EXPECT_EQ(mEngine.notices, 2);
}

TEST_F(SoundManagerTest, OneQueuedRequestAndTheLaterOneWins)
{
    auto sm = make();
    sm->playSound(1);
    sm->playSound(3, false); // dropped
    EXPECT_EQ(sm->forcedSoundType(), SoundManager::SOUND_TYPE_NONE);
    sm->playSound(2, true);
    sm->playSound(5, true); // replaces the waiting 2
    auto seen = run(*sm, 5000);
    std::vector<std::pair<int, int>> want = {{0, 1}, {0, 5}, {0, -1}};
    EXPECT_EQ(seen, want);
    EXPECT_EQ(mEngine.notices, 0); // no praise, no equation: nothing to tell
}

TEST_F(SoundManagerTest, QueuedWordWaitsForTheWholeEquationAndItsNotice)
{
    auto sm = make();
    sm->playComplexSuccessSound(2, 1, 3);
    mRuntime.advance(50);
    sm->playSound(9, true);
    auto seen = run(*sm, 10000);
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[seen.size() - 2], std::make_pair(0, 9)); // the word comes after the result
    EXPECT_EQ(mEngine.notices, 1);
}

TEST_F(SoundManagerTest, EquationAskedDuringAnEquationSpeaksItsNumbersThenRunsAgain)
{
    auto sm = make();
    sm->playComplexSuccessSound(2, 1, 3);
    mRuntime.advance(20);
    sm->playComplexSuccessSound(5, 4, 9);
    auto seen = run(*sm, 20000);
    // The running equation takes the new second number and result; then the
    // new one is spoken from its first number.
    std::vector<std::pair<int, int>> want = {{1, 0},  {2, 11}, {3, 4},  {4, 12}, {5, 9}, {1, 9},
                                             {2, 11}, {3, 4},  {4, 12}, {5, 9},  {0, -1}};
    EXPECT_EQ(seen, want);
    EXPECT_EQ(mEngine.notices, 2);
}

TEST_F(SoundManagerTest, StopSoundSilencesTheWordAndTheEquationStops)
{
    auto sm = make();
    sm->stopSound(); // nothing playing: nothing happens
    sm->playComplexSuccessSound(2, 1, 3);
    mRuntime.advance(20);
    sm->playSound(6, true);
    sm->stopSound();
    EXPECT_FALSE(sm->isSoundPlaying());
    mRuntime.advance(10000);
    EXPECT_EQ(mEngine.notices, 0);
    EXPECT_EQ(sm->complexSoundProgress(), 1); // kept until the reset
    EXPECT_EQ(sm->forcedSoundType(), SoundManager::SOUND_TYPE_SIMPLE);
    sm->resetSoundManager();
    EXPECT_EQ(sm->complexSoundProgress(), 0);
    EXPECT_EQ(sm->forcedSoundType(), SoundManager::SOUND_TYPE_NONE);
}

TEST_F(SoundManagerTest, PraiseAvoidsTheLastThreeChoices)
{
    auto sm = make();
    // Draws 13, 13, 14, 14, 15, then 13, 14, 15 (refused) and 16.
    std::deque<double> draws = {0.0, 0.0, 0.2, 0.2, 0.4, 0.0, 0.2, 0.4, 0.55};
    sm->setRandomSource([&] {
        double r = draws.front();
        draws.pop_front();
        return r;
    });
    for (int want : {13, 14, 15, 16}) {
        sm->playRandomSuccessSound();
        EXPECT_EQ(sm->lastSuccessSound(1), want);
        run(*sm, 5000);
    }
    EXPECT_EQ(sm->lastSuccessSound(2), 15);
    EXPECT_EQ(sm->lastSuccessSound(3), 14);
    EXPECT_EQ(mEngine.notices, 4); // one notice per praise phrase
    EXPECT_TRUE(draws.empty());

    sm->resetSoundManager(); // leaves the history
    EXPECT_EQ(sm->lastSuccessSound(1), 16);
}

TEST_F(SoundManagerTest, PraiseWhileADigitSpeaksWaitsAndOnlyItsEndIsReported)
{
    auto sm = make();
    sm->setRandomSource([] { return 0.9; }); // praise 18
    sm->playSound(4);
    sm->playRandomSuccessSound();
    EXPECT_EQ(sm->forcedSoundType(), SoundManager::SOUND_TYPE_SIMPLE);
    auto seen = run(*sm, 6000);
    std::vector<std::pair<int, int>> want = {{0, 4}, {0, 18}, {0, -1}};
    EXPECT_EQ(seen, want);
    EXPECT_EQ(mEngine.notices, 1);
}

TEST_F(SoundManagerTest, WithoutSpokenSoundsTheGameStillHearsTheEnd)
{
    AppSettings::DRAG_N_DROP_LANGUAGE = AppSettings::NO_LANGUAGE;
    auto sm = make();
    EXPECT_FALSE(sm->hasSpokenSounds());
    sm->playSuccess();
    mRuntime.advance(3000);
    EXPECT_EQ(mEngine.notices, 1);
    // A spoken request with no recording behind it ends at once, reported.
    sm->playRandomSuccessSound();
    mRuntime.advance(100);
    EXPECT_EQ(mEngine.notices, 2);
    EXPECT_FALSE(sm->isSoundPlaying());
}

TEST_F(SoundManagerTest, EffectsLeaveTheSpokenStateAlone)
{
    AppSettings::ENABLE_DRAG_N_DROP_MODE = false;
    auto sm = make();
    EXPECT_FALSE(sm->hasSpokenSounds());
    sm->playClick();
    sm->playClick(); // two overlapping clicks
    sm->playExplosion();
    sm->playStar();
    EXPECT_FALSE(sm->isSoundPlaying());
    EXPECT_EQ(sm->forcedSoundType(), SoundManager::SOUND_TYPE_NONE);
    mRuntime.advance(3000);
    EXPECT_EQ(mEngine.notices, 0);
}
