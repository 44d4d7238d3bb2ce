/*
 * Makes smoothed bitmaps from catalogue images and, when both configuration switches allow,
 * recolours a batch of level button bitmaps in place with one shared transform.
 */
#include "views/LevelButtonArt.h"

#include "media/ImageClass.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "shell/AppSettings.h"

std::shared_ptr<Bitmap> LevelButtonArt::smoothed(const ImageClass& image)
{
    auto bitmap = image.make();
    bitmap->setSmoothing(true);
    return bitmap;
}

void LevelButtonArt::applyMainViewColorTransform(const std::vector<std::shared_ptr<Bitmap>>& images)
{
    if (!AppSettings::DESIGN_ENABLE_COLOR_TRANSFORM_OF_MAIN_VIEW_BUTTONS ||
        !AppSettings::DEISGN_MAIN_VIEW_COLOR_TRANSFORM || images.empty())
        return;
    // Read only after the empty check, since front needs an element; every image in the batch gets
    // this one rectangle.
    const Rectangle area = images.front()->bitmapData()->rect();
    for (const auto& image : images)
        image->bitmapData()->colorTransform(area, *AppSettings::DEISGN_MAIN_VIEW_COLOR_TRANSFORM);
}
