/*
 * Checks the level grid's widgets against the stored progress. Each test changes the engine's
 * progress by winning levels, resetting the store, editing a record or switching bundle mode. It
 * then has the view update its buttons and reads the result back as one string from grid(). grid()
 * walks the level widgets in order and renders each one as a word through regular() or
 * starLevel(). Both of those read child visibility by name.
 */
#include "views/StartGameButton.h"

#include "platform/SimpleButton.h"
#include "platform/TextField.h"

#include "LevelScreenFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace {

// What the grid shows, one word per level: "L" locked, "0".."3" the stars
// shown, "-" unlocked without a star image; the star level as "L", "open"
// (not yet won) or "done", followed by its need text when that shows.
class StartGameButtonTest : public LevelScreenFixture {
public:
    std::string grid() const
    {
        std::ostringstream out;
        for (unsigned level = 0; level < MainView::LEVELS; ++level) {
            const StartGameButton* widget = view->levelWidget(level);
            if (!widget)
                continue;
            // The separator goes before every level but 0, so a missing widget for level 0 would
            // leave a leading space in the string.
            out << (level ? " " : "") << (level == MainView::STAR_LEVEL ? starLevel(*widget) : regular(*widget));
        }
        return out.str();
    }

    static bool shown(const StartGameButton& widget, const std::string& part)
    {
        auto child = widget.getChildByName(part);
        return child && child->visible();
    }

    static SimpleButton& buttonOf(const StartGameButton& widget, unsigned level)
    {
        return dynamic_cast<SimpleButton&>(*widget.getChildByName(MainView::levelButtonName(level)));
    }

    static std::string regular(const StartGameButton& widget)
    {
        // A level counts as locked when its lock image shows or its button is hidden, whichever of
        // the two the widget uses.
        if (shown(widget, StartGameButton::LOCKED_NAME) || !buttonOf(widget, widget.buttonIndex()).visible())
            return "L";
        std::string stars = "-";
        // When several star images show, they are joined with "+" (1 and 2 shown gives "1+2"), so
        // a duplicate image shows up in the grid string instead of going unnoticed.
        for (int s = 0; s <= 3; ++s)
            if (shown(widget, StartGameButton::starsName(s)))
                stars = (stars == "-" ? "" : stars + "+") + std::to_string(s);
        return stars;
    }

    static std::string starLevel(const StartGameButton& widget)
    {
        const SimpleButton& button = buttonOf(widget, widget.buttonIndex());
        std::string state = "L";
        if (button.visible() && !shown(widget, StartGameButton::LOCKED_NAME))
            state = button.upState()->name() == StartGameButton::COMPLETED_NAME ? "done" : "open";
        const bool need = shown(widget, StartGameButton::STAR_NEED_NAME);
        EXPECT_EQ(need, shown(widget, StartGameButton::STAR_NEED_ICON_NAME)) << "text and icon go together";
        // The need text follows the state after a space, giving words such as "L 20 / 32".
        if (need)
            state +=
                " " + dynamic_cast<const TextField&>(*widget.getChildByName(StartGameButton::STAR_NEED_NAME)).text();
        return state;
    }
};

} // namespace

TEST_F(StartGameButtonTest, StoredProgressInWhatTheGridShowsOut)
{
    const struct {
        const char* what;
        std::function<void(StartGameButtonTest&)> progress;
        const char* grid;
    } rows[] = {
        {"fresh store", [](StartGameButtonTest&) {}, "0 L L L L L L L L L L L L L"},
        {"one won level", [](StartGameButtonTest& t) { t.win(0); }, "1 0 L L L L L L L L L L L L"},
        {"three or more stars", [](StartGameButtonTest& t) { t.win(0, 5); }, "3 0 L L L L L L L L L L L L"},
        {"level 12 starred, 20 of 32",
         [](StartGameButtonTest& t) {
             // Levels 0 to 6 get 2 stars and levels 7 to 12 get 1, so 7*2 + 6*1 = 20.
             for (unsigned level = 0; level <= 12; ++level)
                 t.win(level, level < 7 ? 2 : 1);
         },
         "2 2 2 2 2 2 2 1 1 1 1 1 1 L 20 / 32"},
        {"31 of 32",
         [](StartGameButtonTest& t) {
             // 5*3 + 8*2 = 31, one star short, so the star level stays locked with its need shown.
             for (unsigned level = 0; level <= 12; ++level)
                 t.win(level, level < 5 ? 3 : 2);
         },
         "3 3 3 3 3 2 2 2 2 2 2 2 2 L 31 / 32"},
        {"need reached exactly",
         [](StartGameButtonTest& t) {
             // 6*3 + 7*2 = 32 meets the need exactly, which opens the star level and hides the
             // need.
             for (unsigned level = 0; level <= 12; ++level)
                 t.win(level, level < 6 ? 3 : 2);
         },
         "3 3 3 3 3 3 2 2 2 2 2 2 2 open"},
        {"star level won",
         [](StartGameButtonTest& t) {
             for (unsigned level = 0; level <= 12; ++level)
                 t.win(level, 3);
             t.win(MainView::STAR_LEVEL);
         },
         "3 3 3 3 3 3 3 3 3 3 3 3 3 done"},
        {"total reached, level 12 without a star",
         [](StartGameButtonTest& t) {
             // Levels 0 to 11 at three stars add up to 36, yet the star level stays locked while
             // level 12 is unlocked but unwon.
             for (unsigned level = 0; level <= 11; ++level)
                 t.win(level, 3);
         },
         "3 3 3 3 3 3 3 3 3 3 3 3 0 L"},
    };
    for (const auto& row : rows) {
        // The store is reset before each row so that one row's wins do not carry into the next.
        engine().resetGameProgress();
        row.progress(*this);
        view->updateGameButtons();
        EXPECT_EQ(grid(), row.grid) << row.what;
    }
}

TEST_F(StartGameButtonTest, AWonLevelUnlocksTheNextOnTheDiskToo)
{
    openTopic();
    win(0); // the game view's record of a won level refreshes the grid
    EXPECT_EQ(grid(), "1 0 L L L L L L L L L L L L");
    // Closing every shared object makes the second engine read the store from disk, not from
    // memory.
    SharedObject::closeAll();
    GameEngine reread(app.get());
    reread.inializeForBundle();
    EXPECT_EQ(reread.isLevelUnlocked(1), 1) << "the unlock is flushed with the star";
}

TEST_F(StartGameButtonTest, ALockedRecordOfLevelZeroKeepsItsButtonWithoutStars)
{
    // Only the unlocked flag of level 0's record is cleared, and the grid word "-" shows that its
    // button stays visible without a star image.
    engine().mGameProgress.at(0).at(0).at(0).asArray()->at(GameEngine::UNLOCKED) = false;
    view->updateGameButtons();
    EXPECT_EQ(grid(), "- L L L L L L L L L L L L L");
}

TEST_F(StartGameButtonTest, OutsideTopicModeTheStarLevelWaitsForLevelThirteen)
{
    AppSettings::BUNDLE_MODE = false;
    // The view is rebuilt so the changed bundle mode takes effect.
    makeView();
    for (unsigned level = 0; level <= 12; ++level)
        win(level, 3);
    EXPECT_EQ(grid(), "3 3 3 3 3 3 3 3 3 3 3 3 3 0 L");
    // Winning level 13 with one star opens the star level in this mode.
    win(13);
    EXPECT_EQ(grid(), "3 3 3 3 3 3 3 3 3 3 3 3 3 1 open");
}

TEST_F(StartGameButtonTest, StarsSitUnderTheButtonAndTheNeedIsCentred)
{
    const StartGameButton& level0 = *view->levelWidget(0);
    auto stars = level0.getChildByName(StartGameButton::starsName(0));
    EXPECT_DOUBLE_EQ(stars->x(), (192 - stars->width()) * 0.5);
    EXPECT_DOUBLE_EQ(stars->y(), 148 - 12);

    for (unsigned level = 0; level <= 12; ++level)
        win(level);
    const StartGameButton& star = *view->levelWidget(MainView::STAR_LEVEL);
    auto text = star.getChildByName(StartGameButton::STAR_NEED_NAME);
    auto icon = star.getChildByName(StartGameButton::STAR_NEED_ICON_NAME);
    ASSERT_TRUE(text->visible());
    // The icon sits 6 to the right of the text's right edge.
    EXPECT_DOUBLE_EQ(icon->x(), text->x() + text->width() + 6);
    EXPECT_NEAR((text->x() + icon->x() + icon->width()) * 0.5, 96 - 4 + 3, 1e-9) << "centred, 4 to the left";
    EXPECT_DOUBLE_EQ(text->y(), 148 - 14);
    EXPECT_DOUBLE_EQ(icon->y(), 148);
}
