/*
 * Holds the display root's window-level settings: sizes are kept at least 1 and a size change
 * sends "resize", colour and frame rate are normalised when set, and focus is held weakly.
 */
#include "platform/Stage.h"

#include <algorithm>

#include "platform/Runtime.h"

Stage::Stage(Runtime& runtime, int width, int height)
    : mRuntime(runtime), mWidth(width), mHeight(height), mFullScreenWidth(width), mFullScreenHeight(height)
{
}

Stage::~Stage() = default;

void Stage::setColor(std::uint32_t rgb)
{
    // Only the low 24 bits are kept, e.g. 0x80FF0000 becomes 0xFF0000.
    mColor = rgb & 0xFFFFFF;
    invalidate();
}

void Stage::setFrameRate(double fps)
{
    // The negated test also catches NaN, which clamp would pass through; NaN, zero and negatives
    // become 0.01.
    if (!(fps > 0))
        fps = 0.01;
    mFrameRate = std::clamp(fps, 0.01, 1000.0);
}

InteractiveObject* Stage::focus() const
{
    return mFocus.lock().get();
}

void Stage::setFocus(const std::shared_ptr<InteractiveObject>& f)
{
    // Held weakly, so focus does not keep the object alive and focus() gives null once it is gone.
    mFocus = f;
}

void Stage::setStageSize(int width, int height)
{
    width = std::max(1, width);
    height = std::max(1, height);
    // An unchanged size returns before invalidating, so no "resize" event is sent.
    if (width == mWidth && height == mHeight)
        return;
    mWidth = width;
    mHeight = height;
    invalidate();
    Event e(Event::RESIZE);
    dispatchEvent(e);
}

void Stage::setFullScreenSize(int width, int height)
{
    // Unlike the stage size, this neither invalidates nor dispatches an event.
    mFullScreenWidth = std::max(1, width);
    mFullScreenHeight = std::max(1, height);
}

bool Stage::hitTestLocal(double lx, double ly, bool shapeFlag, bool onlyVisible) const
{
    return DisplayObjectContainer::hitTestLocal(lx, ly, shapeFlag, onlyVisible);
}
