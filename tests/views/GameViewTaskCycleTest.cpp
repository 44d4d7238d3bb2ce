/*
 * Checks GameView's task cycle without an application, using a view built with a null parent. A
 * recording task manager and renderer append to one shared list, so the order of calls across both
 * objects can be compared. A second test checks the order of child insertion and the hidden
 * fraction-input buttons.
 */
#include "views/GameView.h"

#include "platform/HeadlessRuntime.h"
#include "platform/SimpleButton.h"
#include "platform/Sprite.h"
#include "tasks/ITaskManager.h"
#include "tasks/ITaskRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// step4ProcessAnswer returns false, so no answer is ever accepted; only starting and generating
// are recorded.
class RecordingManager : public ITaskManager {
public:
    explicit RecordingManager(Calls& calls) : mCalls(calls) {}
    void step2Start(int, int) override { mCalls.push_back("step2Start"); }
    void step3GenerateTask() override { mCalls.push_back("step3GenerateTask"); }
    bool step4ProcessAnswer(const std::optional<RecognitionReply>&) override { return false; }
    void resetDontRepeatArray() override {}

private:
    Calls& mCalls;
};

class RecordingRenderer : public ITaskRenderer {
public:
    explicit RecordingRenderer(Calls& calls) : mCalls(calls) {}
    void step1Initialize() override {}
    void step2HideTask() override { mCalls.push_back("step2HideTask"); }
    void step3SetOperatorSign(int) override {}
    void step4PrepareConfiguredTaskForDisplay() override { mCalls.push_back("step4PrepareConfiguredTaskForDisplay"); }
    void step5ShowTask() override { mCalls.push_back("step5ShowTask"); }
    void step6OnBoardPaint(double) override {}
    void step7PositionShiftableObjects() override {}
    void step8SetAnswerValue(const RecognitionReply&, bool, bool) override {}
    void step9SetFinalPositionAndShowAnswer() override {}
    void step10HideIncorrectAnswer() override {}

private:
    Calls& mCalls;
};

} // namespace

TEST(GameViewTaskCycleTest, SetNextTaskHidesGeneratesAndPreparesInThisOrder)
{
    // Declared before the view, so as a local it is destroyed after the view.
    HeadlessRuntime runtime;
    auto view = std::make_shared<GameView>(nullptr);
    Calls calls;
    RecordingManager manager(calls);
    RecordingRenderer renderer(calls);
    view->mTaskManager = &manager;
    view->mTaskRenderer = &renderer;

    view->setNextTask();

    // The old task is hidden before a new one is generated, and display is only prepared:
    // setNextTask never calls step5ShowTask.
    EXPECT_EQ(calls, (Calls{"step2HideTask", "step3GenerateTask", "step4PrepareConfiguredTaskForDisplay"}));
    EXPECT_FALSE(view->visible()) << "the game view is built hidden";
}

TEST(GameViewTaskCycleTest, RenderersInsertAtIndexOneAboveTheFirstChild)
{
    HeadlessRuntime runtime;
    auto view = std::make_shared<GameView>(nullptr);
    const auto first = view->getChildAt(0);
    auto earlier = std::make_shared<Sprite>();
    auto later = std::make_shared<Sprite>();
    // Inserting at index 1 twice pushes the earlier sprite to index 2, so the later sprite lies
    // under it while child 0 stays at the bottom.
    view->addChildAt(earlier, 1);
    view->addChildAt(later, 1);
    EXPECT_EQ(view->getChildAt(0), first);
    EXPECT_EQ(view->getChildIndex(later), 1) << "a later part lies below the earlier ones";
    EXPECT_EQ(view->getChildIndex(earlier), 2);
    for (const auto& button : {view->mBtnFracInputLeft, view->mBtnFracInputTop, view->mBtnFracInputBottom}) {
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->visible());
    }
    EXPECT_EQ(view->mCurrentFracBoard, GameView::FRAC_BOARD_NONE);
}
