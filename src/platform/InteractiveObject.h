#pragma once

#include "platform/DisplayObject.h"

// A display object that can be the target of pointer events.
class InteractiveObject : public DisplayObject {
public:
    bool mouseEnabled() const { return mMouseEnabled; }
    void setMouseEnabled(bool v) { mMouseEnabled = v; }
    bool doubleClickEnabled() const { return mDoubleClick; }
    void setDoubleClickEnabled(bool v) { mDoubleClick = v; }
    bool isInteractive() const override { return true; }

private:
    bool mMouseEnabled = true;
    bool mDoubleClick = false;
};
