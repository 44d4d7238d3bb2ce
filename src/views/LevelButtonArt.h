#pragma once

#include <memory>
#include <vector>

class Bitmap;
class ImageClass;

// Images of the level screen and its level buttons: each a new, smoothed
// bitmap with its own pixels, and the product's colour change of the level
// button images.
class LevelButtonArt {
public:
    LevelButtonArt() = delete;

    // A new bitmap of the catalogue image, smoothing on.
    static std::shared_ptr<Bitmap> smoothed(const ImageClass& image);
    // When the configuration asks for it, changes the colours of the images'
    // pixels within the rectangle of the first image (all level button
    // images have one size).
    static void applyMainViewColorTransform(const std::vector<std::shared_ptr<Bitmap>>& images);
};
