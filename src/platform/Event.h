#pragma once

#include <memory>
#include <string>

class EventDispatcher;

// An event travelling through EventDispatcher::dispatchEvent. Targets are raw
// pointers valid for the duration of the dispatch (the runtime keeps them
// alive while handlers run).
class Event {
public:
    static inline const std::string ENTER_FRAME = "enterFrame";
    static inline const std::string RESIZE = "resize";
    static inline const std::string ACTIVATE = "activate";
    static inline const std::string DEACTIVATE = "deactivate";
    static inline const std::string COMPLETE = "complete";
    static inline const std::string SOUND_COMPLETE = "soundComplete";
    static inline const std::string ADDED = "added";
    static inline const std::string REMOVED = "removed";
    static inline const std::string ADDED_TO_STAGE = "addedToStage";
    static inline const std::string REMOVED_FROM_STAGE = "removedFromStage";
    static inline const std::string CHANGE = "change";
    static inline const std::string CLOSE = "close";
    static inline const std::string EXITING = "exiting";
    static inline const std::string INIT = "init";
    static inline const std::string CANCEL = "cancel";
    static inline const std::string CHANNEL_MESSAGE = "channelMessage";
    static inline const std::string WORKER_STATE = "workerState";

    // Phases, as returned by eventPhase().
    static constexpr int CAPTURING_PHASE = 1;
    static constexpr int AT_TARGET = 2;
    static constexpr int BUBBLING_PHASE = 3;

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false);
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    const std::string& type() const { return mType; }
    bool bubbles() const { return mBubbles; }
    bool cancelable() const { return mCancelable; }
    EventDispatcher* target() const { return mTarget; }
    EventDispatcher* currentTarget() const { return mCurrentTarget; }
    int eventPhase() const { return mPhase; }

    // No further dispatcher of the path gets the event (the current one's
    // remaining handlers still run).
    void stopPropagation() { mStopPropagation = true; }
    // Not even the current dispatcher's remaining handlers run.
    void stopImmediatePropagation() { mStopPropagation = mStopImmediate = true; }
    // Marks the event so its source skips its default action (e.g. the
    // back key leaving the application). Works on any event here.
    void preventDefault() { mDefaultPrevented = true; }
    bool isDefaultPrevented() const { return mDefaultPrevented; }

    virtual std::unique_ptr<Event> clone() const { return std::make_unique<Event>(*this); }

    // Used by EventDispatcher during dispatch.
    bool propagationStopped() const { return mStopPropagation; }
    bool immediatePropagationStopped() const { return mStopImmediate; }
    void beginDispatch(EventDispatcher* target);
    virtual void setCurrentTarget(EventDispatcher* current, int phase);

private:
    std::string mType;
    bool mBubbles;
    bool mCancelable;
    EventDispatcher* mTarget = nullptr;
    EventDispatcher* mCurrentTarget = nullptr;
    int mPhase = 0;
    bool mStopPropagation = false;
    bool mStopImmediate = false;
    bool mDefaultPrevented = false;
};
