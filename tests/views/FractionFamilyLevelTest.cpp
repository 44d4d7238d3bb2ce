// A fraction family as the topic installs it, played through the real game
// view with scripted recognizer replies: the parts are stored as they come,
// the answer is accepted once, an unreadable part holds judging back, and a
// play mode's next task, prepared from inside the reply that completed the
// answer, leaves nothing of the old task in use.
#include "FakePlayMode.h"
#include "ScriptedLevelFixture.h"

#include "tasks/NumbersToFractionsManager.h"
#include "tasks/grades/ThirdGradeSimpleFractionsManager.h"

namespace {

class FractionFamilyLevelTest : public ScriptedLevelFixture {
protected:
    PlayModeFactory playModes() override { return fakes.factory(); }

    // What the topic does: game type, task mode and fraction input, and the
    // family installed by the task-generator table.
    template <class Family>
    Family& chooseFamily(int gameType, int taskMode)
    {
        gameView->mTaskManager = nullptr;
        gameView->mTaskRenderer = nullptr;
        AppSettings::activateGameTypeBundle(gameType, taskMode, false, false, false, true);
        auto* family = dynamic_cast<Family*>(gameView->mTaskManager);
        EXPECT_NE(family, nullptr);
        return *family;
    }
    // The numbers-to-fractions family with a task whose answer is 1/2.
    NumbersToFractionsManager& halfTask()
    {
        auto& family = chooseFamily<NumbersToFractionsManager>(
            27, NumbersToFractionsManager::MODE_027_CONVERT_DECIMALS_TO_FRACTIONS);
        startLevel(0);
        family.mResultFraction.setFration(1, 2, 0);
        return family;
    }
    void writePart(const char* inputButton, std::optional<int> digit)
    {
        ASSERT_TRUE(tapByName(runtime, inputButton)) << inputButton;
        answer(digit);
    }

    FakePlayModes fakes;
};

} // namespace

TEST_F(FractionFamilyLevelTest, TwoOverFourForAHalfIsAcceptedOnce)
{
    NumbersToFractionsManager& family = halfTask();
    writePart("btnFracInputTop", 2);
    ASSERT_TRUE(tapByName(runtime, "btnCloseFracBoard"));
    EXPECT_FALSE(gameView->taskAnswered());
    writePart("btnFracInputBottom", 4);
    EXPECT_TRUE(gameView->taskAnswered());
    EXPECT_TRUE(family.mCurrentTaskCompleted);
    EXPECT_EQ(gameView->progress(), 1);
    sendReply(4);
    EXPECT_EQ(gameView->progress(), 1) << "a late reply counts nothing";
    runtime.advance(GameView::PANEL_DELAY);
    EXPECT_FALSE(gameView->taskAnswered()) << "the next task is on screen";
    EXPECT_FALSE(family.mCurrentAnswerTopEntered);
}

TEST_F(FractionFamilyLevelTest, AnUnreadablePartBlocksJudging)
{
    NumbersToFractionsManager& family = halfTask();
    writePart("btnFracInputTop", std::nullopt);
    ASSERT_TRUE(tapByName(runtime, "btnCloseFracBoard"));
    writePart("btnFracInputBottom", 2);
    ASSERT_TRUE(tapByName(runtime, "btnCloseFracBoard"));
    EXPECT_FALSE(gameView->taskAnswered());
    EXPECT_FALSE(family.mCurrentTaskCompleted);
    ASSERT_TRUE(tapByName(runtime, "btnFracInputTop"));
    ASSERT_TRUE(tapByName(runtime, "btnResetFracBoard"));
    answer(1);
    EXPECT_TRUE(gameView->taskAnswered()) << "1/2 once the unreadable part is rewritten";
}

// In a play mode the next task is generated and laid out while the reply
// that completed the answer is still being handled; the families' objects
// of the old task are not touched afterwards (AddressSanitizer watches).
TEST_F(FractionFamilyLevelTest, TheNextTaskComesAtOnceInAPlayMode)
{
    AppSettings::enableMathAttack();
    NumbersToFractionsManager& family = halfTask();
    const double shownBefore = family.mNumOperand;
    FakePlayMode& attack = *fakes.made.at(PlayModeKind::MathAttack);
    writePart("btnFracInputTop", 3);
    ASSERT_TRUE(tapByName(runtime, "btnCloseFracBoard"));
    writePart("btnFracInputBottom", 5); // 3/5: wrong
    ASSERT_TRUE(tapByName(runtime, "btnCloseFracBoard"));
    EXPECT_EQ(attack.rewards, 0);
    ASSERT_TRUE(tapByName(runtime, "btnFracInputBottom"));
    ASSERT_TRUE(tapByName(runtime, "btnResetFracBoard"));
    answer(6);
    EXPECT_EQ(attack.rewards, 1);
    EXPECT_NE(family.mNumOperand, shownBefore) << "the next task is prepared";
    EXPECT_FALSE(family.mCurrentAnswerTopEntered);
    attack.host.showTask(true);
    EXPECT_TRUE(shown("btnFracInputTop"));
    EXPECT_FALSE(gameView->taskAnswered());

    // The grade-3 simple fractions, judged by their exact lowest terms.
    auto& simple = chooseFamily<ThirdGradeSimpleFractionsManager>(27, 85);
    startLevel(0);
    const int top = static_cast<int>(simple.mRightFraction.mValueTop);
    const int bottom = static_cast<int>(simple.mRightFraction.mValueBottom);
    writePart("btnFracInputTop", top);
    ASSERT_TRUE(tapByName(runtime, "btnCloseFracBoard"));
    writePart("btnFracInputBottom", bottom);
    EXPECT_EQ(attack.rewards, 2);
    EXPECT_FALSE(simple.mCurrentAnswerTopEntered) << "the next task is prepared";
}
