/*
 * Tests how RangeAndTypeButtonRenderer::onButtonClick configures the option bar through
 * AppSettings. Each case resets the bar with resetBar, clicks with a game type and task mode, and
 * reads the result back as one string with describeBar. A bar equal to kUntouched means the task
 * mode has no row of button settings. Other checks cover GAME_MODE, the four flags passed to
 * onButtonClick, and the values the generator loader sees through its test observer.
 */
#include "shell/RangeAndTypeButtonRenderer.h"

#include "shell/AppSettings.h"
#include "shell/GameManagerLoader.h"

#include "SettingsGuard.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

namespace {

// The option bar that onButtonClick leaves, after the selection screen's
// reset, in one line: scale, then the range row and the task-type row, each
// with its button width and either its titled buttons ('title'@font=value)
// or the numbers of the buttons switched on.
class OptionBarTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // onButtonClick writes USE_MULTI_BOARD_INPUT from its last flag, so the value saved at
        // construction is written back.
        AppSettings::USE_MULTI_BOARD_INPUT = mSavedMultiBoard;
        // The observer lambda captures a vector local to one test, so it is cleared before that
        // vector goes away.
        GameManagerLoader::setLoadObserverForTesting({});
    }

    // What the selection screen does before each topic, and clean numbered
    // settings so that nothing of an earlier case shows through.
    static void resetBar()
    {
        AppSettings::initTaskTypesAndRanges();
        // Modes that change the scale do not undo it. Without this reset, the 0.8 that mode 31
        // leaves would show up as the scale of an untouched mode such as 4.
        AppSettings::REDUCED_RENDERING_SCALE = 1;
        // The bounds 6 and 4 match the range and type rows that describeBar walks.
        for (int n = 1; n <= 6; ++n) {
            *AppSettings::rangeTitle(n) = "";
            *AppSettings::rangeIntValue(n) = 0;
        }
        for (int n = 1; n <= 4; ++n)
            *AppSettings::taskTypeTitle(n) = "";
    }

    // Defaults to game type 43. The last test shows that, for mode 86, game types 1 and 3 give the
    // same bar.
    static std::string barAfter(int taskMode, int gameType = AppSettings::GAME_TYPE_043_GENERIC_REMAKE)
    {
        resetBar();
        RangeAndTypeButtonRenderer().onButtonClick(gameType, taskMode);
        return describeBar();
    }

    // A hidden row prints only its width. A shown row lists either its used buttons by number or
    // their titles with font size. A title carries "=value" only when its int value is nonzero:
    // mode 215 gives '1 ... 6'@45=6, while a decimal range such as '0,01 ... 9,99'@40 has value 0
    // and no suffix.
    static std::string describeBar()
    {
        std::ostringstream out;
        out << "scale " << AppSettings::REDUCED_RENDERING_SCALE << " | ranges w" << AppSettings::RANGE_BUTTON_WIDTH;
        if (AppSettings::HIDE_TASK_RANGE_BUTTONS) {
            out << " hidden";
        } else {
            out << (AppSettings::RENDER_SIMPLE_RANGES ? " titled:" : " flagged:");
            for (int n = 1; n <= 6; ++n) {
                // Buttons that are switched off are left out, so a flagged row such as "2 3 4 5 6"
                // for mode 2 shows that button 1 is off.
                if (!*AppSettings::useRange(n))
                    continue;
                if (AppSettings::RENDER_SIMPLE_RANGES) {
                    out << " '" << *AppSettings::rangeTitle(n) << "'@" << *AppSettings::rangeFontSize(n);
                    if (*AppSettings::rangeIntValue(n) != 0)
                        out << "=" << *AppSettings::rangeIntValue(n);
                } else {
                    out << " " << n;
                }
            }
        }
        out << " | types w" << AppSettings::TYPE_BUTTON_WIDTH;
        if (AppSettings::HIDE_TASK_TYPE_BUTTONS) {
            out << " hidden";
        } else {
            out << (AppSettings::RENDER_SIMPLE_TYPES ? " titled:" : " flagged:");
            for (int n = 1; n <= 4; ++n) {
                if (!*AppSettings::useTaskType(n))
                    continue;
                if (AppSettings::RENDER_SIMPLE_TYPES)
                    out << " '" << *AppSettings::taskTypeTitle(n) << "'@" << *AppSettings::taskTypeFontSize(n);
                else
                    out << " " << n;
            }
        }
        return out.str();
    }

    SettingsGuard guard;
    bool mSavedMultiBoard = AppSettings::USE_MULTI_BOARD_INPUT;
};

// The bar as resetBar leaves it, with both rows hidden at widths 138 and 172. A click that changes
// nothing yields exactly this.
const std::string kUntouched = "scale 1 | ranges w138 hidden | types w172 hidden";

} // namespace

TEST_F(OptionBarTest, TaskModesGiveTheirButtonsWidthsAndScale)
{
    // The six topics share one bar: two titled ranges with values 6 and 10, font 45, width 180,
    // and no type row.
    const std::string productTopic =
        "scale 1 | ranges w180 titled: '1 ... 6'@45=6 '1 ... 10'@45=10 | types w172 hidden";
    const struct {
        int taskMode;
        std::string bar;
    } cases[] = {
        // This product's six topics.
        {215, productTopic},
        {216, productTopic},
        {217, productTopic},
        {218, productTopic},
        {219, productTopic},
        {220, productTopic},
        // A sample of the template's other task modes.
        {0, "scale 1 | ranges w138 flagged: 1 2 3 4 5 6 | types w172 flagged: 1 2 3 4"},
        {2, "scale 1 | ranges w138 flagged: 2 3 4 5 6 | types w172 flagged: 1 2 3 4"},
        {4, kUntouched},
        {263, kUntouched},
        {31, "scale 0.8 | ranges w138 hidden | types w172 hidden"},
        {120,
         "scale 0.8 | ranges w160 titled: '10'@40=10 '20'@40=20 '30'@40=30 '50'@40=50 '99'@40=99"
         " | types w172 hidden"},
        {58,
         "scale 0.7 | ranges w180 titled: '5000'@40=5000 '9999'@40=9999 '50000'@40=50000 '99999'@40=99999"
         " | types w172 hidden"},
        {11, "scale 1 | ranges w180 hidden | types w172 titled: '1+2=?'@45 '1+?=3'@45 '?+1=3'@45 '?+?=?'@45"},
        {145, "scale 0.7 | ranges w260 titled: '0,01 ... 9,99'@40 '0,001 ... 99,999'@40 | types w172 hidden"},
        {86,
         "scale 0.65 | ranges w240 titled: '0,1 ... 9,9'@40 '0,01 ... 9,99'@40 '0,001 ... 9,999'@40"
         " | types w172 titled: '1,1+2,2=?'@42 '1,1+?=3,3'@42 '?+2,2=3,3'@42 '?+?=?'@42"},
        {36,
         "scale 1 | ranges w180 titled: '30'@40=30 '50'@40=50 '70'@40=70 '99'@40=99"
         " | types w180 titled: '16-9=?'@42 '16-?=7'@42 '?-9=7'@42 '?-?=?'@42"},
        {98, "scale 1 | ranges w180 titled: '2 ... 11'@40=11 '2 ... 20'@40=20 | types w172 hidden"},
        {107, "scale 1 | ranges w180 titled: '11 ... 20'@40=20 '11 ... 30'@40=30 | types w172 hidden"},
        {135, "scale 0.7 | ranges w220 flagged: 1 2 | types w172 hidden"},
        {170, "scale 0.7 | ranges w180 flagged: 1 2 | types w180 flagged: 1 2 3 4"},
        {199,
         "scale 0.7 | ranges w240 titled: '-20 ... 20'@40 '-100 ... 100'@40 '-1000 ... 1000'@40"
         " | types w172 flagged: 1 2 3 4"},
        {233, "scale 1 | ranges w180 titled: '1 ... 10'@45=10 '1 ... 12'@45=12 | types w172 hidden"},
        {262, "scale 1 | ranges w180 titled: '50'@45=50 '100'@45=100 | types w172 hidden"},
        // Not task modes.
        {166, kUntouched},
        {-1, kUntouched},
        {283, kUntouched},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(barAfter(c.taskMode), c.bar) << "task mode " << c.taskMode;
        // GAME_MODE takes the clicked value even for modes without a row, such as -1 and 283.
        EXPECT_EQ(AppSettings::GAME_MODE, c.taskMode) << "every task mode is activated";
    }
    // The two range values of a topic, which its generator reads.
    barAfter(215);
    // The titles' int values are also copied into the numbered range settings, and the count of
    // ranges becomes 2.
    EXPECT_EQ(AppSettings::RANGE_1_INT_VALUE, 6);
    EXPECT_EQ(AppSettings::RANGE_2_INT_VALUE, 10);
    EXPECT_EQ(AppSettings::NUMBER_OF_RANGES, 2);
}

// Every task mode with a row changes the bar; exactly the listed ones have none.
TEST_F(OptionBarTest, ExactlyTheTaskModesWithoutARowLeaveTheBarAlone)
{
    // The set is built from single values plus inclusive ranges: {4, 10} adds the seven modes 4 to
    // 10.
    std::set<int> withoutRow{13, 15, 24, 28, 40, 97, 166, -1, 283};
    for (auto [lo, hi] :
         {std::pair{4, 10}, {17, 21}, {42, 48}, {60, 63}, {68, 72}, {74, 82}, {178, 185}, {204, 214}, {263, 282}})
        for (int m = lo; m <= hi; ++m)
            withoutRow.insert(m);
    // The check runs both ways over every mode from -1 to 283. A mode outside the set must change
    // the bar, and a mode inside it must not.
    for (int mode = -1; mode <= 283; ++mode)
        EXPECT_EQ(barAfter(mode) == kUntouched, withoutRow.count(mode) == 1) << "task mode " << mode;
}

TEST_F(OptionBarTest, FlagsAndGameTypeReachTheActivationUnchangedAndLeaveTheBarAlone)
{
    std::vector<std::pair<int, int>> activated;
    // Records the game type and task mode that are current when a generator is loaded, so the test
    // can check their order.
    GameManagerLoader::setLoadObserverForTesting(
        [&] { activated.emplace_back(AppSettings::ACTIVE_GAME_TYPE, AppSettings::GAME_MODE); });

    resetBar();
    // The four flags land, in order, in SHOW_MATH_LOCALIZATION_ON_INFO_VIEW,
    // SHOW_DIVISION_MATH_LOCALIZATION, SHOW_DECIMAL_LOCALIZATION_ON_INFO_VIEW and
    // USE_MULTI_BOARD_INPUT.
    RangeAndTypeButtonRenderer().onButtonClick(43, 215, true, false, true, false);
    // The flags must not alter the bar, so it equals the bar from a click with the default flags.
    EXPECT_EQ(describeBar(), barAfter(215));
    resetBar();
    RangeAndTypeButtonRenderer().onButtonClick(43, 215, true, false, true, false);
    EXPECT_TRUE(AppSettings::SHOW_MATH_LOCALIZATION_ON_INFO_VIEW);
    EXPECT_FALSE(AppSettings::SHOW_DIVISION_MATH_LOCALIZATION);
    EXPECT_TRUE(AppSettings::SHOW_DECIMAL_LOCALIZATION_ON_INFO_VIEW);
    EXPECT_FALSE(AppSettings::USE_MULTI_BOARD_INPUT);

    RangeAndTypeButtonRenderer().onButtonClick(1, 4, false, true, false, true);
    EXPECT_TRUE(AppSettings::SHOW_DIVISION_MATH_LOCALIZATION);
    EXPECT_TRUE(AppSettings::USE_MULTI_BOARD_INPUT);
    EXPECT_EQ(AppSettings::ACTIVE_GAME_TYPE, 1);

    EXPECT_EQ(barAfter(86, 1), barAfter(86, 43));
    EXPECT_EQ(barAfter(86, 3), barAfter(86, 43));
    ASSERT_FALSE(activated.empty());
    // The first load sees 43 and 215, so both values are stored before the generator is chosen.
    EXPECT_EQ(activated.front(), std::make_pair(43, 215)) << "set before the generator is chosen";
}
