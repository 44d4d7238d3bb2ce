/*
 * Runs the display runtime that is current in a global: timers and ENTER_FRAME are played out on
 * its clock by runUntil, and pointer, key and window input become display-list events. Every
 * handler goes through runEvent, which catches exceptions; when a handler is already running,
 * nested work is queued in mQueuedInput instead. drainPosted runs that queue before any work
 * posted from other threads. Pointer input is hit-tested by pick from the top of the stage tree,
 * then updateOver sends out, over and roll events. render walks the stage's children with a
 * RenderContext built from the Cairo target.
 */
#include "platform/Runtime.h"

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/BitmapData.h"
#include "platform/FontRegistry.h"
#include "platform/KeyboardEvent.h"
#include "platform/Logger.h"
#include "platform/MouseEvent.h"
#include "platform/NativeApplication.h"
#include "platform/RenderContext.h"
#include "platform/SimpleButton.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"
#include "platform/Timer.h"

namespace {
// Runtimes nest: each constructor makes itself current and keeps the one it replaced in mPrevious,
// and the destructor puts that one back only while it is still current.
std::atomic<Runtime*> gCurrent{nullptr};

enum PointerKind { kDown, kMove, kUp, kLeave };

// Hit test from the top: the deepest interactive object that takes the hit.
// Non-interactive content (shapes, bitmaps) counts for its nearest
// container, when that container is mouse-enabled.
std::shared_ptr<InteractiveObject> pick(const std::shared_ptr<DisplayObject>& o, double lx, double ly)
{
    if (!o->visible())
        return nullptr;
    // Buttons are leaves for picking: their children are never searched. A button that does not
    // take the hit returns null, so the search goes on to the siblings beneath it.
    if (auto* b = dynamic_cast<SimpleButton*>(o.get())) {
        if (b->enabled() && b->mouseEnabled() && b->hitTestLocal(lx, ly, true, true))
            return std::static_pointer_cast<InteractiveObject>(o);
        return nullptr;
    }
    auto* c = dynamic_cast<DisplayObjectContainer*>(o.get());
    // An interactive leaf tests its own content. The loop below tests non-interactive children
    // itself and never passes them here.
    if (!c) {
        auto* io = dynamic_cast<InteractiveObject*>(o.get());
        if (io && io->mouseEnabled() && o->hitTestContent(lx, ly, true))
            return std::static_pointer_cast<InteractiveObject>(o);
        return nullptr;
    }
    auto self = std::static_pointer_cast<InteractiveObject>(o);
    // With mouseChildren off, the container answers for its whole subtree as one target.
    if (!c->mouseChildren()) {
        if (c->mouseEnabled() && c->hitTestLocal(lx, ly, true, true))
            return self;
        return nullptr;
    }
    const auto& kids = c->children();
    // Children are walked topmost first, that is from the end of the list. Each point is moved
    // into the child's space by the inverse of its matrix, so a child at x=100 turns x=130 into
    // local x=30.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        const auto& k = *it;
        if (!k->visible())
            continue;
        Point p = k->matrix().inverted().transformPoint({lx, ly});
        if (k->isInteractive()) {
            if (auto hit = pick(k, p.x, p.y))
                return hit;
        } else if (c->mouseEnabled() && k->hitTestLocal(p.x, p.y, true, true)) {
            return self;
        }
    }
    // The container's own content is tested last because it is drawn beneath all its children.
    if (c->mouseEnabled() && c->hitTestContent(lx, ly, true))
        return self;
    return nullptr;
}

} // namespace

Runtime::Runtime(std::unique_ptr<Clock> clock, int stageWidth, int stageHeight) : mClock(std::move(clock))
{
    FontRegistry::ensureDefaults();
    // The runtime becomes current before the Stage is built, so the stage and whatever it creates
    // find it through current().
    mPrevious = gCurrent.exchange(this);
    mStage = std::make_shared<Stage>(*this, std::max(1, stageWidth), std::max(1, stageHeight));
    mApplication = std::make_shared<NativeApplication>();
    // The first frame is due at once.
    mNextFrame = mClock->nowMs();
}

Runtime::~Runtime()
{
    // Tear the tree down while this runtime is still current (destructors
    // unregister from it), without running handlers.
    mStage->detachChildrenSilently();
    mStage.reset();
    mApplication.reset();
    Runtime* expected = this;
    // The previous runtime comes back only when this one is still current; a newer runtime that
    // has not been destroyed yet stays current.
    gCurrent.compare_exchange_strong(expected, mPrevious);
}

Runtime& Runtime::current()
{
    Runtime* r = gCurrent.load();
    if (!r)
        throw std::logic_error("no Runtime: create a HeadlessRuntime (tests) or the window runtime first");
    return *r;
}

Runtime* Runtime::currentOrNull()
{
    return gCurrent.load();
}

void Runtime::log(const std::string& line)
{
    Logger::warning(line);
}

int getTimer()
{
    // Milliseconds on the current runtime's clock, cut to int; throws logic_error when there is no
    // runtime.
    return static_cast<int>(Runtime::current().nowMs());
}

void Runtime::postFromAnyThread(std::function<void()> fn)
{
    std::function<void()> wakeUp;
    {
        std::lock_guard<std::mutex> lock(mPostMutex);
        mPosted.push_back(std::move(fn));
        // The wake-up is copied under the lock and called after the lock is released, so a wake-up
        // that posts again or replaces the callback does not block on mPostMutex.
        wakeUp = mWakeUp;
    }
    if (wakeUp)
        wakeUp();
}

void Runtime::setWakeUp(std::function<void()> wakeUp)
{
    std::lock_guard<std::mutex> lock(mPostMutex);
    mWakeUp = std::move(wakeUp);
}

void Runtime::runEvent(const std::function<void()>& fn)
{
    // A call made from inside a running handler is not nested: it waits in mQueuedInput until
    // drainPosted runs it after the outer handler returns.
    if (mEventDepth > 0) {
        mQueuedInput.push_back(fn);
        return;
    }
    ++mEventDepth;
    try {
        fn();
    } catch (const std::exception& e) {
        log(std::string("an event handler failed: ") + e.what());
    } catch (...) {
        log("an event handler failed");
    }
    // Reached on every path, because both catch clauses swallow the exception, so the depth stays
    // balanced.
    --mEventDepth;
}

void Runtime::drainPosted()
{
    if (mEventDepth > 0)
        return;
    // Bounded, so that work that keeps posting more cannot hold the loop.
    for (int guard = 0; guard < 100000; ++guard) {
        std::function<void()> next;
        // Queued input goes before posted work. Only one item runs per round, so input queued by a
        // posted item runs before the next posted item.
        if (!mQueuedInput.empty()) {
            next = std::move(mQueuedInput.front());
            mQueuedInput.pop_front();
        } else {
            if (mPostedBatch.empty()) {
                // Senders wait only for this swap, never for the work to run.
                std::lock_guard<std::mutex> lock(mPostMutex);
                // The swap takes every pending post at once. Items posted while this batch runs
                // wait until the batch is used up and the next swap happens.
                mPostedBatch.swap(mPosted);
            }
            if (mPostedBatch.empty())
                return;
            next = std::move(mPostedBatch.front());
            mPostedBatch.pop_front();
        }
        runEvent(next);
    }
}

// ---- Timers and frames ----

void Runtime::scheduleTimer(const std::shared_ptr<Timer>& t)
{
    // Duplicates are refused by comparing live pointers; the list holds weak_ptrs, so a destroyed
    // timer no longer matches anything.
    for (auto& w : mTimers)
        if (w.lock() == t)
            return;
    mTimers.push_back(t);
}

void Runtime::unscheduleTimer(const Timer* t)
{
    // Also sweeps out entries whose timer has been destroyed.
    mTimers.erase(std::remove_if(mTimers.begin(), mTimers.end(),
                                 [t](const std::weak_ptr<Timer>& w) {
                                     auto s = w.lock();
                                     return !s || s.get() == t;
                                 }),
                  mTimers.end());
}

Timer* Runtime::nextDueTimer() const
{
    Timer* best = nullptr;
    for (auto& w : mTimers) {
        auto t = w.lock();
        if (!t || !t->running())
            continue;
        // The earliest due time wins; on a tie the lower scheduleSeq wins, so timers due at the
        // same instant fire in the order they were scheduled.
        if (!best || t->dueTimeMs() < best->dueTimeMs() ||
            (t->dueTimeMs() == best->dueTimeMs() && t->scheduleSeq() < best->scheduleSeq()))
            best = t.get();
    }
    return best;
}

std::size_t Runtime::runningTimerCount() const
{
    std::size_t n = 0;
    for (const auto& w : mTimers)
        if (auto t = w.lock(); t && t->running())
            ++n;
    return n;
}

double Runtime::nextEventTimeMs() const
{
    return std::min(mNextFrame, nextTimerTimeMs());
}

double Runtime::nextTimerTimeMs() const
{
    Timer* timer = nextDueTimer();
    // Infinity when no timer runs, so the std::min in nextEventTimeMs falls back to the next
    // frame.
    return timer ? timer->dueTimeMs() : std::numeric_limits<double>::infinity();
}

void Runtime::registerEnterFrame(EventDispatcher* d)
{
    if (std::find(mFrameListenerRaw.begin(), mFrameListenerRaw.end(), d) != mFrameListenerRaw.end())
        return;
    // A real clock's backend sleeps through frames nobody listens to: the
    // first listener gets its first frame now, not a burst of missed ones.
    if (mFrameListenerRaw.empty() && mNextFrame < mClock->nowMs())
        mNextFrame = mClock->nowMs();
    mFrameListenerRaw.push_back(d);
}

void Runtime::unregisterEnterFrame(EventDispatcher* d)
{
    auto it = std::find(mFrameListenerRaw.begin(), mFrameListenerRaw.end(), d);
    if (it != mFrameListenerRaw.end())
        mFrameListenerRaw.erase(it);
}

void Runtime::fireFrame()
{
    ++mFrameCount;
    // Handlers may register or unregister listeners, so the loop runs over a copy and checks the
    // live list before each dispatch.
    std::vector<EventDispatcher*> snapshot = mFrameListenerRaw;
    for (EventDispatcher* d : snapshot) {
        // Skip dispatchers destroyed or unregistered by an earlier handler.
        if (std::find(mFrameListenerRaw.begin(), mFrameListenerRaw.end(), d) == mFrameListenerRaw.end())
            continue;
        // Holds the dispatcher alive through its dispatch when a shared_ptr owns it; the lambda
        // itself captures only the raw pointer.
        auto keep = d->weak_from_this().lock();
        runEvent([d] {
            Event e(Event::ENTER_FRAME);
            d->dispatchEvent(e);
        });
        // Posted and queued work runs between listeners, not only after the whole frame.
        drainPosted();
    }
}

void Runtime::runUntil(double timeMs)
{
    drainPosted();
    // Each round runs one event, whichever of the earliest timer and the next frame comes first,
    // as long as it is due by timeMs.
    for (int guard = 0; guard < 10000000; ++guard) {
        Timer* t = nextDueTimer();
        double tt = t ? t->dueTimeMs() : std::numeric_limits<double>::infinity();
        if (std::min(tt, mNextFrame) > timeMs)
            break;
        // On a tie the timer runs before the frame. The clock moves to the event's time first, so
        // getTimer inside the handler reads that time.
        if (tt <= mNextFrame) {
            mClock->advanceTo(tt);
            // The handler may drop the last other reference to the timer; keep holds it until fire
            // returns.
            auto keep = std::static_pointer_cast<Timer>(t->shared_from_this());
            runEvent([keep] { keep->fire(); });
        } else {
            mClock->advanceTo(mNextFrame);
            // The next frame is scheduled before the listeners run: at 25 frames per second a
            // frame due at 1000 sets the next one to 1040. A rate changed by a handler applies
            // from the frame after.
            mNextFrame += 1000.0 / mStage->frameRate();
            fireFrame();
        }
        drainPosted();
    }
    mClock->advanceTo(timeMs);
    // A real clock that fell far behind skips frames instead of catching up.
    if (mNextFrame < timeMs - 1000.0)
        mNextFrame = timeMs;
    drainPosted();
}

void Runtime::runDue()
{
    runUntil(mClock->nowMs());
}

// ---- Input ----

std::shared_ptr<InteractiveObject> Runtime::pickTarget(double x, double y) const
{
    // Falls back to the stage, so pointer events always have a target, even over empty area.
    if (auto hit = pick(mStage, x, y))
        return hit;
    return mStage;
}

void Runtime::pointerDown(double x, double y)
{
    // Each pointer call runs as one event and then drains, so work its handlers post runs before
    // the call returns; when called from inside a handler, the call is queued instead.
    runEvent([this, x, y] { handlePointerDown(x, y); });
    drainPosted();
}
void Runtime::pointerMove(double x, double y)
{
    runEvent([this, x, y] { handlePointerMove(x, y); });
    drainPosted();
}
void Runtime::pointerUp(double x, double y)
{
    runEvent([this, x, y] { handlePointerUp(x, y); });
    drainPosted();
}
void Runtime::pointerLeave()
{
    runEvent([this] { handlePointerLeave(); });
    drainPosted();
}

static void sendMouse(const std::shared_ptr<InteractiveObject>& target, const std::string& type, double x, double y,
                      bool down, DisplayObject* related = nullptr, bool bubbles = true)
{
    if (!target)
        return;
    MouseEvent e(type, bubbles, false, x, y, down);
    e.setRelatedObject(related);
    target->dispatchEvent(e);
}

void Runtime::updateOver(const std::shared_ptr<InteractiveObject>& now, double x, double y)
{
    // mOverTarget is weak, so an object destroyed since the last move reads as null and gets no
    // out events.
    auto before = mOverTarget.lock();
    if (before == now)
        return;
    mOverTarget = now;
    if (before) {
        if (auto* b = dynamic_cast<SimpleButton*>(before.get()))
            b->setPhase(SimpleButton::Phase::Up);
        // mouseOut bubbles and names the new object as related; the rollOut events below do not
        // bubble and go to each object the pointer left.
        sendMouse(before, MouseEvent::MOUSE_OUT, x, y, mPointerDown, now.get());
        // rollOut to the old object and each ancestor that does not hold the new one.
        std::vector<std::shared_ptr<DisplayObject>> chain;
        // The walk stops at the first ancestor that is, or contains, the new target. From A to B,
        // both inside S, the chain is A alone, so S gets no rollOut.
        for (DisplayObject* o = before.get(); o; o = o->parent()) {
            auto* c = dynamic_cast<DisplayObjectContainer*>(o);
            if (now && (o == now.get() || (c && c->contains(now.get()))))
                break;
            chain.push_back(std::static_pointer_cast<DisplayObject>(o->shared_from_this()));
        }
        for (auto& o : chain) {
            MouseEvent e(MouseEvent::ROLL_OUT, false, false, x, y, mPointerDown);
            e.setRelatedObject(now.get());
            o->dispatchEvent(e);
        }
    }
    if (now) {
        if (auto* b = dynamic_cast<SimpleButton*>(now.get()))
            b->setPhase(mPointerDown && mPressTarget.lock() == now ? SimpleButton::Phase::Down
                                                                   : SimpleButton::Phase::Over);
        sendMouse(now, MouseEvent::MOUSE_OVER, x, y, mPointerDown, before.get());
        std::vector<std::shared_ptr<DisplayObject>> chain;
        for (DisplayObject* o = now.get(); o; o = o->parent()) {
            auto* c = dynamic_cast<DisplayObjectContainer*>(o);
            if (before && (o == before.get() || (c && c->contains(before.get()))))
                break;
            chain.push_back(std::static_pointer_cast<DisplayObject>(o->shared_from_this()));
        }
        // rollOver goes outermost first, in reverse of the chain collected upward from the new
        // target.
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            MouseEvent e(MouseEvent::ROLL_OVER, false, false, x, y, mPointerDown);
            e.setRelatedObject(before.get());
            (*it)->dispatchEvent(e);
        }
    }
}

void Runtime::handlePointerDown(double x, double y)
{
    // The position is kept for pointerLeave and startDrag, which get no coordinates of their own.
    mPointerX = x;
    mPointerY = y;
    mPointerDown = true;
    auto target = pickTarget(x, y);
    mPressTarget = target;
    // Over is updated first, so the Over phase that updateOver gives a button is then replaced by
    // Down.
    updateOver(target, x, y);
    if (auto* b = dynamic_cast<SimpleButton*>(target.get()))
        b->setPhase(SimpleButton::Phase::Down);
    sendMouse(target, MouseEvent::MOUSE_DOWN, x, y, true);
}

void Runtime::handlePointerMove(double x, double y)
{
    mPointerX = x;
    mPointerY = y;
    // The dragged object moves before picking, so the hit test sees it at its new place.
    updateDrag(x, y);
    auto target = pickTarget(x, y);
    updateOver(target, x, y);
    sendMouse(target, MouseEvent::MOUSE_MOVE, x, y, mPointerDown);
}

void Runtime::handlePointerUp(double x, double y)
{
    mPointerX = x;
    mPointerY = y;
    updateDrag(x, y);
    // Cleared before updateOver, so the out and over events sent on release carry down=false.
    mPointerDown = false;
    auto target = pickTarget(x, y);
    auto pressed = mPressTarget.lock();
    mPressTarget.reset();
    // The pressed button goes to Over when released over itself, else Up; the updateOver call
    // after it may still change the phase of the buttons the pointer left or entered.
    if (auto* b = dynamic_cast<SimpleButton*>(pressed.get()))
        b->setPhase(pressed == target ? SimpleButton::Phase::Over : SimpleButton::Phase::Up);
    updateOver(target, x, y);
    sendMouse(target, MouseEvent::MOUSE_UP, x, y, false);
    // A click needs down and up on the same object, still on the stage and visible.
    if (pressed && pressed == target && target->stage()) {
        bool shown = true;
        // Every ancestor is checked, because a parent hidden by a mouseUp handler hides the target
        // too.
        for (DisplayObject* o = target.get(); o; o = o->parent())
            shown = shown && o->visible();
        if (shown)
            sendMouse(target, MouseEvent::CLICK, x, y, false);
    } else if (pressed && pressed != target) {
        // releaseOutside goes to the object that was pressed, without bubbling.
        sendMouse(pressed, MouseEvent::RELEASE_OUTSIDE, x, y, false, nullptr, false);
    }
}

void Runtime::handlePointerLeave()
{
    // "mouseOut" to what the pointer was over, bubbling to the stage.
    updateOver(nullptr, mPointerX, mPointerY);
}

void Runtime::startDrag(Sprite* s, bool lockCenter, const Rectangle* bounds)
{
    if (!s)
        return;
    mDragged = std::static_pointer_cast<DisplayObject>(s->shared_from_this());
    mDragLockCenter = lockCenter;
    // The offset keeps the grab point under the pointer: with the sprite at x=50 and the pointer
    // at local x=60, mDragDX is -10. With lockCenter, the sprite's origin goes to the pointer
    // instead.
    Point p = s->parent() ? s->parent()->globalToLocal({mPointerX, mPointerY}) : Point(mPointerX, mPointerY);
    mDragDX = lockCenter ? 0 : s->x() - p.x;
    mDragDY = lockCenter ? 0 : s->y() - p.y;
    mDragHasBounds = bounds != nullptr;
    if (bounds) {
        // Kept as left, top, right and bottom, in the parent's space.
        mDragBounds[0] = bounds->x;
        mDragBounds[1] = bounds->y;
        mDragBounds[2] = bounds->right();
        mDragBounds[3] = bounds->bottom();
    }
    if (lockCenter)
        updateDrag(mPointerX, mPointerY);
}

void Runtime::stopDrag(Sprite* s)
{
    auto d = mDragged.lock();
    // Null, the dragged sprite, or no drag at all ends the drag; naming another sprite leaves the
    // drag going.
    if (!d || d.get() == s || !s)
        mDragged.reset();
}

void Runtime::updateDrag(double x, double y)
{
    auto d = mDragged.lock();
    if (!d)
        return;
    Point p = d->parent() ? d->parent()->globalToLocal({x, y}) : Point(x, y);
    double nx = p.x + mDragDX, ny = p.y + mDragDY;
    if (mDragHasBounds) {
        // A negative width or height would put the right edge left of the left edge; the max keeps
        // clamp's upper bound at or above its lower bound, so bounds at x=100 with width -20 pin
        // nx at 100.
        nx = std::clamp(nx, mDragBounds[0], std::max(mDragBounds[0], mDragBounds[2]));
        ny = std::clamp(ny, mDragBounds[1], std::max(mDragBounds[1], mDragBounds[3]));
    }
    d->setX(nx);
    d->setY(ny);
}

bool Runtime::handleKey(const std::string& type, unsigned keyCode, unsigned charCode)
{
    KeyboardEvent e(type, true, true, charCode, keyCode);
    InteractiveObject* f = mStage->focus();
    // Keys go to the focused object only while it is on the stage, otherwise to the stage; the
    // event is made bubbling and cancelable.
    EventDispatcher* first = (f && f->stage()) ? static_cast<EventDispatcher*>(f) : mStage.get();
    first->dispatchEvent(e);
    bool prevented = e.isDefaultPrevented();
    // The application gets its own non-bubbling event, and preventDefault on either event makes
    // the result true.
    KeyboardEvent app(type, false, true, charCode, keyCode);
    mApplication->dispatchEvent(app);
    return prevented || app.isDefaultPrevented();
}

bool Runtime::keyDown(unsigned keyCode, unsigned charCode)
{
    // Inside a handler the key is queued and its outcome is not known yet, so false is returned.
    if (mEventDepth > 0) {
        runEvent([this, keyCode, charCode] { handleKey(KeyboardEvent::KEY_DOWN, keyCode, charCode); });
        return false;
    }
    bool prevented = false;
    runEvent([&, keyCode, charCode] { prevented = handleKey(KeyboardEvent::KEY_DOWN, keyCode, charCode); });
    drainPosted();
    return prevented;
}

void Runtime::keyUp(unsigned keyCode, unsigned charCode)
{
    runEvent([this, keyCode, charCode] { handleKey(KeyboardEvent::KEY_UP, keyCode, charCode); });
    drainPosted();
}

void Runtime::resize(int width, int height)
{
    runEvent([this, width, height] { mStage->setStageSize(width, height); });
    drainPosted();
}

void Runtime::deactivate()
{
    runEvent([this] {
        Event e(Event::DEACTIVATE);
        mApplication->dispatchEvent(e);
        Event s(Event::DEACTIVATE);
        mStage->dispatchEvent(s);
    });
    drainPosted();
}

void Runtime::activate()
{
    runEvent([this] {
        Event e(Event::ACTIVATE);
        mApplication->dispatchEvent(e);
        Event s(Event::ACTIVATE);
        mStage->dispatchEvent(s);
    });
    drainPosted();
}

// ---- Rendering ----

void Runtime::render(cairo_t* cr, double scale, std::vector<Rectangle>* approximate) const
{
    cairo_save(cr);
    std::uint32_t c = mStage->color();
    // The stage colour is 0xRRGGBB: 0x336699 paints 0.2, 0.4, 0.6. SOURCE replaces everything
    // inside the clip, alpha included.
    cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_matrix_t base;
    cairo_get_matrix(cr, &base);
    RenderContext ctx;
    ctx.cr = cr;
    // Stage units are scaled first, then the target's own matrix applies, which gives the full
    // stage-to-device matrix.
    ctx.matrix = Matrix::multiply(Matrix(scale, 0, 0, scale, 0, 0),
                                  Matrix(base.xx, base.yx, base.xy, base.yy, base.x0, base.y0));
    double x1, y1, x2, y2;
    // The clip extents are in user space; mapped through the base matrix they give the device clip
    // that objects are culled against.
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    Point a = Matrix(base.xx, base.yx, base.xy, base.yy, base.x0, base.y0).transformPoint({x1, y1});
    Point b = Matrix(base.xx, base.yx, base.xy, base.yy, base.x0, base.y0).transformPoint({x2, y2});
    ctx.clip = Rectangle(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    ctx.approximate = approximate;
    for (const auto& child : mStage->children())
        child->render(ctx);
    cairo_restore(cr);
}

void Runtime::renderToSurface(cairo_surface_t* surface, double scale) const
{
    cairo_t* cr = cairo_create(surface);
    render(cr, scale);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
}

void Runtime::renderToBuffer(std::uint32_t* pixels, int width, int height, int strideBytes, double scale) const
{
    // The buffer is wrapped, not copied: Cairo draws straight into pixels, and strideBytes must
    // suit ARGB32 at this width.
    cairo_surface_t* s = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels),
                                                             CAIRO_FORMAT_ARGB32, width, height, strideBytes);
    renderToSurface(s, scale);
    cairo_surface_destroy(s);
}

void Runtime::renderRegion(std::uint32_t* pixels, int width, int height, int strideBytes,
                           const std::vector<Rectangle>& region, double scale,
                           std::vector<Rectangle>* approximate) const
{
    if (region.empty())
        return;
    cairo_surface_t* s = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels),
                                                             CAIRO_FORMAT_ARGB32, width, height, strideBytes);
    cairo_t* cr = cairo_create(s);
    // The union of the rectangles becomes the clip, so only the damaged areas are repainted,
    // background included.
    for (const Rectangle& r : region)
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    cairo_clip(cr);
    render(cr, scale, approximate);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    cairo_surface_destroy(s);
}

std::shared_ptr<BitmapData> Runtime::renderToBitmap(double scale) const
{
    // Sizes round to the nearest pixel and are at least 1: a 550 x 400 stage at scale 0.5 gives
    // 275 x 200.
    int w = std::max(1, static_cast<int>(std::lround(mStage->stageWidth() * scale)));
    int h = std::max(1, static_cast<int>(std::lround(mStage->stageHeight() * scale)));
    auto bd = std::make_shared<BitmapData>(w, h, true, 0);
    renderToSurface(bd->surfaceForWriting(), scale);
    bd->markDirty();
    return bd;
}
