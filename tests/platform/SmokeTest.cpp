/*
 * Builds a 64×48 headless runtime, draws a red 10×10 sprite square, renders it, and checks the
 * pixel inside.
 */
#include <gtest/gtest.h>

#include "platform/BitmapData.h"
#include "platform/HeadlessRuntime.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"

TEST(PlatformSmoke, RuntimeBuildsAndRenders)
{
    HeadlessRuntime rt(64, 48);
    auto s = rt.stage().addChild(std::make_shared<Sprite>());
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawRect(0, 0, 10, 10);
    auto bmp = rt.renderToBitmap();
    // The expected value is the fill colour 0xFF0000 with full alpha 0xFF in the top byte.
    EXPECT_EQ(bmp->getPixel32(5, 5), 0xFFFF0000u);
}
