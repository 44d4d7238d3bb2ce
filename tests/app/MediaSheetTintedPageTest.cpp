// The media sheet's page of tinted images comes from the tints the game
// declares where it tints, so it holds every image the game shows in one
// flat colour. Only a program that links every screen has them all: this
// one, and the game's own executable, which draws the sheet.
#include "GameProcess.h"

#include "media/EmbeddedFiles.h"
#include "media/ImageClass.h"
#include "media/MediaSheet.h"
#include "platform/BitmapData.h"
#include "platform/TempDataDir.h"
#include "shell/TintedImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

bool sameLook(const TintedImage& a, const TintedImage& b)
{
    return a.image().file() == b.image().file() && &a.colour() == &b.colour();
}

// Cells of the sheet: 250 x 200, ten to a row, each with a dark label in
// the strip under its thumbnail.
bool cellIsDrawn(const BitmapData& sheet, int cell)
{
    const int x0 = (cell % 10) * 250, y0 = (cell / 10) * 200;
    if (y0 >= sheet.height())
        return false;
    int dark = 0;
    for (int y = y0 + 172; y < y0 + 196; ++y)
        for (int x = x0; x < x0 + 250; ++x)
            dark += (sheet.getPixel(x, y) & 0xFF) < 120;
    return dark > 40;
}

// Whether the cell's thumbnail shows the colour itself: a tinted image is
// that one colour wherever it is opaque.
bool cellShowsColour(const BitmapData& sheet, int cell, std::uint32_t colour)
{
    const int x0 = (cell % 10) * 250, y0 = (cell / 10) * 200;
    int shown = 0;
    for (int y = y0 + 6; y < y0 + 166 && y < sheet.height(); ++y)
        for (int x = x0; x < x0 + 250; ++x)
            shown += (sheet.getPixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return shown >= 4;
}

} // namespace

// Every look the game declares (an image and its normal colour) is on the
// page once, nothing else is, and the page is in name order.
TEST(MediaSheetTintedPage, ShowsEveryImageTheGameTintsOnceInNameOrder)
{
    const auto page = MediaSheet::tintedImages();
    ASSERT_FALSE(TintedImage::all().empty());
    for (const TintedImage* declared : TintedImage::all())
        EXPECT_EQ(std::count_if(page.begin(), page.end(),
                                [&](const TintedImage* shown) { return sameLook(*shown, *declared); }),
                  1)
            << declared->image().file() << " in " << declared->colourName();
    for (const TintedImage* shown : page)
        EXPECT_NE(std::find(TintedImage::all().begin(), TintedImage::all().end(), shown), TintedImage::all().end());
    EXPECT_TRUE(std::is_sorted(page.begin(), page.end(), [](const TintedImage* a, const TintedImage* b) {
        return a->image().file() < b->image().file();
    }));
}

// The executable draws the same page: one cell per entry after the cells
// of all images, and nothing after it.
TEST(MediaSheetTintedPage, TheGameDrawsThePageInFull)
{
    TempDataDir dir;
    const std::string path = (dir.path() / "sheet.png").string();
    GameProcess game({{"--media-sheet", path}, {}, false});
    ASSERT_EQ(game.wait(), 0) << game.output();
    const auto sheet = BitmapData::loadPng(path);
    ASSERT_TRUE(sheet);

    const auto files = EmbeddedFiles::all();
    const auto images =
        std::count_if(files.begin(), files.end(), [](const auto& f) { return f.name.starts_with("img/"); });
    const int first = static_cast<int>((images + 9) / 10 * 10);
    const int tinted = static_cast<int>(MediaSheet::tintedImages().size());
    const auto page = MediaSheet::tintedImages();
    for (int i = 0; i < tinted; ++i) {
        EXPECT_TRUE(cellIsDrawn(*sheet, first + i)) << "tinted cell " << i;
        EXPECT_TRUE(cellShowsColour(*sheet, first + i, page[static_cast<std::size_t>(i)]->colour()))
            << page[static_cast<std::size_t>(i)]->image().file() << " in "
            << page[static_cast<std::size_t>(i)]->colourName();
    }
    EXPECT_FALSE(cellIsDrawn(*sheet, first + tinted));
}
