#include "media/BitmapSprite.h"

#include "platform/Bitmap.h"

#include <stdexcept>

BitmapSprite::BitmapSprite(std::shared_ptr<Bitmap> content, bool shiftHalfSize, double offsetY, bool activateSmoothing)
{
    if (!content)
        throw std::invalid_argument("BitmapSprite: no image given");
    // Turning smoothing off is never asked for: a false flag leaves it as is.
    if (activateSmoothing)
        content->setSmoothing(true);
    if (shiftHalfSize) {
        // The displayed size counts (a scale set beforehand); no snapping to
        // whole pixels, so an odd size gives a half-pixel position.
        content->setX(-0.5 * content->width());
        content->setY(-0.5 * content->height());
    }
    content->setY(content->y() + offsetY);
    addChild(content);
}
