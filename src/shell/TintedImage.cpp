#include "shell/TintedImage.h"

#include "media/ImageClass.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"

TintedImage::TintedImage(const ImageClass& image, const std::uint32_t& colour, const char* colourName)
    : mImage(image), mColour(colour), mColourName(colourName)
{
    registry().push_back(this);
}

// Declarations end only when the program does; one made by mistake inside a
// function leaves no dangling entry behind.
TintedImage::~TintedImage()
{
    std::erase(registry(), this);
}

std::shared_ptr<Bitmap> TintedImage::make() const
{
    return make(mColour);
}

std::shared_ptr<Bitmap> TintedImage::make(std::uint32_t colour) const
{
    auto bitmap = mImage.make();
    tint(*bitmap, colour);
    return bitmap;
}

const std::vector<const TintedImage*>& TintedImage::all()
{
    return registry();
}

// Filled while the program's constants are constructed, before main.
std::vector<const TintedImage*>& TintedImage::registry()
{
    static std::vector<const TintedImage*> declarations;
    return declarations;
}

void TintedImage::tint(Bitmap& image, std::uint32_t colour)
{
    BitmapData& data = *image.bitmapData();
    const std::uint32_t rgb = colour & 0xFFFFFF;
    data.lock();
    for (int x = 0; x < data.width(); ++x)
        for (int y = 0; y < data.height(); ++y)
            data.setPixel32(x, y, (data.getPixel32(x, y) & 0xFF000000u) | rgb);
    data.unlock();
}
