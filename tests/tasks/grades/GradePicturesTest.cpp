// Renders equations of each grade renderer as the child sees them, one row
// each, for a look by eye: three-operands.png, fourth-grade.png and
// balance-equations.png in the test's working directory under the build
// directory.

#include "tasks/TaskFamilyFixture.h"

#include "platform/Stage.h"
#include "tasks/ScriptedRandomSource.h"
#include "tasks/WrittenNumber.h"
#include "tasks/grades/BalanceEquationsFamily.h"
#include "tasks/grades/BalanceEquationsManager.h"
#include "tasks/grades/BalanceEquationsRenderer.h"
#include "tasks/grades/EquationRowRenderer.h"
#include "tasks/grades/FourthGradeManager.h"
#include "tasks/grades/FourthGradeRenderer.h"
#include "tasks/grades/ThreeOperandsFamily.h"
#include "tasks/grades/ThreeOperandsManager.h"
#include "tasks/grades/ThreeOperandsRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// One equation: its level, its first task's draws and what the child wrote.
struct Row {
    std::function<std::unique_ptr<ITaskManager>()> make;
    int mode;
    int taskType;
    std::vector<double> draws;
    std::optional<double> answer; // none: nothing written yet
    double pen = 700;             // how far right the child wrote
};

template <class Manager, class... Family>
std::function<std::unique_ptr<ITaskManager>()> maker(const Family&... family)
{
    return [&family...]() -> std::unique_ptr<ITaskManager> { return std::make_unique<Manager>(family...); };
}

class GradePicturesTest : public TaskFamilyFixture {
protected:
    // Each equation on its own game view, rendered into one picture.
    void render(const std::vector<Row>& rows, const std::string& file)
    {
        int index = 0;
        for (const Row& row : rows) {
            auto view = std::make_shared<GameView>(app.get());
            app->mGameView = view;
            std::unique_ptr<ITaskManager> manager = row.make();
            auto* skeleton = dynamic_cast<TaskManagerSkeleton*>(manager.get());
            ASSERT_NE(skeleton, nullptr);
            skeleton->setRandomSource(std::make_shared<ScriptedRandomSource>(row.draws));
            view->mTaskManager = manager.get();
            view->mTaskRenderer = rendererOf(*manager);
            manager->step2Start(row.mode, row.taskType);
            view->mTaskRenderer->step5ShowTask();
            if (row.answer) {
                view->mTaskRenderer->step6OnBoardPaint(row.pen);
                manager->step4ProcessAnswer(*writtenNumber(*row.answer));
                view->mTaskRenderer->step9SetFinalPositionAndShowAnswer();
            }
            // Rows 130 apart, whatever height the family draws its row at.
            const auto* rowRenderer = dynamic_cast<EquationRowRenderer*>(view->mTaskRenderer);
            ASSERT_NE(rowRenderer, nullptr);
            view->setY(60 + 130 * index++ - rowRenderer->TASK_POSITION_TOP);
            view->setVisible(true);
            runtime.stage().addChild(view);
            mManagers.push_back(std::move(manager));
        }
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

private:
    static ITaskRenderer* rendererOf(ITaskManager& manager)
    {
        if (auto* m = dynamic_cast<ThreeOperandsManager*>(&manager)) {
            return m->mNativeTaskRenderer.get();
        }
        if (auto* m = dynamic_cast<FourthGradeManager*>(&manager)) {
            return m->mNativeTaskRenderer.get();
        }
        return dynamic_cast<BalanceEquationsManager&>(manager).mNativeTaskRenderer.get();
    }

    std::vector<std::unique_ptr<ITaskManager>> mManagers;
};

} // namespace

TEST_F(GradePicturesTest, ThreeOperandEquations)
{
    AppSettings::USE_FENDRIX = false;
    const auto& g1 = ThreeOperandsFamily::firstGrade();
    const auto& g3 = ThreeOperandsFamily::thirdGrade();
    const auto& g4 = ThreeOperandsFamily::fourthGrade();
    render(
        {
            {maker<ThreeOperandsManager>(g1), 17, 0, {0.25, 0.35, 0.45}, std::nullopt},       // 3 + 4 + 5 = ?
            {maker<ThreeOperandsManager>(g1), 17, 0, {0.25, 0.35, 0.45}, 12},                 // ... 12 in green
            {maker<ThreeOperandsManager>(g3), 88, 0, {0.0, 0.05, 0.0, 0.15, 0.0, 0.25}, 0.7}, // 0.1 + 0.2 + 0.3 = 0.7
                                                                                              // red
            {maker<ThreeOperandsManager>(g4), 201, 0, {0.35, 0.65, 0.25, 0.4, 0.45, 0.6}, 0}, // -4 - (-7) - 3 = 0
            {maker<ThreeOperandsManager>(g4), 202, 0, {0.25, 0.45, 0.15, 0.0, 0.49, 0.59}, -30}, // signed product
        },
        "three-operands.png");
}

TEST_F(GradePicturesTest, FourthGradeEquations)
{
    render(
        {
            {maker<FourthGradeManager>(), 90, 2, {0.65, 0.75}, std::nullopt, 0}, // ? x 8 = 56
            {maker<FourthGradeManager>(), 90, 2, {0.65, 0.75}, 7},               // 7 in green, right-aligned
            {maker<FourthGradeManager>(), 93, 1, {0.5, 0.5, 0.9}, 4},            // 5 x ? = ..., 4 in red, centred
            {maker<FourthGradeManager>(), 96, 0, {0.2, 0.3, 0.49, 0.99}, 12000}, // 30 x 400 = 12000 in green
        },
        "fourth-grade.png");
}

TEST_F(GradePicturesTest, BalanceEquations)
{
    const auto& g2 = BalanceEquationsFamily::secondGrade();
    // 9 - 5 = 7 - 3 with each place asked in turn (the last draw picks it).
    const std::vector<double> nineFive{0.84, 0.55, 0.4, 0.51};
    auto draws = [&](double place) {
        std::vector<double> d = nineFive;
        d.push_back(place);
        return d;
    };
    render(
        {
            {maker<BalanceEquationsManager>(g2), 120, 0, draws(0.0), std::nullopt, 0}, // ? - 5 = 7 - 3
            {maker<BalanceEquationsManager>(g2), 120, 0, draws(0.0), 9},               // 9 in green
            {maker<BalanceEquationsManager>(g2), 120, 0, draws(0.3), 123456},          // a wide 123456 in red
            {maker<BalanceEquationsManager>(g2), 120, 0, draws(0.6), 7},               // 7 in green, centred
            {maker<BalanceEquationsManager>(g2), 120, 0, draws(0.9), 4},               // 4 in red
        },
        "balance-equations.png");
}
