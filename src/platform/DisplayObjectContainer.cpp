/*
 * Holds a node's children as an ordered vector of shared pointers and keeps each child's parent
 * pointer in step with it. Adding dispatches a bubbling ADDED event to the child, and removing a
 * bubbling REMOVED event. When the container is on a stage, ADDED_TO_STAGE or REMOVED_FROM_STAGE
 * also goes to every node of the child's subtree. Each change to the list calls
 * invalidateChildren, and bounds and hit tests recurse through the children.
 */
#include "platform/DisplayObjectContainer.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Stage.h"

namespace {

// The walk is depth-first and lists each node before its children.
void collectSubtree(const std::shared_ptr<DisplayObject>& o, std::vector<std::shared_ptr<DisplayObject>>& out)
{
    out.push_back(o);
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(o.get()))
        for (auto& ch : c->children())
            collectSubtree(ch, out);
}

void broadcast(const std::shared_ptr<DisplayObject>& root, const std::string& type)
{
    // The whole subtree is gathered before any event goes out. Handlers that add or remove nodes
    // therefore change neither the walk nor which nodes are told. The shared pointers also keep
    // each node alive until its event is sent.
    std::vector<std::shared_ptr<DisplayObject>> all;
    collectSubtree(root, all);
    for (auto& o : all) {
        Event e(type);
        o->dispatchEvent(e);
    }
}

} // namespace

DisplayObjectContainer::DisplayObjectContainer() = default;

DisplayObjectContainer::~DisplayObjectContainer()
{
    // Children held elsewhere outlive the container, so their parent pointers are cleared here
    // rather than left pointing at it.
    for (auto& c : mChildren)
        c->setParentInternal(nullptr);
}

void DisplayObjectContainer::addChildImpl(const std::shared_ptr<DisplayObject>& child, int index)
{
    if (!child)
        throw std::invalid_argument("addChild: null child");
    if (child.get() == this)
        throw std::invalid_argument("addChild: an object cannot be its own child");
    // Adding an ancestor of this container would make a cycle. contains walks up from this to look
    // for the child.
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(child.get()); c && c->contains(this))
        throw std::invalid_argument("addChild: an object cannot be added to its own descendant");
    if (dynamic_cast<Stage*>(child.get()))
        throw std::invalid_argument("addChild: the stage cannot be a child");
    // keep holds a reference of its own. The child then stays alive even if the reference passed
    // in belongs to its old parent's list.
    std::shared_ptr<DisplayObject> keep = child;
    // Re-adding a current child only moves it and sends no events. The index is checked against
    // the old count and clamped after the erase. For example, [a, b, c] with a re-added at 3
    // becomes [b, c, a].
    if (child->parent() == this) {
        int cur = getChildIndex(child.get());
        if (index < 0 || index > numChildren())
            throw std::out_of_range("addChildAt: index out of range");
        mChildren.erase(mChildren.begin() + cur);
        index = std::min(index, numChildren());
        mChildren.insert(mChildren.begin() + index, child);
        invalidateChildren();
        return;
    }
    if (index < 0 || index > numChildren())
        throw std::out_of_range("addChildAt: index out of range");
    // Removing the child from its old parent sends that parent's REMOVED and stage events before
    // this list is touched.
    if (auto* old = child->parent())
        old->removeChild(child.get());
    // A REMOVED handler may have shortened this list, so the index is clamped again.
    index = std::min(index, numChildren());
    mChildren.insert(mChildren.begin() + index, child);
    child->setParentInternal(this);
    invalidateChildren();
    Event added(Event::ADDED, true);
    child->dispatchEvent(added);
    // ADDED_TO_STAGE is sent only if no ADDED handler moved the child elsewhere and this container
    // is on a stage.
    if (child->parent() == this && stage())
        broadcast(child, Event::ADDED_TO_STAGE);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(const DisplayObject* child)
{
    int i = getChildIndex(child);
    if (i < 0)
        throw std::invalid_argument("removeChild: not a child of this container");
    return removeChildAt(i);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index)
{
    if (index < 0 || index >= numChildren())
        throw std::out_of_range("removeChildAt: index out of range");
    // The child is copied out before the events, because handlers may change mChildren and shift
    // the index.
    std::shared_ptr<DisplayObject> child = mChildren[index];
    Event removed(Event::REMOVED, true);
    child->dispatchEvent(removed);
    if (stage())
        broadcast(child, Event::REMOVED_FROM_STAGE);
    // A handler may have moved the child meanwhile.
    auto it = std::find(mChildren.begin(), mChildren.end(), child);
    if (it != mChildren.end()) {
        mChildren.erase(it);
        child->setParentInternal(nullptr);
        invalidateChildren();
    }
    return child;
}

void DisplayObjectContainer::removeChildren(int beginIndex, int endIndex)
{
    // An endIndex that is negative or past the end means the last child. The loop runs downward,
    // so lower indices stay valid, and the count check skips slots already emptied by handlers.
    // For example, (1, -1) on five children removes indices 4, 3, 2 and 1.
    if (endIndex < 0 || endIndex >= numChildren())
        endIndex = numChildren() - 1;
    if (beginIndex < 0)
        throw std::out_of_range("removeChildren: index out of range");
    for (int i = endIndex; i >= beginIndex; --i)
        if (i < numChildren())
            removeChildAt(i);
}

void DisplayObjectContainer::detachChildrenSilently()
{
    // No REMOVED or stage events are sent, and the list is already empty before the parent
    // pointers are cleared.
    auto children = std::move(mChildren);
    // A moved-from vector is only guaranteed to be valid, not empty, so it is cleared here.
    mChildren.clear();
    for (auto& c : children)
        c->setParentInternal(nullptr);
    invalidateChildren();
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const
{
    if (index < 0 || index >= numChildren())
        throw std::out_of_range("getChildAt: index out of range");
    return mChildren[index];
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(const std::string& name) const
{
    for (auto& c : mChildren)
        if (c->name() == name)
            return c;
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const
{
    for (int i = 0; i < numChildren(); ++i)
        if (mChildren[i].get() == child)
            return i;
    return -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index)
{
    int cur = getChildIndex(child);
    if (cur < 0)
        throw std::invalid_argument("setChildIndex: not a child of this container");
    if (index < 0 || index >= numChildren())
        throw std::out_of_range("setChildIndex: index out of range");
    // keep holds the child while it is erased and reinserted. Here the highest valid index is
    // numChildren() - 1, unlike addChildAt, which accepts numChildren().
    auto keep = mChildren[cur];
    mChildren.erase(mChildren.begin() + cur);
    mChildren.insert(mChildren.begin() + index, keep);
    invalidateChildren();
}

void DisplayObjectContainer::swapChildren(const DisplayObject* a, const DisplayObject* b)
{
    int i = getChildIndex(a), j = getChildIndex(b);
    if (i < 0 || j < 0)
        throw std::invalid_argument("swapChildren: not a child of this container");
    swapChildrenAt(i, j);
}

void DisplayObjectContainer::swapChildrenAt(int i, int j)
{
    if (i < 0 || j < 0 || i >= numChildren() || j >= numChildren())
        throw std::out_of_range("swapChildrenAt: index out of range");
    std::swap(mChildren[i], mChildren[j]);
    invalidateChildren();
}

bool DisplayObjectContainer::contains(const DisplayObject* child) const
{
    // The check walks up from child, so it returns true for the container itself and for every
    // descendant.
    for (const DisplayObject* o = child; o; o = o->parent())
        if (o == this)
            return true;
    return false;
}

void DisplayObjectContainer::collectBounds(const Matrix& m, bool withStrokes, Rectangle& out, bool& any) const
{
    DisplayObject::collectBounds(m, withStrokes, out, any);
    // Each child's own matrix is applied first and then m, so deeper descendants are carried
    // through every level.
    for (auto& c : mChildren)
        c->collectBounds(Matrix::multiply(c->matrix(), m), withStrokes, out, any);
}

bool DisplayObjectContainer::hitTestLocal(double lx, double ly, bool shapeFlag, bool onlyVisible) const
{
    // Children are tried from last to first, so a later child answers before earlier ones and
    // before the container's own content. The point is carried into each child's space by the
    // inverse of that child's matrix.
    for (auto it = mChildren.rbegin(); it != mChildren.rend(); ++it) {
        const auto& c = *it;
        if (onlyVisible && !c->visible())
            continue;
        Point p = c->matrix().inverted().transformPoint({lx, ly});
        if (c->hitTestLocal(p.x, p.y, shapeFlag, onlyVisible))
            return true;
    }
    return hitTestContent(lx, ly, shapeFlag);
}
