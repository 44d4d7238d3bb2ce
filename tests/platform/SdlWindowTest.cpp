#include <cstdlib>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/MouseEvent.h"
#include "platform/Runtime.h"
#include "platform/SdlWindow.h"
#include "platform/Stage.h"

// The whole window backend on SDL's dummy video driver: the window
// opens at its default size, a click reaches the stage in stage pixels,
// frames are drawn, and quitting ends the loop cleanly.
TEST(SdlWindow, OpensFeedsTheRuntimeAndQuits)
{
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        Runtime runtime(std::make_unique<RealClock>());
        SdlWindow window(runtime, "test", 640, 400);
        if (!window.open())
            GTEST_SKIP() << "SDL's dummy video driver is not available";
        EXPECT_EQ(runtime.stage().stageWidth(), 640);
        EXPECT_EQ(runtime.stage().stageHeight(), 400);
        std::vector<double> downs;
        runtime.stage().addEventListener(MouseEvent::MOUSE_DOWN, [&](Event& e) {
            downs.push_back(static_cast<MouseEvent&>(e).stageX());
            window.quit();
        });
        SDL_Event click{};
        click.type = SDL_MOUSEBUTTONDOWN;
        click.button.button = SDL_BUTTON_LEFT;
        click.button.x = 30;
        click.button.y = 20;
        SDL_PushEvent(&click);
        EXPECT_EQ(window.run(), 0);
        EXPECT_EQ(downs, std::vector<double>{30});
    }
    ::unsetenv("SDL_VIDEODRIVER");
    ::unsetenv("SDL_AUDIODRIVER");
}
