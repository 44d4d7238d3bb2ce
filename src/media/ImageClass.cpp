#include "media/ImageClass.h"

#include "media/EmbeddedFiles.h"
#include "media/PngDecoder.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/Logger.h"

#include <cairo.h>

#include <cstring>
#include <string>
#include <unordered_map>

namespace {

// Decodes the embedded PNG into a bitmap; null when the build embedded none.
std::shared_ptr<BitmapData> decode(std::string_view file)
{
    const EmbeddedFile* f = EmbeddedFiles::find(file);
    cairo_surface_t* s = f ? PngDecoder::decodeToSurface(f->data, f->size) : nullptr;
    if (!s)
        return nullptr;
    cairo_surface_flush(s);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    auto data = std::make_shared<BitmapData>(w, h, true, 0x00000000);
    const unsigned char* src = cairo_image_surface_get_data(s);
    int srcStride = cairo_image_surface_get_stride(s);
    std::uint32_t* dst = data->pixelsPremultiplied();
    for (int y = 0; y < h; ++y)
        std::memcpy(dst + y * data->strideWords(), src + y * srcStride, static_cast<std::size_t>(w) * 4);
    data->markDirty();
    cairo_surface_destroy(s);
    return data;
}

// Each image is decoded once, on its first making; every making then copies
// the decoded pixels, so physics games can make images at 60 frames per
// second without touching a file or a decoder. Main thread only.
std::shared_ptr<BitmapData> decoded(std::string_view file)
{
    static std::unordered_map<std::string, std::shared_ptr<BitmapData>> cache;
    std::string key(file);
    auto it = cache.find(key);
    if (it != cache.end())
        return it->second;
    auto data = decode(file);
    if (!data)
        Logger::error("media: no embedded image " + key + "; a transparent pixel stands in");
    cache.emplace(key, data);
    return data;
}

} // namespace

std::shared_ptr<BitmapData> ImageClass::makeBitmapData() const
{
    auto master = decoded(mFile);
    if (!master)
        return std::make_shared<BitmapData>(1, 1, true, 0x00000000);
    return master->clone();
}

std::shared_ptr<Bitmap> ImageClass::make() const
{
    return std::make_shared<Bitmap>(makeBitmapData(), "auto", false);
}
