/*
 * Copies an embedded block's bytes into a fresh vector; a missing block is logged and gives an
 * empty one.
 */
#include "media/DataClass.h"

#include "media/EmbeddedFiles.h"
#include "platform/Logger.h"

#include <string>

std::vector<std::uint8_t> DataClass::make() const
{
    const EmbeddedFile* f = EmbeddedFiles::find(mFile);
    if (!f) {
        Logger::error("media: no embedded data block " + std::string(mFile));
        return {};
    }
    return {f->data, f->data + f->size};
}
