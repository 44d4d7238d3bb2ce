#pragma once

#include "platform/Sprite.h"

#include <functional>
#include <memory>
#include <string>

class MouseEvent;
class Shape;
class SimpleButton;

// A question asked before something is lost, in a picture rather than in
// words, so that a child who cannot read it (or not in English) understands
// it: a dim veil over the screen and, centred on the design area, a window
// with the picture of what would happen, a cancel button (a cross) and a
// confirm button (a tick). Hidden until shown; its buttons respond only
// while it is shown.
class ConfirmDialog : public Sprite {
public:
    // The buttons are named `confirmName` and `cancelName`.
    ConfirmDialog(std::shared_ptr<DisplayObject> picture, const std::string& confirmName,
                  const std::string& cancelName);
    ~ConfirmDialog() override;

    // Shows the dialog; exactly one of the two calls follows a tap, after
    // the dialog has hidden itself.
    void show(std::function<void()> onConfirm, std::function<void()> onCancel);
    // Answers as the cancel button does (the back key).
    void cancel() { answer(mOnCancel); }
    // Hides it without an answer (the screen is left).
    void hide();
    bool isShown() const { return visible(); }

    std::shared_ptr<SimpleButton> mBtnConfirm;
    std::shared_ptr<SimpleButton> mBtnCancel;

private:
    void onConfirmClick(MouseEvent& event);
    void onCancelClick(MouseEvent& event);
    // Hides the dialog, then runs the answer's call.
    void answer(std::function<void()>& call);

    std::shared_ptr<Shape> mOverlay;
    std::shared_ptr<Sprite> mWindow;
    std::function<void()> mOnConfirm;
    std::function<void()> mOnCancel;
};
