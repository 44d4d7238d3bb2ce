/*
 * Maps font names to Cairo font faces loaded through FreeType, from files or from bytes in memory,
 * with a default font found at a fixed path or through fontconfig. One mutex guards the name
 * table; faces are loaded lazily by face() and cached per entry in a regular and a bold slot.
 * Registering a name again keeps its old faces alive, since callers may still hold them. A name
 * whose font cannot be loaded is marked broken once and from then on served by the installed
 * default face.
 */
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

using Bytes = std::shared_ptr<const std::vector<unsigned char>>;

// faces[0] is regular and faces[1] bold; both start null and are loaded by face() when first asked
// for. An entry made from bytes leaves the paths empty.
struct Entry {
    std::string regular;
    std::string bold;
    Bytes bytes; // the whole font file in memory; used instead of the paths
    cairo_font_face_t* faces[2] = {nullptr, nullptr};
    bool broken = false; // loading failed once (logged); the installed Andika stands in
};

// Guards entries() and each entry's face cache; it is not recursive, so code calling put or
// hasFont must not hold it.
std::mutex gMutex;
std::map<std::string, Entry>& entries()
{
    static std::map<std::string, Entry> e;
    return e;
}

// Faces of names registered again: callers may still draw with them.
std::vector<cairo_font_face_t*>& retiredFaces()
{
    static std::vector<cairo_font_face_t*> r;
    return r;
}

void put(const std::string& name, Entry entry)
{
    std::lock_guard<std::mutex> lock(gMutex);
    auto it = entries().find(name);
    if (it != entries().end())
        for (cairo_font_face_t* old : it->second.faces)
            if (old)
                retiredFaces().push_back(old);
    // The new entry starts without faces, so the next face() call loads them from the new source.
    entries()[name] = std::move(entry);
}

FT_Library library()
{
    // If initialisation throws, the static stays unset and the next call tries again.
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
    // A configuration is created and destroyed on each call.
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
        // fontconfig returns its closest match even for an absent family, so the file is kept only
        // when the matched family equals the requested one exactly; otherwise the result stays
        // empty.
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

// What a Cairo face made from FreeType needs until Cairo destroys it: the
// FreeType face and, for a font in memory, the bytes FreeType reads from.
struct FaceOwner {
    FT_Face ft;
    Bytes bytes;
};
const cairo_user_data_key_t kFaceOwnerKey{};

// Cairo does not free the FreeType face, and FreeType reads a memory font from the caller's
// buffer, so both are attached as user data and released by the callback when Cairo destroys the
// face.
cairo_font_face_t* wrap(FT_Face ft, Bytes bytes)
{
    cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(ft, 0);
    auto* owner = new FaceOwner{ft, std::move(bytes)};
    auto release = [](void* p) {
        auto* o = static_cast<FaceOwner*>(p);
        FT_Done_Face(o->ft);
        delete o;
    };
    // On failure the callback was never attached, so it is run by hand after the face is
    // destroyed.
    if (cairo_font_face_set_user_data(face, &kFaceOwnerKey, owner, release) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(face);
        release(owner);
        return nullptr;
    }
    return face;
}

cairo_font_face_t* loadFace(const std::string& path)
{
    FT_Face ft = nullptr;
    if (FT_New_Face(library(), path.c_str(), 0, &ft) != 0) {
        Runtime::log("cannot load font file " + path);
        return nullptr;
    }
    return wrap(ft, nullptr);
}

cairo_font_face_t* loadFace(const Bytes& bytes, bool bold)
{
    FT_Face ft = nullptr;
    if (FT_New_Memory_Face(library(), bytes->data(), static_cast<FT_Long>(bytes->size()), 0, &ft) != 0) {
        Runtime::log("cannot load a font from memory (" + std::to_string(bytes->size()) + " bytes)");
        return nullptr;
    }
    cairo_font_face_t* face = wrap(ft, bytes);
    // Bold from bytes is emboldened by Cairo, as the single font file only has regular outlines.
    if (face && bold)
        cairo_ft_font_face_set_synthesize(face, CAIRO_FT_SYNTHESIZE_BOLD);
    return face;
}

cairo_font_face_t* loadFace(const Entry& e, bool bold)
{
    if (e.bytes)
        return loadFace(e.bytes, bold);
    return loadFace(bold ? e.bold : e.regular);
}

// The installed Andika, for a registered font that cannot be loaded.
cairo_font_face_t* installedFace(bool bold)
{
    static cairo_font_face_t* faces[2] = {nullptr, nullptr};
    // Cached for the process; a missing bold file falls back to the regular file, and when neither
    // is found the slot stays null and is searched again on the next call.
    cairo_font_face_t*& face = faces[bold ? 1 : 0];
    if (!face) {
        std::string path = FontRegistry::defaultFontPath(bold);
        if (path.empty() && bold)
            path = FontRegistry::defaultFontPath(false);
        if (!path.empty())
            face = loadFace(path);
    }
    return face;
}

} // namespace

std::string FontRegistry::defaultFontPath(bool bold)
{
    // The fixed path is tried first; fontconfig is asked only when that file does not exist.
    const char* known = bold ? "/usr/share/fonts/truetype/andika/Andika-Bold.ttf"
                             : "/usr/share/fonts/truetype/andika/Andika-Regular.ttf";
    if (std::filesystem::exists(known))
        return known;
    return fontconfigFind("Andika", bold);
}

void FontRegistry::registerFont(const std::string& name, const std::string& regularPath, const std::string& boldPath)
{
    Entry e;
    e.regular = regularPath;
    e.bold = boldPath;
    put(name, std::move(e));
}

void FontRegistry::registerFontBytes(const std::string& name, Bytes bytes)
{
    // Null or empty data registers nothing, so any earlier registration of the name stays.
    if (!bytes || bytes->empty()) {
        Runtime::log("font \"" + name + "\" not registered: no font data");
        return;
    }
    Entry e;
    e.bytes = std::move(bytes);
    put(name, std::move(e));
}

void FontRegistry::ensureDefaults()
{
    {
        std::lock_guard<std::mutex> lock(gMutex);
        // The lock is released before registering, since registerFont and hasFont take the same
        // mutex.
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
    // Only reached when neither the name nor MainAppFont is known: the defaults are registered
    // with the lock released and the lookup retried, which then finds the name or MainAppFont.
    // When the default font is absent, ensureDefaults throws out of here.
    if (it == entries().end() && !entries().count("MainAppFont")) {
        // Drawing before any runtime registered the defaults.
        lock.unlock();
        ensureDefaults();
        return face(name, bold);
    }
    if (it == entries().end()) {
        // Touched only under the lock, so each unknown name is logged once.
        static std::set<std::string> warned;
        if (warned.insert(name).second)
            Runtime::log("unknown font \"" + name + "\": using MainAppFont");
        it = entries().find("MainAppFont");
    }
    Entry& e = it->second;
    if (e.broken)
        return installedFace(bold);
    // Bold is offered for memory fonts, where it is synthesised, or when a bold path was given; a
    // name registered with only a regular path always serves slot 0, even when bold is asked.
    const bool hasBold = e.bytes || !e.bold.empty();
    int i = (bold && hasBold) ? 1 : 0;
    if (!e.faces[i])
        e.faces[i] = loadFace(e, i == 1);
    // A bold face that fails to load falls back to the regular slot, loading it if needed.
    if (!e.faces[i] && i == 1) {
        if (!e.faces[0])
            e.faces[0] = loadFace(e, false);
        i = 0;
    }
    // Both tries failed: the entry is marked broken so later calls skip loading and go straight to
    // the installed face, which may itself be null.
    if (!e.faces[i]) {
        e.broken = true;
        Runtime::log("font \"" + name + "\" cannot be drawn: using the installed Andika");
        return installedFace(bold);
    }
    return e.faces[i];
}
