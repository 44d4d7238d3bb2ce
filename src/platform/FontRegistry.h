#pragma once

#include <memory>
#include <string>
#include <vector>

typedef struct _cairo_font_face cairo_font_face_t;

// Fonts by name. The game registers its embedded font under "MainAppFont"
// and "MainAppFontRu" before the first runtime starts; when nothing did,
// both names default to the installed Andika (Debian package
// fonts-sil-andika, found through fontconfig or
// /usr/share/fonts/truetype/andika/), which covers Latin and Cyrillic.
class FontRegistry {
public:
    // Registers (or replaces) a name with a regular and an optional bold file.
    static void registerFont(const std::string& name, const std::string& regularPath, const std::string& boldPath = "");
    // Registers (or replaces) a name with a font file's bytes held in memory
    // (TrueType or OpenType), such as a font embedded in the executable.
    // Names given the same bytes share them; they live as long as a face
    // made from them. Bold is synthesised from the regular outlines.
    static void registerFontBytes(const std::string& name, std::shared_ptr<const std::vector<unsigned char>> bytes);
    // Registers the default names when not registered yet; throws
    // std::runtime_error naming the missing package when Andika is absent.
    static void ensureDefaults();
    static bool hasFont(const std::string& name);
    // The Cairo face of a name (an unknown name falls back to "MainAppFont",
    // logged once; a font that cannot be loaded falls back to the installed
    // Andika, logged). Owned by the registry; valid for the process, also
    // after its name is registered again.
    static cairo_font_face_t* face(const std::string& name, bool bold);
    // The file found for the default font ("" when none).
    static std::string defaultFontPath(bool bold);
};
