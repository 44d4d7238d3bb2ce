#include "DragAndDropFixture.h"

#include "platform/KeyboardEvent.h"
#include "platform/LogCapture.h"

#include <set>
#include <utility>
#include <vector>

namespace {

constexpr const char* kFallbackWarning = "never reported";

class DragAndDropModeTest : public DragAndDropFixture, public ::testing::WithParamInterface<int> {};

} // namespace

// A child drags the right card onto the open place of every task of level 0,
// in each task mode, with the spoken words on the silent headless backend:
// the bar fills, the level is stored once, on disk as the last card is
// dropped (the window may close during the praise), the star sound plays,
// the level screen returns and nothing of the game is left running.
TEST_P(DragAndDropModeTest, ChildPlaysLevelZeroToTheStoredEnd)
{
    LogCapture warnings;
    openInMode(GetParam());
    ASSERT_TRUE(startLevel(0));
    ASSERT_TRUE(dnd->visible());
    EXPECT_EQ(app->mCurrentView, Main::VIEW_DRAG_N_DROP);
    EXPECT_TRUE(log.calls.empty()) << "no task generator starts for this play mode";
    ASSERT_EQ(dnd->progressBar().mNumOfTasks, 6);

    for (int question = 1; question <= 6; ++question) {
        SCOPED_TRACE(question);
        runtime.advance(900); // the fade-in
        EXPECT_DOUBLE_EQ(dnd->result().alpha(), 1.0);
        EXPECT_NE(dnd->plus().visible(), dnd->minus().visible());
        const int answer = answerOnScreen();
        ASSERT_GE(answer, 1);
        ASSERT_LE(answer, 10);
        const std::size_t effects = clicks();
        dragRightCard();
        EXPECT_FALSE(dnd->interactive()) << "input is off from a right drop";
        EXPECT_EQ(starsOnDisk(), question == 6 ? 1 : 0) << "the level is won as its last card is dropped";
        ASSERT_TRUE(waitForInput());
        EXPECT_EQ(dnd->progressBar().mProgress, question);
        if (question == 6) {
            EXPECT_EQ(clicks(), effects + 1) << "the star sound";
        }
    }
    EXPECT_FALSE(dnd->visible());
    EXPECT_EQ(app->mCurrentView, Main::VIEW_MAIN);
    EXPECT_TRUE(view->visible());
    EXPECT_EQ(engine().getLevelNumberOfStars(0), 1);
    EXPECT_FALSE(warnings.contains(kFallbackWarning)) << "every praise reported its end";
    runtime.advance(20000);
    EXPECT_EQ(engine().getLevelNumberOfStars(0), 1);
    EXPECT_EQ(starsOnDisk(), 1);
    expectNothingLeft();
}

INSTANTIATE_TEST_SUITE_P(TaskModes, DragAndDropModeTest, ::testing::Values(215, 216, 217, 218, 219, 220),
                         [](const auto& info) { return "mode" + std::to_string(info.param); });

// Many tasks in a row: within the range's bound, no zero, and never the
// operand pair of either of the two tasks before, also across a new level.
TEST_F(DragAndDropFixture, TasksStayInRangeAndNoOperandPairRepeatsWithinTwo)
{
    const struct {
        int mode;
        int range;
        int largest;
    } cases[] = {{215, 0, 6}, {218, 0, 6}, {216, 1, 10}, {220, 1, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " range " << c.range);
        openInMode(c.mode, c.range);
        auto& game = dnd->engine();
        std::vector<std::pair<int, int>> pairs;
        std::set<int> largestSeen;
        for (int i = 0; i < 400; ++i) {
            if (i == 200)
                game.start(3); // the history carries over into a new level
            else
                game.setNextTask();
            const int a = game.mNumOperand1, b = game.mNumOperand2, r = game.mNumResult;
            EXPECT_EQ(c.mode <= 217 ? a + b : a - b, r);
            EXPECT_GE(std::min({a, b, r}), 1);
            largestSeen.insert(std::max({a, b, r}));
            pairs.emplace_back(a, b);
            for (std::size_t back = 1; back <= 2 && back < pairs.size(); ++back)
                EXPECT_NE(pairs[pairs.size() - 1 - back], pairs.back()) << "task " << i;
        }
        EXPECT_EQ(*largestSeen.rbegin(), c.largest);
        EXPECT_EQ(*largestSeen.begin(), 2);
    }
}

// The sequence after a right card goes on when the end of its sound never
// comes: a spoken praise or the success sound stopped while it plays, or no
// sound player at all.
TEST_F(DragAndDropFixture, RightAnswerSequenceGoesOnWithoutTheSoundsEnd)
{
    const struct {
        const char* name;
        int language;
        bool stopTheSound;
        bool player;
    } cases[] = {
        {"spoken praise stopped", AppSettings::ENGLISH_LANGUAGE, true, true},
        {"success sound stopped", AppSettings::NO_LANGUAGE, true, true},
        {"no sound player", AppSettings::ENGLISH_LANGUAGE, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture warnings;
        AppSettings::DRAG_N_DROP_LANGUAGE = c.language;
        openInMode(218);
        if (!c.player)
            app->mSoundManager.reset();
        dnd->activate(0);
        runtime.advance(900);
        dragRightCard();
        auto& game = dnd->engine();
        for (int t = 0; t < 100 && !game.waitingForSound(); ++t)
            runtime.advance(20);
        if (c.stopTheSound) {
            ASSERT_TRUE(game.waitingForSound());
            app->mSoundManager->stopSound();
        }
        ASSERT_TRUE(waitForInput(DragAndDropGameEngine::SOUND_END_FALLBACK_MS + 3000));
        EXPECT_TRUE(dnd->interactive());
        EXPECT_EQ(dnd->progressBar().mProgress, 1);
        EXPECT_EQ(warnings.contains(kFallbackWarning), c.stopTheSound);
        dnd->goBackToMainMenu();
        app->mSoundManager = std::make_shared<SoundManager>();
    }
}

// Leaving ends everything of the level: a card gliding home and the fade-in
// stop; leaving while the praise plays drops the sequence, and its late end
// notice neither resumes it nor stores the level.
TEST_F(DragAndDropFixture, LeavingEndsEveryTimerAndLateNoticesDoNothing)
{
    openInMode(215);
    ASSERT_TRUE(startLevel(0));
    runtime.advance(900);
    DigitSprite& wrong = dnd->card(answerOnScreen() == 10 ? 9 : answerOnScreen() + 1);
    drag(wrong, stageCentreOf(openPlace()));
    runtime.advance(100);
    ASSERT_TRUE(wrong.returning());
    ASSERT_TRUE(tapByName(runtime, DragAndDropTaskView::BACK_BUTTON_NAME));
    EXPECT_FALSE(dnd->visible());
    EXPECT_TRUE(view->visible());
    expectNothingLeft();

    // Back in, the level starts afresh; leave again while the praise plays.
    ASSERT_TRUE(startLevel(0));
    EXPECT_EQ(dnd->progressBar().mProgress, 0);
    runtime.advance(900);
    dragRightCard();
    auto& game = dnd->engine();
    for (int t = 0; t < 100 && !game.waitingForSound(); ++t)
        runtime.advance(20);
    ASSERT_TRUE(game.waitingForSound());
    runtime.keyDown(Keyboard::BACK);
    ASSERT_TRUE(dnd->visible()) << "input is off during the sequence";
    dnd->goBackToMainMenu();
    game.onSuccessSoundFinish(); // a notice from the left level
    runtime.advance(20000);
    EXPECT_EQ(app->mCurrentView, Main::VIEW_MAIN);
    EXPECT_EQ(engine().getLevelNumberOfStars(0), 0);
    EXPECT_EQ(dnd->progressBar().mProgress, 0);
    expectNothingLeft();
}

// The back key leaves for the level screen and reaches no other handler;
// once the screen is hidden the key is the level screen's again.
TEST_F(DragAndDropFixture, BackKeyLeavesOnlyThisScreen)
{
    openInMode(215);
    ASSERT_TRUE(startLevel(0));
    log.calls.clear();
    EXPECT_TRUE(runtime.keyDown(Keyboard::BACK)) << "the default action is prevented";
    EXPECT_FALSE(dnd->visible());
    EXPECT_TRUE(view->visible());
    EXPECT_TRUE(log.calls.empty()) << "the level screen's key handler did not run";

    runtime.keyDown(Keyboard::BACK);
    EXPECT_EQ(log.calls, std::vector<std::string>{"selection"});
    EXPECT_FALSE(view->visible());
    EXPECT_FALSE(dnd->visible());
}

// Cards that are not right glide home in a second, and a finger can catch
// one on the way; a right card needs only one pixel of overlap.
TEST_F(DragAndDropFixture, WrongDropsGlideHomeAndOnePixelOnThePlaceIsEnough)
{
    openInMode(219);
    dnd->activate(0);
    runtime.advance(900);
    const int answer = answerOnScreen();
    DigitSprite& right = dnd->card(answer);
    DigitSprite& wrong = dnd->card(answer == 1 ? 2 : answer - 1);

    drag(wrong, stageCentreOf(openPlace()));
    EXPECT_TRUE(dnd->interactive());
    runtime.advance(500);
    const Point caught = stageCentreOf(wrong);
    EXPECT_NE(wrong.x(), wrong.mOriginalX);
    runtime.pointerDown(caught.x, caught.y); // caught during the glide
    runtime.advance(1500);
    EXPECT_FALSE(wrong.returning());
    EXPECT_DOUBLE_EQ(stageCentreOf(wrong).x, caught.x);
    runtime.pointerUp(caught.x, caught.y);
    runtime.advance(1100);
    EXPECT_DOUBLE_EQ(wrong.x(), wrong.mOriginalX);
    EXPECT_DOUBLE_EQ(wrong.y(), wrong.mOriginalY);

    // The right card beside the place goes home like a wrong one.
    const DragAndDropOperand& place = openPlace();
    drag(right, {place.x() + place.width() + right.width() * 0.5 + 2, place.y() + place.height() * 0.5});
    EXPECT_TRUE(dnd->interactive());
    runtime.advance(1100);
    EXPECT_DOUBLE_EQ(right.x(), right.mOriginalX);

    // One pixel of overlap at the place's right edge counts.
    const Point start = stageCentreOf(right);
    const double dx = place.x() + place.width() - 1 - right.x();
    const double dy = place.y() - right.y();
    drag(right, {start.x + dx, start.y + dy});
    EXPECT_FALSE(dnd->interactive());
    runtime.advance(400);
    EXPECT_DOUBLE_EQ(right.x(), place.x());
    EXPECT_DOUBLE_EQ(right.y(), place.y());
}

// Tapping speaks: a number place its number, never the question mark, a
// sign its word; a card still speaks while nothing else does; with no
// language everything is silent.
TEST_F(DragAndDropFixture, TappingSpeaksNumbersAndSigns)
{
    openInMode(218);
    dnd->activate(0);
    runtime.advance(900);
    SoundManager& sm = *app->mSoundManager;
    const auto spokenOnTap = [&](const std::shared_ptr<DisplayObject>& object) {
        runtime.advance(3000); // whatever spoke before has ended
        const Point p = stageCentreOf(*object);
        runtime.pointerDown(p.x, p.y);
        const int index = sm.isSoundPlaying() ? sm.indexOfPlayingSound() : -1;
        runtime.pointerUp(p.x, p.y);
        return index;
    };
    const auto shown = [&](const char* name) { return findShownByName(*dnd, name); };
    DragAndDropOperand& first = dnd->operand1();
    EXPECT_EQ(spokenOnTap(shown("operand1")), first.mCurrentValue);
    EXPECT_EQ(spokenOnTap(shown("result")), -1) << "the question mark says nothing";
    EXPECT_EQ(spokenOnTap(shown("minusSign")), SoundManager::SOUND_MINUS);
    EXPECT_EQ(spokenOnTap(shown("equalsSign")), SoundManager::SOUND_EQUALS);
    EXPECT_EQ(spokenOnTap(shown("digitCard7")), 7);

    // A card tapped while a word plays is picked up but says nothing new.
    runtime.advance(3000);
    sm.playSound(3);
    const Point p = stageCentreOf(dnd->card(8));
    runtime.pointerDown(p.x, p.y);
    EXPECT_TRUE(dnd->card(8).mDragMode);
    EXPECT_EQ(sm.indexOfPlayingSound(), 3);
    runtime.pointerUp(p.x, p.y);

    AppSettings::DRAG_N_DROP_LANGUAGE = AppSettings::NO_LANGUAGE;
    for (const char* name : {"operand1", "minusSign", "equalsSign", "digitCard2"})
        EXPECT_EQ(spokenOnTap(shown(name)), -1) << name;
}

// Question counts per level, and the edge-anchored controls on a wide screen.
TEST_F(DragAndDropFixture, LevelSizesAndWideScreenPlacement)
{
    openInMode(215);
    for (const auto& [level, questions] : {std::pair{0u, 6}, {12u, 18}, {13u, 20}, {14u, 20}}) {
        dnd->activate(level);
        EXPECT_EQ(dnd->progressBar().mNumOfTasks, questions) << level;
        dnd->deactivate();
    }
    app->fitToScreen(1600, 800); // scale 1, 160 spare pixels each side
    EXPECT_DOUBLE_EQ(dnd->backButton().x(), 5 - 160);
    EXPECT_DOUBLE_EQ(dnd->backButton().y(), 5);
    EXPECT_DOUBLE_EQ(dnd->progressBar().y(), 15);
    EXPECT_DOUBLE_EQ(dnd->card(1).x(), 15);
    EXPECT_DOUBLE_EQ(dnd->result().x(), 936);
}
