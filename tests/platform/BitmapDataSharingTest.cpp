/*
 * Checks that a clone shares its original's pixels until one of the two writes, and that pixels
 * owed to a source are made only when first needed. `pattern()` is the reference picture. Each
 * entry of `writes()` is first applied to a fresh pattern to get the expected result, and then to
 * a clone. The clone, its twin, the original and a later clone are all compared through
 * `pixels()`. A source that gives no pixels of the bitmap's size and format leaves a transparent,
 * still writable bitmap and logs why.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "platform/BitmapData.h"
#include "platform/HeadlessRuntime.h"
#include "platform/Shape.h"

namespace {

constexpr int kSide = 4;

// A picture whose pixels all differ, some of them half transparent.
std::shared_ptr<BitmapData> pattern()
{
    auto b = std::make_shared<BitmapData>(kSide, kSide, true, 0);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            b->setPixel32(x, y, ((x + y) % 2 ? 0xFF000000u : 0x80000000u) | (0x10u * (y * kSide + x) << 8) | 0x40u);
    return b;
}

// The same picture, owed to a source that counts its calls.
std::shared_ptr<BitmapData> owedPattern(int* made = nullptr)
{
    // Each call makes a fresh pattern and adds a cairo reference to its surface, so the surface
    // outlives the temporary bitmap that is destroyed at the end of the statement.
    return std::make_shared<BitmapData>(kSide, kSide, [made] {
        if (made)
            ++*made;
        return cairo_surface_reference(pattern()->surface());
    });
}

std::vector<std::uint32_t> pixels(const BitmapData& b)
{
    return b.getVector(b.rect());
}

// The bitmap is read through a const reference, so the const accessors are called and looking at
// the pixels is not a write.
const BitmapData& reading(const std::shared_ptr<BitmapData>& b)
{
    return *b;
}

// The name labels the write in SCOPED_TRACE.
struct Write {
    const char* name;
    std::function<void(BitmapData&)> apply;
};

// Every way of changing a bitmap's pixels.
const std::vector<Write>& writes()
{
    // The table is a function-local static, so it is built once and shared by every loop. It
    // includes writes whose source is the bitmap itself.
    static const std::vector<Write> all = {
        {"setPixel", [](BitmapData& b) { b.setPixel(1, 1, 0x123456); }},
        {"setPixel32", [](BitmapData& b) { b.setPixel32(1, 1, 0x80123456); }},
        {"fillRect", [](BitmapData& b) { b.fillRect(Rectangle(0, 0, 2, 2), 0xFF00FF00); }},
        {"setVector",
         [](BitmapData& b) {
             b.setVector(Rectangle(0, 0, 2, 1), {0xFF0000FF, 0xFF0000FF});
         }},
        {"copyPixels from another",
         [](BitmapData& b) { b.copyPixels(BitmapData(2, 2, true, 0xFFABCDEF), Rectangle(0, 0, 2, 2), Point(1, 1)); }},
        {"copyPixels within itself", [](BitmapData& b) { b.copyPixels(b, Rectangle(0, 0, 2, 2), Point(2, 2)); }},
        {"draw a shape",
         [](BitmapData& b) {
             auto s = std::make_shared<Shape>();
             s->graphics().beginFill(0xFF0000);
             s->graphics().drawRect(0, 0, 2, 2);
             b.draw(*s);
         }},
        {"draw a bitmap", [](BitmapData& b) { b.draw(BitmapData(2, 2, true, 0xFF00FFFF), Matrix(1, 0, 0, 1, 1, 1)); }},
        {"draw itself", [](BitmapData& b) { b.draw(b, Matrix(1, 0, 0, 1, 1, 0)); }},
        {"colorTransform", [](BitmapData& b) { b.colorTransform(b.rect(), ColorTransform(0, 1, 1, 1, 255, 0, 0, 0)); }},
        {"two colour transforms",
         [](BitmapData& b) {
             b.colorTransform(b.rect(), ColorTransform(0, 1, 1, 1, 255, 0, 0, 0));
             // The second transform covers only the left half and lands on the result of the
             // first, so one clone takes two writes in a row.
             b.colorTransform(Rectangle(0, 0, 2, 4), ColorTransform(1, 0, 1, 0.5, 0, 40, 0, 0));
         }},
        {"raw pixels",
         [](BitmapData& b) {
             // Memory reached through the non-const accessor is changed directly, and markDirty is
             // called after the change, as it is for the surface below.
             b.pixelsPremultiplied()[0] = 0xFF336699;
             b.markDirty();
         }},
        {"raw surface",
         [](BitmapData& b) {
             // The surface is taken through the writing accessor, not surface().
             cairo_t* cr = cairo_create(b.surfaceForWriting());
             cairo_set_source_rgb(cr, 0, 0, 1);
             cairo_paint(cr);
             cairo_destroy(cr);
             b.markDirty();
         }},
    };
    return all;
}

} // namespace

TEST(BitmapDataSharing, ACloneSharesThePixelsUntilEitherWrites)
{
    auto original = pattern();
    auto copy = original->clone();
    EXPECT_EQ(reading(copy).pixelsPremultiplied(), reading(original).pixelsPremultiplied());
    // Clones that share pixels still have versions of their own.
    EXPECT_NE(copy->version(), original->version());

    copy->setPixel32(0, 0, 0xFF123456);
    EXPECT_NE(reading(copy).pixelsPremultiplied(), reading(original).pixelsPremultiplied());
    auto again = original->clone();
    // Here the original is the writer, and `again` must still match a fresh pattern.
    original->fillRect(original->rect(), 0); // the original writing leaves its clone alone too
    EXPECT_EQ(pixels(*again), pixels(*pattern()));
}

// Whoever writes gets pixels of its own first: the written copy changes as
// an unshared bitmap would, its twin, the original and later clones do not,
// whether the shared pixels were made already or still owed to a source.
TEST(BitmapDataSharing, EveryWriteLeavesTheOtherCopiesAlone)
{
    HeadlessRuntime runtime;
    const std::vector<std::uint32_t> before = pixels(*pattern());
    for (bool owed : {false, true})
        for (const Write& write : writes()) {
            SCOPED_TRACE(std::string(write.name) + (owed ? ", pixels owed" : ", pixels made"));
            auto expected = pattern();
            write.apply(*expected);
            // A write that changed nothing would let the checks on the other copies pass without
            // testing anything.
            ASSERT_NE(pixels(*expected), before) << "the write changes nothing";

            auto original = owed ? owedPattern() : pattern();
            auto written = original->clone();
            auto twin = original->clone();
            const auto versionBefore = written->version();
            write.apply(*written);
            EXPECT_GT(written->version(), versionBefore);
            EXPECT_EQ(pixels(*written), pixels(*expected));
            EXPECT_EQ(pixels(*twin), before);
            EXPECT_EQ(pixels(*original), before);
            // A clone taken from the original after the write must also show the untouched
            // pattern.
            EXPECT_EQ(pixels(*original->clone()), before);
        }
}

TEST(BitmapDataSharing, OwedPixelsAreMadeOnceWhenFirstUsed)
{
    int made = 0;
    auto original = owedPattern(&made);
    auto copy = original->clone();
    // The transform is kept until the pixels are made. Width and disposed() are answered without
    // calling the source.
    copy->colorTransform(copy->rect(), ColorTransform(0, 1, 1, 1, 255, 0, 0, 0)); // waits with the pixels
    EXPECT_EQ(copy->width(), kSide);
    EXPECT_FALSE(copy->disposed());
    EXPECT_EQ(made, 0);

    auto expected = pattern();
    expected->colorTransform(expected->rect(), ColorTransform(0, 1, 1, 1, 255, 0, 0, 0));
    // Reading makes the pixels, and they must show the pattern with the waiting transform applied.
    EXPECT_EQ(pixels(*copy), pixels(*expected));
    EXPECT_EQ(pixels(*original), pixels(*pattern()));
    // The copy and the original share one making, so reading both calls the source only once.
    EXPECT_EQ(made, 1);
}

TEST(BitmapDataSharing, ASourceWithoutFittingPixelsLeavesATransparentBitmapAndSaysSo)
{
    // The cases are no surface at all, one column too wide, and RGB24 instead of the format the
    // bitmap uses.
    const struct {
        const char* name;
        PixelStore::Source source;
    } cases[] = {
        {"none", [] { return static_cast<cairo_surface_t*>(nullptr); }},
        {"another size", [] { return PixelStore::blank(kSide + 1, kSide); }},
        {"another format", [] { return cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSide, kSide); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        BitmapData b(kSide, kSide, c.source);
        // Each case gives kSide×kSide zero pixels.
        EXPECT_EQ(pixels(b), std::vector<std::uint32_t>(kSide * kSide, 0u));
        EXPECT_TRUE(log.contains("could not be made")) << c.name;
        b.setPixel32(0, 0, 0xFF00FF00); // and it can be drawn on
        EXPECT_EQ(b.getPixel32(0, 0), 0xFF00FF00u);
    }
}
