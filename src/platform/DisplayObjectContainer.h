#pragma once

#include <memory>
#include <vector>

#include "platform/InteractiveObject.h"

// A display object with children, drawn in index order (index 0 at the back).
// Errors (a child that is not here, an index out of range, adding an
// ancestor) throw std::invalid_argument / std::out_of_range.
class DisplayObjectContainer : public InteractiveObject {
public:
    DisplayObjectContainer();
    ~DisplayObjectContainer() override;

    // Appends (or moves to the top when already a child); takes the child
    // from its previous parent. Returns the child.
    template <class T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child)
    {
        addChildImpl(child, numChildren());
        return child;
    }
    template <class T>
    std::shared_ptr<T> addChildAt(std::shared_ptr<T> child, int index)
    {
        addChildImpl(child, index);
        return child;
    }
    std::shared_ptr<DisplayObject> removeChild(const DisplayObject* child);
    template <class T>
    std::shared_ptr<DisplayObject> removeChild(const std::shared_ptr<T>& child)
    {
        return removeChild(child.get());
    }
    std::shared_ptr<DisplayObject> removeChildAt(int index);
    // Removes children beginIndex..endIndex (inclusive; -1: to the last).
    void removeChildren(int beginIndex = 0, int endIndex = -1);

    int numChildren() const { return static_cast<int>(mChildren.size()); }
    std::shared_ptr<DisplayObject> getChildAt(int index) const;
    std::shared_ptr<DisplayObject> getChildByName(const std::string& name) const;
    int getChildIndex(const DisplayObject* child) const;
    template <class T>
    int getChildIndex(const std::shared_ptr<T>& child) const
    {
        return getChildIndex(child.get());
    }
    void setChildIndex(const DisplayObject* child, int index);
    template <class T>
    void setChildIndex(const std::shared_ptr<T>& child, int index)
    {
        setChildIndex(child.get(), index);
    }
    void swapChildren(const DisplayObject* a, const DisplayObject* b);
    void swapChildrenAt(int i, int j);
    // True for this object itself and any descendant.
    bool contains(const DisplayObject* child) const;
    template <class T>
    bool contains(const std::shared_ptr<T>& child) const
    {
        return contains(child.get());
    }
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return mChildren; }
    // Drops every child without events (the runtime's teardown).
    void detachChildrenSilently();

    // Whether pointer events may target the children (false: this container
    // takes the hits of its whole subtree).
    bool mouseChildren() const { return mMouseChildren; }
    void setMouseChildren(bool v) { mMouseChildren = v; }

    void collectBounds(const Matrix& m, bool withStrokes, Rectangle& out, bool& any) const override;
    void renderAt(RenderContext& ctx) const override;
    bool hitTestLocal(double lx, double ly, bool shapeFlag, bool onlyVisible) const override;

protected:
    void addChildImpl(const std::shared_ptr<DisplayObject>& child, int index);

private:
    std::vector<std::shared_ptr<DisplayObject>> mChildren;
    bool mMouseChildren = true;
};
