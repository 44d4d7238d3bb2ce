// What the game in its window costs the device: the processor time per
// second of wall-clock time (all threads of the process) while the
// selection screen or a Trainer task waits for a finger (goal: under 1% of
// a core) and while a Fendrix level runs, carts driving, the opponent
// playing and the child shooting a bird every second, at 1280 x 800 (goal:
// under 20%) and 1920 x 1200; and the resident memory after a child has
// played for ten minutes (goal: under 150 MB at 1280 x 800). Beside them:
// pictures presented and the share of the frame's pixels drawn per frame.
//
// Beside them, what a child waits for when a level first shows: from the tap
// on level 1 of the first topic (Trainer or Fendrix) to the first picture
// of the level presented in the window, in a fresh process, the taps coming
// as a quick child's do (the topic 1 s after the selection screen's first
// picture, the play mode and the level half a second apart).
//
// Each figure comes from a process of its own with the real window on a
// virtual X display (Xvfb), driven by the real clock: frames, drawing and
// presenting are what the device would do. MATHGAME_PLAY_SECONDS shortens
// the play of the memory figure. Skipped where Xvfb is absent.
#include "../../tests/minigames/AimingChild.h"
#include "../../tests/platform/ProcessMemory.h"
#include "../../tests/platform/VirtualDisplay.h"
#include "app/ScriptedWriter.h"
#include "app/StartUp.h"
#include "handwriting/RecognizerWorker.h"
#include "media/AssetFactory.h"
#include "minigames/PhysicsPlayModes.h"
#include "minigames/Physx.h"
#include "platform/DataDirectory.h"
#include "platform/KeyboardEvent.h"
#include "platform/Runtime.h"
#include "platform/SdlWindow.h"
#include "platform/SharedObject.h"
#include "platform/Sprite.h"
#include "platform/TapByName.h"
#include "platform/Timer.h"
#include "platform/TimerEvent.h"
#include "recognizer/RecognizerLog.h"
#include "shell/Main.h"
#include "tasks/ThreeNumbersManager.h"
#include "views/GameView.h"
#include "views/MainView.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace {

// What the measuring process sends back.
struct Figures {
    int ok = 0;
    double cpuSeconds = 0;
    double wallSeconds = 0;
    double frames = 0;
    double presented = 0;
    double drawnPixels = 0;
    double framePixels = 0;
    double shots = 0;                                      // birds shot by the child
    double levels = 0;                                     // levels started by the child
    double answers = 0;                                    // answers the child wrote
    double vmRss = 0, rssAnon = 0, rssFile = 0, vmHwm = 0; // MB
    double firstShowMs = 0;                                // tap to the level's first picture
};

double cpuSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double wallSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A figure of the kernel's status file ("VmRSS:", ...), in MB; negative when absent.
double statusMegabytes(const std::string& key)
{
    return processStatusKib(key) / 1024.0;
}

const VirtualDisplay& display()
{
    static VirtualDisplay server(1920, 1200);
    return server;
}

// The game as main() starts it, in a window of width x height on the
// virtual display; the play modes are made through `playModes`.
struct WindowGame {
    Runtime runtime{std::make_unique<RealClock>()};
    SdlWindow window;
    std::unique_ptr<StartUp> startUp;

    WindowGame(int width, int height, PlayModeFactory playModes) : window(runtime, "mathgame", width, height)
    {
        if (window.open())
            startUp = std::make_unique<StartUp>(runtime, std::move(playModes));
    }
    ~WindowGame() { startUp.reset(); }
    Main& app() const { return startUp->app(); }
    GameView& gameView() const { return *app().mGameView; }
};

// Runs fn(figures) in a child process with its own data directory and the
// window on the virtual display; fn fills the figures in.
Figures inChildProcess(const std::function<void(Figures&)>& fn)
{
    int fds[2];
    Figures figures;
    if (::pipe(fds) != 0)
        return figures;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        ::setenv("DISPLAY", display().name().c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "x11", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        const auto dir =
            std::filesystem::temp_directory_path() / ("mathgame-bench-window-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        DataDirectory::setOverride(dir);
        RecognizerWorker::registerProgram();
        RecognizerLog::setSink([](const std::string&) {});
        AssetFactory::registerFonts();
        fn(figures);
        SharedObject::closeAll();
        std::filesystem::remove_all(dir);
        [[maybe_unused]] auto written = ::write(fds[1], &figures, sizeof figures);
        ::_exit(0);
    }
    ::close(fds[1]);
    if (pid > 0 && ::read(fds[0], &figures, sizeof figures) != static_cast<ssize_t>(sizeof figures))
        figures = Figures{};
    ::close(fds[0]);
    if (pid > 0)
        ::waitpid(pid, nullptr, 0);
    return figures;
}

// Lets the game run for settleMs, then measures the next measureMs of wall
// time, then closes the window.
void measureRun(WindowGame& game, double settleMs, double measureMs, Figures& figures)
{
    double cpu0 = 0, wall0 = 0;
    std::uint64_t frames0 = 0, presented0 = 0, drawn0 = 0;
    auto start = std::make_shared<Timer>(settleMs, 1);
    start->addEventListener(TimerEvent::TIMER, [&](Event&) {
        cpu0 = cpuSeconds();
        wall0 = wallSeconds();
        frames0 = game.runtime.frameCount();
        presented0 = game.window.presentedFrames();
        drawn0 = game.window.drawnPixels();
    });
    auto stop = std::make_shared<Timer>(settleMs + measureMs, 1);
    stop->addEventListener(TimerEvent::TIMER, [&](Event&) {
        figures.cpuSeconds = cpuSeconds() - cpu0;
        figures.wallSeconds = wallSeconds() - wall0;
        figures.frames = static_cast<double>(game.runtime.frameCount() - frames0);
        figures.presented = static_cast<double>(game.window.presentedFrames() - presented0);
        figures.drawnPixels = static_cast<double>(game.window.drawnPixels() - drawn0);
        figures.framePixels = double(game.window.drawableWidth()) * game.window.drawableHeight();
        figures.vmRss = statusMegabytes("VmRSS:");
        figures.rssAnon = statusMegabytes("RssAnon:");
        figures.rssFile = statusMegabytes("RssFile:");
        figures.vmHwm = statusMegabytes("VmHWM:");
        game.window.quit();
    });
    start->start();
    stop->start();
    game.window.run();
}

void report(benchmark::State& state, const Figures& f)
{
    if (!f.ok || f.wallSeconds <= 0) {
        state.SkipWithError("the window game did not run the scene");
        return;
    }
    state.counters["cpu_percent"] = 100.0 * f.cpuSeconds / f.wallSeconds;
    state.counters["frames_per_s"] = f.frames / f.wallSeconds;
    state.counters["presented_per_s"] = f.presented / f.wallSeconds;
    state.counters["drawn_share"] = f.presented > 0 ? f.drawnPixels / f.presented / f.framePixels : 0;
    if (f.shots > 0)
        state.counters["shots"] = f.shots;
    if (f.levels > 0) {
        state.counters["levels"] = f.levels;
        state.counters["answers"] = f.answers;
    }
    state.counters["VmRSS_MB"] = f.vmRss;
    state.counters["RssAnon_MB"] = f.rssAnon;
    state.counters["RssFile_MB"] = f.rssFile;
    state.counters["VmHWM_MB"] = f.vmHwm;
}

bool haveDisplay(benchmark::State& state)
{
    if (!VirtualDisplay::installed() || display().name().empty()) {
        state.SkipWithError("Xvfb is not available");
        return false;
    }
    return true;
}

constexpr double SETTLE_MS = 2000;
constexpr double MEASURE_MS = 10000;

void BM_IdleSelectionScreen(benchmark::State& state)
{
    if (!haveDisplay(state))
        return;
    for (auto _ : state) {
        const Figures f = inChildProcess([&](Figures& figures) {
            WindowGame game(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), &makePhysicsPlayMode);
            if (!game.startUp)
                return;
            measureRun(game, SETTLE_MS, MEASURE_MS, figures);
            figures.ok = game.app().mCurrentView == Main::VIEW_SELECTION;
        });
        report(state, f);
    }
}
BENCHMARK(BM_IdleSelectionScreen)->Args({1280, 800})->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// Level 1 of the first topic in Trainer: the task waits for the answer.
void BM_IdleTrainerTask(benchmark::State& state)
{
    if (!haveDisplay(state))
        return;
    for (auto _ : state) {
        const Figures f = inChildProcess([&](Figures& figures) {
            WindowGame game(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), &makePhysicsPlayMode);
            if (!game.startUp)
                return;
            if (!tapByName(game.runtime, "topic1") || !tapByName(game.runtime, "playModeTrainer") ||
                !tapByName(game.runtime, MainView::levelButtonName(0)))
                return;
            measureRun(game, SETTLE_MS, MEASURE_MS, figures);
            figures.ok = game.gameView().levelRunning() && !game.gameView().taskAnswered();
        });
        report(state, f);
    }
}
BENCHMARK(BM_IdleTrainerTask)->Args({1280, 800})->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The Fendrix game of the start-up, kept when the factory makes it.
struct FendrixKept {
    std::shared_ptr<Physx> game;
    PlayModeFactory factory()
    {
        return [this](PlayModeKind kind, Main* app, IPlayModeHost& host) {
            auto mode = makePhysicsPlayMode(kind, app, host);
            if (auto physx = std::dynamic_pointer_cast<Physx>(mode))
                game = physx;
            return mode;
        };
    }
};

// Level 1 of the first topic in Fendrix: the carts drive, the flying
// target and the opponent play, and every second the child shoots a bird at
// the nearest cart (the bird is put into the sling as a right answer puts
// it, so that no recognizer work is timed).
void BM_FendrixLevel(benchmark::State& state)
{
    if (!haveDisplay(state))
        return;
    for (auto _ : state) {
        const Figures f = inChildProcess([&](Figures& figures) {
            FendrixKept fendrix;
            WindowGame game(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), fendrix.factory());
            if (!game.startUp || !fendrix.game)
                return;
            if (!tapByName(game.runtime, "topic1") || !tapByName(game.runtime, "playModeFendrix") ||
                !tapByName(game.runtime, MainView::levelButtonName(0)))
                return;
            AimingChild child(game.runtime, *fendrix.game);
            auto shots = std::make_shared<Timer>(1000, 0);
            shots->addEventListener(TimerEvent::TIMER, [&](Event&) {
                if (!fendrix.game->isRunning())
                    return;
                if (!fendrix.game->sling().isLoaded())
                    fendrix.game->rewardRightAnswer();
                child.shootIfAimed();
            });
            shots->start();
            measureRun(game, 1000, MEASURE_MS, figures);
            shots->stop();
            figures.ok = game.gameView().levelRunning();
            figures.shots = child.shots;
        });
        report(state, f);
    }
}
BENCHMARK(BM_FendrixLevel)
    ->Args({1280, 800})
    ->Args({1920, 1200})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// The quick child of the first show: the steps after the selection
// screen's first picture, and the longest wait for any picture.
constexpr double TOPIC_TAP_MS = 1000;
constexpr double PLAY_MODE_TAP_MS = 1500;
constexpr double LEVEL_TAP_MS = 2000;
constexpr double GIVE_UP_MS = 20000;

// Taps the control when it shows (inside a handler the tap reaches the game
// after it); true when it did.
bool tapShown(Runtime& runtime, const std::string& name)
{
    if (!findShownByName(runtime.stage(), name))
        return false;
    tapByName(runtime, name);
    return true;
}

// Taps through to level 1 of the first topic in `playMode` and times the
// tap on the level to the level's first picture in the window.
void timeFirstShow(WindowGame& game, const std::string& playMode, Figures& figures)
{
    const double startedAt = game.runtime.nowMs();
    double shownAt = -1, tappedAt = -1;
    std::uint64_t presentedAtTap = 0;
    int step = 0;
    auto script = std::make_shared<Sprite>();
    script->addEventListener(Event::ENTER_FRAME, [&](Event&) {
        const double now = game.runtime.nowMs();
        if (now - startedAt > GIVE_UP_MS)
            game.window.quit();
        if (shownAt < 0 && game.window.presentedFrames() > 0)
            shownAt = game.window.lastPresentedMs();
        if (shownAt < 0)
            return;
        if (step == 0 && now - shownAt >= TOPIC_TAP_MS && tapShown(game.runtime, "topic1")) {
            step = 1;
        } else if (step == 1 && now - shownAt >= PLAY_MODE_TAP_MS && tapShown(game.runtime, playMode)) {
            step = 2;
        } else if (step == 2 && now - shownAt >= LEVEL_TAP_MS) {
            tappedAt = now;
            presentedAtTap = game.window.presentedFrames();
            if (tapShown(game.runtime, MainView::levelButtonName(0)))
                step = 3;
        } else if (step == 3 && game.window.presentedFrames() > presentedAtTap) {
            figures.firstShowMs = game.window.lastPresentedMs() - tappedAt;
            figures.ok = game.gameView().levelRunning();
            game.window.quit();
        }
    });
    game.window.run();
}

void BM_FirstShowOfLevel(benchmark::State& state)
{
    if (!haveDisplay(state))
        return;
    const std::string playMode = state.range(0) == 0 ? "playModeTrainer" : "playModeFendrix";
    for (auto _ : state) {
        const Figures f = inChildProcess([&](Figures& figures) {
            WindowGame game(1280, 800, &makePhysicsPlayMode);
            if (game.startUp)
                timeFirstShow(game, playMode, figures);
        });
        if (!f.ok) {
            state.SkipWithError("the level did not show");
            break;
        }
        state.SetIterationTime(f.firstShowMs / 1000);
    }
}
BENCHMARK(BM_FirstShowOfLevel)
    ->ArgName("fendrix")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(9)
    ->Unit(benchmark::kMillisecond);

// A child at play: topic after topic, each play mode in turn, level 1;
// writes every asked answer, shoots each bird of Fendrix at the nearest
// cart, and goes back once the level is won or lost or after 40 s.
class ScriptedChild {
public:
    static constexpr double STEP_MS = 250;
    static constexpr double WRITE_EVERY_MS = 1500;
    static constexpr double LEVEL_MS = 40000;

    explicit ScriptedChild(WindowGame& game) : mGame(game) {}
    std::shared_ptr<Physx> fendrix;
    int levels = 0;
    int answers = 0;
    int shots = 0;

    // One action per step: taps made inside a timer's handler reach the
    // game after it.
    void step()
    {
        Runtime& rt = mGame.runtime;
        const double now = rt.nowMs();
        const int view = mGame.app().mCurrentView;
        const char* modes[] = {"playModeTrainer", "playModeFendrix", "playModeMathAttack"};
        if (view == Main::VIEW_SELECTION) {
            mPlayed = false;
            if (!press(modes[mRound % 3]))
                press("topic" + std::to_string(1 + ++mRound / 3 % 6));
            return;
        }
        if (view == Main::VIEW_MAIN) {
            if (!mPlayed && press(MainView::levelButtonName(0))) {
                mPlayed = true;
                mLevelStart = now;
                ++levels;
            } else if (!press(MainView::BACK_BUTTON_NAME)) {
                rt.keyDown(Keyboard::BACK);
            }
            return;
        }
        GameView& game = mGame.gameView();
        if (view != Main::VIEW_GAME || !game.levelRunning() || shown("youWonPanel") || shown("youLostPanel") ||
            now - mLevelStart > LEVEL_MS) {
            if (!press("btnBack"))
                rt.keyDown(Keyboard::BACK);
            return;
        }
        if (fendrix && fendrix->isRunning()) {
            AimingChild aiming(rt, *fendrix);
            shots += aiming.shootIfAimed() ? 1 : 0;
        }
        if (!game.taskAnswered() && now - mLastWrite > WRITE_EVERY_MS) {
            mLastWrite = now;
            const std::string answer = askedAnswer(game);
            if (answer.empty())
                return;
            press("btnResetBoard");
            mWriter.write(rt, answer, mAttempt++ % 4);
            ++answers;
        }
    }

private:
    bool shown(const std::string& name) const { return findShownByName(mGame.runtime.stage(), name) != nullptr; }
    // Taps the control when it shows; true when it did.
    bool press(const std::string& name)
    {
        if (!shown(name))
            return false;
        tapByName(mGame.runtime, name);
        return true;
    }

    static std::string askedAnswer(const GameView& view)
    {
        const auto* m = dynamic_cast<const ThreeNumbersManager*>(view.mTaskManager);
        if (!m)
            return {};
        const std::optional<double> asked = m->ITwoOperandTask::askedNumber();
        return asked ? std::to_string(std::llround(*asked)) : std::string();
    }

    WindowGame& mGame;
    ScriptedWriter mWriter;
    int mRound = 0;
    int mAttempt = 0;
    bool mPlayed = false; // a level was started since the selection screen
    double mLevelStart = 0;
    double mLastWrite = -1e9;
};

double playSeconds()
{
    const char* text = std::getenv("MATHGAME_PLAY_SECONDS");
    const double seconds = text ? std::atof(text) : 600.0;
    return seconds > 0 ? seconds : 600.0;
}

void BM_MemoryAfterPlay(benchmark::State& state)
{
    if (!haveDisplay(state))
        return;
    for (auto _ : state) {
        const Figures f = inChildProcess([&](Figures& figures) {
            FendrixKept fendrix;
            WindowGame game(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), fendrix.factory());
            if (!game.startUp)
                return;
            ScriptedChild child(game);
            child.fendrix = fendrix.game;
            auto steps = std::make_shared<Timer>(ScriptedChild::STEP_MS, 0);
            steps->addEventListener(TimerEvent::TIMER, [&](Event&) { child.step(); });
            steps->start();
            measureRun(game, 1000, playSeconds() * 1000 - 1000, figures);
            steps->stop();
            figures.levels = child.levels;
            figures.answers = child.answers;
            figures.shots = child.shots;
            figures.ok = 1;
        });
        report(state, f);
        state.counters["played_s"] = playSeconds();
    }
}
BENCHMARK(BM_MemoryAfterPlay)->Args({1280, 800})->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
