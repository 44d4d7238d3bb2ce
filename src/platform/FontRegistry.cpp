#include "platform/FontRegistry.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>

#include "platform/Runtime.h"

namespace {

struct Entry {
    std::string regular;
    std::string bold;
    cairo_font_face_t* faces[2] = {nullptr, nullptr};
};

std::mutex gMutex;
std::map<std::string, Entry>& entries()
{
    static std::map<std::string, Entry> e;
    return e;
}

FT_Library library()
{
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0)
            throw std::runtime_error("FreeType could not be initialised");
        return l;
    }();
    return lib;
}

std::string fontconfigFind(const char* family, bool bold)
{
    std::string result;
    FcConfig* cfg = FcInitLoadConfigAndFonts();
    if (!cfg)
        return result;
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pat, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(cfg, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res;
    FcPattern* match = FcFontMatch(cfg, pat, &res);
    if (match) {
        FcChar8* fam = nullptr;
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FAMILY, 0, &fam) == FcResultMatch &&
            std::string(reinterpret_cast<char*>(fam)) == family &&
            FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
            result = reinterpret_cast<char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    FcConfigDestroy(cfg);
    return result;
}

cairo_font_face_t* loadFace(const std::string& path)
{
    FT_Face ft = nullptr;
    if (FT_New_Face(library(), path.c_str(), 0, &ft) != 0) {
        Runtime::log("cannot load font file " + path);
        return nullptr;
    }
    cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(ft, 0);
    static const cairo_user_data_key_t key{};
    cairo_font_face_set_user_data(face, &key, ft, [](void* p) { FT_Done_Face(static_cast<FT_Face>(p)); });
    return face;
}

} // namespace

std::string FontRegistry::defaultFontPath(bool bold)
{
    const char* known = bold ? "/usr/share/fonts/truetype/andika/Andika-Bold.ttf"
                             : "/usr/share/fonts/truetype/andika/Andika-Regular.ttf";
    if (std::filesystem::exists(known))
        return known;
    return fontconfigFind("Andika", bold);
}

void FontRegistry::registerFont(const std::string& name, const std::string& regularPath, const std::string& boldPath)
{
    std::lock_guard<std::mutex> lock(gMutex);
    Entry e;
    e.regular = regularPath;
    e.bold = boldPath;
    entries()[name] = e;
}

void FontRegistry::ensureDefaults()
{
    {
        std::lock_guard<std::mutex> lock(gMutex);
        if (entries().count("MainAppFont") && entries().count("MainAppFontRu"))
            return;
    }
    std::string regular = defaultFontPath(false);
    if (regular.empty())
        throw std::runtime_error(
            "font Andika not found (/usr/share/fonts/truetype/andika/): install the Debian package fonts-sil-andika");
    std::string bold = defaultFontPath(true);
    for (const char* name : {"MainAppFont", "MainAppFontRu"})
        if (!hasFont(name))
            registerFont(name, regular, bold);
}

bool FontRegistry::hasFont(const std::string& name)
{
    std::lock_guard<std::mutex> lock(gMutex);
    return entries().count(name) > 0;
}

cairo_font_face_t* FontRegistry::face(const std::string& name, bool bold)
{
    std::unique_lock<std::mutex> lock(gMutex);
    auto it = entries().find(name);
    if (it == entries().end()) {
        static std::set<std::string> warned;
        if (warned.insert(name).second)
            Runtime::log("unknown font \"" + name + "\": using MainAppFont");
        it = entries().find("MainAppFont");
        if (it == entries().end()) {
            lock.unlock();
            ensureDefaults();
            return face("MainAppFont", bold);
        }
    }
    Entry& e = it->second;
    int i = (bold && !e.bold.empty()) ? 1 : 0;
    if (!e.faces[i]) {
        e.faces[i] = loadFace(i ? e.bold : e.regular);
        if (!e.faces[i] && i == 1)
            return e.faces[0] ? e.faces[0] : (e.faces[0] = loadFace(e.regular));
    }
    return e.faces[i];
}
