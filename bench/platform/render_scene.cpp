// Renders a 1280 x 800 scene of about 300 display objects (bitmaps, vector
// shapes, text) to an image, at 1280 x 800 and at 2560 x 1600.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/HeadlessRuntime.h"
#include "platform/Shape.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

namespace {

// Holds the objects each frame moves: every fifth bitmap (20) and every tenth shape (10), 30 in
// all.
struct Scene {
    std::vector<std::shared_ptr<DisplayObject>> moving;
};

// Fills opaque pixels inside a circle of radius sqrt(w/2 · h/2) about the centre and leaves the
// rest at 0; for 64 x 64 that is the inscribed circle of radius 32, for 96 x 48 a radius of about
// 33.9, cut off at the top and bottom edges.
std::shared_ptr<BitmapData> makeImage(int w, int h, std::uint32_t color)
{
    auto bd = std::make_shared<BitmapData>(w, h, true, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double dx = x - w / 2.0, dy = y - h / 2.0;
            if (dx * dx + dy * dy < (w / 2.0) * (h / 2.0))
                bd->setPixel32(x, y, 0xFF000000u | (color + static_cast<std::uint32_t>(x * 2 + y)));
        }
    return bd;
}

Scene build(DisplayObjectContainer& root)
{
    Scene sc;
    // 1880 x 1000 at (-300, -100) overhangs the 1280 x 800 stage on every side.
    auto bg = root.addChild(std::make_shared<Bitmap>(std::make_shared<BitmapData>(1880, 1000, false, 0xF4F1E8)));
    bg->setX(-300);
    bg->setY(-100);
    std::shared_ptr<BitmapData> images[3] = {makeImage(64, 64, 0x3060A0), makeImage(96, 48, 0xA04020),
                                             makeImage(40, 40, 0x20A040)};
    for (int i = 0; i < 100; ++i) { // bitmaps, some scaled or rotated like birds and stars
        auto b = root.addChild(std::make_shared<Bitmap>(images[i % 3], "auto", true));
        // Stepping by 97 modulo 1200 scatters the bitmaps: i = 13 gives 1261 % 1200 = 61.
        b->setX((i * 97) % 1200);
        b->setY((i * 53) % 740);
        if (i % 4 == 1)
            b->setScaleX(0.75), b->setScaleY(0.75);
        if (i % 10 == 3)
            b->setRotation(i * 7);
        if (i % 5 == 0)
            sc.moving.push_back(b);
    }
    for (int i = 0; i < 100; ++i) { // button-like vector shapes
        auto s = root.addChild(std::make_shared<Sprite>());
        s->graphics().lineStyle(4, 0x1F4E79);
        s->graphics().beginFill(0xBFD7EA);
        if (i % 2)
            s->graphics().drawRoundRect(0, 0, 120, 60, 24);
        else
            s->graphics().drawCircle(30, 30, 28);
        s->setX((i * 131) % 1160);
        s->setY((i * 71) % 740);
        if (i % 10 == 0)
            sc.moving.push_back(s);
    }
    for (int i = 0; i < 100; ++i) { // text: digits, titles, star counts
        auto t = root.addChild(std::make_shared<TextField>());
        // Sizes cycle 20, 30, 40, 50; every third field is bold.
        t->setDefaultTextFormat(TextFormat("MainAppFont", 20 + (i % 4) * 10, 0x202020, i % 3 == 0));
        t->setAutoSize("left");
        t->setText(i % 2 ? std::to_string(i * 37) : "Level " + std::to_string(i));
        t->setX((i * 89) % 1180);
        t->setY((i * 61) % 760);
    }
    return sc;
}

void renderAt(benchmark::State& state, double scale)
{
    HeadlessRuntime rt(1280, 800);
    Scene sc = build(rt.stage());
    // Scale 2 gives a 2560 x 1600 buffer; the stride is w * 4 bytes for 32-bit pixels.
    int w = static_cast<int>(1280 * scale), h = static_cast<int>(800 * scale);
    std::vector<std::uint32_t> buffer(static_cast<std::size_t>(w) * h);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        // Some objects move every frame, as in play.
        for (std::size_t i = 0; i < sc.moving.size(); ++i) {
            auto& o = sc.moving[i];
            // The phase differs by index so the objects do not move in step; offsets of up to 3
            // and 2 pixels add up over frames.
            o->setX(o->x() + std::sin(frame * 0.1 + i) * 3);
            o->setY(o->y() + std::cos(frame * 0.1 + i) * 2);
        }
        rt.renderToBuffer(buffer.data(), w, h, w * 4, scale);
        benchmark::DoNotOptimize(buffer.data());
    }
    // 301 is the background plus 100 bitmaps, 100 shapes and 100 text fields.
    state.counters["objects"] = 301;
}

void BM_RenderScene1280x800(benchmark::State& state)
{
    renderAt(state, 1.0);
}
void BM_RenderScene2560x1600(benchmark::State& state)
{
    renderAt(state, 2.0);
}

} // namespace

// Each runs for at least two seconds.
BENCHMARK(BM_RenderScene1280x800)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_RenderScene2560x1600)->Unit(benchmark::kMillisecond)->MinTime(2.0);
