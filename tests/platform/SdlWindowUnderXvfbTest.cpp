// The window backend on a virtual X display, in a process of its own (the
// X libraries keep allocations to the end of a process, which the leak
// checker would count against the test). Skipped where Xvfb is absent.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/LogCapture.h"
#include "platform/Runtime.h"
#include "platform/SdlWindow.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"
#include "platform/VirtualDisplay.h"

namespace {

// Runs fn in a child process with the display set; returns its exit status
// (-1 when it did not exit).
int inChild(const std::string& display, int (*fn)())
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("DISPLAY", display.c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "x11", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::_exit(fn());
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Exit statuses of the resized window.
enum Resized { Fine = 0, NotOpened = 3, StageTooLarge = 4, LoggedOften = 5, NothingShown = 6 };

// A user drags the window to 32767 pixels wide (the most X allows): the
// frame stays within the largest one, the stage with it, what happened is
// logged at most once, and the window goes on showing the stage.
int resizeTo32767()
{
    LogCapture log;
    Runtime runtime(std::make_unique<RealClock>());
    SdlWindow window(runtime, "resized", 320, 240);
    if (!window.open())
        return NotOpened;
    runtime.stage().setColor(0x3366CC);
    auto script = std::make_shared<Sprite>();
    int frames = 0;
    std::uint64_t presentedBefore = 0;
    script->addEventListener(Event::ENTER_FRAME, [&](Event&) {
        if (++frames == 10) {
            presentedBefore = window.presentedFrames();
            SDL_SetWindowSize(window.sdlWindow(), 32767, 240);
            runtime.stage().setColor(0xCC6633);
        }
        if (frames == 70)
            window.quit();
    });
    window.run();
    if (runtime.stage().stageWidth() > SdlWindow::MAX_FRAME_SIDE || window.drawableWidth() > SdlWindow::MAX_FRAME_SIDE)
        return StageTooLarge;
    if (log.lines().size() > 1)
        return LoggedOften;
    if (window.presentedFrames() <= presentedBefore || window.shownPixel(5, 5) != 0xCC6633)
        return NothingShown;
    return Fine;
}

} // namespace

TEST(SdlWindowUnderXvfb, AWindowResizedBeyondTheLargestFrameStaysWithinIt)
{
    if (!VirtualDisplay::installed())
        GTEST_SKIP() << "Xvfb is not installed";
    VirtualDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    EXPECT_EQ(inChild(display.name(), &resizeTo32767), Fine)
        << "3: not opened; 4: stage too large; 5: logged more than once; 6: the change not shown";
}
