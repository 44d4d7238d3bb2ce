/*
 * Keeps up to four state objects and picks the one that stands for the button: the phase selects
 * over or down, each falling back to up when unset, and both bounds and drawing go through
 * currentState(). Hit testing uses the hit state instead, falling back to up. Every state setter,
 * and every phase change that alters the phase, calls invalidate() so the next draw reflects it.
 */
#include "platform/SimpleButton.h"

#include "platform/RenderContext.h"

SimpleButton::SimpleButton(std::shared_ptr<DisplayObject> up, std::shared_ptr<DisplayObject> over,
                           std::shared_ptr<DisplayObject> down, std::shared_ptr<DisplayObject> hit)
    : mUp(std::move(up)), mOver(std::move(over)), mDown(std::move(down)), mHit(std::move(hit))
{
}

SimpleButton::~SimpleButton() = default;

void SimpleButton::setUpState(std::shared_ptr<DisplayObject> s)
{
    mUp = std::move(s);
    invalidate();
}

void SimpleButton::setOverState(std::shared_ptr<DisplayObject> s)
{
    mOver = std::move(s);
    invalidate();
}

void SimpleButton::setDownState(std::shared_ptr<DisplayObject> s)
{
    mDown = std::move(s);
    invalidate();
}

void SimpleButton::setHitTestState(std::shared_ptr<DisplayObject> s)
{
    mHit = std::move(s);
    invalidate();
}

void SimpleButton::setEnabled(bool v)
{
    mEnabled = v;
    // Only disabling resets the phase, so a disabled button shows its up state; enabling keeps
    // whatever phase it had.
    if (!v)
        setPhase(Phase::Up);
}

void SimpleButton::setPhase(Phase p)
{
    // An unchanged phase returns early so that repeated pointer updates do not invalidate the
    // button.
    if (mPhase == p)
        return;
    mPhase = p;
    invalidate();
}

DisplayObject* SimpleButton::currentState() const
{
    switch (mPhase) {
        case Phase::Over:
            // An unset over state shows the up state, as does an unset down state below.
            return mOver ? mOver.get() : mUp.get();
        case Phase::Down:
            return mDown ? mDown.get() : mUp.get();
        case Phase::Up:
            break;
    }
    return mUp.get();
}

void SimpleButton::collectBounds(const Matrix& m, bool withStrokes, Rectangle& out, bool& any) const
{
    // The state's own matrix is combined with m, so its bounds land in the same space as the
    // button's; with no state at all, out and any are left untouched.
    if (DisplayObject* s = currentState())
        s->collectBounds(Matrix::multiply(s->matrix(), m), withStrokes, out, any);
}

void SimpleButton::renderAt(RenderContext& ctx) const
{
    if (DisplayObject* s = currentState())
        s->render(ctx);
}

bool SimpleButton::hitTestLocal(double lx, double ly, bool shapeFlag, bool onlyVisible) const
{
    // The hit state is used even though it is never drawn; without one, the up state's shape
    // decides.
    DisplayObject* h = mHit ? mHit.get() : mUp.get();
    if (!h)
        return false;
    // The point is moved into the hit object's space through its inverted matrix; the caller's
    // flags are replaced by shapeFlag true and onlyVisible false, so an invisible hit shape still
    // counts.
    Point p = h->matrix().inverted().transformPoint({lx, ly});
    return h->hitTestLocal(p.x, p.y, true, false);
}
