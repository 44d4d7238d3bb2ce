/*
 * Tests the level screen's bar of range and task-type buttons: which buttons show, where they sit,
 * which one is marked active, how a click is stored, and how a stored choice with no button falls
 * back. It also checks that new captions redraw only the buttons in use, and tests a BitmapButton
 * on its own. The fixture reaches the bar through its level view. shownButtons turns both rows
 * into one string, so each test compares a single expected line. storedRange reads the stored
 * range back the way a new run would.
 */
#include "views/ButtonLockManager.h"

#include "platform/SharedObject.h"
#include "views/BitmapButton.h"
#include "views/StartGameButton.h"

#include "LevelScreenFixture.h"
#include "platform/TapByName.h"
#include "platform/LogCapture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

class ButtonLockManagerTest : public LevelScreenFixture {
public:
    ButtonLockManager& bar() const { return *view->mButtonLockManager; }

    // The shown buttons of both rows as "name@y*" (* the active one), and
    // whether each row is packed: its first button at x 140, every next one
    // its left neighbour's width plus 30 further right.
    std::string shownButtons() const
    {
        std::ostringstream out;
        auto describe = [&out](const auto& row) {
            // Each row starts again at x 140. For example, a first button 180 wide at x 140 puts
            // the next one at 140 + 180 + 30 = 350.
            double x = 140;
            for (const auto& button : row) {
                // Hidden buttons are skipped and do not move x, so a packed row leaves no gap
                // where they would be.
                if (!button->visible())
                    continue;
                out << button->name() << "@" << button->y() << (button->isActive() ? "*" : "") << " ";
                if (button->x() != x)
                    out << "(x " << button->x() << ", not " << x << ") ";
                // The next expected x comes from this button's real x, so one misplaced button is
                // reported once and does not also flag every button after it.
                x = button->x() + button->width() + 30;
            }
        };
        describe(bar().taskRangeButtons());
        describe(bar().taskTypeButtons());
        return out.str();
    }

    // A new run of the program reading the same data directory.
    int storedRange() const
    {
        // Closing every shared object first makes the new engine open the store afresh instead of
        // reusing objects this run still holds.
        SharedObject::closeAll();
        GameEngine reread(app.get());
        reread.inializeForBundle();
        return reread.getGameTaskRange();
    }
};

} // namespace

TEST_F(ButtonLockManagerTest, ThisProductShowsTwoRangeButtonsAndNoTaskTypes)
{
    openTopic();
    // The 5 of tolerance allows for the border drawn around the 180-wide button.
    EXPECT_NEAR(bar().taskRangeButtons()[0]->width(), 180, 5) << "180 wide plus the border";
    EXPECT_EQ(shownButtons(), "rangeButton1@600* rangeButton2@600 ");
}

TEST_F(ButtonLockManagerTest, RowsArePackedFromTheLeftAndMoveUpWhenRangesAreHidden)
{
    const struct {
        const char* what;
        void (*define)();
        const char* shown;
    } rows[] = {
        {"both rows",
         [] {
             AppSettings::setRanges(true, true);
             // Ranges 1 and 2 and task types 1 and 3 are switched on, so type 2 is hidden and type
             // 3 packs right after type 1, one row lower at y 700.
             AppSettings::setTaskTypes(true, false, true);
         },
         "rangeButton1@600* rangeButton2@600 taskTypeButton1@700* taskTypeButton3@700 "},
        {"range 1 off", [] { AppSettings::setRanges(false, true, true); }, "rangeButton2@600* rangeButton3@600 "},
        {"ranges hidden", [] { AppSettings::setTaskTypes(true, true); }, "taskTypeButton1@600* taskTypeButton2@600 "},
    };
    for (const auto& row : rows) {
        // Resetting before every case keeps one case's settings out of the next; the last case
        // shows that after the reset no range is offered.
        AppSettings::initTaskTypesAndRanges();
        // This is set after the reset so that every case lays out 180-wide range buttons.
        AppSettings::RANGE_BUTTON_WIDTH = 180;
        row.define();
        // With range 0 stored, the first button shown is the one expected to be marked.
        engine().setGameTaskRange(0);
        bar().updateButtons();
        bar().updateOptionButtons(false);
        EXPECT_EQ(shownButtons(), row.shown) << row.what;
    }
}

TEST_F(ButtonLockManagerTest, ARangeClickIsStoredMarkedAndShownOnTheGrid)
{
    openTopic();
    win(0); // range 1 ("1 ... 6"): level 1 open
    ASSERT_TRUE(view->levelWidget(1)->getChildByName(MainView::levelButtonName(1))->visible());

    // The click count is taken before tapping the button that is already active, so a click there
    // must leave it unchanged.
    auto before = clicks();
    ASSERT_TRUE(tapByName(runtime, "rangeButton1"));
    EXPECT_EQ(clicks(), before) << "the active button's click changes nothing";
    EXPECT_EQ(engine().getGameTaskRange(), 0);

    ASSERT_TRUE(tapByName(runtime, "rangeButton2"));
    EXPECT_EQ(clicks() - before, 1u);
    EXPECT_EQ(engine().getGameTaskRange(), 1);
    EXPECT_TRUE(bar().taskRangeButtons()[1]->isActive());
    EXPECT_TRUE(bar().taskRangeButtons()[0]->isEnabled());
    EXPECT_FALSE(view->levelWidget(1)->getChildByName(MainView::levelButtonName(1))->visible())
        << "range 2 has its own, fresh levels";
    EXPECT_TRUE(view->visible()) << "a choice keeps the level screen";
    EXPECT_EQ(storedRange(), 1) << "a new run sees the choice";
}

TEST_F(ButtonLockManagerTest, AStoredChoiceWithoutAButtonFallsBackToTheFirstButton)
{
    openTopic();
    // Range 4 does not exist for this topic, which has only ranges 0 and 1.
    engine().setGameTaskRange(4); // an old or edited store: this topic has two ranges
    LogCapture logged;
    bar().updateOptionButtons(false);
    EXPECT_TRUE(logged.contains("range 4 has no button"));
    EXPECT_EQ(engine().getGameTaskRange(), 0);
    EXPECT_TRUE(bar().taskRangeButtons()[0]->isActive());
    // The fallback to range 0 is stored, not only shown.
    EXPECT_EQ(storedRange(), 0);

    // A row with task types: type 3 where only types 1 and 2 are offered.
    AppSettings::setTaskTypes(true, true);
    engine().setGameTaskType(3);
    bar().updateOptionButtons(false);
    EXPECT_EQ(engine().getGameTaskType(), 0);
    EXPECT_TRUE(bar().taskTypeButtons()[0]->isActive());

    // A hidden row offers no choice: what is stored stays.
    AppSettings::HIDE_TASK_TYPE_BUTTONS = true;
    engine().setGameTaskType(2);
    bar().updateOptionButtons(false);
    EXPECT_EQ(engine().getGameTaskType(), 2);
}

TEST_F(ButtonLockManagerTest, NewCaptionsKeepTheMarkedChoice)
{
    openTopic();
    ASSERT_TRUE(tapByName(runtime, "rangeButton2"));
    // The images are kept so their identity can be compared after updateButtons: button 1 was just
    // chosen, and button 4 is unused.
    const auto unusedImage = bar().taskRangeButtons()[4]->getChildAt(0);
    const auto usedImage = bar().taskRangeButtons()[1]->getChildAt(0);
    bar().updateButtons(); // what a notation switch does
    EXPECT_NE(bar().taskRangeButtons()[1]->getChildAt(0), usedImage) << "used buttons are drawn anew";
    EXPECT_EQ(bar().taskRangeButtons()[4]->getChildAt(0), unusedImage) << "unused ones are left";
    EXPECT_TRUE(bar().taskRangeButtons()[1]->isActive());
    EXPECT_TRUE(bar().taskRangeButtons()[4]->isEnabled());
}

TEST(BitmapButtonTest, ShowsItsEnabledImageFirstAndKeepsItsStateThroughUpdate)
{
    auto image = [] { return std::make_shared<Sprite>(); };
    BitmapButton button(image(), image());
    auto shows = [&button] {
        return std::string(button.getChildAt(0)->visible() ? "active" : "") +
               (button.getChildAt(1)->visible() ? "enabled" : "");
    };
    EXPECT_EQ(shows(), "enabled");
    // Child 0 is the active image and child 1 the enabled image. Keeping two children after update
    // shows that the images are replaced, not added.
    button.setActive();
    button.update(image(), image());
    EXPECT_EQ(shows(), "active");
    EXPECT_EQ(button.numChildren(), 2);
    button.setEnabled();
    EXPECT_EQ(shows(), "enabled");
}
