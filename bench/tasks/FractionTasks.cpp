// Cost of the fraction families while a child waits: laying out the next
// task after a right answer (generation with its redraws and repeat checks,
// then the layout of the row), and placing one written part of the answer.
#include "platform/DataDirectory.h"
#include "platform/HeadlessRuntime.h"
#include "platform/SharedObject.h"
#include "recognizer/RecognitionReply.h"
#include "shell/AppSettings.h"
#include "shell/GameEngine.h"
#include "shell/Main.h"
#include "tasks/SeededRandomSource.h"
#include "tasks/ThreeFractionsManager.h"
#include "tasks/ThreeFractionsRenderer.h"
#include "tasks/grades/ThirdGradeSimpleFractionsManager.h"
#include "tasks/grades/ThirdGradeSimpleFractionsRenderer.h"
#include "views/GameView.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <memory>

namespace {

// The application object with a game view and a progress store in a
// private data directory.
struct Game {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("mathgame-bench-tasks-" + std::to_string(::getpid()));
    HeadlessRuntime runtime;
    std::shared_ptr<Main> app = std::make_shared<Main>();

    explicit Game(int range)
    {
        DataDirectory::setOverride(dir);
        AppSettings::mApp = app.get();
        app->mGameEngine = std::make_shared<GameEngine>(app.get());
        app->mGameView = std::make_shared<GameView>(app.get());
        app->mGameEngine->setGameTaskRange(range);
    }
    ~Game()
    {
        app->mGameView.reset();
        app->mGameEngine.reset();
        SharedObject::closeAll();
        AppSettings::mApp = nullptr;
        DataDirectory::setOverride({});
        std::filesystem::remove_all(dir);
    }

    template <class Manager>
    void install(Manager& manager)
    {
        app->mGameView->mTaskManager = &manager;
        app->mGameView->mTaskRenderer = manager.mNativeTaskRenderer.get();
    }
};

// Arguments: task mode, range, task type (3: every place).
void BM_NextThreeFractionsTask(benchmark::State& state)
{
    Game game(static_cast<int>(state.range(1)));
    {
        ThreeFractionsManager manager;
        game.install(manager);
        manager.setRandomSource(std::make_shared<SeededRandomSource>(7));
        manager.step2Start(static_cast<int>(state.range(0)), static_cast<int>(state.range(2)));
        for (auto _ : state) {
            game.app->mGameView->setNextTask();
        }
    }
}
// The mode with the fewest distinct tasks (more repeats drawn again), the
// largest products, and unlike mixed differences at their largest range.
BENCHMARK(BM_NextThreeFractionsTask)->Args({132, 0, 3})->Args({173, 2, 3})->Args({140, 2, 3});

void BM_NextSimpleFractionsTask(benchmark::State& state)
{
    Game game(0);
    {
        ThirdGradeSimpleFractionsManager manager;
        game.install(manager);
        manager.setRandomSource(std::make_shared<SeededRandomSource>(7));
        manager.step2Start(85, 0);
        for (auto _ : state) {
            game.app->mGameView->setNextTask();
        }
    }
}
BENCHMARK(BM_NextSimpleFractionsTask);

// The child writes a six-digit numerator of an asked left operand: the part
// is stored and drawn, and the row right of it moves.
void BM_WriteNumeratorOfAskedOperand(benchmark::State& state)
{
    Game game(0);
    {
        ThreeFractionsManager manager;
        game.install(manager);
        manager.setRandomSource(std::make_shared<SeededRandomSource>(7));
        manager.step2Start(134, 2);
        manager.mNativeTaskRenderer->step5ShowTask();
        RecognitionReply reply;
        for (int i = 0; i < 6; ++i) {
            reply[RecognitionReply::FIRST_DIGIT + static_cast<std::size_t>(i)] = i + 1;
        }
        game.app->mGameView->mCurrentFracBoard = GameView::FRAC_BOARD_TOP;
        for (auto _ : state) {
            manager.mNativeTaskRenderer->step8SetAnswerValue(reply);
        }
    }
}
BENCHMARK(BM_WriteNumeratorOfAskedOperand);

} // namespace
