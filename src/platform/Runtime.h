#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Matrix.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
class BitmapData;
class DisplayObject;
class EventDispatcher;
class InteractiveObject;
class NativeApplication;
class Sprite;
class Stage;
class Timer;
struct Rectangle;

// The process-wide 2D runtime: one clock, one stage, one main-thread event
// queue. Runtime::current() is the one installed last (constructing a
// Runtime installs it; destroying it restores the previous one). All of its
// members except postFromAnyThread must be called on the main thread.
//
// Backends (headless, SDL window) feed it pointer, key, resize and
// activation input, let it run due timers and frames (runUntil / runDue),
// and render the stage into a surface or buffer of any size.
//
// Ordering: timers and frames fire in time order (a timer due at the same
// time as a frame first); posted functions run between events. Runtime
// events are never dispatched re-entrantly: input fed while a handler runs
// is queued and handled after it. An exception escaping a handler ends the
// handling of that event (it is logged) and the runtime goes on.
class Runtime {
public:
    explicit Runtime(std::unique_ptr<Clock> clock, int stageWidth = 1280, int stageHeight = 800);
    virtual ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Throws std::logic_error when no runtime exists.
    static Runtime& current();
    static Runtime* currentOrNull();

    Stage& stage() const { return *mStage; }
    const std::shared_ptr<Stage>& stagePtr() const { return mStage; }
    NativeApplication& application() const { return *mApplication; }
    Clock& clock() const { return *mClock; }
    double nowMs() const { return mClock->nowMs(); }

    // Thread safe: fn runs on the main thread between events (in posting
    // order), at the next runUntil/runDue/advance.
    void postFromAnyThread(std::function<void()> fn);
    // Called (on the posting thread) after each post: a backend that sleeps
    // until its next event wakes up for the posted work. Empty: none.
    void setWakeUp(std::function<void()> wakeUp);

    // ---- Input from a backend (stage coordinates) ----
    void pointerDown(double stageX, double stageY);
    void pointerMove(double stageX, double stageY);
    void pointerUp(double stageX, double stageY);
    // The pointer left the window: "mouseOut"/"rollOut" to what it was over.
    void pointerLeave();
    // Returns true when a handler called preventDefault() (the backend then
    // skips its default action, e.g. closing on the back key).
    bool keyDown(unsigned keyCode, unsigned charCode = 0);
    void keyUp(unsigned keyCode, unsigned charCode = 0);
    // A new drawable size: the stage's size changes and "resize" is sent.
    void resize(int width, int height);
    void deactivate();
    void activate();
    double pointerX() const { return mPointerX; }
    double pointerY() const { return mPointerY; }
    bool pointerIsDown() const { return mPointerDown; }

    // ---- Time ----
    // Fires due timers and frames up to timeMs in time order (a virtual
    // clock moves to each event's time, then to timeMs) and runs posted work.
    void runUntil(double timeMs);
    // runUntil(clock now): the real-clock backend's step.
    void runDue();
    // The time of the next timer or frame (for a backend to sleep until).
    double nextEventTimeMs() const;
    // The time of the next running timer; infinity when none runs.
    double nextTimerTimeMs() const;
    double nextFrameTimeMs() const { return mNextFrame; }
    // Runs posted functions and queued input now (main thread).
    void drainPosted();
    // Number of frames ("enterFrame" rounds) so far.
    std::uint64_t frameCount() const { return mFrameCount; }
    // Timers that will fire (started and alive), and objects listening for
    // "enterFrame": what a view left behind when it was closed.
    std::size_t runningTimerCount() const;
    std::size_t enterFrameListenerCount() const { return mFrameListenerRaw.size(); }

    // ---- Rendering ----
    // Draws the stage (its colour, then the tree) onto cr with cr's current
    // transform and clip, `scale` stage pixels per unit. `approximate`, when
    // given, receives where cached content was placed to the nearest pixel.
    void render(cairo_t* cr, double scale = 1.0, std::vector<Rectangle>* approximate = nullptr) const;
    // Draws into an ARGB32 (premultiplied) buffer of any size; stage pixel
    // (x, y) lands on buffer pixel (x * scale, y * scale).
    void renderToBuffer(std::uint32_t* pixels, int width, int height, int strideBytes, double scale = 1.0) const;
    void renderToSurface(cairo_surface_t* imageSurface, double scale = 1.0) const;
    // Draws only `region` (device rectangles) of such a buffer again; the
    // pixels outside it are kept.
    void renderRegion(std::uint32_t* pixels, int width, int height, int strideBytes,
                      const std::vector<Rectangle>& region, double scale = 1.0,
                      std::vector<Rectangle>* approximate = nullptr) const;
    // A new bitmap of the stage's size (times scale) showing the stage.
    std::shared_ptr<BitmapData> renderToBitmap(double scale = 1.0) const;

    // ---- For platform classes ----
    void scheduleTimer(const std::shared_ptr<Timer>& t);
    void unscheduleTimer(const Timer* t);
    void registerEnterFrame(EventDispatcher* d);
    void unregisterEnterFrame(EventDispatcher* d);
    std::uint64_t nextSeq() { return ++mSeq; }
    void startDrag(Sprite* s, bool lockCenter, const Rectangle* bounds);
    void stopDrag(Sprite* s);
    // Logs a warning through Logger.
    static void log(const std::string& line);

protected:
    // Runs one runtime event with exception containment and queueing.
    void runEvent(const std::function<void()>& fn);

private:
    struct Pending;
    void fireFrame();
    void handlePointerDown(double x, double y);
    void handlePointerMove(double x, double y);
    void handlePointerUp(double x, double y);
    void handlePointerLeave();
    bool handleKey(const std::string& type, unsigned keyCode, unsigned charCode);
    void updateOver(const std::shared_ptr<InteractiveObject>& now, double x, double y);
    void updateDrag(double x, double y);
    std::shared_ptr<InteractiveObject> pickTarget(double x, double y) const;
    Timer* nextDueTimer() const;

    std::unique_ptr<Clock> mClock;
    std::shared_ptr<Stage> mStage;
    std::shared_ptr<NativeApplication> mApplication;
    Runtime* mPrevious = nullptr;

    std::mutex mPostMutex;
    std::function<void()> mWakeUp;                  // under mPostMutex
    std::deque<std::function<void()>> mPosted;      // posted, not yet taken by a drain (under mPostMutex)
    std::deque<std::function<void()>> mPostedBatch; // taken by a drain in one swap, run in order
    std::deque<std::function<void()>> mQueuedInput;
    int mEventDepth = 0;

    std::vector<std::weak_ptr<Timer>> mTimers;
    std::vector<std::weak_ptr<EventDispatcher>> mFrameListeners;
    std::vector<EventDispatcher*> mFrameListenerRaw;
    double mNextFrame = 0;
    std::uint64_t mFrameCount = 0;
    std::uint64_t mSeq = 0;

    double mPointerX = -1, mPointerY = -1;
    bool mPointerDown = false;
    std::weak_ptr<InteractiveObject> mPressTarget;
    std::weak_ptr<InteractiveObject> mOverTarget;
    std::weak_ptr<DisplayObject> mDragged;
    bool mDragLockCenter = false;
    double mDragDX = 0, mDragDY = 0;
    bool mDragHasBounds = false;
    double mDragBounds[4] = {0, 0, 0, 0};
};

// Milliseconds since the current runtime started (its clock), truncated.
int getTimer();
