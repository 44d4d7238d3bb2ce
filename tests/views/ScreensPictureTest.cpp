/*
 * Renders the selection screen, its play-mode dialog, the info screen and its reset question on
 * the headless stage, writes each as a PNG, and checks a few pixels of each picture. Each step
 * taps the named button the child would tap, so each picture shows the state the previous tap
 * left. The colour checks sample inside a button's bounds, so they hold wherever the layout puts
 * the button.
 */
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/SimpleButton.h"
#include "views/ConfirmDialog.h"
#include "views/GameTypeSelectionDialog.h"
#include "views/InfoView.h"
#include "views/SelectionView.h"

#include "ScreensFixture.h"

#include <filesystem>

namespace {

// The menu screens drawn as the child sees them, over this product's menu
// background; each picture is written as a PNG into the build directory for
// review.
class ScreensPictureTest : public ScreensFixture {
protected:
    void SetUp() override
    {
        ScreensFixture::SetUp();
        runtime.stage().setColor(AppSettings::DESIGN_MAIN_BG_COLOR);
        // The custom background is optional: without one, only the stage colour lies behind the
        // screens. When present, it is added to the app shifted 300 left and 100 up.
        if (auto background = AppSettings::DESIGN_CUSTOM_BITMAP_BACKGROUND) {
            background->setX(-300);
            background->setY(-100);
            app->addChild(background);
        }
    }

    // Renders the whole stage, saves it under the compile-time screenshot folder if one is
    // defined, and returns the pixels for further checks. A failed save is only an expectation
    // failure, so the pixel checks still run.
    std::shared_ptr<BitmapData> picture(const std::string& file)
    {
#ifdef MATHGAME_SCREENSHOT_DIR
        const std::filesystem::path dir = MATHGAME_SCREENSHOT_DIR;
#else
        const std::filesystem::path dir = std::filesystem::current_path(); // the test's build folder
#endif
        std::filesystem::create_directories(dir);
        auto pixels = runtime.renderToBitmap();
        EXPECT_TRUE(pixels->savePng((dir / file).string())) << file;
        return pixels;
    }

    // The colour (0xRRGGBB) 20 units inside an object's top-right corner.
    static std::uint32_t colourInside(const BitmapData& pixels, const DisplayObject& object)
    {
        const Rectangle r = object.getBounds(nullptr);
        return pixels.getPixel(static_cast<int>(r.x + r.width - 20), static_cast<int>(r.y + 20));
    }

    // The sum of the three channels, from 0 to 765. It is only used to compare two pixels, never
    // as an absolute level.
    static int brightness(std::uint32_t rgb)
    {
        return ((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF);
    }
};

} // namespace

TEST_F(ScreensPictureTest, SelectionScreenDialogAndInfoScreen)
{
    // Suffixes 1 and 2 are in topic 1's storage row, so topic 1 shows a non-zero total in the
    // picture.
    earnStars(1, 3);
    earnStars(2, 2);
    auto selection = std::make_shared<SelectionView>(app.get());
    app->addChild(selection);
    selection->activate();
    auto shown = picture("screens-selection.png");
    EXPECT_EQ(colourInside(*shown, *selection->mBtn[1]), AppSettings::DESIGN_BUTTON_COLOR);
    // The bottom-left corner of the 1280 x 800 design area, sampled before the dialog opens so the
    // veil's darkening can be measured against it.
    const std::uint32_t corner = shown->getPixel(10, 790);

    ASSERT_TRUE(tapNamed("topic1"));
    auto dialog = picture("screens-play-mode-dialog.png");
    EXPECT_LT(brightness(dialog->getPixel(10, 790)), brightness(corner)) << "the veil dims the screen";
    const auto& trainer = *selection->mGameTypeSelectionDialog->mPlayModeButtons[1].button;
    EXPECT_EQ(colourInside(*dialog, trainer), AppSettings::DESIGN_AUXILIARY_BUTTON_COLOR);

    ASSERT_TRUE(tapNamed("playModeTrainer"));
    // Set before the InfoView is built, so the screen is constructed with both localization lines.
    AppSettings::SHOW_MATH_LOCALIZATION_ON_INFO_VIEW = true;
    AppSettings::SHOW_DECIMAL_LOCALIZATION_ON_INFO_VIEW = true;
    auto info = std::make_shared<InfoView>(app.get());
    app->addChild(info);
    info->activate();
    picture("screens-info.png");
    ASSERT_TRUE(tapNamed("infoReset"));
    auto question = picture("screens-info-reset-question.png");
    EXPECT_EQ(colourInside(*question, *info->mResetConfirmation->mBtnConfirm), AppSettings::DESIGN_BUTTON_COLOR);
}
