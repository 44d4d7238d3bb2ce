/*
 * Tests BitmapSprite, which holds one Bitmap as its only child and places it while the sprite
 * itself stays at 0, 0. Uncentred, the image keeps its x and its y moves down by the offset;
 * centred, the sprite's origin sits at the middle of the image's displayed size. Smoothing is
 * turned on unless the constructor is told not to, and a null image is refused.
 */
#include "media/BitmapSprite.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

// Builds a w by h Bitmap over fresh pixel data and sets x, y, so each case starts from a known
// position.
std::shared_ptr<Bitmap> image(int w, int h, double x = 0, double y = 0)
{
    auto b = std::make_shared<Bitmap>(std::make_shared<BitmapData>(w, h, true, 0xFF336699));
    b->setX(x);
    b->setY(y);
    return b;
}

} // namespace

TEST(BitmapSprite, PlacesTheImage)
{
    // Centred y is -h/2 + offsetY, so a height of 30 with offset 5 gives -15 + 5 = -10; uncentred
    // y is y + offsetY, so 3 + 2 = 5.
    const struct {
        int w, h;
        double x, y;
        bool centre;
        double offsetY;
        double wantX, wantY;
    } cases[] = {
        {40, 30, 0, 0, false, 0, 0, 0},        // own position
        {40, 30, 0, 0, true, 0, -20, -15},     // centred
        {40, 30, 0, 0, true, 5, -20, -10},     // centred and shifted down
        {41, 31, 0, 0, true, 0, -20.5, -15.5}, // odd sizes give half pixels
        {40, 30, 7, 3, false, 2, 7, 5},        // uncentred keeps x, y shifted
        {40, 30, 7, 3, true, 0, -20, -15},     // centring replaces the old position
    };
    for (const auto& c : cases) {
        auto content = image(c.w, c.h, c.x, c.y);
        auto sprite = std::make_shared<BitmapSprite>(content, c.centre, c.offsetY);
        ASSERT_EQ(sprite->numChildren(), 1);
        EXPECT_EQ(sprite->getChildAt(0), content);
        EXPECT_DOUBLE_EQ(content->x(), c.wantX);
        EXPECT_DOUBLE_EQ(content->y(), c.wantY);
        EXPECT_TRUE(content->smoothing());
        // Only the child moves; the sprite keeps its own origin.
        EXPECT_EQ(sprite->x(), 0);
        EXPECT_EQ(sprite->y(), 0);
    }
}

TEST(BitmapSprite, DefaultSpriteHasTheImageSizeFromItsTopLeftCorner)
{
    auto sprite = std::make_shared<BitmapSprite>(image(40, 30));
    EXPECT_DOUBLE_EQ(sprite->width(), 40);
    EXPECT_DOUBLE_EQ(sprite->height(), 30);
}

TEST(BitmapSprite, CentredSpriteTurnsAboutTheImageCentre)
{
    auto sprite = std::make_shared<BitmapSprite>(image(40, 30), true);
    sprite->setRotation(90);
    // Turned a quarter about its centre, the 40 x 30 image spans 30 x 40.
    EXPECT_NEAR(sprite->width(), 30, 1e-9);
    EXPECT_NEAR(sprite->height(), 40, 1e-9);
}

TEST(BitmapSprite, CentringUsesTheDisplayedSize)
{
    auto content = image(40, 30);
    // Scale 2 makes the displayed width 80, so x becomes -40, while the unscaled height of 30
    // still gives -15.
    content->setScaleX(2);
    std::make_shared<BitmapSprite>(content, true);
    EXPECT_DOUBLE_EQ(content->x(), -40);
    EXPECT_DOUBLE_EQ(content->y(), -15);
}

TEST(BitmapSprite, SmoothingFalseLeavesItAsItWas)
{
    auto smoothed = image(4, 4);
    smoothed->setSmoothing(true);
    std::make_shared<BitmapSprite>(smoothed, false, 0, false);
    EXPECT_TRUE(smoothed->smoothing());
    auto plain = image(4, 4);
    // image() leaves smoothing off, and passing false keeps it off rather than forcing either
    // value.
    std::make_shared<BitmapSprite>(plain, false, 0, false);
    EXPECT_FALSE(plain->smoothing());
}

TEST(BitmapSprite, NullImageIsRefused)
{
    EXPECT_THROW(BitmapSprite(nullptr), std::invalid_argument);
}
