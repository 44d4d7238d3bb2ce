// Renders fraction equations as the child sees them, one row each at half
// size, for a look by eye: three-fractions.png, third-grade-fractions.png
// and third-grade-simple-fractions.png in the test's working directory
// under the build directory. The game view's input buttons are drawn as
// grey squares; a right answer hides them, as the game view does.

#include "TaskFamilyFixture.h"

#include "InstalledFamilyFixture.h"
#include "ScriptedRandomSource.h"
#include "WrittenNumber.h"
#include "platform/Graphics.h"
#include "platform/Shape.h"
#include "platform/SimpleButton.h"
#include "platform/Stage.h"
#include "tasks/ThreeFractionsManager.h"
#include "tasks/ThreeFractionsRenderer.h"
#include "tasks/grades/ThirdGradeFractionsManager.h"
#include "tasks/grades/ThirdGradeFractionsRenderer.h"
#include "tasks/grades/ThirdGradeSimpleFractionsManager.h"
#include "tasks/grades/ThirdGradeSimpleFractionsRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// What the child wrote on one board; "close" judges the stored parts.
struct Writing {
    unsigned board;
    std::string text;
};
// Its board FRAC_BOARD_NONE makes row() judge the stored parts instead of writing, so its text is
// never used.
const Writing kClose{GameView::FRAC_BOARD_NONE, ""};

// Stacks equations, one half-size game view per row, on the stage and writes them into one picture
// with render(). Rows appear top to bottom in the order row() is called.
class FractionPicturesTest : public TaskFamilyFixture {
protected:
    // One equation on its own game view, in the next row of the picture.
    template <class Manager>
    void row(int mode, int range, int taskType, std::vector<double> draws, const std::vector<Writing>& writing)
    {
        // Each row gets a new view, and app->mGameView is switched to it before the task starts.
        // The views of earlier rows stay on the stage.
        auto view = std::make_shared<GameView>(app.get());
        app->mGameView = view;
        auto manager = std::make_unique<Manager>();
        // The view keeps only raw pointers to the manager and to the renderer the manager owns, so
        // the manager is held in mManagers until TearDown.
        view->mTaskManager = manager.get();
        view->mTaskRenderer = manager->mNativeTaskRenderer.get();
        // Each answer button gets a visible up state so that its place shows in the picture. The
        // state is a 103 by 103 grey square with corners of radius 20, drawn at 0.6 alpha.
        for (const auto& button : {view->mBtnFracInputLeft, view->mBtnFracInputTop, view->mBtnFracInputBottom}) {
            auto square = std::make_shared<Shape>();
            square->graphics().beginFill(0xB0B0B0, 0.6);
            square->graphics().drawRoundRect(0, 0, 103, 103, 20, 20);
            button->setUpState(square);
        }
        // The range and the scripted draws are set before step2Start makes the task; step5ShowTask
        // then draws it on this view.
        app->mGameEngine->setGameTaskRange(range);
        manager->setRandomSource(std::make_shared<ScriptedRandomSource>(std::move(draws)));
        manager->step2Start(mode, taskType);
        view->mTaskRenderer->step5ShowTask();
        // Writings run in order. mCurrentFracBoard is set first so that step8SetAnswerValue fills
        // that board, and kClose judges what is stored without writing new text.
        for (const Writing& w : writing) {
            view->mCurrentFracBoard = w.board;
            if (w.board == GameView::FRAC_BOARD_NONE) {
                // A right answer ends the input: its buttons go.
                if (manager->step4ProcessAnswer(std::nullopt)) {
                    for (const auto& button :
                         {view->mBtnFracInputLeft, view->mBtnFracInputTop, view->mBtnFracInputBottom}) {
                        button->setVisible(false);
                    }
                }
            } else {
                view->mTaskRenderer->step8SetAnswerValue(writtenText(w.text));
            }
        }
        // Half size. The row index n is the number of rows already kept, so y = -80 + 150n gives
        // -80, 70, 220, 370 and 520 for five rows.
        view->setScaleX(0.5);
        view->setScaleY(0.5);
        view->setY(-80 + 150 * static_cast<double>(mManagers.size()));
        view->setVisible(true);
        runtime.stage().addChild(view);
        mManagers.push_back(std::move(manager));
    }

    // Writes the stage to a PNG under the working directory and fails the test if that fails or if
    // the file has 1000 bytes or fewer. It then records the absolute path as the test property
    // picture.
    void render(const std::string& file)
    {
        const std::filesystem::path path = std::filesystem::absolute(file);
        ASSERT_TRUE(runtime.renderToPng(path.string()));
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
        RecordProperty("picture", path.string());
    }

    void TearDown() override
    {
        mManagers.clear();
        TaskFamilyFixture::TearDown();
    }

    static constexpr unsigned WHOLE = GameView::FRAC_BOARD_LEFT;
    static constexpr unsigned TOP = GameView::FRAC_BOARD_TOP;
    static constexpr unsigned BOTTOM = GameView::FRAC_BOARD_BOTTOM;

private:
    // Owns the manager of every row for the whole test; TearDown clears it before the base
    // fixture's teardown.
    std::vector<std::unique_ptr<ITaskManager>> mManagers;
};

constexpr int RESULT = TaskManagerSkeleton::TASK_TYPE_RESULT;
constexpr int RIGHT = TaskManagerSkeleton::TASK_TYPE_RIGHT_OPERAND;
constexpr int LEFT = TaskManagerSkeleton::TASK_TYPE_LEFT_OPERAND;

} // namespace

TEST_F(FractionPicturesTest, ThreeFractions)
{
    AppSettings::USE_FENDRIX = false;
    // 1 1/3 + 2 1/3 = 3 2/3
    const std::vector<double> mixedSum{drawFor(1, 0, 19), drawFor(3, 2, 20), drawFor(1, 1, 2), drawFor(2, 0, 19),
                                       drawFor(1, 1, 2)};
    // 3/4 : 1/3 = 2 1/4
    const std::vector<double> quotient{drawFor(4, 2, 10), drawFor(3, 1, 3), drawFor(3, 2, 10), drawFor(1, 1, 2)};
    // The sum alone comes first. Next is its left operand 1 1/3, written with an overlong
    // numerator and left unjudged. Last is its right operand, written as 2 1/3 and judged.
    row<ThreeFractionsManager>(134, 0, RESULT, mixedSum, {});
    row<ThreeFractionsManager>(134, 0, LEFT, mixedSum, {{WHOLE, "1"}, {TOP, "123456"}});
    row<ThreeFractionsManager>(134, 0, RIGHT, mixedSum, {{WHOLE, "2"}, {TOP, "1"}, {BOTTOM, "3"}, kClose});
    // 3/4 : 1/3 is 9/4. One row writes 9/4 and the next writes the wrong 2 1/3, and each is
    // judged.
    row<ThreeFractionsManager>(176, 0, RESULT, quotient, {{TOP, "9"}, {BOTTOM, "4"}, kClose});
    row<ThreeFractionsManager>(176, 0, RESULT, quotient, {{WHOLE, "2"}, {TOP, "1"}, {BOTTOM, "3"}, kClose});
    render("three-fractions.png");
}

TEST_F(FractionPicturesTest, ThirdGradeFractions)
{
    AppSettings::USE_FENDRIX = false;
    // 5/9 + 7/9 = 1 1/3 at the largest range; 5/8 − 1/8 = 1/2.
    const std::vector<double> sum{drawFor(9, 2, 100), drawFor(5, 1, 8), drawFor(7, 1, 8)};
    const std::vector<double> difference{drawFor(8, 3, 10), drawFor(5, 2, 7), drawFor(1, 1, 4)};
    // 5/9 + 7/9 is 12/9, and the second row writes it as the unreduced 1 3/9. Then 5/8 − 1/8 = 4/8
    // is written once as 4/8 and once as the wrong 3/8.
    row<ThirdGradeFractionsManager>(83, 3, RESULT, sum, {});
    row<ThirdGradeFractionsManager>(83, 3, RESULT, sum, {{WHOLE, "1"}, {TOP, "3"}, {BOTTOM, "9"}, kClose});
    row<ThirdGradeFractionsManager>(84, 0, RESULT, difference, {{TOP, "4"}, {BOTTOM, "8"}, kClose});
    row<ThirdGradeFractionsManager>(84, 0, RESULT, difference, {{TOP, "3"}, {BOTTOM, "8"}, kClose});
    render("third-grade-fractions.png");
}

TEST_F(FractionPicturesTest, ThirdGradeSimpleFractions)
{
    AppSettings::USE_FENDRIX = false;
    // 6/8 = 3/4
    const std::vector<double> sixEighths{drawFor(4, 2, 5), drawFor(3, 1, 3), drawFor(2, 2, 2)};
    // The task alone comes first, then 3/4 and 6/8, each judged, then an overlong numerator left
    // unjudged.
    row<ThirdGradeSimpleFractionsManager>(85, 0, RESULT, sixEighths, {});
    row<ThirdGradeSimpleFractionsManager>(85, 0, RESULT, sixEighths, {{TOP, "3"}, {BOTTOM, "4"}, kClose});
    row<ThirdGradeSimpleFractionsManager>(85, 0, RESULT, sixEighths, {{TOP, "6"}, {BOTTOM, "8"}, kClose});
    row<ThirdGradeSimpleFractionsManager>(85, 0, RESULT, sixEighths, {{TOP, "123456"}});
    render("third-grade-simple-fractions.png");
}
