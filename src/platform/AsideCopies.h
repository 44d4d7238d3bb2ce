#pragma once

#include <optional>
#include <string>

#include "platform/AtomicFile.h"

class OpenFolder;

// A store's file kept beside it under another name ("NAME.json.corrupt-<time>"
// for a file that cannot be used, "NAME.json.unknown-<time>" for one that
// held keys the game does not know), so that bytes the game cannot use are
// never lost.
//
// What is kept is always a regular file holding the bytes that were read,
// never a link: a store that is a symbolic link, or a file with other names
// elsewhere, is copied byte for byte; only a plain file (the one read, with
// no other name) is kept by a link or a rename, which cost no room on a
// full disk. And the same bytes are kept once, whatever the reason: a copy
// kept before (by either reason) is used again, so a file that comes back
// at every start does not fill the folder with copies.
class AsideCopies {
public:
    // What was found under the store's name.
    struct Found {
        const std::string* bytes = nullptr;   // the bytes read; null when not read (too large, not a file)
        std::optional<AtomicFile::FileId> id; // the file read or found too large
    };

    // Keeps the bytes read from `name` aside while `name` itself stays.
    // Returns the name that holds them (one kept before, or `aside` or the
    // first free name after it), empty when none could be kept (logged).
    static std::string keep(const OpenFolder& folder, const std::string& name, const std::string& bytes,
                            const AtomicFile::FileId& id, const std::string& aside);

    // Takes `name` out of the way, its bytes kept aside. Returns the name
    // that holds them, empty when it could not be done (logged; `name` is
    // then left as it was). `before` tells that a copy kept before was used.
    static std::string setAside(const OpenFolder& folder, const std::string& name, const Found& found,
                                const std::string& aside, bool& before);
};
