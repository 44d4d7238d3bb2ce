#include "media/AssetFactory.h"

#include "media/EmbeddedFiles.h"

namespace {

#define MATHGAME_ENTRY(name, file) {#name, &AssetFactory::name},
const AssetFactory::Entry<ImageClass> kImages[] = {MATHGAME_IMAGES(MATHGAME_ENTRY)};
const AssetFactory::Entry<SoundClass> kSounds[] = {MATHGAME_EFFECT_SOUNDS(MATHGAME_ENTRY) MATHGAME_SPOKEN_SOUNDS(MATHGAME_ENTRY)};
const AssetFactory::Entry<DataClass> kData[] = {MATHGAME_DATA_BLOCKS(MATHGAME_ENTRY)};
#undef MATHGAME_ENTRY

} // namespace

std::span<const unsigned char> AssetFactory::fontBytes(std::string_view fontName)
{
    if (fontName != MAIN_FONT_NAME && fontName != MAIN_FONT_NAME_RU)
        return {};
    const EmbeddedFile* f = EmbeddedFiles::find("font/main.ttf");
    return f ? std::span<const unsigned char>(f->data, f->size) : std::span<const unsigned char>();
}

std::span<const AssetFactory::Entry<ImageClass>> AssetFactory::images() { return kImages; }
std::span<const AssetFactory::Entry<SoundClass>> AssetFactory::sounds() { return kSounds; }
std::span<const AssetFactory::Entry<DataClass>> AssetFactory::dataBlocks() { return kData; }
