#include "media/SoundClass.h"

#include "media/EmbeddedFiles.h"
#include "platform/Logger.h"
#include "platform/Sound.h"

#include <cstdint>
#include <string>
#include <vector>

std::shared_ptr<Sound> SoundClass::make() const
{
    const EmbeddedFile* f = EmbeddedFiles::find(mFile);
    if (!f) {
        // An empty sound completes at once, so whoever waits for its end
        // still goes on.
        Logger::error("media: no embedded sound " + std::string(mFile) + "; a silent one stands in");
        return std::make_shared<Sound>(std::vector<std::uint8_t>{});
    }
    return std::make_shared<Sound>(std::vector<std::uint8_t>(f->data, f->data + f->size));
}
