// Cost of the menu screens: building the selection screen of this product
// (six topics and the play-mode dialog) and drawing its first frame, opening
// the play-mode dialog on a topic, and, in a bundle of sub-applications,
// switching to another one with its topics and progress. All happen while a
// child waits: at start-up, on every topic tap, on every application tap.
// And the frame cost of the debug statistics overlay.
#include "platform/DataDirectory.h"
#include "platform/HeadlessRuntime.h"
#include "platform/SharedObject.h"
#include "platform/Stage.h"
#include "shell/AppConfig.h"
#include "shell/AppSettings.h"
#include "shell/GameEngine.h"
#include "shell/Main.h"
#include "views/MyStats.h"
#include "views/SelectionView.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <memory>

namespace {

// This product's application object with its progress store in a private
// data directory.
struct Product {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("mathgame-bench-views-" + std::to_string(::getpid()));
    HeadlessRuntime runtime;
    std::shared_ptr<Main> app = std::make_shared<Main>();

    Product()
    {
        DataDirectory::setOverride(dir);
        AppSettings::mApp = app.get();
        AppSettings::mCurrentAppConfig = std::make_shared<AppConfig>();
        AppSettings::mCurrentAppConfig->config();
        app->mGameEngine = std::make_shared<GameEngine>(app.get());
        runtime.stage().addChild(app);
    }
    ~Product()
    {
        app->mGameEngine.reset();
        SharedObject::closeAll();
        AppSettings::mCurrentAppConfig = nullptr;
        AppSettings::mApp = nullptr;
        DataDirectory::setOverride({});
        std::filesystem::remove_all(dir);
    }
};

void BM_BuildSelectionScreenToFirstFrame(benchmark::State& state)
{
    Product product;
    for (auto _ : state) {
        auto selection = std::make_shared<SelectionView>(product.app.get());
        product.app->addChild(selection);
        selection->activate();
        benchmark::DoNotOptimize(product.runtime.renderToBitmap());
        state.PauseTiming();
        product.app->removeChild(selection);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildSelectionScreenToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_OpenPlayModeDialog(benchmark::State& state)
{
    Product product;
    auto selection = std::make_shared<SelectionView>(product.app.get());
    product.app->addChild(selection);
    selection->activate();
    for (auto _ : state) {
        selection->showGameTypeSelectionDialog(1);
        benchmark::DoNotOptimize(product.runtime.renderToBitmap());
        state.PauseTiming();
        selection->closeGameTypeSelectionDialog();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenPlayModeDialog)->Unit(benchmark::kMillisecond);

// Two sub-applications of this product's configuration, each with its own
// progress object; the screen switches from one to the other and draws.
void BM_SwitchSubApplication(benchmark::State& state)
{
    Product product;
    AppSettings::enableMultiAppBundle("One", 35, -20, 0, true);
    AppSettings::enableAdditionalApp(2, "Two", 35, -20, 0);
    AppSettings::mAppConfig1 = AppSettings::mCurrentAppConfig;
    AppSettings::mAppConfig2 = std::make_shared<AppConfig>();
    auto selection = std::make_shared<SelectionView>(product.app.get());
    product.app->addChild(selection);
    selection->switchToApp(1);
    selection->activate();
    int next = 2;
    for (auto _ : state) {
        selection->switchToApp(next);
        benchmark::DoNotOptimize(product.runtime.renderToBitmap());
        next = 3 - next;
    }
    product.app->removeChild(selection);
    AppSettings::MULTI_APP_BUNDLE = false;
    AppSettings::APP2_ENABLED = false;
    AppSettings::mAppConfig1 = AppSettings::mAppConfig2 = nullptr;
}
BENCHMARK(BM_SwitchSubApplication)->Unit(benchmark::kMillisecond);

// One frame of the runtime without (0) and with (1) the overlay on the
// stage: most frames only count, one in about sixty asks for the memory and
// writes the text.
void BM_DebugStatsFrame(benchmark::State& state)
{
    Product product;
    auto stats = std::make_shared<MyStats>();
    if (state.range(0) == 1)
        product.app->addChild(stats);
    for (auto _ : state)
        product.runtime.stepFrame();
    if (stats->parent())
        product.app->removeChild(stats);
}
BENCHMARK(BM_DebugStatsFrame)->Arg(0)->Arg(1);

} // namespace
