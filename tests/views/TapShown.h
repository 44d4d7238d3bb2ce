#pragma once

#include "platform/DisplayObjectContainer.h"
#include "platform/MouseEvent.h"
#include "platform/Runtime.h"

#include <memory>
#include <string>

// Playing a screen as a child would: find a control by its name among the
// display objects on show (so a hidden screen's control of the same name is
// passed over), and tap it with a press and a release at its centre on the
// stage, through the runtime's own hit testing. The tap reports whether it
// reached the control: a covered, hidden or disabled one is not reached.

// The first object named `name` below `root`, depth first, whose every
// ancestor up to `root` and itself are visible; null when there is none.
inline std::shared_ptr<DisplayObject> findShownByName(const DisplayObjectContainer& root, const std::string& name)
{
    for (const auto& child : root.children()) {
        if (!child->visible())
            continue;
        if (child->name() == name)
            return child;
        if (auto* container = dynamic_cast<DisplayObjectContainer*>(child.get()))
            if (auto found = findShownByName(*container, name))
                return found;
    }
    return nullptr;
}

// Taps the centre of `object`; true when the press reached it or something
// inside it.
inline bool tap(Runtime& runtime, const std::shared_ptr<DisplayObject>& object)
{
    if (!object || !object->stage())
        return false;
    const Rectangle bounds = object->getBounds(nullptr);
    const double x = bounds.x + bounds.width * 0.5, y = bounds.y + bounds.height * 0.5;
    bool reached = false;
    const ListenerId id = object->addEventListener(MouseEvent::MOUSE_DOWN, [&reached](Event&) { reached = true; });
    runtime.pointerDown(x, y);
    runtime.pointerUp(x, y);
    object->removeEventListener(MouseEvent::MOUSE_DOWN, id);
    return reached;
}

// Taps the shown control named `name` below `root`; false when there is none
// or the tap did not reach it.
inline bool tapShown(Runtime& runtime, const DisplayObjectContainer& root, const std::string& name)
{
    return tap(runtime, findShownByName(root, name));
}
