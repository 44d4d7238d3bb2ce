#include <gtest/gtest.h>

#include <cairo.h>

#include <atomic>
#include <cstdint>
#include <latch>
#include <memory>
#include <vector>

#include "platform/BitmapData.h"
#include "platform/ColorTransform.h"
#include "platform/HeadlessRuntime.h"
#include "platform/PixelMaker.h"

namespace {

constexpr int kSide = 8;
constexpr std::uint32_t kColour = 0xFF336699;

// A bitmap owing pixels of one colour to a source that counts its calls;
// the source first waits for `gate` when one is given.
std::shared_ptr<BitmapData> owed(std::atomic<int>& calls, std::latch* gate = nullptr)
{
    return std::make_shared<BitmapData>(kSide, kSide, [&calls, gate] {
        if (gate)
            gate->wait();
        ++calls;
        cairo_surface_t* s = PixelStore::blank(kSide, kSide);
        auto* px = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s));
        for (int i = 0; i < kSide * cairo_image_surface_get_stride(s) / 4; ++i)
            px[i] = kColour;
        cairo_surface_mark_dirty(s);
        return s;
    });
}

} // namespace

// The maker works through what is owed, oldest first, each store once; a
// store dropped before the maker comes to it is not kept alive for it.
TEST(PixelMaker, MakesOwedPixelsAheadOnceAndSkipsStoresNobodyHolds)
{
    HeadlessRuntime runtime;
    std::latch gate(1);
    std::atomic<int> first = 0, dropped = 0, last = 0;
    PixelMaker maker;
    auto held = owed(first, &gate); // the maker waits here
    auto gone = owed(dropped);
    auto kept = owed(last);
    gone.reset();
    gate.count_down();
    maker.waitUntilIdle();

    EXPECT_TRUE(held->pixelsMade());
    EXPECT_TRUE(kept->pixelsMade());
    EXPECT_EQ(dropped, 0);
    EXPECT_EQ(held->getPixel32(3, 3), kColour);
    EXPECT_EQ(kept->getPixel32(0, 0), kColour);
    EXPECT_EQ(first, 1) << "using made pixels makes nothing again";
    EXPECT_EQ(last, 1);
    EXPECT_EQ(maker.made(), 2u);
}

// The main thread goes on with the same bitmaps while the maker makes their
// pixels: clones, colour changes waiting for their pixels and writes each
// keep their own picture, whichever thread made the pixels first.
TEST(PixelMaker, TheMainThreadSharesAndWritesBitmapsWhileTheyAreMade)
{
    HeadlessRuntime runtime;
    std::atomic<int> calls = 0;
    PixelMaker maker;
    const ColorTransform red(0, 0, 0, 1, 255, 0, 0, 0);
    struct Copies {
        std::shared_ptr<BitmapData> master, tinted, written;
    };
    std::vector<Copies> copies;
    for (int i = 0; i < 40; ++i) {
        Copies c;
        c.master = owed(calls);
        c.tinted = c.master->clone();
        c.tinted->colorTransform(c.tinted->rect(), red);
        c.written = c.master->clone();
        c.written->setPixel32(1, 1, 0xFF00FF00);
        copies.push_back(c);
    }
    maker.waitUntilIdle();
    for (const Copies& c : copies) {
        EXPECT_EQ(c.master->getPixel32(1, 1), kColour);
        EXPECT_EQ(c.tinted->getPixel32(1, 1), 0xFFFF0000u);
        EXPECT_EQ(c.written->getPixel32(1, 1), 0xFF00FF00u);
        EXPECT_EQ(c.written->getPixel32(2, 2), kColour);
    }
    EXPECT_EQ(calls, 40) << "each picture decoded once";
}

// At the end of the program the maker stops after the store in hand; what
// it did not come to is made on first use, once.
TEST(PixelMaker, StopsWithWorkLeftAndTheRestIsMadeOnFirstUse)
{
    HeadlessRuntime runtime;
    std::latch gate(1);
    std::atomic<int> calls = 0;
    std::vector<std::shared_ptr<BitmapData>> bitmaps;
    {
        PixelMaker maker;
        bitmaps.push_back(owed(calls, &gate));
        for (int i = 0; i < 20; ++i)
            bitmaps.push_back(owed(calls));
        gate.count_down();
    }
    for (const auto& b : bitmaps)
        EXPECT_EQ(b->getPixel32(0, 0), kColour);
    EXPECT_EQ(calls, 21);

    auto later = owed(calls);
    EXPECT_FALSE(later->pixelsMade()) << "no maker runs: made on first use";
}
