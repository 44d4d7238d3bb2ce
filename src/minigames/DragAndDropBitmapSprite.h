#pragma once

#include "platform/Sprite.h"

#include <memory>

class Bitmap;

// A sign of the drag-and-drop equation (plus, minus, equals): one picture.
class DragAndDropBitmapSprite : public Sprite {
public:
    DragAndDropBitmapSprite(std::shared_ptr<Bitmap> img, double x, double y);
    ~DragAndDropBitmapSprite() override;

    std::shared_ptr<Bitmap> mImg;
};
