#pragma once

#include "platform/Sprite.h"

#include <array>
#include <memory>

class Bitmap;

// One number place of the drag-and-drop equation: shows a number 1..10 as
// its card picture, or the question mark of the open place.
class DragAndDropOperand : public Sprite {
public:
    static constexpr int QUESTION = 0; // the value shown as a question mark

    // A place showing value (0..10) at (x, y).
    DragAndDropOperand(int value, double x, double y);
    ~DragAndDropOperand() override;

    // Shows value (0 the question mark); a value outside 0..10 is logged
    // and shown as the question mark.
    void setValue(int value);

    int mCurrentValue = QUESTION;
    // Element 0 the question mark, elements 1..10 the numbers.
    std::array<std::shared_ptr<Bitmap>, 11> mImageArray;
};
