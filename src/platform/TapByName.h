#pragma once
// Playing a screen as a child would: find a control by its name and press
// it as a finger does, down and up at its centre through the runtime's hit
// testing. A control that is hidden or covered by something else is not
// reached, and the tap says so.
#include "platform/DisplayObjectContainer.h"
#include "platform/EventDispatcher.h"
#include "platform/MouseEvent.h"
#include "platform/Rectangle.h"
#include "platform/Runtime.h"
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
// shown or not; null when there is none. Button states are not children and
// are not searched.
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

// The same, with root itself included.
inline std::shared_ptr<DisplayObject> findByName(const std::shared_ptr<DisplayObject>& root, const std::string& name)
{
    if (!root)
        return nullptr;
    if (root->name() == name)
        return root;
    if (auto* container = dynamic_cast<const DisplayObjectContainer*>(root.get()))
        return findByName(*container, name);
    return nullptr;
}

// The first object named `name` whose every ancestor up to root and itself
// are visible (a hidden screen's control of the same name is passed over);
// null when none is.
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
inline Point stageCentreOf(const DisplayObject& object)
{
    const Rectangle r = object.getBounds(nullptr);
    return {r.x + r.width * 0.5, r.y + r.height * 0.5};
}

// Taps the centre of `object`; true when the press reached it (or a child of
// it): nothing covered it.
inline bool tap(Runtime& runtime, const std::shared_ptr<DisplayObject>& object)
{
    if (!object || !object->stage())
        return false;
    bool pressed = false;
    const ListenerId down = object->addEventListener(MouseEvent::MOUSE_DOWN, [&pressed](Event&) { pressed = true; });
    const Point p = stageCentreOf(*object);
    runtime.pointerDown(p.x, p.y);
    runtime.pointerUp(p.x, p.y);
    object->removeEventListener(MouseEvent::MOUSE_DOWN, down);
    return pressed;
}

// Taps the shown control named `name` below root; false when there is none
// or the tap did not reach it.
inline bool tapShown(Runtime& runtime, const DisplayObjectContainer& root, const std::string& name)
{
    return tap(runtime, findShownByName(root, name));
}

// Taps the shown control named `name` anywhere on the stage.
inline bool tapByName(Runtime& runtime, const std::string& name)
{
    return tapShown(runtime, runtime.stage(), name);
}
