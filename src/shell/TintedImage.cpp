#include "shell/TintedImage.h"

#include "media/ImageClass.h"
#include "platform/Bitmap.h"
#include "shell/AppSettings.h"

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
    AppSettings::updateColor(bitmap, colour);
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
