#pragma once

#include <string>

typedef struct _cairo_font_face cairo_font_face_t;

// Fonts by name. "MainAppFont" and "MainAppFontRu" are registered by default
// with Andika (Debian package fonts-sil-andika, found through fontconfig or
// /usr/share/fonts/truetype/andika/), which covers Latin and Cyrillic.
class FontRegistry {
public:
    // Registers (or replaces) a name with a regular and an optional bold file.
    static void registerFont(const std::string& name, const std::string& regularPath,
                             const std::string& boldPath = "");
    // Registers the default names when not registered yet; throws
    // std::runtime_error naming the missing package when Andika is absent.
    static void ensureDefaults();
    static bool hasFont(const std::string& name);
    // The Cairo face of a name (an unknown name falls back to "MainAppFont",
    // logged once). Owned by the registry; valid for the process.
    static cairo_font_face_t* face(const std::string& name, bool bold);
    // The file found for the default font ("" when none).
    static std::string defaultFontPath(bool bold);
};
