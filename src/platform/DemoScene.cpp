/*
 * Builds a fixed demo display tree under one root sprite and can render it, with no window, into
 * numbered PNG files. A single ENTER_FRAME listener on the root moves the bird and turns the
 * spinner, using a frame count that the listener owns. renderHeadless puts the root on a 1280 x
 * 800 headless stage and steps frames. It presses one digit button halfway through and writes a
 * PNG every `every` frames.
 */
#include "platform/DemoScene.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/HeadlessRuntime.h"
#include "platform/MouseEvent.h"
#include "platform/Shape.h"
#include "platform/SimpleButton.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A round "bird" drawn pixel by pixel: body, belly, eye and beak.
std::shared_ptr<BitmapData> makeBird()
{
    // Each pixel keeps the colour of the last test it passes, in this order: the eye covers the
    // body, the pupil covers the eye, and the beak is laid over whatever lies under it.
    auto bd = std::make_shared<BitmapData>(64, 64, true, 0);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // The body is everything within radius 26 of (30.5, 32.5). Its lower middle, where dy
            // > 8 and |dx| < 16, takes the belly colour.
            double dx = x - 30.5, dy = y - 32.5, r = std::hypot(dx, dy);
            if (r < 26)
                bd->setPixel32(x, y, dy > 8 && std::abs(dx) < 16 ? 0xFFFFE08A : 0xFFD9412B);
            if (std::hypot(x - 40.5, y - 24.5) < 5)
                bd->setPixel32(x, y, 0xFFFFFFFF);
            if (std::hypot(x - 42.0, y - 24.5) < 2.2)
                bd->setPixel32(x, y, 0xFF1A1A1A);
            // The beak narrows to the right using integer division. At x = 54 it spans |y - 34| <
            // 4, so rows 31 to 37. At x = 61 only row 34 is left, and at x = 62 nothing is left.
            if (x >= 54 && x < 63 && std::abs(y - 34) < (63 - x) / 2)
                bd->setPixel32(x, y, 0xFFF2A33A);
        }
    return bd;
}

// Builds a 110 x 110 rounded square with a centred label. The label is placed from its measured
// width and height, so its position is set after setText.
std::shared_ptr<Sprite> face(std::uint32_t fill, const std::string& label)
{
    auto s = std::make_shared<Sprite>();
    s->graphics().lineStyle(4, 0x1F4E79);
    s->graphics().beginFill(fill);
    s->graphics().drawRoundRect(0, 0, 110, 110, 30);
    s->graphics().endFill();
    auto t = s->addChild(std::make_shared<TextField>());
    t->setDefaultTextFormat(TextFormat("MainAppFont", 64, 0x1F4E79, true));
    t->setAutoSize("center");
    t->setText(label);
    t->setX((110 - t->width()) / 2);
    t->setY((110 - t->height()) / 2);
    return s;
}

std::shared_ptr<Shape> star(double radius, std::uint32_t color)
{
    auto s = std::make_shared<Shape>();
    s->graphics().lineStyle(3, 0x8A6D00);
    s->graphics().beginFill(color);
    // Eleven points sit 36 degrees apart, starting straight up, and alternate between the full
    // radius (even i) and 0.45 of it (odd i). i = 10 lands back on the first point, which closes
    // the outline.
    for (int i = 0; i <= 10; ++i) {
        double a = -kPi / 2 + i * kPi / 5, r = i % 2 ? radius * 0.45 : radius;
        if (i == 0)
            s->graphics().moveTo(r * std::cos(a), r * std::sin(a));
        else
            s->graphics().lineTo(r * std::cos(a), r * std::sin(a));
    }
    s->graphics().endFill();
    return s;
}

} // namespace

std::shared_ptr<Sprite> DemoScene::build()
{
    auto root = std::make_shared<Sprite>();

    // The task panel: "3 + ? = 5" with a writing board.
    auto panel = root->addChild(std::make_shared<Sprite>());
    panel->graphics().lineStyle(4, 0x1F4E79);
    panel->graphics().beginFill(0xBFD7EA);
    panel->graphics().drawRoundRect(0, 0, 560, 150, 40);
    panel->setX(360);
    panel->setY(40);
    auto task = panel->addChild(std::make_shared<TextField>());
    task->setDefaultTextFormat(TextFormat("MainAppFont", 80, 0x1F4E79, true));
    task->setAutoSize("center");
    task->setText("3 + ? = 5");
    task->setX((560 - task->width()) / 2);
    task->setY((150 - task->height()) / 2);

    auto board = root->addChild(std::make_shared<Sprite>());
    board->graphics().lineStyle(2, 0x8899AA);
    board->graphics().beginFill(0xFFFFFF);
    board->graphics().drawRoundRect(0, 0, 560, 300, 20);
    board->graphics().endFill();
    // A handwritten "2".
    board->graphics().lineStyle(12, 0x2E7D32);
    // The stroke coordinates are in the board's own space, so moving the board to (360, 220)
    // afterwards carries the digit with it.
    board->graphics().moveTo(235, 110);
    board->graphics().curveTo(280, 30, 325, 95);
    board->graphics().curveTo(345, 140, 235, 235);
    board->graphics().lineTo(340, 235);
    board->setX(360);
    board->setY(220);

    // Digit buttons: green at rest, orange while pressed.
    for (int i = 0; i < 5; ++i) {
        std::string digit = std::to_string(i + 1);
        auto up = face(0xC8E6C9, digit);
        auto down = face(0xFFCC80, digit);
        auto b = root->addChild(std::make_shared<SimpleButton>(up, up, down, down));
        // The buttons stand 130 apart from x = 330. The third, at x = 590, spans roughly 590 to
        // 700 across and 560 to 670 down, so renderHeadless's press at (590, 610) lands on its
        // left edge.
        b->setX(330 + i * 130);
        b->setY(560);
    }

    // Progress bar: 10 segments, 4 done.
    for (int i = 0; i < 10; ++i) {
        auto seg = root->addChild(std::make_shared<Shape>());
        seg->graphics().beginFill(i < 4 ? 0x43A047 : 0xB0BEC5);
        seg->graphics().drawRoundRect(0, 0, 56, 22, 10);
        seg->setX(340 + i * 60);
        seg->setY(720);
    }

    // Stars (one tinted grey with a colour transform) and both fonts' texts.
    for (int i = 0; i < 3; ++i) {
        auto s = root->addChild(star(36, 0xFFD54F));
        s->setX(1000 + i * 90);
        s->setY(100);
        if (i == 2)
            s->setColorTransform(ColorTransform(0.4, 0.4, 0.4, 1, 80, 80, 80, 0));
    }
    auto hello = root->addChild(std::make_shared<TextField>());
    hello->setDefaultTextFormat(TextFormat("MainAppFontRu", 30, 0x5D4037));
    hello->setAutoSize("left");
    hello->setMultiline(true);
    hello->setText("Hello!\nПривет!");
    hello->setX(40);
    hello->setY(40);

    // A bird flying around the panel and a turning star.
    auto bird = root->addChild(std::make_shared<Bitmap>(makeBird(), "auto", true));
    auto spinner = root->addChild(star(50, 0xFF8A65));
    spinner->setX(150);
    spinner->setY(620);
    // The listener keeps only weak pointers, so it does not hold the bird and spinner alive once
    // they leave the tree. The counter is a shared int, so every copy of the lambda advances the
    // same count.
    std::weak_ptr<Bitmap> weakBird = bird;
    std::weak_ptr<Shape> weakSpinner = spinner;
    auto frame = std::make_shared<int>(0);
    root->addEventListener(Event::ENTER_FRAME, [weakBird, weakSpinner, frame](Event&) {
        // t is frame / 60. At frame 90, t = 1.5, which puts the bird at angle 2.25 rad on an
        // ellipse with radii 90 and 120 around (160, 300). The spinner turns 90 degrees every 60
        // frames.
        double t = ++*frame / 60.0;
        if (auto b = weakBird.lock()) {
            b->setX(160 + 90 * std::cos(t * 1.5));
            b->setY(300 + 120 * std::sin(t * 1.5));
            b->setRotation(20 * std::sin(t * 3));
        }
        if (auto s = weakSpinner.lock())
            s->setRotation(t * 90);
    });
    return root;
}

int DemoScene::renderHeadless(const std::string& dir, int frames, int every)
{
    // Any exception thrown while creating the folder, building the runtime or rendering ends in
    // exit code 1, and its message is printed.
    try {
        std::filesystem::create_directories(dir);
        HeadlessRuntime rt(1280, 800);
        rt.stage().setColor(0xF4F1E8);
        rt.stage().addChild(build());
        int shot = 0;
        for (int f = 0; f < frames; ++f) {
            rt.stepFrame();
            // With the default 120 frames, the press comes at frame 60 and is made before that
            // frame's shot is taken, which is the third file, demo-002.png.
            if (f == frames / 2) // show one button pressed
                rt.pointerDown(590, 610);
            // Shots are taken at frames 0, every, 2 * every and so on. The defaults give four
            // files, demo-000 to demo-003.
            if (f % every == 0) {
                char name[32];
                std::snprintf(name, sizeof name, "demo-%03d.png", shot++);
                if (!rt.renderToPng((std::filesystem::path(dir) / name).string()))
                    return 1;
            }
        }
        // The press is released once the last frame is done, so the runtime does not keep the
        // pointer down.
        rt.pointerUp(590, 610);
        std::cout << "wrote " << shot << " PNG files to " << dir << std::endl;
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "demo failed: " << e.what() << std::endl;
        return 1;
    }
}
