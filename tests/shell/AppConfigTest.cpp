/*
 * Tests for one product's AppConfig. It writes into the global AppSettings from three places: its
 * constructor, config(), and the topic buttons it adds and answers. Each test runs inside a
 * fixture with a headless runtime and a product-settings guard, and TearDown puts the debugger
 * flag, the app pointers and the loader observer back. RecordingGrid stands in for the selection
 * screen. It turns each call into a line of text, so one vector comparison checks both the values
 * and the order of the calls.
 */
#include "shell/AppConfig.h"

#include "platform/Bitmap.h"
#include "platform/Capabilities.h"
#include "platform/HeadlessRuntime.h"
#include "platform/Sprite.h"
#include "platform/TextField.h"
#include "shell/AppSettings.h"
#include "shell/GameManagerLoader.h"
#include "shell/ITopicButtonGrid.h"
#include "shell/Main.h"

#include "ProductSettingsGuard.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Writes down every call the configuration makes on the selection screen.
class RecordingGrid : public ITopicButtonGrid {
public:
    // One entry per call, in the order the calls were made. The tests compare the whole vector
    // against an expected list.
    std::vector<std::string> calls;

    void setButtonVSpace(double v) override { record("vspace", v); }
    void setButtonHSpace(double v) override { record("hspace", v); }
    void setButtonHeight(double v) override { record("height", v); }
    void setMainButtonWidth(double v) override { record("width", v); }
    void setTitleFontSize(double v) override { record("title", v); }
    void setStarCountFontSize(double v) override { record("stars", v); }
    void addDialogButtonNextLine(const std::string& title, int trainer, int fendrix, int gravity, int trickShot,
                                 double shift) override
    {
        button("line", title, trainer, fendrix, gravity, trickShot, shift);
    }
    void addDialogButtonRight(const std::string& title, int trainer, int fendrix, int gravity, int trickShot,
                              double shift) override
    {
        button("right", title, trainer, fendrix, gravity, trickShot, shift);
    }

private:
    // The value goes through a default ostringstream, so whole doubles print without decimals:
    // 20.0 becomes "20" and a shift of 0 becomes "0". The expected strings rely on this.
    void record(const char* what, double v)
    {
        std::ostringstream out;
        out << what << " " << v;
        calls.push_back(out.str());
    }
    // The title is quoted, and the four ints and the shift follow in parameter order, each
    // separated by a space.
    void button(const char* where, const std::string& title, int t, int f, int g, int ts, double shift)
    {
        std::ostringstream out;
        out << where << " '" << title << "' " << t << " " << f << " " << g << " " << ts << " " << shift;
        calls.push_back(out.str());
    }
};

class AppConfigTest : public ::testing::Test {
protected:
    // TearDown resets everything a test may have left in static state. Otherwise the next test
    // would see a debugger flag, app pointers or a load observer it never set.
    void TearDown() override
    {
        Capabilities::setDebugger(mSavedDebugger);
        AppSettings::mCurrentAppConfig = nullptr;
        AppSettings::mApp = nullptr;
        GameManagerLoader::setLoadObserverForTesting({});
    }

    HeadlessRuntime runtime;
    ProductSettingsGuard guard;
    // This is read when the fixture is built, before the test body calls setDebugger, so TearDown
    // restores the value that was there before the test.
    bool mSavedDebugger = Capabilities::isDebugger();
};

} // namespace

TEST_F(AppConfigTest, ConstructorWritesTheProductsDesign)
{
    // Only the constructor runs here. The checks below are its whole effect, and config() is
    // deliberately not called.
    AppConfig config;
    using S = AppSettings;
    EXPECT_TRUE(S::IS_IOS);
    EXPECT_EQ(S::UNIQUE_SHARED_OBJECT_SUFFIX, "_076");
    // Play modes offered: Trainer, Fendrix and MathAttack.
    EXPECT_TRUE(S::WITH_SELECTION_BUTTON_FOR_TRAINER);
    EXPECT_TRUE(S::WITH_SELECTION_BUTTON_FOR_FENDRIX);
    EXPECT_FALSE(S::WITH_SELECTION_BUTTON_FOR_GRAVITY);
    EXPECT_FALSE(S::WITH_SELECTION_BUTTON_FOR_TRICK_SHOT);
    EXPECT_FALSE(S::WITH_SELECTION_BUTTON_FOR_AIR_SHOT);
    EXPECT_TRUE(S::WITH_SELECTION_BUTTON_FOR_MATH_ATTACK);
    EXPECT_FALSE(S::WITH_SELECTION_BUTTON_FOR_DRAG_N_DROP);
    EXPECT_FALSE(S::FORCE_GRAVITY_MATH_GAME_ONLY || S::FORCE_MATH_TRICK_SHOT_GAME_ONLY || S::FORCE_FENDRIX_GAME_ONLY);
    // Its own background.
    EXPECT_TRUE(S::DESIGN_USE_CUTOM_BITMAP_BACKGROUND);
    ASSERT_NE(S::DESIGN_CUSTOM_BITMAP_BACKGROUND, nullptr);
    EXPECT_GT(S::DESIGN_CUSTOM_BITMAP_BACKGROUND->width(), 0);

    // Each row carries a name, so a failed comparison shows which colour is wrong rather than just
    // a number.
    const struct {
        const char* name;
        uint32_t value, expected;
    } colours[] = {
        {"main bg", S::DESIGN_MAIN_BG_COLOR, 0xFFFBF1},
        {"button text", S::DESIGN_BUTTON_TEXT_COLOR, 0xFFFBF1},
        {"button", S::DESIGN_BUTTON_COLOR, 0x628F4A},
        {"multi-app button", S::DESIGN_MULTIAPP_BUTTON_COLOR, 0x628F4A},
        {"sling", S::DESIGN_NEW_SLING_COLOR, 0x628F4A},
        {"split button", S::DESIGN_SPLIT_BUTTON_COLOR, 0x628F4A},
        // Copied before the border turned white.
        {"auxiliary custom border", S::DESIGN_AUXILIARY_BUTTON_CUSTOM_BORDER_COLOR, 0x628F4A},
        {"button down", S::DESIGN_BUTTON_DOWN_COLOR, 0xE43A19},
        {"button border", S::DESIGN_BUTTON_BORDER_COLOR, 0xFFFFFF},
        {"button down border", S::DESIGN_BUTTON_DOWN_BORDER_COLOR, 0xFFFFFF},
        // Copied after the border turned white.
        {"split button border", S::DESIGN_SPLIT_BUTTON_BORDER_COLOR, 0xFFFFFF},
        {"level button bg", S::DESIGN_ENABLE_MAIN_VIEW_BUTTONS_BG_COLOR, 0xFFFFFF},
        {"auxiliary button", S::DESIGN_AUXILIARY_BUTTON_COLOR, 0xEAF3D6},
        {"auxiliary button down", S::DESIGN_AUXILIARY_BUTTON_DOWN_COLOR, 0xF9DCDC},
        {"auxiliary text", S::DESIGN_AUXILIARY_BUTTON_TEXT_COLOR, 0x939393},
        {"copyright", S::DESIGN_INFO_VIEW_COPYRIGHT_TEXT_COLOR, 0x939393},
        {"ink", S::DESIGN_RAM_PAINT_COLOR, 0x53793F},
    };
    for (const auto& c : colours)
        EXPECT_EQ(c.value, c.expected) << c.name;
    EXPECT_TRUE(S::DESIGN_AUXILIARY_BUTTON_ENABLE_CUSTOM_BORDER_COLOR);
    EXPECT_TRUE(S::DESIGN_REVERT_BACK_BUTTON_COLORS_IN_NOTEPAD);
    EXPECT_TRUE(S::DESIGN_INFO_VIEW_USE_BUTTON_BORDER);
    EXPECT_EQ(S::DESIGN_INFO_VIEW_BORDER_THICKNESS, 8.0);
    EXPECT_TRUE(S::DESIGN_ENABLE_MAIN_VIEW_BUTTONS_BG);
    EXPECT_FALSE(S::DESIGN_MULTIAPP_BUTTON_USE_REGULAR_BUTTON_BORDER_SETTINGS);
    // ASSERT stops the test before the null color-transform pointer is dereferenced on the lines
    // below.
    ASSERT_TRUE(S::DESIGN_ENABLE_COLOR_TRANSFORM_OF_MAIN_VIEW_BUTTONS && S::DEISGN_MAIN_VIEW_COLOR_TRANSFORM);
    EXPECT_EQ(S::DEISGN_MAIN_VIEW_COLOR_TRANSFORM->redMultiplier, 1.1);
    EXPECT_EQ(S::DEISGN_MAIN_VIEW_COLOR_TRANSFORM->blueOffset, -150);
    ASSERT_TRUE(S::DESIGN_ENABLE_COLOR_TRANSFORM_OF_SKY_BG && S::DEISGN_SKY_BG_COLOR_TRANSFORM);
    EXPECT_EQ(S::DEISGN_SKY_BG_COLOR_TRANSFORM->greenMultiplier, 1.25);
    EXPECT_EQ(S::DEISGN_SKY_BG_COLOR_TRANSFORM->redOffset, -6);
    EXPECT_EQ(S::DEISGN_SKY_BG_COLOR_TRANSFORM->greenOffset, 10);
    // Not touched: the topic mode comes with config().
    EXPECT_FALSE(S::BUNDLE_MODE);
}

TEST_F(AppConfigTest, DebugAidsOnlyWhenAskedForTopicModeAlways)
{
    // The three aids and BUNDLE_MODE are cleared on each pass. This keeps the true pass from
    // reusing values left by the false pass, so each result comes from config() alone.
    for (bool debugger : {false, true}) {
        AppSettings::INCREMENT_PROGRESS_ON_RETURN_TO_MAIN = false;
        AppSettings::ENABLE_SCREEN_SHOTS = false;
        AppSettings::GENERATE_RANDOM_PROGRESS = false;
        AppSettings::BUNDLE_MODE = false;
        Capabilities::setDebugger(debugger);
        AppConfig config;
        config.config();
        EXPECT_EQ(AppSettings::INCREMENT_PROGRESS_ON_RETURN_TO_MAIN, debugger);
        EXPECT_EQ(AppSettings::ENABLE_SCREEN_SHOTS, debugger);
        EXPECT_EQ(AppSettings::GENERATE_RANDOM_PROGRESS, debugger);
        EXPECT_TRUE(AppSettings::BUNDLE_MODE);
        // 32 here differs from the default of 35 checked in AppSettingsTest, so this confirms that
        // config() writes the value.
        EXPECT_EQ(AppSettings::NUMBER_OF_STARS_TO_UNLOCK_STAR_BUTTON, 32);
    }
}

TEST_F(AppConfigTest, SixTopicsInThreeLinesWithTheirStorageSuffixes)
{
    AppConfig config;
    RecordingGrid grid;
    config.addBundleButtons(grid);
    // The six layout sizes come before any button. The buttons then alternate between "line" and
    // "right", so the six topics fill three lines of two. Each topic has four consecutive numbers,
    // 1 to 24 in total, with a shift of 0.
    EXPECT_EQ(grid.calls, (std::vector<std::string>{
                              "vspace 20",
                              "hspace 40",
                              "height 120",
                              "width 450",
                              "title 70",
                              "stars 35",
                              "line '1 + 2 = ?' 1 2 3 4 0",
                              "right '3 - 2 = ?' 5 6 7 8 0",
                              "line '1 + ? = 3' 9 10 11 12 0",
                              "right '3 - ? = 1' 13 14 15 16 0",
                              "line '? + 2 = 3' 17 18 19 20 0",
                              "right '? - 2 = 1' 21 22 23 24 0",
                          }));
}

TEST_F(AppConfigTest, TopicsSetGameType43AndTheirTaskModes)
{
    AppConfig config;
    std::vector<int> loadedModes;
    // The observer runs when a game is loaded. At that moment the game type must already be the
    // generic remake, and the current GAME_MODE is recorded for the final comparison.
    GameManagerLoader::setLoadObserverForTesting([&] {
        EXPECT_EQ(AppSettings::ACTIVE_GAME_TYPE, AppSettings::GAME_TYPE_043_GENERIC_REMAKE);
        loadedModes.push_back(AppSettings::GAME_MODE);
    });
    for (int topic = 1; topic <= 6; ++topic) {
        // Reinitialising the option bar and setting the two flags to true before each click makes
        // the checks below show what that one click changed.
        AppSettings::initTaskTypesAndRanges();
        AppSettings::SHOW_MATH_LOCALIZATION_ON_INFO_VIEW = true;
        AppSettings::USE_MULTI_BOARD_INPUT = true;
        config.onBundleBtnClick(topic);
        EXPECT_EQ(AppSettings::NUMBER_OF_RANGES, 2);
        EXPECT_EQ(AppSettings::RANGE_1_INT_VALUE, 6);
        EXPECT_EQ(AppSettings::RANGE_2_INT_VALUE, 10);
        EXPECT_EQ(AppSettings::RANGE_1_TITLE, "1 ... 6");
        EXPECT_EQ(AppSettings::RANGE_2_TITLE, "1 ... 10");
        EXPECT_TRUE(AppSettings::HIDE_TASK_TYPE_BUTTONS);
        EXPECT_FALSE(AppSettings::SHOW_MATH_LOCALIZATION_ON_INFO_VIEW) << "no notation switch";
        EXPECT_FALSE(AppSettings::USE_MULTI_BOARD_INPUT) << "the single writing board";
    }
    // The topics do not map to consecutive modes. Topics 1, 3 and 5 give 215, 216 and 217, while
    // topics 2, 4 and 6 give 218, 219 and 220.
    EXPECT_EQ(loadedModes, (std::vector<int>{215, 218, 216, 219, 217, 220}));

    // Topics the product does not have change nothing.
    const int mode = AppSettings::GAME_MODE;
    for (int topic = 7; topic <= 20; ++topic)
        config.onBundleBtnClick(topic);
    EXPECT_EQ(AppSettings::GAME_MODE, mode);
    EXPECT_EQ(loadedModes.size(), 6u);
}

// The option bar reaches the captions through the configuration in use;
// AppConfig draws the template's, the same on the active and enabled image.
TEST_F(AppConfigTest, AnswersCaptionRequestsWithTheTemplatesCaptions)
{
    // The settings hold only a raw pointer. The shared_ptr keeps Main alive for the rest of the
    // test, and TearDown clears the pointer.
    auto app = std::make_shared<Main>();
    AppSettings::mApp = app.get();
    AppSettings::mCurrentAppConfig = std::make_shared<AppConfig>();
    app->mMathLocalization = AppSettings::LOCALIZATION_EU;
    AppSettings::initTaskTypesAndRanges();
    AppSettings::setRanges(true, true, true, true);
    AppSettings::setTaskTypes(true, true, true, true);
    AppSettings::GAME_MODE = 198;

    // This collects the text of each TextField child, in child order, and skips children of other
    // types.
    const auto texts = [](const std::shared_ptr<Sprite>& button) {
        std::vector<std::string> out;
        for (int i = 0; i < button->numChildren(); ++i)
            if (auto field = std::dynamic_pointer_cast<TextField>(button->getChildAt(i)))
                out.push_back(field->text());
        return out;
    };
    EXPECT_EQ(texts(AppSettings::renderTypeButton(2, 2)), (std::vector<std::string>{"a ?=c", "-"}));
    // States 1 and 2 yield the same captions, so the caption does not depend on the button state.
    EXPECT_EQ(texts(AppSettings::renderTypeButton(2, 1)), texts(AppSettings::renderTypeButton(2, 2)));
    EXPECT_EQ(texts(AppSettings::renderRangeButton(3, 2)), (std::vector<std::string>{"Range 3"}));
}
