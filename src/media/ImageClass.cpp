#include "media/ImageClass.h"

#include "media/EmbeddedFiles.h"
#include "media/PngDecoder.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/Logger.h"

#include <string>
#include <unordered_map>

namespace {

// The embedded PNG as a bitmap of its size whose pixels are decoded when
// they are first used; null when the build embedded none or the bytes are no PNG.
std::shared_ptr<BitmapData> undecoded(const std::string& file)
{
    const EmbeddedFile* f = EmbeddedFiles::find(file);
    int width = 0, height = 0;
    if (!f || !PngDecoder::readSize(f->data, f->size, width, height) || width > BitmapData::MAX_SIDE ||
        height > BitmapData::MAX_SIDE)
        return nullptr;
    return std::make_shared<BitmapData>(width, height, [f, file] {
        cairo_surface_t* s = PngDecoder::decodeToSurface(f->data, f->size);
        if (!s)
            Logger::error("media: the embedded image " + file + " cannot be decoded");
        return s;
    });
}

// One master per image, never written: every making shares its pixels,
// so physics games can make images at 60 frames per second without
// touching a file, a decoder or a copy. It is decoded when some making's
// pixels are first used (most images wait until their screen shows), and
// a making gets pixels of its own when it is written (tinted). Main
// thread only.
std::shared_ptr<BitmapData> master(std::string_view file)
{
    static std::unordered_map<std::string, std::shared_ptr<BitmapData>> cache;
    std::string key(file);
    auto it = cache.find(key);
    if (it != cache.end())
        return it->second;
    auto data = undecoded(key);
    if (!data)
        Logger::error("media: no embedded image " + key + "; a transparent pixel stands in");
    cache.emplace(key, data);
    return data;
}

} // namespace

std::shared_ptr<BitmapData> ImageClass::makeBitmapData() const
{
    auto m = master(mFile);
    if (!m)
        return std::make_shared<BitmapData>(1, 1, true, 0x00000000);
    return m->clone();
}

std::shared_ptr<Bitmap> ImageClass::make() const
{
    return std::make_shared<Bitmap>(makeBitmapData(), "auto", false);
}
