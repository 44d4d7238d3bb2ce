#include "shell/TintedImage.h"

#include "media/AssetFactory.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "shell/AppSettings.h"

#include "SettingsGuard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace {

const TintedImage kInfoButton{AssetFactory::ImgBtn_Info, AppSettings::DESIGN_BUTTON_COLOR, "button"};

// Every pixel of `tinted` keeps the alpha of the image as made; the opaque
// ones show `rgb`. The image has both opaque and see-through pixels.
void expectTint(const BitmapData& tinted, uint32_t rgb)
{
    const auto original = AssetFactory::ImgBtn_Info.makeBitmapData();
    ASSERT_EQ(tinted.width(), original->width());
    ASSERT_EQ(tinted.height(), original->height());
    int opaque = 0, clear = 0, wrong = 0;
    for (int y = 0; y < tinted.height(); ++y)
        for (int x = 0; x < tinted.width(); ++x) {
            const uint32_t alpha = original->getPixel32(x, y) >> 24;
            opaque += alpha == 0xFF;
            clear += alpha == 0;
            wrong += (tinted.getPixel32(x, y) >> 24) != alpha ||
                     (alpha == 0xFF && (tinted.getPixel32(x, y) & 0xFFFFFF) != rgb);
        }
    EXPECT_GT(opaque, 0);
    EXPECT_GT(clear, 0);
    EXPECT_EQ(wrong, 0);
}

long listed(const TintedImage& declaration)
{
    const auto& all = TintedImage::all();
    return std::count(all.begin(), all.end(), &declaration);
}

} // namespace

// A product configuration sets the design colours after the declarations
// were made: the normal look takes the colour as it is at making.
TEST(TintedImage, MakesTheImageInOneColourKeepingEachPixelsAlpha)
{
    SettingsGuard guard;
    AppSettings::DESIGN_BUTTON_COLOR = 0x123456;
    expectTint(*kInfoButton.make()->bitmapData(), 0x123456);
    expectTint(*kInfoButton.make(0xABCDEF)->bitmapData(), 0xABCDEF);
    // The alpha bits of a colour are no part of the tint.
    expectTint(*kInfoButton.make(0x80ABCDEF)->bitmapData(), 0xABCDEF);
}

TEST(TintedImage, EveryDeclarationIsListedWhileItLives)
{
    EXPECT_EQ(listed(kInfoButton), 1);
    const auto before = TintedImage::all().size();
    {
        const TintedImage inFunction{AssetFactory::ImgBtn_Info, AppSettings::DESIGN_MAIN_BG_COLOR, "background"};
        EXPECT_EQ(listed(inFunction), 1);
    }
    EXPECT_EQ(TintedImage::all().size(), before) << "no dangling entry";
}
