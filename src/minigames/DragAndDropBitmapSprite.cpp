/*
 * Wraps one picture in a sprite and places it at (x, y).
 */
#include "minigames/DragAndDropBitmapSprite.h"

#include "platform/Bitmap.h"

DragAndDropBitmapSprite::DragAndDropBitmapSprite(std::shared_ptr<Bitmap> img, double x, double y) : mImg(std::move(img))
{
    addChild(mImg);
    setX(x);
    setY(y);
}

DragAndDropBitmapSprite::~DragAndDropBitmapSprite() = default;
