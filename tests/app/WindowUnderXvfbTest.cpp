// The game as `scripts/play` opens it, in the SDL window on a virtual X
// display: after start-up the window shows the selection screen, as the
// screenshot key of the debug aids records it. Skipped where Xvfb is absent.
#include "StartUpFixture.h"
#include "VirtualDisplay.h"

#include "platform/DebugScreenshots.h"
#include "platform/SdlWindow.h"
#include "platform/Timer.h"
#include "platform/TimerEvent.h"
#include "shell/AppConfig.h"
#include "shell/AppSettings.h"

#include <SDL.h>
#include <cairo.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A key press as the window system delivers it.
void pushKey(SDL_Keycode key)
{
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&event);
}

// The game in its window, in a process of its own: the X and desktop-bus
// libraries keep allocations to the end of a process, which the leak
// checker would count against the test. Returns the child's exit status.
int runGameInWindow(const std::string& display)
{
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid < 0 ? -1 : [&] {
            int status = 0;
            ::waitpid(pid, &status, 0);
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }();
    ::setenv("DISPLAY", display.c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    RecognizerWorker::registerProgram();
    Runtime runtime(std::make_unique<RealClock>());
    SdlWindow window(runtime, "mathgame");
    if (!window.open())
        ::_exit(3);
    StartUp startUp(runtime, &makePhysicsPlayMode);
    // Half a second of frames in the window, the S key, then closing.
    auto press = std::make_shared<Timer>(500, 1);
    press->addEventListener(TimerEvent::TIMER, [](Event&) { pushKey(SDLK_s); });
    press->start();
    auto close = std::make_shared<Timer>(800, 1);
    close->addEventListener(TimerEvent::TIMER, [&](Event&) { window.quit(); });
    close->start();
    const int status = window.run();
    ::_exit(status == 0 && runtime.frameCount() > 5 ? 0 : 4);
}

} // namespace

TEST(WindowUnderXvfb, ShowsTheSelectionScreen)
{
    if (!xvfbInstalled())
        GTEST_SKIP() << "Xvfb is not installed";
    VirtualDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    ProductSettingsGuard settings;
    TempDataDir dataDir;
    const std::filesystem::path shots = dataDir.path() / "shots";
    std::filesystem::create_directories(shots);
    DebugScreenshots::setDirectory(shots);
    Capabilities::setDebugger(true);
    const int status = runGameInWindow(display.name());
    Capabilities::setDebugger(false);
    DebugScreenshots::setDirectory({});
    ASSERT_EQ(status, 0) << "3: the window did not open; 4: it ran no frames or failed";

    cairo_surface_t* image = cairo_image_surface_create_from_png((shots / "screen1.png").c_str());
    ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS) << "no screenshot written";
    EXPECT_EQ(cairo_image_surface_get_width(image), 1280);
    EXPECT_EQ(cairo_image_surface_get_height(image), 800);
    // The first topic button's face, right of its title, in this product's
    // button colour.
    const AppConfig product;
    cairo_surface_flush(image);
    const auto* row = cairo_image_surface_get_data(image) + 215 * cairo_image_surface_get_stride(image);
    const std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(row)[595] & 0xFFFFFF;
    EXPECT_EQ(pixel, AppSettings::DESIGN_BUTTON_COLOR) << std::hex << pixel;
    cairo_surface_destroy(image);
}
