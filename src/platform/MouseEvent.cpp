/*
 * Keeps the stage coordinates fixed and recomputes the local ones each time dispatch moves the
 * event to another target.
 */
#include "platform/MouseEvent.h"

#include "platform/DisplayObject.h"

MouseEvent::MouseEvent(std::string type, bool bubbles, bool cancelable, double stageX, double stageY, bool buttonDown)
    : Event(std::move(type), bubbles, cancelable), mStageX(stageX), mStageY(stageY), mLocalX(stageX), mLocalY(stageY),
      mButtonDown(buttonDown)
{
}

void MouseEvent::setCurrentTarget(EventDispatcher* current, int phase)
{
    Event::setCurrentTarget(current, phase);
    // Other dispatchers leave the previous local coordinates; before any target they equal the
    // stage ones.
    if (auto* d = dynamic_cast<DisplayObject*>(current)) {
        Point p = d->globalToLocal({mStageX, mStageY});
        mLocalX = p.x;
        mLocalY = p.y;
    }
}
