// Cost of the menu screens: building the selection screen of this product
// (six topics and the play-mode dialog) and drawing its first frame, and
// opening the play-mode dialog on a topic. Both happen while a child waits:
// at start-up, and on every topic tap.
#include "platform/DataDirectory.h"
#include "platform/HeadlessRuntime.h"
#include "platform/SharedObject.h"
#include "platform/Stage.h"
#include "shell/AppConfig.h"
#include "shell/AppSettings.h"
#include "shell/GameEngine.h"
#include "shell/Main.h"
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

} // namespace
