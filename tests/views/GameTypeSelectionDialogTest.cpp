/*
 * Drives the play-mode dialog through a real selection screen. A test marks which of the seven
 * play modes are offered and taps a topic to open the dialog. It then checks the panel size, where
 * each shown button sits, its star texts, and what tapping a button switches on. Offers are
 * written through the pointers in GameTypeSelectionDialog::playModes(), so they must be set before
 * the selection screen is built. Buttons are read back from mPlayModeButtons, whose indices follow
 * the dialog's order of play modes.
 */
#include "views/GameTypeSelectionDialog.h"

#include "platform/SimpleButton.h"
#include "platform/TextField.h"
#include "views/SelectionView.h"

#include "ScreensFixture.h"

#include <array>

namespace {

class GameTypeSelectionDialogTest : public ScreensFixture {
protected:
    // A selection screen built with the play modes `offered` (in the dialog's
    // order: Drag_n_Drop, Trainer, Fendrix, Gravity, TrickShot, AirShot,
    // MathAttack) and its dialog opened for topic 1.
    GameTypeSelectionDialog& openWith(const std::array<bool, 7>& offered)
    {
        // Entry i of the array is written through the pointer of play mode i, so the dialog built
        // below reads the new offer.
        for (std::size_t i = 0; i < offered.size(); ++i)
            *GameTypeSelectionDialog::playModes()[i].offered = offered[i];
        // A view left from an earlier call is taken off the application first, so repeated calls
        // within one test leave a single selection screen on it.
        if (selection)
            app->removeChild(selection);
        selection = std::make_shared<SelectionView>(app.get());
        app->addChild(selection);
        selection->activate();
        // ASSERT_TRUE cannot be used in a function that returns a value, so a failed tap is only
        // recorded and the dialog is still returned.
        EXPECT_TRUE(tapNamed("topic1"));
        return *selection->mGameTypeSelectionDialog;
    }

    // Keeps the dialog's order and drops hidden buttons, so index i of the result is the i-th
    // button shown, not the i-th play mode.
    std::vector<SimpleButton*> shownButtons(GameTypeSelectionDialog& dialog) const
    {
        std::vector<SimpleButton*> shown;
        for (const auto& entry : dialog.mPlayModeButtons)
            if (entry.button->visible())
                shown.push_back(entry.button.get());
        return shown;
    }

    void TearDown() override
    {
        // The test's own reference to the selection screen is released before the fixture's
        // teardown runs.
        selection.reset();
        ScreensFixture::TearDown();
    }

    std::shared_ptr<SelectionView> selection;
};

// The comparisons are strict, so rectangles that only share an edge do not overlap: a at x 0 with
// width 10 and b at x 10 give 10 < 10, which is false.
bool overlap(const Rectangle& a, const Rectangle& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

} // namespace

TEST_F(GameTypeSelectionDialogTest, OffersThisProductsThreePlayModesWithTheirStars)
{
    earnStars(2, 2);   // topic 1, Fendrix
    earnStars(104, 1); // topic 1, MathAttack
    earnStars(6, 3);   // topic 2, Fendrix
    selection = std::make_shared<SelectionView>(app.get());
    app->addChild(selection);
    selection->activate();
    ASSERT_TRUE(tapNamed("topic1"));
    auto& dialog = *selection->mGameTypeSelectionDialog;

    // Panel 1100 x 477 with its 5-unit border, centred on the design area.
    EXPECT_DOUBLE_EQ(dialog.width(), 1105);
    EXPECT_DOUBLE_EQ(dialog.height(), 482);
    // Centred in the 1280 x 800 design: x = (1280 - 1105) / 2 = 87.5 and y = (800 - 482) / 2 =
    // 159.
    EXPECT_DOUBLE_EQ(dialog.x(), (1280 - 1105) * 0.5);
    EXPECT_DOUBLE_EQ(dialog.y(), (800 - 482) * 0.5);

    // A button measures 404 wide; its height takes in the star count's line.
    const auto& modes = dialog.mPlayModeButtons;
    // The button height is measured rather than fixed because it includes the star line; cx is the
    // dialog's centre, 552.5.
    const double cx = 1105 * 0.5, bw = 404, bh = modes[1].button->height();
    EXPECT_NEAR(bh, 204, 5);
    // The first row holds two buttons, 13 units either side of the centre: Trainer at 552.5 - 404
    // - 13 = 135.5 and Fendrix at 565.5. The odd third, MathAttack, is centred at 552.5 - 202 =
    // 350.5, and its top sits 13 units below the first row, whose top is at 26.
    const struct {
        std::size_t index;
        const char* name;
        double x, y;
        const char* stars;
    } shown[] = {{1, "playModeTrainer", cx - bw - 13, 26, "0"},
                 {2, "playModeFendrix", cx + 13, 26, "2"},
                 {6, "playModeMathAttack", cx - bw / 2, bh + 39, "1"}};
    EXPECT_EQ(shownButtons(dialog).size(), 3u);
    for (const auto& s : shown) {
        const auto& entry = modes[s.index];
        EXPECT_TRUE(entry.button->visible()) << s.name;
        EXPECT_EQ(entry.button->name(), s.name);
        EXPECT_DOUBLE_EQ(entry.button->width(), bw);
        EXPECT_DOUBLE_EQ(entry.button->x(), s.x) << s.name;
        EXPECT_DOUBLE_EQ(entry.button->y(), s.y) << s.name;
        EXPECT_EQ(entry.stars->text(), s.stars) << s.name;
        EXPECT_EQ(entry.starsDown->text(), s.stars) << s.name;
    }
    EXPECT_EQ(modes[3].stars->text(), "0") << "play modes not offered are written too";

    // Opened for another topic, every star text is written afresh and the
    // buttons stand where they stood.
    ASSERT_TRUE(tapNamed("closePlayModeDialog"));
    ASSERT_TRUE(tapNamed("topic2"));
    // The same dialog object serves the second topic, so the references taken above stay valid.
    EXPECT_EQ(dialog.mButtonNumber, 2);
    EXPECT_EQ(modes[2].stars->text(), "3");
    EXPECT_EQ(modes[6].stars->text(), "0");
    EXPECT_DOUBLE_EQ(modes[6].button->y(), bh + 39);
}

TEST_F(GameTypeSelectionDialogTest, PlacesOneToSevenPlayModesInsideThePanelWithoutOverlap)
{
    const std::array<bool, 7> configurations[] = {
        {false, true, false, false, false, false, false}, {false, true, true, false, false, false, false},
        {false, true, true, false, false, false, true},   {false, true, true, true, true, false, false},
        {true, true, true, true, true, false, false},     {false, true, true, true, true, true, true},
        {true, true, true, true, true, true, true},
    };
    // Each configuration reopens the dialog through openWith and closes it at the end, so the next
    // one starts from a new selection screen.
    for (const auto& offered : configurations) {
        auto& dialog = openWith(offered);
        const auto shown = shownButtons(dialog);
        const std::size_t n = shown.size();
        SCOPED_TRACE(std::to_string(n) + " play modes");
        EXPECT_EQ(dialog.mNumberOfButtons, static_cast<int>(n));
        // Five or more buttons get the taller panel; up to four keep the 482 height measured in
        // the first test.
        EXPECT_DOUBLE_EQ(dialog.mImgPanel->height(), n >= 5 ? 705 : 482);
        const Rectangle panel = dialog.mImgPanel->getBounds(&dialog);
        const Rectangle close = dialog.mBtnClose->getBounds(&dialog);
        for (std::size_t i = 0; i < n; ++i) {
            const Rectangle r = shown[i]->getBounds(&dialog);
            EXPECT_TRUE(r.x >= panel.x && r.y >= panel.y && r.x + r.width <= panel.x + panel.width &&
                        r.y + r.height <= panel.y + panel.height)
                << "button " << i + 1 << " inside the panel";
            EXPECT_FALSE(overlap(r, close)) << "button " << i + 1;
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(overlap(r, shown[j]->getBounds(&dialog))) << "buttons " << j + 1 << " and " << i + 1;
        }
        const SimpleButton& last = *shown.back();
        // An odd count leaves the last button alone in its row, for example the third of three.
        if (n % 2 == 1) {
            EXPECT_DOUBLE_EQ(last.x() + last.width() * 0.5, dialog.width() * 0.5)
                << "a last button alone in its row is centred";
        }
        if (n <= 2) {
            EXPECT_DOUBLE_EQ(last.y() + last.height() * 0.5, dialog.height() * 0.5)
                << "one row of buttons is centred vertically";
        }
        // Every offered button leads somewhere: it responds to a tap.
        for (SimpleButton* button : shown)
            EXPECT_TRUE(button->hasEventListener(MouseEvent::CLICK));
        ASSERT_TRUE(tapNamed("closePlayModeDialog"));
    }
}

TEST_F(GameTypeSelectionDialogTest, EveryPlayModeSwitchesOnAloneAndLeavesWithItsSuffix)
{
    // Topic 1 keeps suffixes 1, 2, 3, 4, 103, 104, 204.
    const struct {
        const char* name;
        bool* flag;
        int suffix;
    } modes[] = {
        {"playModeDrag_n_Drop", &AppSettings::USE_DRAG_N_DROP, 204},
        {"playModeTrainer", &AppSettings::USE_MATH_TRAINER, 1},
        {"playModeFendrix", &AppSettings::USE_FENDRIX, 2},
        {"playModeGravity", &AppSettings::USE_MATH_GRAVITY, 3},
        {"playModeTrickShot", &AppSettings::USE_MATH_TRICK_SHOT, 4},
        {"playModeAirShot", &AppSettings::USE_MATH_AIR_SHOT, 103},
        {"playModeMathAttack", &AppSettings::USE_MATH_ATTACK, 104},
    };
    for (const auto& mode : modes) {
        openWith({true, true, true, true, true, true, true});
        ASSERT_TRUE(tapNamed(mode.name)) << mode.name;
        EXPECT_TRUE(*mode.flag) << mode.name;
        // The bools add as 0 or 1, so a sum of 1 means the tapped mode is the only one switched
        // on.
        EXPECT_EQ(AppSettings::USE_FENDRIX + AppSettings::USE_MATH_TRAINER + AppSettings::USE_MATH_GRAVITY +
                      AppSettings::USE_MATH_TRICK_SHOT + AppSettings::USE_MATH_ATTACK + AppSettings::USE_MATH_AIR_SHOT +
                      AppSettings::USE_DRAG_N_DROP,
                  1);
        EXPECT_EQ(AppSettings::USE_GLOBAL_BACKGROUND, mode.flag != &AppSettings::USE_FENDRIX)
            << "the sling game plays under the sky";
        EXPECT_EQ(AppSettings::GAME_STORAGE_SUFFIX, mode.suffix) << mode.name;
        // Choosing a play mode shows the level screen again, which is recorded as its last call.
        EXPECT_EQ(levelScreen.calls.back(), "activate");
    }
}
