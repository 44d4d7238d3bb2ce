#pragma once

#include "platform/DisplayObject.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/Runtime.h"
#include "platform/Stage.h"

#include <memory>
#include <string>

// Finds the display object called `name` under `root` (root included), depth
// first in child order; null when there is none. Button states are not
// children and are not searched.
inline std::shared_ptr<DisplayObject> findByName(const std::shared_ptr<DisplayObject>& root, const std::string& name)
{
    if (!root)
        return nullptr;
    if (root->name() == name)
        return root;
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(root.get()))
        for (const auto& child : container->children())
            if (auto found = findByName(child, name))
                return found;
    return nullptr;
}

// Taps the object called `name` on the stage as a finger would: down and up
// at the centre of its bounds, through the runtime's own hit testing, so a
// hidden, disabled or covered control is not reached. False when no object
// of that name is on the stage.
inline bool tapByName(Runtime& runtime, const std::string& name)
{
    const auto target = findByName(runtime.stagePtr(), name);
    if (!target)
        return false;
    const Rectangle bounds = target->getBounds(nullptr);
    const double x = bounds.x + bounds.width * 0.5;
    const double y = bounds.y + bounds.height * 0.5;
    runtime.pointerDown(x, y);
    runtime.pointerUp(x, y);
    return true;
}
