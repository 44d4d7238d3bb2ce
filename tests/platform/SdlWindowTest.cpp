#include <cstdlib>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/MouseEvent.h"
#include "platform/Runtime.h"
#include "platform/SdlWindow.h"
#include "platform/Shape.h"
#include "platform/Sprite.h"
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

namespace {

// A shape that counts how often it is drawn.
class CountedShape : public Shape {
public:
    void renderContent(RenderContext& ctx) const override
    {
        ++draws;
        Shape::renderContent(ctx);
    }
    bool cacheableContent() const override { return false; }
    mutable int draws = 0;
};

} // namespace

// Nothing changed, nothing drawn: after its first picture the window draws
// and presents again only in a frame in which something visible changed (a
// shape moved, a bitmap's pixels), and then shows the change.
TEST(SdlWindow, DrawsOnlyWhenSomethingVisibleChanged)
{
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        Runtime runtime(std::make_unique<RealClock>());
        SdlWindow window(runtime, "test", 64, 48);
        if (!window.open())
            GTEST_SKIP() << "SDL's dummy video driver is not available";
        runtime.stage().setColor(0xFFFFFF);
        auto square = runtime.stage().addChild(std::make_shared<CountedShape>());
        square->graphics().beginFill(0xFF0000);
        square->graphics().drawRect(0, 0, 8, 8);
        auto pixels = std::make_shared<BitmapData>(4, 4, false, 0x0000FF);
        auto bitmap = runtime.stage().addChild(std::make_shared<Bitmap>(pixels));
        bitmap->setX(40);
        bitmap->setY(30);

        struct Seen {
            std::uint64_t presented;
            int squareDraws;
            std::uint32_t at2x2, at22x2, at40x30;
        };
        std::vector<Seen> seen; // before each frame's picture
        auto script = std::make_shared<Sprite>();
        script->addEventListener(Event::ENTER_FRAME, [&](Event&) {
            seen.push_back({window.presentedFrames(), square->draws, window.shownPixel(2, 2),
                            window.shownPixel(22, 2), window.shownPixel(40, 30)});
            if (seen.size() == 20)
                square->setX(20);
            if (seen.size() == 30)
                pixels->setPixel(0, 0, 0x00FF00);
            if (seen.size() == 40)
                window.quit();
        });
        EXPECT_EQ(window.run(), 0);
        ASSERT_EQ(seen.size(), 40u);
        EXPECT_EQ(seen[1].presented, 1u) << "the first picture";
        EXPECT_EQ(seen[1].at2x2, 0xFF0000u);
        EXPECT_EQ(seen[19].presented, 1u) << "nothing changed: nothing presented";
        EXPECT_EQ(seen[19].squareDraws, 1) << "nor drawn";
        EXPECT_EQ(seen[20].presented, 2u) << "the square moved";
        EXPECT_EQ(seen[20].at2x2, 0xFFFFFFu);
        EXPECT_EQ(seen[20].at22x2, 0xFF0000u);
        EXPECT_EQ(seen[29].presented, 2u);
        EXPECT_EQ(seen[30].presented, 3u) << "a pixel of the bitmap changed";
        EXPECT_EQ(seen[30].at40x30, 0x00FF00u);
        EXPECT_EQ(seen[30].squareDraws, 2) << "the bitmap's change is far from the square";
        EXPECT_EQ(seen[39].presented, 3u);
    }
    ::unsetenv("SDL_VIDEODRIVER");
    ::unsetenv("SDL_AUDIODRIVER");
}

// A drawable larger than the largest frame gives a frame of its proportions
// that fits; one that fits is kept.
TEST(SdlWindow, FitsTooLargeAFrameIntoTheLargestKeepingItsShape)
{
    struct Case {
        int width, height, maxWidth, maxHeight, fittedWidth, fittedHeight;
    };
    const Case cases[] = {
        {1280, 800, 8192, 8192, 1280, 800},        {32767, 32767, 8192, 8192, 8192, 8192},
        {32767, 1000, 8192, 8192, 8192, 250},      {20000, 16000, 16384, 16384, 16384, 13107},
        {8192, 8193, 8192, 8192, 8191, 8192},      {0, -5, 8192, 8192, 1, 1},
        {100000, 1, 4096, 4096, 4096, 1},
    };
    for (const Case& c : cases) {
        int w = c.width, h = c.height;
        SdlWindow::fitFrame(w, h, c.maxWidth, c.maxHeight);
        EXPECT_EQ(w, c.fittedWidth) << c.width << " x " << c.height;
        EXPECT_EQ(h, c.fittedHeight) << c.width << " x " << c.height;
    }
}
