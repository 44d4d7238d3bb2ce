// What the child waits for and what the device must hold: the start-up of
// the game up to the first frame of the selection screen (goal <= 300 ms
// headless, under 150 ms in the window), and the resident memory once one
// level has been played through the real screens, board and recognizer
// worker (goal <= 150 MB).
//
// The cold start is the game's own start-up: each repetition runs this
// program afresh (a new process, nothing decoded or cached yet) and times
// it from just before the launch to the first frame drawn headless, with no
// window, display or sound device. What a child waits for is the window
// start: each repetition launches the real `mathgame` executable on a
// virtual display (Xvfb) and times it from just before the launch to the
// first picture of the selection screen presented in its window (the
// window's trace line), with the sound device the machine has (none, here:
// every sound backend is tried) and with SDL's dummy sound driver.
//
// The warm start makes the screens again in one process, with everything
// the first start left behind; it shows the cost of building the screens
// alone. The memory figure also comes from a fresh process, so that no
// benchmark before it leaves anything behind.
//
// MATHGAME_TIMED_EXECUTABLE, when set, names another build of the game to
// launch in the window start (to time two builds in turn on a busy machine).
#define MATHGAME_EXECUTABLE timedExecutable()
#include <cstdlib>
#include <string>
namespace {
std::string timedExecutable()
{
    const char* other = std::getenv("MATHGAME_TIMED_EXECUTABLE");
    return other && *other ? other : MATHGAME_BUILT_EXECUTABLE;
}
} // namespace
#include "../../tests/app/GameProcess.h"
#include "../../tests/platform/ProcessMemory.h"
#include "../../tests/platform/VirtualDisplay.h"
#include "app/DemoSession.h"
#include "app/StartUp.h"
#include "handwriting/RecognizerWorker.h"
#include "media/AssetFactory.h"
#include "minigames/PhysicsPlayModes.h"
#include "platform/DataDirectory.h"
#include "platform/HeadlessRuntime.h"
#include "platform/SdlWindow.h"
#include "platform/SharedObject.h"
#include "recognizer/RecognizerLog.h"

#include <benchmark/benchmark.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The first argument that makes this program the measured fresh process
// instead of the benchmark runner.
constexpr std::string_view CHILD_FLAG = "--measured-child";
constexpr std::string_view COLD_START = "cold-start";
constexpr std::string_view ONE_LEVEL = "one-level";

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

// Nanoseconds of the system-wide monotonic clock, the same in every process.
long long monotonicNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A figure of the kernel's status file ("VmRSS:", ...), in MB; negative when absent.
double statusMegabytes(const std::string& key)
{
    return processStatusKib(key) / 1024.0;
}

// What a measured process sends back: "name value" pairs on one line.
using Figures = std::vector<std::pair<std::string, double>>;

// The game as the executable starts it, up to its first frame; the
// milliseconds since `launchedAt` (the runner's clock just before it
// started this process).
Figures coldStart(long long launchedAt)
{
    AssetFactory::registerFonts();
    Scratch scratch;
    HeadlessRuntime runtime;
    auto startUp = std::make_unique<StartUp>(runtime, &makePhysicsPlayMode);
    benchmark::DoNotOptimize(runtime.renderToBitmap());
    const double ms = (monotonicNanoseconds() - launchedAt) / 1e6;
    startUp.reset();
    return {{"ms", ms}};
}

// One session of the scripted child (first topic, Trainer, level 1, one
// mistake rewritten); the figures are read while the game still runs,
// after the level-screen picture.
Figures oneLevel()
{
    AssetFactory::registerFonts();
    Scratch scratch;
    std::filesystem::create_directories(scratch.dir / "pictures");
    DemoSession session(scratch.dir / "pictures");
    const bool won = session.play();
    return {{"won", won ? 1 : 0},
            {"VmRSS_MB", statusMegabytes("VmRSS:")},
            {"RssAnon_MB", statusMegabytes("RssAnon:")},
            {"VmHWM_MB", statusMegabytes("VmHWM:")}};
}

// argv: CHILD_FLAG, what, the descriptor to write the figures to, the launch time.
int measuredChild(int argc, char** argv)
{
    if (argc != 5)
        return 2;
    const std::string_view what = argv[2];
    const Figures figures = what == COLD_START  ? coldStart(std::stoll(argv[4]))
                            : what == ONE_LEVEL ? oneLevel()
                                                : Figures{};
    std::ostringstream line;
    for (const auto& [name, value] : figures)
        line << name << ' ' << value << ' ';
    line << '\n';
    const std::string text = line.str();
    FILE* out = ::fdopen(std::stoi(argv[3]), "w");
    return out && std::fputs(text.c_str(), out) >= 0 && std::fclose(out) == 0 && !figures.empty() ? 0 : 1;
}

// Runs this program afresh as a measured child; its figures, empty when it failed.
Figures inFreshProcess(std::string_view what)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return {};
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string flag(CHILD_FLAG), mode(what), fd = std::to_string(fds[1]);
    const std::string launchedAt = std::to_string(monotonicNanoseconds());
    char* args[] = {const_cast<char*>(self.c_str()),       const_cast<char*>(flag.c_str()),
                    const_cast<char*>(mode.c_str()),       const_cast<char*>(fd.c_str()),
                    const_cast<char*>(launchedAt.c_str()), nullptr};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        ::execv(self.c_str(), args);
        ::_exit(127);
    }
    ::close(fds[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; pid > 0 && (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 1;
    if (pid > 0)
        ::waitpid(pid, &status, 0);
    Figures figures;
    std::istringstream in(text);
    std::string name;
    double value = 0;
    while (in >> name >> value)
        figures.emplace_back(name, value);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? figures : Figures{};
}

void BM_ColdStartUpToFirstFrame(benchmark::State& state)
{
    for (auto _ : state) {
        const Figures figures = inFreshProcess(COLD_START);
        if (figures.empty()) {
            state.SkipWithError("the fresh process did not start the game");
            return;
        }
        state.SetIterationTime(figures.front().second / 1000);
    }
}
BENCHMARK(BM_ColdStartUpToFirstFrame)->UseManualTime()->Iterations(1)->Repetitions(9)->Unit(benchmark::kMillisecond);

const VirtualDisplay& display()
{
    static VirtualDisplay server(1920, 1200);
    return server;
}

// The executable as a child starts it, in its window on the virtual
// display, with a data folder of this benchmark's; the milliseconds from
// just before the launch to the window's first picture, negative when none
// came. The game is then closed as a window manager closes it.
double windowStart(const std::filesystem::path& dataDir, bool dummyAudio)
{
    GameProcess::Options options;
    options.arguments = {"--data-dir", dataDir.string()};
    options.environment["DISPLAY"] = display().name();
    options.environment["SDL_VIDEODRIVER"] = "x11";
    options.environment["MATHGAME_TRACE"] = "1";
    options.environment["SDL_AUDIODRIVER"] =
        dummyAudio ? std::optional<std::string>("dummy") : std::optional<std::string>();
    const long long launchedAt = monotonicNanoseconds();
    GameProcess game(options);
    const bool shown = game.waitForOutput(SdlWindow::FIRST_PICTURE_LOG, std::chrono::seconds(30));
    const double ms = (monotonicNanoseconds() - launchedAt) / 1e6;
    game.signal(SIGTERM);
    return game.wait() == 0 && shown ? ms : -1;
}

void BM_WindowStartUpToFirstFrame(benchmark::State& state)
{
    if (!VirtualDisplay::installed() || display().name().empty()) {
        state.SkipWithError("Xvfb is not available");
        return;
    }
    const auto dataDir =
        std::filesystem::temp_directory_path() / ("mathgame-bench-window-start-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dataDir);
    for (auto _ : state) {
        const double ms = windowStart(dataDir, state.range(0) != 0);
        if (ms < 0) {
            state.SkipWithError("the game showed no picture in its window");
            break;
        }
        state.SetIterationTime(ms / 1000);
    }
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_WindowStartUpToFirstFrame)
    ->ArgName("dummy_audio")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(9)
    ->Unit(benchmark::kMillisecond);

// The start-up and its first frame; then its orderly end.
void startAndEnd(HeadlessRuntime& runtime, benchmark::State* timed)
{
    auto startUp = std::make_unique<StartUp>(runtime, &makePhysicsPlayMode);
    benchmark::DoNotOptimize(runtime.renderToBitmap());
    if (timed)
        timed->PauseTiming();
    startUp.reset();
    runtime.drainPosted();
    SharedObject::closeAll();
    if (timed)
        timed->ResumeTiming();
}

// The screens made again and again in one process, after an untimed first
// start: images, fonts and stores as the previous start left them.
void BM_WarmStartUpToFirstFrame(benchmark::State& state)
{
    AssetFactory::registerFonts();
    Scratch scratch;
    HeadlessRuntime runtime;
    startAndEnd(runtime, nullptr);
    for (auto _ : state)
        startAndEnd(runtime, &state);
}
BENCHMARK(BM_WarmStartUpToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_ResidentMemoryAfterOneLevel(benchmark::State& state)
{
    for (auto _ : state) {
        const Figures figures = inFreshProcess(ONE_LEVEL);
        if (figures.empty()) {
            state.SkipWithError("the fresh process did not play the level");
            return;
        }
        for (const auto& [name, value] : figures)
            state.counters[name] = value;
    }
}
BENCHMARK(BM_ResidentMemoryAfterOneLevel)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && argv[1] == CHILD_FLAG)
        return measuredChild(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
