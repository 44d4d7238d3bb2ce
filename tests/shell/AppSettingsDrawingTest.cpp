/*
 * Tests for AppSettings' drawing helpers and game-type switches. They cover title notation, option
 * buttons in each state, automatic button width, centred image composition and colour transforms.
 * The fixture provides a headless runtime and a settings guard, and TearDown clears the app
 * pointers and the loader observer. pixelOf renders one display object onto a fresh canvas so its
 * colours can be read back.
 */
#include "shell/AppSettings.h"

#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/HeadlessRuntime.h"
#include "platform/Sprite.h"
#include "shell/GameManagerLoader.h"
#include "shell/Main.h"

#include "SettingsGuard.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class AppSettingsDrawingTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        AppSettings::mApp = nullptr;
        AppSettings::mCurrentAppConfig = nullptr;
        GameManagerLoader::setLoadObserverForTesting({});
    }

    // The colour of one pixel of a display object drawn on its own.
    static uint32_t pixelOf(const Sprite& sprite, int x, int y)
    {
        // The canvas is 300 by 120, transparent, and filled with 0, so any pixel the sprite does
        // not cover reads as 0.
        BitmapData canvas(300, 120, true, 0);
        canvas.draw(sprite);
        return canvas.getPixel32(x, y);
    }

    HeadlessRuntime runtime;
    SettingsGuard guard;
};

// Each call creates its own pixel data, opaque black by default. The identity checks on
// bitmapData() can therefore tell shared pixels from copied ones.
std::shared_ptr<Bitmap> image(int w, int h, uint32_t argb = 0xFF000000)
{
    return std::make_shared<Bitmap>(std::make_shared<BitmapData>(w, h, true, argb));
}

} // namespace

TEST_F(AppSettingsDrawingTest, ProcessTitleTurnsAtMostTwoCommasIntoDots)
{
    auto app = std::make_shared<Main>();
    AppSettings::mApp = app.get();
    const struct {
        bool offered;
        int notation;
        const char* title;
        const char* expected;
    } rows[] = {
        {true, AppSettings::DECIMAL_LOCALIZATION_DOT, "0,5 + 0,25", "0.5 + 0.25"},
        {true, AppSettings::DECIMAL_LOCALIZATION_DOT, "1,5 - 2,5 - 3,5", "1.5 - 2.5 - 3,5"},
        {true, AppSettings::DECIMAL_LOCALIZATION_COMMA, "0,5 + 0,25", "0,5 + 0,25"},
        {false, AppSettings::DECIMAL_LOCALIZATION_DOT, "0,5 + 0,25", "0,5 + 0,25"},
        {true, AppSettings::DECIMAL_LOCALIZATION_DOT, "", ""},
    };
    for (const auto& r : rows) {
        AppSettings::SHOW_DECIMAL_LOCALIZATION_ON_INFO_VIEW = r.offered;
        app->mDecimalLocalization = r.notation;
        EXPECT_EQ(AppSettings::processTitle(r.title), r.expected);
    }
    AppSettings::mApp = nullptr; // without an application object titles stay as they are
    AppSettings::SHOW_DECIMAL_LOCALIZATION_ON_INFO_VIEW = true;
    EXPECT_EQ(AppSettings::processTitle("0,5"), "0,5");
}

TEST_F(AppSettingsDrawingTest, OptionButtonsUseThePressedColoursOnlyInState2)
{
    AppSettings::initTaskTypesAndRanges(); // captions from the configuration, none here
    AppSettings::setRanges(true, true);
    AppSettings::DESIGN_BUTTON_COLOR = 0x0000FF;
    AppSettings::DESIGN_BUTTON_BORDER_COLOR = 0x00FF00;
    AppSettings::DESIGN_BUTTON_DOWN_COLOR = 0xFF0000;
    AppSettings::DESIGN_BUTTON_DOWN_BORDER_COLOR = 0xFFFF00;
    // Only state 2 switches to the down colours. Pixel (20,40) is sampled as the fill and (0,40)
    // at the left edge as the border, and every option-button kind is drawn as cached.
    for (int state : {0, 1, 2, 3}) {
        const bool pressed = state == 2;
        for (const auto& button : {AppSettings::renderRangeButton(1, state), AppSettings::renderTypeButton(1, state),
                                   AppSettings::renderDefaultRangeButton(1, state)}) {
            EXPECT_TRUE(button->cacheAsBitmap());
            EXPECT_EQ(pixelOf(*button, 20, 40), pressed ? 0xFFFF0000u : 0xFF0000FFu) << "fill, state " << state;
            EXPECT_EQ(pixelOf(*button, 0, 40), pressed ? 0xFFFFFF00u : 0xFF00FF00u) << "border, state " << state;
        }
    }
    // The range width is 138, and the border adds about 4 to the drawn width, with 1 allowed
    // either way.
    EXPECT_NEAR(AppSettings::renderRangeButton(1)->width(), 138 + 4, 1); // the border reaches out
}

TEST_F(AppSettingsDrawingTest, AutomaticWidthFollowsTheLastButtonDrawn)
{
    AppSettings::initTaskTypesAndRanges();
    AppSettings::addSimpleIntRange("1 ... %", 45, 6);
    AppSettings::addSimpleIntRange("1 ... %", 45, 1000);
    AppSettings::RANGE_BUTTON_AUTO_WIDTH = true;
    // The expected width is the text width of "1 ... 1000" at size 45 plus 40. The shorter "1 ...
    // 6" must give less, so RANGE_BUTTON_WIDTH reflects the last button drawn.
    const double wide = AppSettings::getTextWidth("1 ... 1000", 45) + 40;
    AppSettings::renderRangeButton(1, 1);
    EXPECT_LT(AppSettings::RANGE_BUTTON_WIDTH, wide);
    AppSettings::renderRangeButton(2, 1);
    EXPECT_DOUBLE_EQ(AppSettings::RANGE_BUTTON_WIDTH, wide);
    EXPECT_GT(wide, 40);
}

TEST_F(AppSettingsDrawingTest, ImagesAreCentredWithTheirOffsetsAndShareTheirPixels)
{
    auto bottom = image(100, 100);
    auto top = image(51, 51);
    auto sprite = AppSettings::drawOneBitmapOverAnotherSprite(bottom, top);
    ASSERT_EQ(sprite->numChildren(), 2);
    auto placed = std::dynamic_pointer_cast<Bitmap>(sprite->getChildAt(1));
    ASSERT_TRUE(placed);
    // Centring 51 inside 100 gives 24.5, which is placed at 24. The top bitmap reuses the same
    // pixel data object and turns smoothing on.
    EXPECT_EQ(placed->x(), 24);
    EXPECT_EQ(placed->y(), 24);
    EXPECT_EQ(placed->bitmapData(), top->bitmapData());
    EXPECT_TRUE(placed->smoothing());

    placed = std::dynamic_pointer_cast<Bitmap>(
        AppSettings::drawOneBitmapOverAnotherSprite(bottom, top, -30, 0)->getChildAt(1));
    // 24.5 - 30 = -5.5 is placed at -5, so the fraction is truncated toward zero rather than
    // floored.
    EXPECT_EQ(placed->x(), -5);

    // The second image is at 24.5 - 93 = -68.5, placed at -68. The 10 by 10 third image is at 45 +
    // 97 = 142 and 45 + 1 = 46.
    auto two = AppSettings::drawTwoBitmapsOverAnotherSprite(bottom, top, image(10, 10), -93, 0, 97, 1);
    ASSERT_EQ(two->numChildren(), 3);
    EXPECT_EQ(two->getChildAt(1)->x(), -68);
    EXPECT_EQ(two->getChildAt(2)->x(), 142);
    EXPECT_EQ(two->getChildAt(2)->y(), 46);

    // A null bottom image gives an empty sprite rather than a partial one.
    EXPECT_EQ(AppSettings::drawOneBitmapOverAnotherSprite(nullptr, top)->numChildren(), 0);
}

TEST_F(AppSettingsDrawingTest, GameTypeIsSetBeforeTheGeneratorIsChosen)
{
    int loads = 0;
    // This observer checks that the game type, the mode and the multi-board flag are all in place
    // when the loader runs.
    GameManagerLoader::setLoadObserverForTesting([&] {
        ++loads;
        EXPECT_EQ(AppSettings::ACTIVE_GAME_TYPE, AppSettings::GAME_TYPE_043_GENERIC_REMAKE);
        EXPECT_EQ(AppSettings::GAME_MODE, 216);
        EXPECT_TRUE(AppSettings::USE_MULTI_BOARD_INPUT);
    });
    AppSettings::activateGameTypeBundle(AppSettings::GAME_TYPE_043_GENERIC_REMAKE, 216, false, false, false, true);
    EXPECT_EQ(loads, 1);
    // A plain activateGameType call to the simple math type does not run the loader, so the count
    // stays at 1.
    AppSettings::activateGameType(AppSettings::GAME_TYPE_SIMPLE_MATH, 2);
    EXPECT_EQ(loads, 1);
    AppSettings::USE_MULTI_BOARD_INPUT = false;
}

TEST_F(AppSettingsDrawingTest, ColourTransformSwitchesKeepAlphaUnchanged)
{
    // Only the red, green and blue multipliers and offsets are taken. Alpha keeps multiplier 1 and
    // offset 0.
    AppSettings::enableColorTranformOfMainViewButtons(0.5, 0.6, 0.7, 10, 20, 30);
    ASSERT_TRUE(AppSettings::DEISGN_MAIN_VIEW_COLOR_TRANSFORM);
    EXPECT_TRUE(AppSettings::DESIGN_ENABLE_COLOR_TRANSFORM_OF_MAIN_VIEW_BUTTONS);
    EXPECT_EQ(AppSettings::DEISGN_MAIN_VIEW_COLOR_TRANSFORM->greenMultiplier, 0.6);
    EXPECT_EQ(AppSettings::DEISGN_MAIN_VIEW_COLOR_TRANSFORM->blueOffset, 30);
    EXPECT_EQ(AppSettings::DEISGN_MAIN_VIEW_COLOR_TRANSFORM->alphaMultiplier, 1);
    EXPECT_EQ(AppSettings::DEISGN_MAIN_VIEW_COLOR_TRANSFORM->alphaOffset, 0);
    AppSettings::DESIGN_ENABLE_COLOR_TRANSFORM_OF_MAIN_VIEW_BUTTONS = false;
    AppSettings::DEISGN_MAIN_VIEW_COLOR_TRANSFORM.reset();
}
