// The media sheet's page of tinted images comes from the tints the game
// declares where it tints, so it holds every image the game shows in one
// flat colour. Only a program that links every screen has them all: this
// one, and the game's own executable, which draws the sheet.
#include "GameProcess.h"

#include "media/AssetFactory.h"
#include "media/EmbeddedFiles.h"
#include "media/ExtraMedia.h"
#include "media/MediaSheet.h"
#include "platform/BitmapData.h"
#include "platform/TempDataDir.h"
#include "shell/AppSettings.h"
#include "shell/TintedImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

bool sameLook(const TintedImage& shown, const ImageClass& image, const std::uint32_t& colour)
{
    return shown.image().file() == image.file() && &shown.colour() == &colour;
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

} // namespace

TEST(MediaSheetTintedPage, ShowsEveryImageTheGameTintsOnceInNameOrder)
{
    using A = AssetFactory;
    using E = ExtraMedia;
    using S = AppSettings;
    // Each image the screens tint, in the colour of its normal look.
    const struct {
        const ImageClass& image;
        const std::uint32_t& colour;
    } tints[] = {
        {A::ImgBtn_Info, S::DESIGN_BUTTON_COLOR},
        {A::ImgBtn_BackToSelection, S::DESIGN_BUTTON_COLOR},
        {A::ImgBtnRecreateLevel, S::DESIGN_BUTTON_COLOR},
        {A::ImgBtn_Clock, S::DESIGN_BUTTON_COLOR},
        {A::ImgBtn_Restart, S::DESIGN_BUTTON_COLOR},
        {A::ImgGameLostFace, S::DESIGN_BUTTON_COLOR},
        {A::ImgBtnBottom, S::DESIGN_BUTTON_COLOR},
        {E::ImgBtnResetNotepad, S::DESIGN_BUTTON_DOWN_COLOR},
        {A::ImgBtnPencilTop, S::DESIGN_MAIN_BG_COLOR},
        {A::ImgBtnCheckTop, S::DESIGN_MAIN_BG_COLOR},
        {A::ImgBtnSplitTop, S::DESIGN_MAIN_BG_COLOR},
        {A::ImgBtnSplitWheel, S::DESIGN_BUTTON_COLOR},
        {A::ImgBtnSplitWheelTop, S::DESIGN_BUTTON_COLOR},
        {E::ImgBtnShowNotepad, S::DESIGN_BUTTON_COLOR},
        {E::ImgBtnHideNotepad, S::DESIGN_BUTTON_COLOR},
        {E::ImgBtnHideNotepadTop, S::DESIGN_MAIN_BG_COLOR},
        {E::ImgBtnResetNotepadTop, S::DESIGN_MAIN_BG_COLOR},
        {A::ImgBtnClose, S::DESIGN_BUTTON_COLOR},
        {A::ImgBtnCloseTop, S::DESIGN_MAIN_BG_COLOR},
        {A::ImgBtnScrollUp, S::DESIGN_MAIN_BG_COLOR},
        {A::ImgBtnScrollUpTop, S::DESIGN_BUTTON_COLOR},
        {A::ImgBtnScrollDown, S::DESIGN_MAIN_BG_COLOR},
        {A::ImgBtnScrollDownTop, S::DESIGN_BUTTON_COLOR},
        {A::ImgBtnReset, S::DESIGN_BUTTON_COLOR},
        {A::ImgBtnResetTop2, S::DESIGN_MAIN_BG_COLOR},
        {A::ImgBtnBgSelectLeft, S::DESIGN_BUTTON_COLOR},
        {A::ImgBtnBgSelectRight, S::DESIGN_BUTTON_DOWN_COLOR},
        {A::ImgBtn_Background, S::DESIGN_ENABLE_MAIN_VIEW_BUTTONS_BG_COLOR},
        {A::ImgBgBottom, S::DESIGN_BUTTON_COLOR},
        {A::ImgSlingNew, S::DESIGN_NEW_SLING_COLOR},
    };
    const auto page = MediaSheet::tintedImages();
    for (const auto& t : tints)
        EXPECT_EQ(std::count_if(page.begin(), page.end(),
                                [&](const TintedImage* shown) { return sameLook(*shown, t.image, t.colour); }),
                  1)
            << t.image.file();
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
    for (int i = 0; i < tinted; ++i)
        EXPECT_TRUE(cellIsDrawn(*sheet, first + i)) << "tinted cell " << i;
    EXPECT_FALSE(cellIsDrawn(*sheet, first + tinted));
}
