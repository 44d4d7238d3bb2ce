// Scrolling the selection screen's side bar of sub-applications: by its
// arrows held down and by a finger, within its limits, without a drag
// counting as a tap, and with nothing left moving once the screen is left.
#include "views/SelectionView.h"

#include "platform/Bitmap.h"
#include "platform/Event.h"
#include "platform/Timer.h"
#include "views/BitmapButton.h"

#include "BundleFixture.h"

#include <algorithm>
#include <cmath>

namespace {

// Fixture for the scrolling side bar; its helpers read the selection view's bar, arrows, scroll
// limits and the three scroll timers directly, and drive them only through the headless runtime's
// pointer and clock.
class MultiAppScrollTest : public BundleFixture {
protected:
    // Overrides the base fixture's switch so that every test here builds the selection screen with
    // scrolling turned on.
    bool withScrolling() const override { return true; }

    Sprite& bar() const { return *selection->mMultiAppButtonsContainer; }
    // Midpoint of the rectangle that getBounds(nullptr) reports, the point the pointer helpers
    // press; bounds at x 100 with width 40 give x 120.
    static Point centreOf(const DisplayObject& object)
    {
        const Rectangle b = object.getBounds(nullptr);
        return {b.x + b.width * 0.5, b.y + b.height * 0.5};
    }
    // Keeps the finger down on the arrow while the clock runs for ms, so the arrow's repeat timer
    // ticks meanwhile; the limits test passes 140 ms for ten ticks and expects 80 units in all.
    void holdArrow(const std::shared_ptr<SimpleButton>& arrow, double ms)
    {
        const Point p = centreOf(*arrow);
        runtime.pointerDown(p.x, p.y);
        runtime.advance(ms);
        runtime.pointerUp(p.x, p.y);
    }
    // A finger put on application button n and moved dy units down (up
    // when negative) in small steps, then lifted.
    void drag(int n, double dy)
    {
        const Point p = centreOf(appButton(n));
        runtime.pointerDown(p.x, p.y);
        // One move per 5 units, truncated, and at least one: dy 50 gives 10 moves of 5 units, dy
        // 11 gives 2 moves of 5.5, dy 3 gives 1 move.
        const int steps = static_cast<int>(std::max(1.0, std::abs(dy) / 5));
        for (int i = 1; i <= steps; ++i)
            runtime.pointerMove(p.x, p.y + dy * i / steps);
        // The release lands where the last move went, so the whole of dy counts as travel.
        runtime.pointerUp(p.x, p.y + dy);
    }
    // The ease-out timer is included, so a drag's glide after release also counts as the bar still
    // moving.
    bool anyScrollTimerRunning() const
    {
        return selection->mScrollUpTimer->running() || selection->mScrollDownTimer->running() ||
               selection->mScrollEaseOutTimer->running();
    }
    // A button counts as tappable while it has a CLICK listener; the tests read its absence as the
    // view ignoring taps just after a drag.
    bool respondsToTaps(int n) const { return appButton(n).hasEventListener(MouseEvent::CLICK); }
};

} // namespace

TEST_F(MultiAppScrollTest, TheBarStandsAtTheRightEdgeWithItsArrowsAndCentresTheSelectedApplication)
{
    app->mGameEngine->setSelectedApp(2);
    build();
    const double w = bar().width(), h = bar().height();
    // The bar's right edge sits 4 units past the right edge of the 1280-unit screen.
    EXPECT_DOUBLE_EQ(bar().x(), 1280 + 4 - w);
    // The limits let the bar's top come down to the middle line at y 400, or its bottom come up to
    // it.
    EXPECT_DOUBLE_EQ(selection->mScrollMaxY, 400);
    EXPECT_DOUBLE_EQ(selection->mScrollMinY, 400 - h);
    EXPECT_DOUBLE_EQ(bar().y(), 400 - (appButton(2).y() + appButton(2).height() * 0.5))
        << "the selected application on the middle line";

    const double arrowHeight = selection->mImgScrollDown->height();
    const struct {
        double w, h, xo, yo;
    } fits[] = {{1280, 800, 0, 0}, {1280, 1000, 0, 100}, {1600, 800, 160, 0}};
    // Moved off its centred place so the loop can tell a refit that keeps the scroll from one that
    // centres the bar again.
    bar().setY(123);
    for (const auto& f : fits) {
        app->fitToScreen(f.w, f.h);
        EXPECT_DOUBLE_EQ(bar().x(), 1280 + 4 - w + f.xo);
        EXPECT_DOUBLE_EQ(bar().y(), 123) << "a scrolled bar stays scrolled";
        // Both arrows stand 3 units left of the bar, the upper one flush with the visible top and
        // the lower one flush with the visible bottom, margin included.
        EXPECT_DOUBLE_EQ(selection->mScrollBundlesUp->x(), bar().x() - 3);
        EXPECT_DOUBLE_EQ(selection->mScrollBundlesUp->y(), -f.yo);
        EXPECT_DOUBLE_EQ(selection->mScrollBundlesDown->x(), bar().x() - 3);
        EXPECT_DOUBLE_EQ(selection->mScrollBundlesDown->y(), 800 - arrowHeight + f.yo);
    }
}

TEST_F(MultiAppScrollTest, ArrowsAndDragsMoveTheBarWithinItsLimits)
{
    build();
    const double low = selection->mScrollMinY, high = selection->mScrollMaxY;
    enum Way { UpperArrow, LowerArrow, Drag };
    const struct {
        const char* how;
        Way way;
        double start, delta;
    } cases[] = {
        {"upper arrow, ten ticks", UpperArrow, 200, +80},
        {"lower arrow, ten ticks", LowerArrow, 200, -80},
        {"lower arrow at its limit", LowerArrow, low, -80},
        {"upper arrow up to its limit", UpperArrow, high - 20, +80},
        {"drag down", Drag, 200, +50},
        {"drag up", Drag, 200, -60},
        {"drag beyond the upper limit", Drag, 200, +1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Each case starts from its own position, so no case depends on where the previous one
        // left the bar.
        bar().setY(c.start);
        if (c.way == Drag)
            drag(2, c.delta);
        else
            holdArrow(c.way == UpperArrow ? selection->mScrollBundlesUp : selection->mScrollBundlesDown, 14 * 10);
        // Expected position, worked: start 200 with delta +1000 clamps to high, and start at low
        // with delta -80 stays at low.
        EXPECT_DOUBLE_EQ(bar().y(), std::clamp(c.start + c.delta, low, high));
        // Every case, drags included, ends on application button 2 or an arrow, yet the current
        // application stays 1.
        EXPECT_EQ(AppSettings::MULTI_APP_CURRENT_APP, 1) << "scrolling switches nothing";
        // Whatever a drag's ease-out still does must be over within 100 ms.
        runtime.advance(100);
        EXPECT_FALSE(anyScrollTimerRunning()) << "the bar stands still once let go";
    }
}

TEST_F(MultiAppScrollTest, TheEndOfADragIsNoTapButATapAfterItIs)
{
    build();
    bar().setY(200);
    // The tap limit is inclusive: 10 units still switches, 11 does not.
    drag(2, 10); // exactly 10 units: still a tap
    EXPECT_DOUBLE_EQ(bar().y(), 210) << "the bar followed the finger all the same";
    EXPECT_EQ(AppSettings::MULTI_APP_CURRENT_APP, 2);

    // Goes beyond the limit, so the release on button 3 must not switch, and its CLICK listener
    // stays off until the next 17 ms have passed.
    drag(3, 11);
    EXPECT_EQ(AppSettings::MULTI_APP_CURRENT_APP, 2) << "a drag released on a button does not switch";
    EXPECT_FALSE(respondsToTaps(3));
    runtime.advance(17);
    EXPECT_TRUE(respondsToTaps(3)) << "17 ms after the drag";

    // A new press soon after a drag makes the buttons respond at once.
    drag(3, -30);
    // Only 5 ms after the drag, sooner than the 17 ms above, so it is the new press that restores
    // the listener and stops the ease-out.
    runtime.advance(5);
    ASSERT_TRUE(tapNamed("app3"));
    EXPECT_EQ(AppSettings::MULTI_APP_CURRENT_APP, 3);
    EXPECT_FALSE(selection->mScrollEaseOutTimer->running());

    // A finger lifted beside the bar ends the drag too.
    const Point p = centreOf(appButton(1));
    runtime.pointerDown(p.x, p.y);
    runtime.pointerMove(p.x, p.y - 40);
    // The finger leaves the bar sideways before it lifts, so only a stage-wide MOUSE_UP listener
    // can see the release; the last check shows that listener is gone again afterwards.
    runtime.pointerMove(300, p.y - 40);
    runtime.pointerUp(300, p.y - 40);
    runtime.advance(17);
    EXPECT_TRUE(respondsToTaps(1));
    EXPECT_FALSE(runtime.stage().hasEventListener(MouseEvent::MOUSE_UP));
}

TEST_F(MultiAppScrollTest, NothingMovesOrListensOnceTheScreenIsLeft)
{
    enum Leave { Dialog, LevelScreen, Deactivation };
    const struct {
        const char* how;
        Leave leave;
        bool screenLeft; // else it stays shown, and a drag's ease-out may end
    } ways[] = {
        {"the play-mode dialog opens", Dialog, true},
        {"a topic leads to the level screen", LevelScreen, true},
        {"the application is deactivated", Deactivation, false},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        // Each way of leaving starts from a freshly built screen.
        build();
        bar().setY(200);
        // An arrow held down, and a drag whose ease-out has not ticked yet.
        drag(2, 30);
        const Point arrow = centreOf(*selection->mScrollBundlesDown);
        // The finger stays down on mScrollBundlesDown; one 14 ms tick later the assert finds
        // mScrollUpTimer running.
        runtime.pointerDown(arrow.x, arrow.y);
        runtime.advance(14);
        ASSERT_TRUE(selection->mScrollUpTimer->running());
        // The position after that tick; after leaving, 200 more ms must not change it.
        const double y = bar().y();

        // Declared before the switch, because a jump to a case label may not skip the
        // initialisation of a local declared inside the switch.
        Event deactivate(Event::DEACTIVATE);
        switch (way.leave) {
            case Dialog:
                selection->showGameTypeSelectionDialog(1);
                break;
            case LevelScreen:
                selection->deactivate(1);
                break;
            case Deactivation:
                app->appDeactivate(deactivate);
                break;
        }
        EXPECT_FALSE(selection->mScrollUpTimer->running());
        EXPECT_FALSE(selection->mScrollDownTimer->running());
        EXPECT_TRUE(!way.screenLeft || !selection->mScrollEaseOutTimer->running());
        runtime.advance(200);
        EXPECT_DOUBLE_EQ(bar().y(), y);
        // Lifts the finger held since the arrow press, so the next case starts with no pointer
        // down.
        runtime.pointerUp(arrow.x, arrow.y);
    }

    // A press on the bar that the leaving interrupts leaves no stage listener.
    build();
    const Point p = centreOf(appButton(2));
    runtime.pointerDown(p.x, p.y);
    // A press on the bar adds a stage MOUSE_UP listener; leaving the screen must remove it,
    // together with the bar's MOUSE_MOVE listener, before any release comes.
    EXPECT_TRUE(runtime.stage().hasEventListener(MouseEvent::MOUSE_UP));
    selection->deactivate(1);
    EXPECT_FALSE(runtime.stage().hasEventListener(MouseEvent::MOUSE_UP));
    EXPECT_FALSE(bar().hasEventListener(MouseEvent::MOUSE_MOVE));
    runtime.pointerUp(p.x, p.y);
}
