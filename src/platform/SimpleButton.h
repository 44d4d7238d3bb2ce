#pragma once

#include <memory>

#include "platform/InteractiveObject.h"

// A button of up to four display objects: upState shows at rest, overState
// while the pointer hovers (not pressed), downState while pressed over it,
// hitTestState decides where it is hit (invisible). The states are not
// children: they are drawn in the button's space and may be shared.
class SimpleButton : public InteractiveObject {
public:
    SimpleButton(std::shared_ptr<DisplayObject> upState = nullptr, std::shared_ptr<DisplayObject> overState = nullptr,
                 std::shared_ptr<DisplayObject> downState = nullptr,
                 std::shared_ptr<DisplayObject> hitTestState = nullptr);
    ~SimpleButton() override;

    const std::shared_ptr<DisplayObject>& upState() const { return mUp; }
    void setUpState(std::shared_ptr<DisplayObject> s);
    const std::shared_ptr<DisplayObject>& overState() const { return mOver; }
    void setOverState(std::shared_ptr<DisplayObject> s);
    const std::shared_ptr<DisplayObject>& downState() const { return mDown; }
    void setDownState(std::shared_ptr<DisplayObject> s);
    const std::shared_ptr<DisplayObject>& hitTestState() const { return mHit; }
    void setHitTestState(std::shared_ptr<DisplayObject> s);
    // A disabled button shows its up state and receives no pointer events.
    bool enabled() const { return mEnabled; }
    void setEnabled(bool v);
    bool useHandCursor() const { return mUseHandCursor; }
    void setUseHandCursor(bool v) { mUseHandCursor = v; }

    // "up", "over" or "down" (set by the runtime's pointer handling).
    enum class Phase { Up, Over, Down };
    Phase phase() const { return mPhase; }
    void setPhase(Phase p);
    // The state object shown now.
    DisplayObject* currentState() const;

    void collectBounds(const Matrix& m, bool withStrokes, Rectangle& out, bool& any) const override;
    void renderAt(RenderContext& ctx) const override;
    bool hitTestLocal(double lx, double ly, bool shapeFlag, bool onlyVisible) const override;

private:
    std::shared_ptr<DisplayObject> mUp, mOver, mDown, mHit;
    bool mEnabled = true;
    bool mUseHandCursor = true;
    Phase mPhase = Phase::Up;
};
