/*
 * Tests BitmapData's pixel reads and writes in 0xAARRGGBB form, the clipping of rectangle reads,
 * writes and copies, cloning, colour transforms, disposal, and drawing through a matrix. An opaque
 * bitmap always reports alpha 0xFF.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/HeadlessRuntime.h"
#include "platform/Shape.h"

TEST(BitmapData, PixelsRoundTripAndOpaqueKeepsAlpha)
{
    BitmapData t(4, 4, true, 0);
    t.setPixel32(1, 1, 0x80FF0000);
    EXPECT_EQ(t.getPixel32(1, 1), 0x80FF0000u);
    EXPECT_EQ(t.getPixel(1, 1), 0xFF0000u);
    EXPECT_EQ(t.getPixel32(9, 9), 0u); // outside
    BitmapData o(4, 4, false, 0x123456);
    EXPECT_EQ(o.getPixel32(0, 0), 0xFF123456u);
    o.setPixel32(0, 0, 0x00ABCDEF);
    EXPECT_EQ(o.getPixel32(0, 0), 0xFFABCDEFu);
    // A zero side is refused with an exception.
    EXPECT_THROW(BitmapData(0, 5), std::invalid_argument);
}

TEST(BitmapData, GetVectorIsClippedToTheBitmap)
{
    BitmapData b(10, 10, true, 0);
    // The fill covers 8..12 on each axis, which is clipped to 8..9.
    b.fillRect(Rectangle(8, 8, 5, 5), 0xFF00FF00); // clipped fill
    EXPECT_EQ(b.getPixel32(9, 9), 0xFF00FF00u);
    EXPECT_EQ(b.getPixel32(7, 7), 0u);

    // The clipped area is read row by row: v[0] is (7,8), which was not filled, and v[1] is (8,8).
    auto v = b.getVector(Rectangle(7, 8, 6, 6)); // reaches out on two sides
    ASSERT_EQ(v.size(), 3u * 2u);                // x 7..9, y 8..9
    EXPECT_EQ(v[0], 0u);
    EXPECT_EQ(v[1], 0xFF00FF00u);
    EXPECT_TRUE(b.getVector(Rectangle(20, 20, 5, 5)).empty());
    // An area wholly left of the bitmap (x from -5 to -1) gives nothing.
    EXPECT_TRUE(b.getVector(Rectangle(-5, 0, 5, 5)).empty());

    // setVector writes the same clipped area row by row.
    std::vector<std::uint32_t> px(6, 0xFFFF0000);
    b.setVector(Rectangle(7, 8, 6, 6), px);
    // (7,9) takes index 3, the first value of the second row of three.
    EXPECT_EQ(b.getPixel32(7, 9), 0xFFFF0000u);
    // A short vector writes what it has and stops.
    b.setVector(Rectangle(0, 0, 2, 2), std::vector<std::uint32_t>{0xFF0000FF});
    EXPECT_EQ(b.getPixel32(0, 0), 0xFF0000FFu);
    EXPECT_EQ(b.getPixel32(1, 0), 0u);
}

TEST(BitmapData, CopyCloneColorTransformAndDispose)
{
    BitmapData a(4, 4, true, 0xFF0000FF);
    BitmapData b(4, 4, true, 0);
    // Of the 2×2 copied to (3,3), only (3,3) falls inside the 4×4 bitmap.
    b.copyPixels(a, Rectangle(0, 0, 2, 2), Point(3, 3));
    EXPECT_EQ(b.getPixel32(3, 3), 0xFF0000FFu);
    EXPECT_EQ(b.getPixel32(2, 2), 0u);
    auto c = a.clone();
    // A blue multiplier of zero turns 0xFF0000FF into 0xFF000000.
    c->colorTransform(c->rect(), ColorTransform(1, 1, 0, 1, 0, 0, 0, 0));
    EXPECT_EQ(c->getPixel32(0, 0), 0xFF000000u);
    EXPECT_EQ(a.getPixel32(0, 0), 0xFF0000FFu); // the clone is independent
    a.dispose();
    EXPECT_EQ(a.width(), 0);
    EXPECT_EQ(a.getPixel32(0, 0), 0u);
    a.fillRect(Rectangle(0, 0, 4, 4), 0xFFFFFFFF); // does nothing, no crash
}

TEST(BitmapData, DrawThroughAMatrix)
{
    HeadlessRuntime rt;
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawRect(0, 0, 10, 10);
    s->setX(500); // the source's own transform is ignored
    BitmapData b(40, 40, true, 0xFFFFFFFF);
    Matrix m;
    m.scale(2, 2);
    m.translate(5, 5);
    // Scaling by 2 and then moving by 5 maps the shape's 0..10 to 5..25, so (6,6) and (24,24) are
    // red and (26,26) stays white.
    b.draw(*s, m);
    EXPECT_EQ(b.getPixel32(6, 6), 0xFFFF0000u);
    EXPECT_EQ(b.getPixel32(24, 24), 0xFFFF0000u);
    EXPECT_EQ(b.getPixel32(26, 26), 0xFFFFFFFFu);

    // Two bitmaps may share one BitmapData.
    auto data = std::make_shared<BitmapData>(2, 2, true, 0xFF00FF00);
    // Both bitmaps hold the same shared_ptr, so a write through `data` shows in both.
    Bitmap one(data), two(data);
    data->setPixel32(0, 0, 0xFF000000);
    EXPECT_EQ(one.bitmapData()->getPixel32(0, 0), two.bitmapData()->getPixel32(0, 0));
}
