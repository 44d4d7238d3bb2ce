// What the child waits for and what the device must hold: the start-up of
// the game up to the first frame of the selection screen (goal <= 300 ms),
// and the resident memory once one level has been played through the real
// screens, board and recognizer worker (goal <= 150 MB).
#include "../../tests/platform/ProcessMemory.h"
#include "app/DemoSession.h"
#include "app/StartUp.h"
#include "handwriting/RecognizerWorker.h"
#include "media/AssetFactory.h"
#include "minigames/PhysicsPlayModes.h"
#include "platform/DataDirectory.h"
#include "platform/HeadlessRuntime.h"
#include "platform/SharedObject.h"
#include "recognizer/RecognizerLog.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

// A private data directory for the stores, removed afterwards.
struct Scratch {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("mathgame-bench-app-" + std::to_string(::getpid()));
    Scratch()
    {
        std::filesystem::create_directories(dir);
        DataDirectory::setOverride(dir);
        RecognizerWorker::registerProgram();
        RecognizerLog::setSink([](const std::string&) {});
    }
    ~Scratch()
    {
        SharedObject::closeAll();
        DataDirectory::setOverride({});
        RecognizerLog::setSink({});
        std::filesystem::remove_all(dir);
    }
};

// A figure of the kernel's status file ("VmRSS:", ...), in MB; negative when absent.
double statusMegabytes(const std::string& key)
{
    return processStatusKib(key) / 1024.0;
}

void BM_StartUpToFirstFrame(benchmark::State& state)
{
    AssetFactory::registerFonts();
    Scratch scratch;
    HeadlessRuntime runtime;
    for (auto _ : state) {
        auto startUp = std::make_unique<StartUp>(runtime, &makePhysicsPlayMode);
        benchmark::DoNotOptimize(runtime.renderToBitmap());
        state.PauseTiming();
        startUp.reset();
        runtime.drainPosted();
        SharedObject::closeAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond);

// One session of the scripted child (first topic, Trainer, level 1, one
// mistake rewritten) in a fresh process; the figures are read while the
// game still runs, after the level-screen picture.
void BM_ResidentMemoryAfterOneLevel(benchmark::State& state)
{
    AssetFactory::registerFonts();
    Scratch scratch;
    for (auto _ : state) {
        std::filesystem::create_directories(scratch.dir / "pictures");
        DemoSession session(scratch.dir / "pictures");
        const bool won = session.play();
        state.counters["won"] = won ? 1 : 0;
        state.counters["VmRSS_MB"] = statusMegabytes("VmRSS:");
        state.counters["RssAnon_MB"] = statusMegabytes("RssAnon:");
        state.counters["VmHWM_MB"] = statusMegabytes("VmHWM:");
    }
}
BENCHMARK(BM_ResidentMemoryAfterOneLevel)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
