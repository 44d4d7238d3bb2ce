/*
 * Checks event dispatch on the display tree and the application object, using a headless runtime
 * that feeds pointer and key input. It covers listener registration and removal, changes made
 * during a dispatch, bubbling and how it is stopped, and listener-local coordinates. It also
 * covers what counts as a click, out and rollOut when the pointer leaves, button states, key
 * handling that a listener can prevent, input fed from inside a handler, and a handler that
 * throws.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/HeadlessRuntime.h"
#include "platform/KeyboardEvent.h"
#include "platform/MouseEvent.h"
#include "platform/NativeApplication.h"
#include "platform/SimpleButton.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"

namespace {

// Logs each event it receives; onMouse adds the local x, cut to an integer, so a test can see
// which coordinates each listener was given.
struct Recorder {
    std::vector<std::string> log;
    void onEvent(Event& e) { log.push_back(e.type()); }
    void onMouse(MouseEvent& e) { log.push_back(e.type() + "@" + std::to_string(int(e.localX()))); }
};

// Adds a filled rectangle so the sprite can be hit, placed at (x, y) in the parent's space.
std::shared_ptr<Sprite> box(DisplayObjectContainer& parent, double x, double y, double w, double h)
{
    auto s = parent.addChild(std::make_shared<Sprite>());
    s->graphics().beginFill(0x336699);
    s->graphics().drawRect(0, 0, w, h);
    s->setX(x);
    s->setY(y);
    return s;
}

} // namespace

TEST(Listeners, AddingTwiceAddsNothingAndRemovingAbsentDoesNothing)
{
    HeadlessRuntime rt;
    auto s = std::make_shared<Sprite>();
    Recorder r;
    s->addEventListener("ping", &r, &Recorder::onEvent);
    // The same object and method added twice is registered once, and removing it under another
    // type leaves it in place.
    s->addEventListener("ping", &r, &Recorder::onEvent);
    s->removeEventListener("pong", &r, &Recorder::onEvent);
    Event e("ping");
    s->dispatchEvent(e);
    EXPECT_EQ(r.log.size(), 1u);
    s->removeEventListener("ping", &r, &Recorder::onEvent);
    EXPECT_FALSE(s->hasEventListener("ping"));
    s->dispatchEvent(e);
    EXPECT_EQ(r.log.size(), 1u);
}

TEST(Listeners, RemovalDuringDispatchIsImmediateAdditionWaits)
{
    HeadlessRuntime rt;
    auto s = std::make_shared<Sprite>();
    std::vector<int> calls;
    ListenerId second = 0;
    s->addEventListener("go", [&](Event&) {
        calls.push_back(1);
        // second is assigned before the first dispatch, so this handler removes the listener that
        // would run next.
        s->removeEventListener("go", second);
        s->addEventListener("go", [&](Event&) { calls.push_back(3); });
    });
    second = s->addEventListener("go", [&](Event&) { calls.push_back(2); });
    Event e("go");
    s->dispatchEvent(e);
    // The removal takes effect within the same dispatch, so 2 never runs, while the listener added
    // mid-dispatch waits for the next dispatch.
    EXPECT_EQ(calls, (std::vector<int>{1}));
    calls.clear();
    s->dispatchEvent(e);
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

TEST(Listeners, ObjectRemovedInItsOwnHandlerStaysAliveUntilItReturns)
{
    HeadlessRuntime rt;
    std::weak_ptr<Sprite> weak;
    bool sawAlive = false;
    {
        auto s = rt.stage().addChild(std::make_shared<Sprite>());
        // Once this block ends, the stage holds the only owning pointer.
        weak = s;
        s->addEventListener("bye", [&](Event& e) {
            rt.stage().removeChild(weak.lock());
            // The stage held the last owning pointer besides the dispatch.
            sawAlive = !weak.expired() && e.target() != nullptr;
        });
    }
    Event e("bye");
    // The pointer from lock() owns the sprite until this statement ends, so the sprite outlives
    // its removal inside the handler and is gone afterwards.
    weak.lock()->dispatchEvent(e);
    EXPECT_TRUE(sawAlive);
    EXPECT_TRUE(weak.expired());
}

TEST(Events, BubblingReachesTheStageAndStopPropagationEndsIt)
{
    HeadlessRuntime rt;
    auto outer = box(rt.stage(), 0, 0, 100, 100);
    auto inner = box(*outer, 10, 10, 50, 50);
    std::vector<std::string> order;
    inner->addEventListener(MouseEvent::MOUSE_DOWN, [&](Event&) { order.push_back("inner"); });
    outer->addEventListener(MouseEvent::MOUSE_DOWN, [&](Event& e) {
        order.push_back("outer");
        EXPECT_EQ(e.target(), inner.get());
        EXPECT_EQ(e.currentTarget(), outer.get());
        EXPECT_EQ(e.eventPhase(), Event::BUBBLING_PHASE);
    });
    rt.stage().addEventListener(MouseEvent::MOUSE_DOWN, [&](Event&) { order.push_back("stage"); });
    // (20, 20) falls in inner, which covers 10 to 60, so the event goes to inner, then outer, then
    // the stage.
    rt.pointerDown(20, 20);
    EXPECT_EQ(order, (std::vector<std::string>{"inner", "outer", "stage"}));

    order.clear();
    // This second inner listener stops the event after inner's own listeners, so the first one
    // still records while outer and the stage never see it.
    inner->addEventListener(MouseEvent::MOUSE_DOWN, [&](Event& e) { e.stopPropagation(); });
    rt.pointerDown(20, 20);
    EXPECT_EQ(order, (std::vector<std::string>{"inner"}));

    order.clear();
    outer->addEventListener(MouseEvent::MOUSE_UP, [&](Event& e) {
        // Stopping immediately also skips later listeners on the same object, though the rest of
        // this handler still runs.
        e.stopImmediatePropagation();
        order.push_back("first");
    });
    outer->addEventListener(MouseEvent::MOUSE_UP, [&](Event&) { order.push_back("second"); });
    // (80, 80) is inside outer but past inner, so outer is the target.
    rt.pointerUp(80, 80);
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));
}

TEST(Events, LocalCoordinatesAreTheListenersOwn)
{
    HeadlessRuntime rt;
    auto outer = box(rt.stage(), 100, 0, 200, 100);
    auto inner = box(*outer, 50, 0, 50, 50);
    Recorder ri, ro;
    inner->addEventListener(MouseEvent::MOUSE_DOWN, &ri, &Recorder::onMouse);
    outer->addEventListener(MouseEvent::MOUSE_DOWN, &ro, &Recorder::onMouse);
    rt.pointerDown(160, 10);
    // Inner sits at stage x 150 and outer at 100, so stage x 160 is 10 for inner and 60 for outer.
    EXPECT_EQ(ri.log, (std::vector<std::string>{"mouseDown@10"}));
    EXPECT_EQ(ro.log, (std::vector<std::string>{"mouseDown@60"}));
}

TEST(Events, ClickNeedsDownAndUpOnTheSameVisibleObject)
{
    HeadlessRuntime rt;
    auto a = box(rt.stage(), 0, 0, 50, 50);
    auto b = box(rt.stage(), 100, 0, 50, 50);
    int clicksA = 0, clicksB = 0;
    a->addEventListener(MouseEvent::CLICK, [&](Event&) { ++clicksA; });
    b->addEventListener(MouseEvent::CLICK, [&](Event&) { ++clicksB; });

    rt.pointerDown(10, 10);
    // Down and up both land on a, giving one click.
    rt.pointerUp(20, 20);
    EXPECT_EQ(clicksA, 1);

    rt.pointerDown(10, 10); // down on a, up on b
    rt.pointerUp(110, 10);
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 0);

    rt.pointerDown(10, 10); // a hidden between down and up
    a->setVisible(false);
    rt.pointerUp(10, 10);
    EXPECT_EQ(clicksA, 1);

    a->setVisible(true);
    a->setMouseEnabled(false); // mouse input off: hits fall through to the stage
    int stageDowns = 0;
    rt.stage().addEventListener(MouseEvent::MOUSE_DOWN, [&](Event& e) {
        ++stageDowns;
        EXPECT_EQ(e.target(), &rt.stage());
    });
    rt.pointerDown(10, 10);
    rt.pointerUp(10, 10);
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(stageDowns, 1);
}

TEST(Events, MouseChildrenOffMakesTheContainerTheTarget)
{
    HeadlessRuntime rt;
    auto outer = rt.stage().addChild(std::make_shared<Sprite>());
    auto inner = box(*outer, 0, 0, 40, 40);
    // A hit inside outer then names outer as the target, even though only inner draws anything.
    outer->setMouseChildren(false);
    EventDispatcher* target = nullptr;
    rt.stage().addEventListener(MouseEvent::MOUSE_DOWN, [&](Event& e) { target = e.target(); });
    rt.pointerDown(5, 5);
    EXPECT_EQ(target, outer.get());
}

TEST(Events, OutAndRollOutWhenThePointerLeaves)
{
    HeadlessRuntime rt;
    auto outer = box(rt.stage(), 0, 0, 100, 100);
    auto inner = box(*outer, 0, 0, 50, 50);
    std::vector<std::string> seen;
    inner->addEventListener(MouseEvent::MOUSE_OUT, [&](Event&) { seen.push_back("inner out"); });
    outer->addEventListener(MouseEvent::ROLL_OUT, [&](Event&) { seen.push_back("outer rollOut"); });
    rt.pointerMove(10, 10);
    rt.pointerMove(70, 70); // inner -> outer: inner's out, no rollOut of outer
    EXPECT_EQ(seen, (std::vector<std::string>{"inner out"}));
    // (300, 300) is outside both, so outer now gets its rollOut.
    rt.pointerMove(300, 300);
    EXPECT_EQ(seen.back(), "outer rollOut");
}

TEST(Events, SimpleButtonShowsDownStateAndClicks)
{
    HeadlessRuntime rt;
    auto up = std::make_shared<Sprite>();
    up->graphics().beginFill(0x00FF00);
    up->graphics().drawRect(0, 0, 40, 20);
    auto down = std::make_shared<Sprite>();
    down->graphics().beginFill(0xFF0000);
    down->graphics().drawRect(0, 0, 40, 20);
    auto btn = rt.stage().addChild(std::make_shared<SimpleButton>(up, up, down, down));
    int clicks = 0;
    btn->addEventListener(MouseEvent::CLICK, [&](Event&) { ++clicks; });
    rt.pointerDown(10, 10);
    // While pressed, the button shows the down sprite; after release it shows another.
    EXPECT_EQ(btn->currentState(), down.get());
    rt.pointerUp(10, 10);
    EXPECT_EQ(clicks, 1);
    EXPECT_NE(btn->currentState(), down.get());
}

TEST(Events, KeyDownReachesTheApplicationObjectAndCanBePrevented)
{
    HeadlessRuntime rt;
    unsigned got = 0;
    auto id = NativeApplication::nativeApplication().addEventListener(KeyboardEvent::KEY_DOWN, [&](Event& e) {
        got = static_cast<KeyboardEvent&>(e).keyCode();
        e.preventDefault();
    });
    // keyDown returns true here because the listener prevented the default; once the listener is
    // removed nothing prevents it, and it returns false.
    EXPECT_TRUE(rt.keyDown(Keyboard::BACK));
    EXPECT_EQ(got, Keyboard::BACK);
    NativeApplication::nativeApplication().removeEventListener(KeyboardEvent::KEY_DOWN, id);
    EXPECT_FALSE(rt.keyDown(Keyboard::BACK));
}

TEST(Events, InputFedInsideAHandlerIsQueued)
{
    HeadlessRuntime rt;
    auto a = box(rt.stage(), 0, 0, 50, 50);
    std::vector<std::string> order;
    a->addEventListener(MouseEvent::MOUSE_DOWN, [&](Event&) {
        order.push_back("down start");
        rt.pointerUp(5, 5); // must not run inside this handler
        order.push_back("down end");
    });
    a->addEventListener(MouseEvent::MOUSE_UP, [&](Event&) { order.push_back("up"); });
    rt.pointerDown(5, 5);
    // The up fed inside the down handler ran only after that handler returned.
    EXPECT_EQ(order, (std::vector<std::string>{"down start", "down end", "up"}));
}

TEST(Events, AHandlerErrorEndsOnlyThatEvent)
{
    HeadlessRuntime rt;
    auto a = box(rt.stage(), 0, 0, 50, 50);
    int ups = 0;
    a->addEventListener(MouseEvent::MOUSE_DOWN, [](Event&) { throw std::runtime_error("boom"); });
    a->addEventListener(MouseEvent::MOUSE_UP, [&](Event&) { ++ups; });
    rt.pointerDown(5, 5);
    // The throw ended only the mouseDown dispatch; the following mouseUp still reaches its
    // listener.
    rt.pointerUp(5, 5);
    EXPECT_EQ(ups, 1);
}
