/*
 * Forwards each content query (bounds, emptiness, drawing, hit testing) to the shape's Graphics,
 * which is given this shape when it is built.
 */
#include "platform/Shape.h"

#include "platform/RenderContext.h"

Shape::Shape() : mGraphics(this)
{
}

Shape::~Shape() = default;

Rectangle Shape::contentBounds(bool withStrokes) const
{
    return mGraphics.bounds(withStrokes);
}

bool Shape::hasContent() const
{
    return !mGraphics.empty();
}

void Shape::renderContent(RenderContext& ctx) const
{
    mGraphics.render(ctx);
}

bool Shape::hitTestContent(double lx, double ly, bool shapeFlag) const
{
    return mGraphics.hitTestContent(lx, ly, shapeFlag);
}
