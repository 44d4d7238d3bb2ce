#pragma once
// A sprite that shows one image, either at the image's own position or
// centred on the sprite's origin (so it turns and scales about the image's
// centre), in both cases shifted down by offsetY.

#include "platform/Sprite.h"

#include <memory>

class Bitmap;

class BitmapSprite : public Sprite {
public:
    // Throws std::invalid_argument for a null content (a programming fault);
    // the sprite then has no child.
    explicit BitmapSprite(std::shared_ptr<Bitmap> content, bool shiftHalfSize = false, double offsetY = 0,
                          bool activateSmoothing = true);
};
