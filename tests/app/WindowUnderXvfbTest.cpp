// The game as `scripts/play` opens it, in the SDL window on a virtual X
// display: after start-up the window shows the selection screen, as the
// screenshot key of the debug aids records it. It waits for what it needs
// (the first picture, the screenshot written), counted in frames, not for
// wall-clock time. Skipped where Xvfb is absent.
#include "StartUpFixture.h"

#include "platform/DebugScreenshots.h"
#include "platform/SdlWindow.h"
#include "platform/Sprite.h"
#include "platform/VirtualDisplay.h"
#include "shell/AppConfig.h"
#include "shell/AppSettings.h"

#include <SDL.h>
#include <cairo.h>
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

// The first topic button's face, right of its title, in this product's
// button colour.
constexpr int BUTTON_X = 595, BUTTON_Y = 215;

// Exit statuses of the game in its window.
enum WindowRun { Shown = 0, NotOpened = 3, NoPicture = 4, NoScreenshot = 5, NotTheSelection = 6 };

// Frames allowed for each wait: far more than needed on any machine.
constexpr int FRAME_LIMIT = 1200;

// The game in its window, in a process of its own: the X and desktop-bus
// libraries keep allocations to the end of a process, which the leak
// checker would count against the test. Once the window has presented its
// first picture the S key is pressed; once the screenshot is written the
// window closes. Returns the child's exit status.
int runGameInWindow(const std::string& display, const std::filesystem::path& screenshot)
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
        ::_exit(NotOpened);
    StartUp startUp(runtime, &makePhysicsPlayMode);
    int status = NoPicture;
    int frames = 0, keyFrame = -1;
    auto script = std::make_shared<Sprite>();
    script->addEventListener(Event::ENTER_FRAME, [&](Event&) {
        ++frames;
        if (keyFrame < 0 && window.presentedFrames() > 0) {
            keyFrame = frames;
            status = window.shownPixel(BUTTON_X, BUTTON_Y) == AppSettings::DESIGN_BUTTON_COLOR ? NoScreenshot
                                                                                               : NotTheSelection;
            pushKey(SDLK_s);
        }
        if (keyFrame >= 0 && std::filesystem::exists(screenshot)) {
            if (status == NoScreenshot)
                status = Shown;
            window.quit();
        }
        if (frames - std::max(keyFrame, 0) > FRAME_LIMIT)
            window.quit();
    });
    window.run();
    script.reset();
    ::_exit(status);
}

} // namespace

TEST(WindowUnderXvfb, ShowsTheSelectionScreen)
{
    if (!VirtualDisplay::installed())
        GTEST_SKIP() << "Xvfb is not installed";
    VirtualDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    ProductSettingsGuard settings;
    TempDataDir dataDir;
    const std::filesystem::path shots = dataDir.path() / "shots";
    std::filesystem::create_directories(shots);
    DebugScreenshots::setDirectory(shots);
    Capabilities::setDebugger(true);
    const int status = runGameInWindow(display.name(), shots / "screen1.png");
    Capabilities::setDebugger(false);
    DebugScreenshots::setDirectory({});
    ASSERT_EQ(status, Shown) << "3: the window did not open; 4: it showed no picture; 5: no screenshot; 6: the "
                                "window did not show the selection screen";

    cairo_surface_t* image = cairo_image_surface_create_from_png((shots / "screen1.png").c_str());
    ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS) << "no screenshot written";
    EXPECT_EQ(cairo_image_surface_get_width(image), 1280);
    EXPECT_EQ(cairo_image_surface_get_height(image), 800);
    const AppConfig product;
    cairo_surface_flush(image);
    const auto* row = cairo_image_surface_get_data(image) + BUTTON_Y * cairo_image_surface_get_stride(image);
    const std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(row)[BUTTON_X] & 0xFFFFFF;
    EXPECT_EQ(pixel, AppSettings::DESIGN_BUTTON_COLOR) << std::hex << pixel;
    cairo_surface_destroy(image);
}
