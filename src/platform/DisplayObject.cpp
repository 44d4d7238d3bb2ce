/*
 * Implements the geometry, bounds, hit tests and change tracking that every display node shares.
 * Each setter stores a value only when it changes, then calls invalidatePlacement. That draws a
 * fresh change number and bumps the render version of every ancestor, so cached renderings of the
 * parents see the change. invalidate also gives the node a new own version and bumps its own
 * render version. Transforms and colour are concatenated by walking mParent up to the root, and
 * bounds come from collectBounds under a matrix the caller chooses.
 */
#include "platform/DisplayObject.h"

#include <algorithm>
#include <cmath>

#include "platform/ChangeCounter.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/RenderContext.h"
#include "platform/Runtime.h"
#include "platform/Stage.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

// any stays false until the first rectangle arrives, which is copied as is. Each later rectangle
// widens out to the smallest rectangle holding both. For example, (0,0,10,10) with (5,5,10,10)
// gives (0,0,15,15).
void unionInto(Rectangle& out, bool& any, const Rectangle& r)
{
    if (!any) {
        out = r;
        any = true;
        return;
    }
    double l = std::min(out.x, r.x), t = std::min(out.y, r.y);
    double rr = std::max(out.right(), r.right()), b = std::max(out.bottom(), r.bottom());
    out = Rectangle(l, t, rr - l, b - t);
}
} // namespace

DisplayObject::DisplayObject() : mSerial(ChangeCounter::next()) {}

DisplayObject::~DisplayObject()
{
    // The destructor removes this pointer from the runtime's ENTER_FRAME registrations, so the
    // runtime keeps no pointer to an object that is gone.
    if (auto* rt = Runtime::currentOrNull())
        rt->unregisterEnterFrame(this);
}

void DisplayObject::setX(double v)
{
    if (mX == v)
        return;
    mX = v;
    invalidatePlacement();
}

void DisplayObject::setY(double v)
{
    if (mY == v)
        return;
    mY = v;
    invalidatePlacement();
}

void DisplayObject::setScaleX(double v)
{
    if (mScaleX == v)
        return;
    mScaleX = v;
    invalidatePlacement();
}

void DisplayObject::setScaleY(double v)
{
    if (mScaleY == v)
        return;
    mScaleY = v;
    invalidatePlacement();
}

void DisplayObject::setRotation(double degrees)
{
    if (!std::isfinite(degrees))
        return;
    // fmod keeps the sign of degrees, and one shift then brings the value into (-180, 180]. For
    // example, 540 gives 180, -180 gives 180, and 270 gives -90. Non-finite values are ignored
    // above.
    double r = std::fmod(degrees, 360.0);
    if (r > 180)
        r -= 360;
    else if (r <= -180)
        r += 360;
    if (mRotation == r)
        return;
    mRotation = r;
    invalidatePlacement();
}

void DisplayObject::setAlpha(double v)
{
    if (mColor.alphaMultiplier == v)
        return;
    mColor.alphaMultiplier = v;
    invalidatePlacement();
}

void DisplayObject::setVisible(bool v)
{
    if (mVisible == v)
        return;
    mVisible = v;
    invalidatePlacement();
}

void DisplayObject::setColorTransform(const ColorTransform& ct)
{
    mColor = ct;
    invalidatePlacement();
}

void DisplayObject::setCacheAsBitmap(bool v)
{
    mCacheAsBitmap = v;
    // Unlike the placement setters, this calls invalidate, so it also changes the own version and
    // this object's render version.
    invalidate();
}

Matrix DisplayObject::matrix() const
{
    // The columns are the object's axes, scaled and rotated. Rotation 90 with scaleX 2 gives a =
    // 0, b = 2, c = -scaleY and d = 0.
    if (mRotation == 0)
        return Matrix(mScaleX, 0, 0, mScaleY, mX, mY);
    double rad = mRotation * kPi / 180.0;
    double cs = std::cos(rad), sn = std::sin(rad);
    return Matrix(mScaleX * cs, mScaleX * sn, -mScaleY * sn, mScaleY * cs, mX, mY);
}

void DisplayObject::setMatrix(const Matrix& m)
{
    mX = m.tx;
    mY = m.ty;
    // scaleX is the length of the first column. A negative determinant (a mirror) is carried by
    // scaleY. A negative scaleX therefore comes back as scaleX 1, scaleY -1 and rotation 180,
    // which is the same matrix with other values.
    mScaleX = std::hypot(m.a, m.b);
    double det = m.a * m.d - m.b * m.c;
    mScaleY = std::hypot(m.c, m.d) * (det < 0 ? -1 : 1);
    // When the first column is zero its angle is undefined, so rotation is set to 0. atan2 keeps
    // the result in (-180, 180].
    mRotation = mScaleX == 0 ? 0 : std::atan2(m.b, m.a) * 180.0 / kPi;
    invalidatePlacement();
}

Matrix DisplayObject::concatenatedMatrix() const
{
    Matrix m = matrix();
    // Each ancestor's matrix is multiplied in after the ones below it, so the result carries local
    // points through every level up to the root.
    for (const DisplayObject* p = mParent; p; p = p->mParent)
        m = Matrix::multiply(m, p->matrix());
    return m;
}

ColorTransform DisplayObject::concatenatedColorTransform() const
{
    ColorTransform ct = mColor;
    for (const DisplayObject* p = mParent; p; p = p->mParent)
        ct = ColorTransform::concatenated(p->mColor, ct);
    return ct;
}

Stage* DisplayObject::stage() const
{
    const DisplayObject* root = this;
    while (root->mParent)
        root = root->mParent;
    // The result is non-null only when the chain of parents ends at a Stage. A detached subtree
    // ends at its own root, so it yields null.
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(root));
}

std::shared_ptr<DisplayObject> DisplayObject::sharedDisplayObject()
{
    return std::static_pointer_cast<DisplayObject>(shared_from_this());
}

Point DisplayObject::localToGlobal(const Point& local) const
{
    return concatenatedMatrix().transformPoint(local);
}

Point DisplayObject::globalToLocal(const Point& global) const
{
    return concatenatedMatrix().inverted().transformPoint(global);
}

void DisplayObject::collectBounds(const Matrix& m, bool withStrokes, Rectangle& out, bool& any) const
{
    if (hasContent())
        unionInto(out, any, m.transformRect(contentBounds(withStrokes)));
}

static Rectangle boundsIn(const DisplayObject& o, const DisplayObject* space, bool withStrokes)
{
    // When a space is given, the stage coordinates are mapped back into that object's space
    // through the inverse of its concatenated matrix.
    Matrix toSpace = o.concatenatedMatrix();
    if (space)
        toSpace = Matrix::multiply(toSpace, space->concatenatedMatrix().inverted());
    // collectBounds applies the object's own matrix as part of m, so start
    // from the local-to-space matrix.
    Rectangle out;
    bool any = false;
    o.collectBounds(toSpace, withStrokes, out, any);
    // When nothing is drawn anywhere in the subtree, the result is a zero-size rectangle at the
    // object's origin in that space.
    if (!any) {
        Point p = toSpace.transformPoint({0, 0});
        return Rectangle(p.x, p.y, 0, 0);
    }
    return out;
}

Rectangle DisplayObject::getBounds(const DisplayObject* space) const
{
    return boundsIn(*this, space, true);
}

Rectangle DisplayObject::getRect(const DisplayObject* space) const
{
    return boundsIn(*this, space, false);
}

double DisplayObject::width() const
{
    Rectangle out;
    bool any = false;
    // The measurement uses the object's own matrix, so the width is in the parent's space and
    // includes scale and rotation.
    collectBounds(matrix(), true, out, any);
    return any ? out.width : 0.0;
}

double DisplayObject::height() const
{
    Rectangle out;
    bool any = false;
    collectBounds(matrix(), true, out, any);
    return any ? out.height : 0.0;
}

void DisplayObject::setWidth(double w)
{
    Rectangle out;
    bool any = false;
    // The content is measured under the identity matrix, so the current scale plays no part. For
    // example, content 50 wide and w = 100 give scaleX 2. Content with zero size is left alone.
    collectBounds(Matrix(), true, out, any);
    if (!any || out.width == 0 || !std::isfinite(w))
        return;
    setScaleX(w / out.width);
}

void DisplayObject::setHeight(double h)
{
    Rectangle out;
    bool any = false;
    collectBounds(Matrix(), true, out, any);
    if (!any || out.height == 0 || !std::isfinite(h))
        return;
    setScaleY(h / out.height);
}

bool DisplayObject::hitTestPoint(double sx, double sy, bool shapeFlag) const
{
    if (!shapeFlag) {
        Rectangle b = getBounds(nullptr);
        // The size test stops a zero-size rectangle, as with an object that draws nothing, from
        // counting as a hit at its origin.
        return sx >= b.x && sx <= b.right() && sy >= b.y && sy <= b.bottom() && (b.width > 0 || b.height > 0);
    }
    Point l = globalToLocal({sx, sy});
    // onlyVisible is passed as false, so hidden descendants still count as hits.
    return hitTestLocal(l.x, l.y, true, false);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const
{
    return getBounds(nullptr).intersects(other.getBounds(nullptr));
}

double DisplayObject::mouseX() const
{
    auto* rt = Runtime::currentOrNull();
    return rt ? globalToLocal({rt->pointerX(), rt->pointerY()}).x : 0.0;
}

double DisplayObject::mouseY() const
{
    auto* rt = Runtime::currentOrNull();
    return rt ? globalToLocal({rt->pointerX(), rt->pointerY()}).y : 0.0;
}

bool DisplayObject::hitTestLocal(double lx, double ly, bool shapeFlag, bool onlyVisible) const
{
    return hitTestContent(lx, ly, shapeFlag);
}

void DisplayObject::invalidate()
{
    mOwnVersion = ChangeCounter::next();
    invalidateChildren();
}

void DisplayObject::invalidateChildren()
{
    ++mRenderVersion;
    invalidatePlacement();
}

void DisplayObject::invalidatePlacement()
{
    ChangeCounter::next();
    for (DisplayObject* o = mParent; o; o = o->mParent)
        ++o->mRenderVersion;
}

void DisplayObject::invalidateBoundsOnly()
{
    invalidate();
}

bool DisplayObject::dispatchEvent(Event& event)
{
    return EventDispatcher::dispatchEvent(event);
}

EventDispatcher* DisplayObject::bubbleParent() const
{
    return mParent;
}

void DisplayObject::listenerAdded(const std::string& type)
{
    // Registration happens only if a runtime is current at the moment the listener is added.
    if (type == Event::ENTER_FRAME)
        if (auto* rt = Runtime::currentOrNull())
            rt->registerEnterFrame(this);
}

void DisplayObject::listenerRemoved(const std::string& type)
{
    // The object is unregistered only after its last ENTER_FRAME listener is gone.
    if (type == Event::ENTER_FRAME && !hasEventListener(Event::ENTER_FRAME))
        if (auto* rt = Runtime::currentOrNull())
            rt->unregisterEnterFrame(this);
}
