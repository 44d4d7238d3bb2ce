#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ColorTransform.h"
#include "platform/EventDispatcher.h"
#include "platform/Matrix.h"
#include "platform/Point.h"
#include "platform/Rectangle.h"

class DisplayObjectContainer;
class Stage;
struct RenderContext;

// A node of the display tree. Always owned through std::shared_ptr
// (std::make_shared<Sprite>()); a node has at most one parent, which holds it.
//
// Geometry: x, y (in the parent's space), scaleX, scaleY, rotation (degrees,
// clockwise on screen). width/height are the bounds of the content in the
// parent's space, strokes included; setting them changes the scale.
// Colour: alpha and a ColorTransform, both concatenated down the tree.
class DisplayObject : public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    double x() const { return mX; }
    void setX(double v);
    double y() const { return mY; }
    void setY(double v);
    double scaleX() const { return mScaleX; }
    void setScaleX(double v);
    double scaleY() const { return mScaleY; }
    void setScaleY(double v);
    // Degrees, normalised to (-180, 180].
    double rotation() const { return mRotation; }
    void setRotation(double degrees);
    double alpha() const { return mColor.alphaMultiplier; }
    void setAlpha(double v);
    bool visible() const { return mVisible; }
    void setVisible(bool v);
    const std::string& name() const { return mName; }
    void setName(const std::string& n) { mName = n; }

    double width() const;
    virtual void setWidth(double w);
    double height() const;
    virtual void setHeight(double h);

    // The colour transform of this object alone (its alphaMultiplier is alpha).
    ColorTransform colorTransform() const { return mColor; }
    void setColorTransform(const ColorTransform& ct);
    // This object's own transform (from x, y, scale and rotation).
    Matrix matrix() const;
    // Sets x, y, scale and rotation from a matrix (skew is not kept).
    void setMatrix(const Matrix& m);
    // Local space to stage space.
    Matrix concatenatedMatrix() const;
    ColorTransform concatenatedColorTransform() const;

    // A rendering hint: the object's rendered pixels are kept and reused while
    // nothing inside it changes.
    bool cacheAsBitmap() const { return mCacheAsBitmap; }
    void setCacheAsBitmap(bool v);

    DisplayObjectContainer* parent() const { return mParent; }
    // The stage when the object is on the display list, else null.
    Stage* stage() const;
    std::shared_ptr<DisplayObject> sharedDisplayObject();

    Point localToGlobal(const Point& local) const;
    Point globalToLocal(const Point& global) const;
    // Bounds (strokes included) in the space of `space` (null: stage/global
    // space; this: own space). Empty content gives Rectangle(0,0,0,0) at the
    // object's origin.
    Rectangle getBounds(const DisplayObject* space) const;
    template <class T>
    Rectangle getBounds(const std::shared_ptr<T>& space) const
    {
        return getBounds(space.get());
    }
    // As getBounds, without strokes.
    Rectangle getRect(const DisplayObject* space) const;
    template <class T>
    Rectangle getRect(const std::shared_ptr<T>& space) const
    {
        return getRect(space.get());
    }
    // Stage coordinates. shapeFlag false: against the bounds; true: against
    // the drawn content. Follows rotation and scale; ignores visibility.
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
    bool hitTestObject(const DisplayObject& other) const;
    // The pointer position in this object's space.
    double mouseX() const;
    double mouseY() const;

    // ---- For the runtime and subclasses ----
    // Own content bounds in local space, not counting children.
    virtual Rectangle contentBounds(bool withStrokes) const { return {}; }
    // Whether there is own content at all (a zero-size line still counts).
    virtual bool hasContent() const { return false; }
    // Bounds of content and descendants, transformed by m, unioned into out.
    virtual void collectBounds(const Matrix& m, bool withStrokes, Rectangle& out, bool& any) const;
    // Draws the object (when visible) under ctx: composes its own transform
    // and colour, then calls renderAt.
    void render(RenderContext& ctx) const;
    // Draws own content and descendants; ctx already holds this object's own
    // transform and colour (BitmapData::draw calls it to skip them).
    virtual void renderAt(RenderContext& ctx) const;
    // Own content drawn with the context's matrix and colour already set.
    virtual void renderContent(RenderContext& ctx) const {}
    // Whether own content may be kept as pixels between frames (vector
    // drawing and text), and the version that invalidates those pixels.
    virtual bool cacheableContent() const { return false; }
    virtual std::uint64_t contentVersion() const { return 0; }
    // The part of the own content (local space) that changed after content
    // version `version`: all of it unless the content knows better.
    virtual Rectangle contentChangedSince(std::uint64_t version) const { return contentBounds(true); }
    // Point in local space over own content (shapeFlag: exact shape).
    virtual bool hitTestContent(double lx, double ly, bool shapeFlag) const { return false; }
    // Point in local space over own content or a descendant (visible only when
    // onlyVisible).
    virtual bool hitTestLocal(double lx, double ly, bool shapeFlag, bool onlyVisible) const;
    // True for objects that can be the target of pointer events.
    virtual bool isInteractive() const { return false; }

    // A change of what the object itself shows (its content or look) bumps
    // its own version and the render version of it and its ancestors
    // (cached renderings compare versions).
    void invalidate();
    // What the object shows in its own space (own content and descendants,
    // not its own place) changed when this moved.
    std::uint64_t renderVersion() const { return mRenderVersion; }
    // Its own content and look, not its children nor its place.
    std::uint64_t ownVersion() const { return mOwnVersion; }
    // A number no other display object of the process has.
    std::uint64_t serial() const { return mSerial; }

    bool dispatchEvent(Event& event) override;
    EventDispatcher* bubbleParent() const override;

protected:
    void listenerAdded(const std::string& type) override;
    void listenerRemoved(const std::string& type) override;
    void invalidateBoundsOnly();
    // The object's place or colour changed (what its parent shows).
    void invalidatePlacement();
    // The children changed (what this object shows, not its own content).
    void invalidateChildren();

private:
    friend class DisplayObjectContainer;
    void setParentInternal(DisplayObjectContainer* p) { mParent = p; }

    double mX = 0, mY = 0, mScaleX = 1, mScaleY = 1, mRotation = 0;
    bool mVisible = true;
    bool mCacheAsBitmap = false;
    std::string mName;
    ColorTransform mColor;
    DisplayObjectContainer* mParent = nullptr;
    std::uint64_t mRenderVersion = 1;
    std::uint64_t mOwnVersion = 1;
    std::uint64_t mSerial;

public:
    // Render cache of this object (owned by the renderer; opaque here).
    mutable std::shared_ptr<void> renderCache;
};
