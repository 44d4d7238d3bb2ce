/*
 * Serves the catalogue's image, sound and data tables and the embedded main font. Each list macro
 * expands its entries into name and member pairs, giving three static tables that images, sounds
 * and dataBlocks return as spans over the tables themselves. registerFonts reads the font through
 * fontBytes and registers one shared copy under both font names.
 */
#include "media/AssetFactory.h"

#include "media/EmbeddedFiles.h"
#include "platform/FontRegistry.h"
#include "platform/Logger.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Turns each (name, file) list entry into {"name", &AssetFactory::name}; the file argument is not
// used here.
#define MATHGAME_ENTRY(name, file) {#name, &AssetFactory::name},
const AssetFactory::Entry<ImageClass> kImages[] = {MATHGAME_IMAGES(MATHGAME_ENTRY)};
// Effect sounds come before spoken ones in this one table.
const AssetFactory::Entry<SoundClass> kSounds[] = {MATHGAME_EFFECT_SOUNDS(MATHGAME_ENTRY)
                                                       MATHGAME_SPOKEN_SOUNDS(MATHGAME_ENTRY)};
const AssetFactory::Entry<DataClass> kData[] = {MATHGAME_DATA_BLOCKS(MATHGAME_ENTRY)};
#undef MATHGAME_ENTRY

} // namespace

std::span<const unsigned char> AssetFactory::fontBytes(std::string_view fontName)
{
    // Only the two main font names get bytes; any other name, or a build without the font file,
    // gives an empty span.
    if (fontName != MAIN_FONT_NAME && fontName != MAIN_FONT_NAME_RU)
        return {};
    const EmbeddedFile* f = EmbeddedFiles::find("font/main.ttf");
    return f ? std::span<const unsigned char>(f->data, f->size) : std::span<const unsigned char>();
}

void AssetFactory::registerFonts()
{
    std::span<const unsigned char> bytes = fontBytes(MAIN_FONT_NAME);
    if (bytes.empty()) {
        Logger::warning("the embedded font is missing from this build; text uses the installed Andika");
        return;
    }
    // One copy for both names: the registry keeps it while a face uses it.
    auto shared = std::make_shared<const std::vector<unsigned char>>(bytes.begin(), bytes.end());
    for (std::string_view name : {MAIN_FONT_NAME, MAIN_FONT_NAME_RU})
        FontRegistry::registerFontBytes(std::string(name), shared);
}

std::span<const AssetFactory::Entry<ImageClass>> AssetFactory::images()
{
    return kImages;
}
std::span<const AssetFactory::Entry<SoundClass>> AssetFactory::sounds()
{
    return kSounds;
}
std::span<const AssetFactory::Entry<DataClass>> AssetFactory::dataBlocks()
{
    return kData;
}
