#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/HeadlessRuntime.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

namespace {

int red(std::uint32_t c)
{
    return (c >> 16) & 0xFF;
}

} // namespace

// A small scene rendered to PNG and read back: a fill colour, an
// antialiased edge, a bitmap and some text.
TEST(Render, SmallSceneToPng)
{
    HeadlessRuntime rt(200, 100);
    rt.stage().setColor(0xFFFFFF);
    auto disc = rt.stage().addChild(std::make_shared<Sprite>());
    disc->graphics().beginFill(0xFF0000);
    disc->graphics().drawCircle(50, 50, 30);
    auto data = std::make_shared<BitmapData>(10, 10, false, 0x0000FF);
    auto bmp = rt.stage().addChild(std::make_shared<Bitmap>(data));
    bmp->setX(150);
    bmp->setY(10);
    auto text = rt.stage().addChild(std::make_shared<TextField>());
    text->setDefaultTextFormat(TextFormat("MainAppFont", 30, 0x000000));
    text->setAutoSize("left");
    text->setText("88");
    text->setX(120);
    text->setY(40);

    auto path = std::filesystem::temp_directory_path() / "platform-render-test.png";
    ASSERT_TRUE(rt.renderToPng(path.string()));
    auto img = BitmapData::loadPng(path.string());
    std::filesystem::remove(path);
    ASSERT_TRUE(img);
    ASSERT_EQ(img->width(), 200);

    EXPECT_EQ(img->getPixel(50, 50), 0xFF0000u);  // fill
    EXPECT_EQ(img->getPixel(5, 5), 0xFFFFFFu);    // background
    EXPECT_EQ(img->getPixel(155, 15), 0x0000FFu); // bitmap
    // The disc's edge at 45 degrees is antialiased: partly red.
    int edgeX = 50 + static_cast<int>(30 * 0.7071), edgeY = edgeX;
    bool partial = false;
    for (int d = -1; d <= 1; ++d) {
        std::uint32_t c = img->getPixel(edgeX + d, edgeY + d);
        partial = partial || (red(c) == 255 && (c & 0xFF) > 0 && (c & 0xFF) < 255);
    }
    EXPECT_TRUE(partial);
    // Text: dark pixels inside the field's box.
    int dark = 0;
    for (int y = 40; y < 40 + static_cast<int>(text->height()); ++y)
        for (int x = 120; x < 120 + static_cast<int>(text->width()); ++x)
            dark += red(img->getPixel(x, y)) < 100;
    EXPECT_GT(dark, 30);
}

TEST(Render, AlphaAndVisibility)
{
    HeadlessRuntime rt(20, 20);
    rt.stage().setColor(0x000000);
    auto s = rt.stage().addChild(std::make_shared<Sprite>());
    s->graphics().beginFill(0xFFFFFF);
    s->graphics().drawRect(0, 0, 20, 20);
    s->setAlpha(0.5);
    EXPECT_NEAR(red(rt.renderToBitmap()->getPixel(10, 10)), 128, 2);
    s->setVisible(false);
    EXPECT_EQ(rt.renderToBitmap()->getPixel(10, 10), 0u);
    // Rendering at another size scales the stage.
    s->setVisible(true);
    s->setAlpha(1);
    s->setScaleX(0.5);
    auto big = rt.renderToBitmap(2.0);
    EXPECT_EQ(big->width(), 40);
    EXPECT_EQ(big->getPixel(15, 30), 0xFFFFFFu);
    EXPECT_EQ(big->getPixel(25, 30), 0u);
}

TEST(Text, AutoSizeKeepsTheChosenEdge)
{
    HeadlessRuntime rt;
    TextField left, right, centre;
    for (TextField* f : {&left, &right, &centre}) {
        f->setDefaultTextFormat(TextFormat("MainAppFont", 20));
        f->setX(100);
    }
    left.setAutoSize("left");
    right.setAutoSize("right");
    centre.setAutoSize("center");
    for (TextField* f : {&left, &right, &centre})
        f->setText("Hello");
    double w = left.width();
    EXPECT_NEAR(w, left.textWidth() + 4, 1e-9);
    EXPECT_NEAR(left.height(), left.textHeight() + 4, 1e-9);
    EXPECT_GT(left.textWidth(), 20);
    EXPECT_DOUBLE_EQ(left.x(), 100);
    EXPECT_NEAR(right.x() + right.width(), 200, 1e-9);       // right edge of the 100-wide field
    EXPECT_NEAR(centre.x() + centre.width() / 2, 150, 1e-9); // centre of the 100-wide field

    // More text: longer; a line break adds a line.
    left.setText("Hello Hello");
    EXPECT_GT(left.width(), w);
    double oneLine = left.textHeight();
    left.setText("Hello\nHello");
    EXPECT_EQ(left.numLines(), 2);
    EXPECT_GT(left.textHeight(), oneLine * 1.8);
}

TEST(Text, WordWrapBreaksToTheWidthAndFontsAreRegistered)
{
    HeadlessRuntime rt;
    TextField f;
    f.setDefaultTextFormat(TextFormat("MainAppFontRu", 20));
    f.setWordWrap(true);
    f.setMultiline(true);
    f.setWidth(80);
    f.setAutoSize("left");
    f.setText("один два три четыре");
    EXPECT_GT(f.numLines(), 1);
    EXPECT_LE(f.textWidth(), 80);
    EXPECT_DOUBLE_EQ(f.width(), 80);
}

// Frames after the first reuse kept pixels for unchanged vector and text
// content: the picture must stay exactly the same, and follow changes.
TEST(Render, KeptPixelsMatchDirectDrawingAndFollowChanges)
{
    HeadlessRuntime rt(120, 60);
    auto s = rt.stage().addChild(std::make_shared<Sprite>());
    s->graphics().lineStyle(3, 0x000080);
    s->graphics().beginFill(0x80C0FF);
    s->graphics().drawRoundRect(0, 0, 50, 30, 12);
    s->setX(10.3);
    s->setY(5.6);
    auto t = rt.stage().addChild(std::make_shared<TextField>());
    t->setAutoSize("left");
    t->setText("42");
    t->setX(70.5);
    auto first = rt.renderToBitmap();
    for (int i = 0; i < 3; ++i) {
        auto again = rt.renderToBitmap();
        EXPECT_EQ(again->getVector(again->rect()), first->getVector(first->rect())) << "frame " << i;
    }
    // A whole-pixel move shifts the same picture.
    s->setX(30.3);
    auto moved = rt.renderToBitmap();
    EXPECT_EQ(moved->getPixel32(45, 20), first->getPixel32(25, 20));
    EXPECT_EQ(moved->getPixel32(15, 20), 0xFFFFFFFFu);
    // New content shows at once.
    s->graphics().clear();
    t->setText("");
    auto cleared = rt.renderToBitmap();
    EXPECT_EQ(cleared->getPixel32(45, 20), 0xFFFFFFFFu);
    EXPECT_EQ(cleared->getPixel32(75, 10), 0xFFFFFFFFu);
}

// A collapsed or broken transform draws nothing and does not spoil the rest
// of the frame.
TEST(Render, DegenerateTransformsDrawNothing)
{
    HeadlessRuntime rt(20, 20);
    rt.stage().setColor(0x000000);
    for (double scale : {0.0, std::nan("")}) {
        auto bad = rt.stage().addChild(std::make_shared<Sprite>());
        bad->graphics().beginFill(0xFF0000);
        bad->graphics().drawRect(0, 0, 20, 20);
        bad->setScaleX(scale);
    }
    auto good = rt.stage().addChild(std::make_shared<Sprite>());
    good->graphics().beginFill(0x00FF00);
    good->graphics().drawRect(10, 0, 10, 20);
    auto img = rt.renderToBitmap();
    EXPECT_EQ(img->getPixel(5, 5), 0u);
    EXPECT_EQ(img->getPixel(15, 5), 0x00FF00u);
}
