// Drawing of the display tree through Cairo.
#include <cairo.h>

#include <cmath>

#include "platform/DisplayObject.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/RenderContext.h"

void DisplayObject::render(RenderContext& ctx) const
{
    if (!mVisible)
        return;
    RenderContext inner = ctx;
    inner.matrix = Matrix::multiply(matrix(), ctx.matrix);
    inner.color = ColorTransform::concatenated(ctx.color, mColor);
    if (inner.color.alphaMultiplier <= 0 && inner.color.alphaOffset <= 0)
        return;
    renderAt(inner);
    ctx.drawn = inner.drawn;
}

void DisplayObject::renderAt(RenderContext& ctx) const
{
    if (!hasContent())
        return;
    const Matrix& m = ctx.matrix;
    // A collapsed transform draws nothing (and would break the Cairo context).
    if (!(std::abs(m.a * m.d - m.b * m.c) > 1e-12) || !std::isfinite(m.tx) || !std::isfinite(m.ty))
        return;
    Rectangle dev = m.transformRect(contentBounds(true));
    dev.inflate(1, 1);
    if (!dev.intersects(ctx.clip))
        return;
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_set_matrix(ctx.cr, &cm);
    renderContent(ctx);
    ++ctx.drawn;
}

void DisplayObjectContainer::renderAt(RenderContext& ctx) const
{
    DisplayObject::renderAt(ctx);
    for (const auto& c : mChildren)
        c->render(ctx);
}
