// Cost of the next task: the generator's draws alone (the slowest search is
// simple-maths multiplication up to 1000, where about one pair in two
// hundred fits), and the whole step the game view takes between two tasks
// (hide, generate, lay out with new digit bitmaps).
#include "platform/DataDirectory.h"
#include "platform/HeadlessRuntime.h"
#include "shell/AppSettings.h"
#include "shell/GameEngine.h"
#include "shell/Main.h"
#include "tasks/SeededRandomSource.h"
#include "tasks/SimleMathTaskManager.h"
#include "tasks/grades/FirstGradeRelationManager.h"
#include "tasks/grades/FirstGradeRelationRenderer.h"
#include "tasks/grades/TwoOperandGradeManager.h"
#include "views/GameView.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// The application object with a game view and a progress store in a
// private data directory.
class App {
public:
    App() : mDataDir(std::filesystem::temp_directory_path() / ("mathgame-bench-tasks-" + std::to_string(::getpid())))
    {
        DataDirectory::setOverride(mDataDir);
        app = std::make_shared<Main>();
        AppSettings::mApp = app.get();
        app->mGameEngine = std::make_shared<GameEngine>(app.get());
        app->mGameView = std::make_shared<GameView>(app.get());
    }
    ~App()
    {
        app->mGameView->mTaskManager = nullptr;
        app->mGameView->mTaskRenderer = nullptr;
        AppSettings::mApp = nullptr;
        app.reset();
        DataDirectory::setOverride({});
        std::filesystem::remove_all(mDataDir);
    }

    // Installs the manager as the game view's and starts a level.
    template <class Manager>
    void start(Manager& manager, int taskMode, int taskType, int taskRange)
    {
        app->mGameEngine->setGameTaskRange(taskRange);
        app->mGameView->mTaskManager = &manager;
        app->mGameView->mTaskRenderer = manager.mNativeTaskRenderer.get();
        manager.setRandomSource(std::make_shared<SeededRandomSource>(1));
        manager.step2Start(taskMode, taskType);
    }

    HeadlessRuntime runtime;
    std::shared_ptr<Main> app;

private:
    std::filesystem::path mDataDir;
};

void BM_SimpleMathMultiplicationUpTo1000(benchmark::State& state)
{
    App app;
    SimleMathTaskManager manager;
    app.start(manager, GameEngine::MULTIPLY_MODE, 3, 5);
    for (auto _ : state) {
        manager.step3GenerateTask();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SimpleMathMultiplicationUpTo1000);

void BM_KindergartenTaskWithTenKeys(benchmark::State& state)
{
    App app;
    TwoOperandGradeManager manager(KINDERGARTEN_FAMILY);
    app.start(manager, GameEngine::MODE_017_ADDITION_UP_TO_5, 3, 0);
    for (auto _ : state) {
        manager.step3GenerateTask();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KindergartenTaskWithTenKeys);

void BM_NextTaskThirdGrade(benchmark::State& state)
{
    App app;
    TwoOperandGradeManager manager(THIRD_GRADE_FAMILY);
    app.start(manager, GameEngine::MODE_025_MULTIPLY_1DIGIT_BY_3DIGIT, 3, 3);
    for (auto _ : state) {
        app.app->mGameView->setNextTask();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NextTaskThirdGrade);

void BM_NextTaskRelation(benchmark::State& state)
{
    App app;
    FirstGradeRelationManager manager;
    app.start(manager, GameEngine::MODE_019_RELATE_ADDITION_AND_SUBTRACTION, 0, 1);
    for (auto _ : state) {
        app.app->mGameView->setNextTask();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NextTaskRelation);

} // namespace
