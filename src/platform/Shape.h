#pragma once

#include "platform/DisplayObject.h"
#include "platform/Graphics.h"

// Vector drawing without children; never the target of pointer events (its
// hits go to the nearest interactive ancestor).
class Shape : public DisplayObject {
public:
    Shape();
    ~Shape() override;

    Graphics& graphics() { return mGraphics; }
    const Graphics& graphics() const { return mGraphics; }

    Rectangle contentBounds(bool withStrokes) const override;
    bool hasContent() const override;
    void renderContent(RenderContext& ctx) const override;
    bool cacheableContent() const override { return true; }
    std::uint64_t contentVersion() const override { return mGraphics.version(); }
    bool hitTestContent(double lx, double ly, bool shapeFlag) const override;

private:
    Graphics mGraphics;
};
