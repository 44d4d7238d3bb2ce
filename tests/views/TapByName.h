#pragma once
// Finding a control on screen by its name and pressing it as a finger does:
// down and up at its centre through the runtime's hit testing. A control
// that is hidden or covered by something else is not reached, and the tap
// says so.
#include "platform/DisplayObjectContainer.h"
#include "platform/EventDispatcher.h"
#include "platform/HeadlessRuntime.h"
#include "platform/MouseEvent.h"
#include "platform/Rectangle.h"
#include "platform/Stage.h"

#include <memory>
#include <string>

// Whether the object and all its ancestors are visible.
inline bool shownOnScreen(const DisplayObject& object)
{
    for (const DisplayObject* o = &object; o; o = o->parent())
        if (!o->visible())
            return false;
    return true;
}

// The first object named `name` below root (depth first, in child order),
// shown or not; null when there is none.
inline std::shared_ptr<DisplayObject> findByName(const DisplayObjectContainer& root, const std::string& name)
{
    for (const auto& child : root.children()) {
        if (child->name() == name)
            return child;
        if (auto* container = dynamic_cast<const DisplayObjectContainer*>(child.get()))
            if (auto found = findByName(*container, name))
                return found;
    }
    return nullptr;
}

// The first object named `name` that is shown on screen; null when none is.
inline std::shared_ptr<DisplayObject> findShownByName(const DisplayObjectContainer& root, const std::string& name)
{
    for (const auto& child : root.children()) {
        if (!child->visible())
            continue;
        if (child->name() == name)
            return child;
        if (auto* container = dynamic_cast<const DisplayObjectContainer*>(child.get()))
            if (auto found = findShownByName(*container, name))
                return found;
    }
    return nullptr;
}

// The object's centre in stage coordinates.
inline Point stageCentreOf(const DisplayObject& object, const Stage& stage)
{
    const Rectangle r = object.getBounds(&stage);
    return {r.x + r.width * 0.5, r.y + r.height * 0.5};
}

// Taps the shown control named `name` at its centre. True when the press
// reached it (or a child of it): nothing covered it.
inline bool tapByName(HeadlessRuntime& runtime, const std::string& name)
{
    const auto target = findShownByName(runtime.stage(), name);
    if (!target)
        return false;
    bool pressed = false;
    const ListenerId down = target->addEventListener(MouseEvent::MOUSE_DOWN, [&pressed](Event&) { pressed = true; });
    const Point p = stageCentreOf(*target, runtime.stage());
    runtime.pointerDown(p.x, p.y);
    runtime.pointerUp(p.x, p.y);
    target->removeEventListener(MouseEvent::MOUSE_DOWN, down);
    return pressed;
}
