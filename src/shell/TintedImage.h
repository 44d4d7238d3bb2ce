#pragma once
// An embedded image the game shows in one flat colour: every pixel takes the
// colour and keeps its alpha, so only the image's alpha survives.
//
// The game tints only through these declarations, so that the media sheet
// can show every tinted image from the list they enter on construction. A
// screen declares each image it tints as a constant at namespace scope (or
// as a static member), never inside a function, where it would enter the
// list only once that function runs:
//
//     const TintedImage kBack{AssetFactory::ImgBtn_BackToSelection, AppSettings::DESIGN_BUTTON_COLOR, "button"};
//     auto up = kBack.make();                                       // the normal look
//     auto down = kBack.make(AppSettings::DESIGN_BUTTON_DOWN_COLOR); // the pressed look

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class Bitmap;
class ImageClass;

class TintedImage {
public:
    // `colour` is the colour of the normal look: a design colour, which the
    // product configuration may change at start-up, so it is read at each
    // making. `colourName` names it on the media sheet ("button").
    TintedImage(const ImageClass& image, const std::uint32_t& colour, const char* colourName);
    ~TintedImage();
    TintedImage(const TintedImage&) = delete;
    TintedImage& operator=(const TintedImage&) = delete;

    // A new bitmap of the image in the normal colour, or in `colour` (a
    // pressed or switched look).
    std::shared_ptr<Bitmap> make() const;
    std::shared_ptr<Bitmap> make(std::uint32_t colour) const;

    const ImageClass& image() const { return mImage; }
    const std::uint32_t& colour() const { return mColour; }
    std::string_view colourName() const { return mColourName; }

    // Every declaration of the linked program, in no particular order.
    static const std::vector<const TintedImage*>& all();

private:
    static std::vector<const TintedImage*>& registry();

    const ImageClass& mImage;
    const std::uint32_t& mColour;
    const char* mColourName;
};
