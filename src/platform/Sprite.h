#pragma once

#include <optional>

#include "platform/DisplayObjectContainer.h"
#include "platform/Graphics.h"

// A container with its own vector drawing (drawn below its children).
class Sprite : public DisplayObjectContainer {
public:
    Sprite();
    ~Sprite() override;

    Graphics& graphics() { return mGraphics; }
    const Graphics& graphics() const { return mGraphics; }

    bool buttonMode() const { return mButtonMode; }
    void setButtonMode(bool v) { mButtonMode = v; }
    bool useHandCursor() const { return mUseHandCursor; }
    void setUseHandCursor(bool v) { mUseHandCursor = v; }

    // Makes the sprite follow the pointer until stopDrag(): lockCenter puts
    // its origin under the pointer, else it keeps the offset of the moment;
    // bounds (parent space) limits its position.
    void startDrag(bool lockCenter = false, const std::optional<Rectangle>& bounds = std::nullopt);
    void stopDrag();

    Rectangle contentBounds(bool withStrokes) const override;
    bool hasContent() const override;
    void renderContent(RenderContext& ctx) const override;
    bool cacheableContent() const override { return true; }
    std::uint64_t contentVersion() const override { return mGraphics.version(); }
    bool hitTestContent(double lx, double ly, bool shapeFlag) const override;

private:
    Graphics mGraphics;
    bool mButtonMode = false;
    bool mUseHandCursor = true;
};
