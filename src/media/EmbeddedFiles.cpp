/*
 * Looks up embedded files by name through a hash index over the generated table, giving null for
 * an unknown name.
 */
#include "media/EmbeddedFiles.h"

#include <algorithm>
#include <string>
#include <unordered_map>

const EmbeddedFile* EmbeddedFiles::find(std::string_view name)
{
    // Built once on first use; the table never changes afterwards.
    static const std::unordered_map<std::string_view, const EmbeddedFile*> index = [] {
        std::unordered_map<std::string_view, const EmbeddedFile*> m;
        // With duplicate names, emplace keeps the first table entry.
        for (const auto& f : embeddedFileTable())
            m.emplace(f.name, &f);
        return m;
    }();
    auto it = index.find(name);
    return it == index.end() ? nullptr : it->second;
}
