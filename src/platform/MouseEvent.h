#pragma once

#include "platform/Event.h"

class DisplayObject;

// Pointer events (mouse and touch alike). stageX/stageY are in stage
// coordinates; localX/localY are in the coordinates of the display object
// currently handling the event (the listener's own space), recomputed at
// every step of the bubbling path.
class MouseEvent : public Event {
public:
    static inline const std::string CLICK = "click";
    static inline const std::string MOUSE_DOWN = "mouseDown";
    static inline const std::string MOUSE_UP = "mouseUp";
    static inline const std::string MOUSE_MOVE = "mouseMove";
    static inline const std::string MOUSE_OUT = "mouseOut";
    static inline const std::string MOUSE_OVER = "mouseOver";
    static inline const std::string ROLL_OUT = "rollOut";
    static inline const std::string ROLL_OVER = "rollOver";
    static inline const std::string RELEASE_OUTSIDE = "releaseOutside";

    MouseEvent(std::string type, bool bubbles = true, bool cancelable = false, double stageX = 0, double stageY = 0,
               bool buttonDown = false);

    double localX() const { return mLocalX; }
    double localY() const { return mLocalY; }
    double stageX() const { return mStageX; }
    double stageY() const { return mStageY; }
    bool buttonDown() const { return mButtonDown; }
    // For out/over events: the object the pointer moved to / came from.
    DisplayObject* relatedObject() const { return mRelated; }
    void setRelatedObject(DisplayObject* o) { mRelated = o; }
    // No-op kept for handler code that asks for a redraw after the event.
    void updateAfterEvent() {}

    std::unique_ptr<Event> clone() const override { return std::make_unique<MouseEvent>(*this); }
    void setCurrentTarget(EventDispatcher* current, int phase) override;

private:
    double mStageX;
    double mStageY;
    double mLocalX;
    double mLocalY;
    bool mButtonDown;
    DisplayObject* mRelated = nullptr;
};
