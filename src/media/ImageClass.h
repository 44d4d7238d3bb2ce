#pragma once
// An embedded image of the catalogue. Making it gives a new Bitmap at
// (0, 0), smoothing off, pixel snapping "auto", whose pixels may be changed
// without touching any other making (a tint, made through TintedImage, is one
// colour change of the whole bitmap): they are shared with the other makings
// until one is written, and decoded when first used.

#include <memory>
#include <string_view>

class Bitmap;
class BitmapData;

class ImageClass {
public:
    constexpr explicit ImageClass(const char* file) : mFile(file) {}

    std::string_view file() const { return mFile; }

    std::shared_ptr<Bitmap> make() const;
    std::shared_ptr<Bitmap> operator()() const { return make(); }
    // A new BitmapData alone, for drawing into other bitmaps.
    std::shared_ptr<BitmapData> makeBitmapData() const;

private:
    const char* mFile;
};
