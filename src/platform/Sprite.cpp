/*
 * Hands its own content (bounds, emptiness, drawing and hit tests) to its Graphics and routes
 * dragging through the current Runtime.
 */
#include "platform/Sprite.h"

#include "platform/RenderContext.h"
#include "platform/Runtime.h"

Sprite::Sprite() : mGraphics(this)
{
}

Sprite::~Sprite()
{
    // Stops any drag of this sprite so the runtime does not keep following it; with no runtime
    // there is nothing to stop.
    if (auto* rt = Runtime::currentOrNull())
        rt->stopDrag(this);
}

void Sprite::startDrag(bool lockCenter, const std::optional<Rectangle>& bounds)
{
    // Needs a current runtime; an empty optional is passed as a null bounds pointer.
    Runtime::current().startDrag(this, lockCenter, bounds ? &*bounds : nullptr);
}

void Sprite::stopDrag()
{
    if (auto* rt = Runtime::currentOrNull())
        rt->stopDrag(this);
}

Rectangle Sprite::contentBounds(bool withStrokes) const
{
    return mGraphics.bounds(withStrokes);
}

bool Sprite::hasContent() const
{
    return !mGraphics.empty();
}

void Sprite::renderContent(RenderContext& ctx) const
{
    mGraphics.render(ctx);
}

bool Sprite::hitTestContent(double lx, double ly, bool shapeFlag) const
{
    return mGraphics.hitTestContent(lx, ly, shapeFlag);
}
