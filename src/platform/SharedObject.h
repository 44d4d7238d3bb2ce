#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/StoredValue.h"

// A local persistent store: a map of values kept between runs, one JSON file
// per store ("NAME.json") in the data directory (DataDirectory).
//
// getLocal opens a store once per run; asking again for the same name gives
// the same object. A file that cannot be parsed is renamed aside
// ("NAME.json.corrupt-<time>"), reported, and the store starts empty; its
// bytes are never overwritten. So is a file that is not a regular file (a
// FIFO, a device), one larger than MAX_FILE_BYTES and one nested deeper than
// MAX_NESTING: a store is small and a few levels deep, so such a file is no
// store, and reading it whole could block, exhaust memory or the stack.
// Opening a store also removes the temporary files that interrupted writes
// of it left behind. flush() writes the whole store atomically, one
// top-level key per line. Main thread only.
class SharedObject {
public:
    static constexpr std::size_t MAX_FILE_BYTES = 1024 * 1024; // far above any real progress
    static constexpr int MAX_NESTING = 32; // arrays and maps within each other, the store's own map included

    // Throws std::invalid_argument for a name that is not a plain store name
    // (letters, digits, '_', '-', '.', not starting with '.'): store names are
    // the program's own, never paths.
    static std::shared_ptr<SharedObject> getLocal(const std::string& name);

    static bool isValidName(const std::string& name);

    // Forgets every open store, so the next getLocal reads its file again.
    // Unflushed changes are dropped. For tests and shutdown.
    static void closeAll();

    const std::string& name() const { return mName; }
    const std::filesystem::path& filePath() const { return mPath; }

    // The stored values by key; "has key" is data().count(key).
    StoredValue::Map& data() { return *mData; }
    const StoredValue::Map& data() const { return *mData; }

    // Writes the whole store; false, logged, when it could not be written
    // (a store that would be too large to read back is not written). The
    // values stay in memory either way, so a later flush can succeed.
    bool flush();

    // Empties the store and removes its file.
    void clear();

private:
    SharedObject(std::string name, std::filesystem::path path);
    void load();
    // Renames the file aside, reported with the reason; starts empty.
    void setAside(const std::string& reason);

    std::string mName;
    std::filesystem::path mPath;
    std::shared_ptr<StoredValue::Map> mData;
    // True when an existing file could not be read or set aside: flushing
    // would then destroy bytes the user may still need, so it is refused.
    bool mWriteBlocked = false;
};
