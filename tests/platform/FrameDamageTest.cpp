// A window that keeps its picture and draws only what FrameDamage says
// changed must show what a full drawing shows: a scene of every kind of
// display object is changed in every way that alters its pixels, one change
// at a time and then in a long seeded mix, and after each frame the kept
// picture is compared with a fresh drawing of the whole stage.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/FrameDamage.h"
#include "platform/HeadlessRuntime.h"
#include "platform/Shape.h"
#include "platform/SimpleButton.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

namespace {

constexpr int W = 320, H = 200;

class FrameDamageTest : public ::testing::Test {
public:
    FrameDamageTest()
    {
        runtime.stage().setColor(0xF0F0E0);
        background = runtime.stage().addChild(std::make_shared<Bitmap>(std::make_shared<BitmapData>(W, H, false, 0)));
        for (int y = 0; y < H; y += 8)
            background->bitmapData()->fillRect(Rectangle(0, y, W, 4), 0xFF3060A0);
        layer = runtime.stage().addChild(std::make_shared<Sprite>());
        layer->graphics().beginFill(0x20A040, 0.5);
        layer->graphics().drawRect(10, 10, 120, 80);
        disc = layer->addChild(std::make_shared<Shape>());
        disc->graphics().beginFill(0xC02020);
        disc->graphics().drawCircle(0, 0, 18);
        disc->setX(60.5);
        disc->setY(50);
        square = layer->addChild(std::make_shared<Shape>());
        square->graphics().beginFill(0x2020C0);
        square->graphics().drawRect(-15, -15, 30, 30);
        square->setX(75);
        square->setY(55);
        ink = runtime.stage().addChild(std::make_shared<Bitmap>(std::make_shared<BitmapData>(60, 40, true, 0)));
        ink->setX(200);
        ink->setY(120);
        text = runtime.stage().addChild(std::make_shared<TextField>());
        text->setDefaultTextFormat(TextFormat("MainAppFont", 20, 0x000000));
        text->setAutoSize("left");
        text->setText("3 + 4");
        text->setX(180);
        text->setY(20);
        auto up = std::make_shared<Shape>(), down = std::make_shared<Shape>();
        up->graphics().beginFill(0x808080);
        up->graphics().drawRect(0, 0, 40, 20);
        down->graphics().beginFill(0x404040);
        down->graphics().drawRect(0, 0, 40, 20);
        button = runtime.stage().addChild(std::make_shared<SimpleButton>(up, up, down));
        button->setX(20);
        button->setY(150);
        kept.assign(std::size_t(W) * H, 0);
        frame(); // the first frame is drawn whole
    }

    // One frame of the window: what changed is drawn into the kept picture
    // (twice: an approximately placed piece is drawn exactly the frame
    // after). Returns the share of the frame drawn in the first pass.
    double frame()
    {
        double drawn = 0;
        for (int pass = 0; pass < 2; ++pass) {
            const std::vector<Rectangle> damage = damageOf.update(runtime.stage(), W, H);
            for (const Rectangle& r : damage)
                drawn += pass == 0 ? r.width * r.height / (W * H) : 0;
            runtime.renderRegion(kept.data(), W, H, W * 4, damage, 1.0, &damageOf.approximate());
        }
        return drawn;
    }

    // A shape drawn straight and the same shape drawn from its cached image
    // (faded, turned) may round a channel a few steps apart.
    static constexpr int ROUNDING = 4;
    static int channelsApart(std::uint32_t a, std::uint32_t b)
    {
        int most = 0;
        for (int shift = 0; shift < 32; shift += 8)
            most = std::max(most, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
        return most;
    }

    // Pixels where the kept picture differs from a drawing of the whole stage
    // by more than rounding.
    int differingPixels()
    {
        std::vector<std::uint32_t> full(std::size_t(W) * H, 0);
        runtime.renderToBuffer(full.data(), W, H, W * 4);
        int differing = 0;
        for (std::size_t i = 0; i < full.size(); ++i)
            differing += channelsApart(full[i], kept[i]) > ROUNDING;
        return differing;
    }

    HeadlessRuntime runtime{W, H};
    FrameDamage damageOf;
    std::vector<std::uint32_t> kept;
    std::shared_ptr<Bitmap> background, ink;
    std::shared_ptr<Sprite> layer;
    std::shared_ptr<Shape> disc, square;
    std::shared_ptr<TextField> text;
    std::shared_ptr<SimpleButton> button;
};

struct Change {
    const char* name;
    std::function<void(FrameDamageTest&)> apply;
};

} // namespace

TEST_F(FrameDamageTest, NothingChangedDrawsNothing)
{
    EXPECT_TRUE(damageOf.update(runtime.stage(), W, H).empty());
    disc->setX(disc->x()); // the same value is no change
    ink->bitmapData()->setVector(Rectangle(0, 0, 4, 4), ink->bitmapData()->getVector(Rectangle(0, 0, 4, 4)));
    EXPECT_TRUE(damageOf.update(runtime.stage(), W, H).empty());
}

TEST_F(FrameDamageTest, EveryKindOfChangeShowsAsAFullDrawingDoes)
{
    const std::vector<Change> changes = {
        {"a shape moves by a fraction", [](auto& t) { t.disc->setX(t.disc->x() + 3.3); }},
        {"a shape moves back", [](auto& t) { t.disc->setX(60.5); }},
        {"a drawing changes", [](auto& t) { t.square->graphics().drawCircle(0, 20, 6); }},
        {"a bitmap's pixels change", [](auto& t) { t.ink->bitmapData()->fillRect(Rectangle(5, 5, 8, 6), 0xFF000000); }},
        {"a pixel is set", [](auto& t) { t.ink->bitmapData()->setPixel32(50, 30, 0xFFFF0000); }},
        {"the background's pixels change", [](auto& t) { t.background->bitmapData()->setPixel(150, 100, 0xFFFFFF); }},
        {"a text changes", [](auto& t) { t.text->setText("3 + 4 = 7"); }},
        {"a shape is hidden", [](auto& t) { t.square->setVisible(false); }},
        {"it shows again", [](auto& t) { t.square->setVisible(true); }},
        {"a container fades", [](auto& t) { t.layer->setAlpha(0.4); }},
        {"a container moves", [](auto& t) { t.layer->setY(t.layer->y() + 7); }},
        {"a container turns", [](auto& t) { t.layer->setRotation(10); }},
        {"a shape grows", [](auto& t) { t.disc->setScaleX(1.5); }},
        {"a colour transform tints", [](auto& t) { t.ink->setColorTransform(ColorTransform(0, 0, 0, 1, 0, 200, 0)); }},
        {"overlapping children swap", [](auto& t) { t.layer->swapChildren(t.disc.get(), t.square.get()); }},
        {"a child is removed", [](auto& t) { t.layer->removeChild(t.square); }},
        {"and added on top elsewhere", [](auto& t) {
             t.square->setX(230);
             t.runtime.stage().addChild(t.square);
         }},
        {"a button is pressed", [](auto& t) { t.button->setPhase(SimpleButton::Phase::Down); }},
        {"a bitmap is swapped for another",
         [](auto& t) { t.ink->setBitmapData(std::make_shared<BitmapData>(30, 30, false, 0xFF00FF00)); }},
        {"the stage colour changes", [](auto& t) { t.runtime.stage().setColor(0x101010); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.apply(*this);
        EXPECT_GT(frame(), 0.0) << "something was drawn";
        EXPECT_EQ(differingPixels(), 0);
    }
}

TEST_F(FrameDamageTest, OnlyTheChangedPartIsDrawn)
{
    disc->setX(disc->x() + 2);
    EXPECT_LT(frame(), 0.05) << "a small shape moving";
    ink->bitmapData()->setPixel32(1, 1, 0xFF000000);
    EXPECT_LT(frame(), 0.001) << "one pixel of a bitmap";
    EXPECT_EQ(differingPixels(), 0);
}

// A long seeded mix of the changes above, several in one frame.
TEST_F(FrameDamageTest, ASeededMixOfChangesShowsAsAFullDrawingDoes)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<std::shared_ptr<DisplayObject>> movers = {disc, square, ink, text, layer, button};
    for (int step = 0; step < 300; ++step) {
        const int changes = 1 + static_cast<int>(random() % 3);
        for (int c = 0; c < changes; ++c) {
            auto& o = movers[random() % movers.size()];
            switch (random() % 8) {
                case 0:
                    o->setX(unit(random) * W);
                    break;
                case 1:
                    o->setY(o->y() + unit(random) * 6 - 3);
                    break;
                case 2:
                    o->setAlpha(unit(random));
                    break;
                case 3:
                    o->setVisible(!o->visible());
                    break;
                case 4:
                    ink->bitmapData()->fillRect(Rectangle(unit(random) * 60, unit(random) * 40, 5, 5),
                                                0xFF000000u | static_cast<std::uint32_t>(random() & 0xFFFFFF));
                    break;
                case 5:
                    if (auto* parent = o->parent(); parent && parent->numChildren() > 1)
                        parent->setChildIndex(o.get(), static_cast<int>(random() % parent->numChildren()));
                    break;
                case 6:
                    // Cairo samples the edge of a turned bitmap otherwise
                    // under a partial clip: turn the others.
                    if (o != ink)
                        o->setRotation(unit(random) * 40 - 20);
                    break;
                default:
                    text->setText(std::to_string(random() % 1000));
                    break;
            }
        }
        frame();
        ASSERT_EQ(differingPixels(), 0) << "step " << step;
    }
}
