#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/AsideCopies.h"
#include "platform/AtomicFile.h"
#include "platform/KnownKeys.h"
#include "platform/StoredValue.h"

class OpenFolder;

// A local persistent store: a map of values kept between runs, one JSON file
// per store ("NAME.json") in the data folder (DataDirectory::folder). Every
// read and write of a store goes through the folder as it was opened when
// the store was, by its descriptor: the game's own data folder, locked
// against a second copy, stays the one written even when its name is
// renamed, deleted or put back from a copy meanwhile; a save into a folder
// that was deleted fails and says so, and the folder is never made again by
// name. In a folder marked read-only stores are read but nothing there is
// changed: every save fails with the folder's reason.
//
// getLocal opens a store once per run; asking again for the same name gives
// the same object. Its owner names the top-level keys it uses (KnownKeys);
// keys beyond them are no part of the store: they are not loaded, the file
// that held them is kept as "NAME.json.unknown-<time>" and the store is
// written again without them.
//
// A file that cannot be parsed is set aside
// ("NAME.json.corrupt-<time>"), reported, and the store starts empty; its
// bytes are never overwritten. A kept file is a regular file with the bytes
// that were read, and the same bytes are kept once, whatever the reason
// (AsideCopies): a file that comes back at every start, or a rewrite that
// keeps failing, leaves one copy. So is a file that is not a regular file (a
// FIFO, a device) and one larger than MAX_FILE_BYTES: a store is small, so
// such a file is no store, and reading it whole could block or exhaust
// memory. A file that is sound JSON but for single values (a number beyond a
// double, a string with bytes that are not UTF-8, an array or map nested
// deeper than MAX_NESTING) is read with those values mended (null,
// replacement characters; see LenientJson), for the owner to repair like any
// other bad value; however deep the text nests, reading it takes no stack
// per level.
//
// Opening a store also removes the temporary files that interrupted writes
// of it left behind. flush() writes the whole store atomically, one
// top-level key per line, whatever its size: an owner keeps its own values
// far below MAX_FILE_BYTES, so that what it writes is read again. Main
// thread only.
class SharedObject {
public:
    // The most that is read: four times the progress of every topic and
    // play mode of this product, each at full stars.
    static constexpr std::size_t MAX_FILE_BYTES = 1024 * 1024;
    static constexpr int MAX_NESTING = 32; // arrays and maps within each other, the store's own map included

    // Throws std::invalid_argument for a name that is not a plain store name
    // (letters, digits, '_', '-', '.', not starting with '.'): store names are
    // the program's own, never paths.
    // `knownKeys` takes effect when the store is first opened in this run.
    static std::shared_ptr<SharedObject> getLocal(const std::string& name, const KnownKeys& knownKeys = {});

    static bool isValidName(const std::string& name);

    // Forgets every open store, so the next getLocal reads its file again.
    // Unflushed changes are dropped. For tests and shutdown.
    static void closeAll();

    // Writes once more every open store whose last save failed (the disk
    // had no room, the folder could not be written), so that a star won
    // after such a failure is not lost when the program ends: called at
    // shutdown. A store that cannot be written still is reported as before.
    static void retryFailedWrites();

    // Told, with the store's name and the reason, when a store's save fails
    // after its last one succeeded (when the failure is logged), so that the
    // program can say on screen that progress is not being kept. An empty
    // listener tells no one but the log.
    using WriteFailureListener = std::function<void(const std::string& store, const std::string& why)>;
    static void setWriteFailureListener(WriteFailureListener listener);

    const std::string& name() const { return mName; }
    const std::filesystem::path& filePath() const { return mPath; }

    // The stored values by key; "has key" is data().count(key).
    StoredValue::Map& data() { return *mData; }
    const StoredValue::Map& data() const { return *mData; }

    // Writes the whole store, never refused for its size (a store grown past
    // MAX_FILE_BYTES is written and reported: it will be set aside when next
    // read); false when it could not be written (a full disk, a read-only
    // folder). The values stay in memory, so the next flush writes them. A
    // failure is logged once, not at every flush that fails after it; the
    // first flush that succeeds again says so.
    bool flush();

    // Empties the store and removes its file.
    void clear();

private:
    SharedObject(std::string name, std::filesystem::path path, KnownKeys knownKeys);
    void load();
    // Takes the file out of the way with its bytes kept aside, reported
    // with the reason; starts empty.
    void setAside(const std::string& reason, const AsideCopies::Found& found);
    // Takes the keys the owner does not know out of `values`; when there
    // were any (true), keeps the file's bytes aside, unless a copy of them
    // is kept already.
    bool dropUnknownKeys(StoredValue::Map& values, const std::string& bytes, const AtomicFile::FileId& id);
    // Logs a failed write unless the one before failed too.
    void reportFailure(const std::string& why);

    std::string mName;
    std::filesystem::path mPath;         // as messages show it
    std::shared_ptr<OpenFolder> mFolder; // null when there is none
    std::string mFileName;               // "NAME.json" in mFolder
    std::string mWhyNoFolder;
    KnownKeys mKnownKeys;
    std::shared_ptr<StoredValue::Map> mData;
    // True while writes fail: only the first failure is logged.
    bool mFailing = false;
    bool mReportedTooLarge = false;
    // True when an existing file could not be read or set aside: flushing
    // would then destroy bytes the user may still need, so it is refused.
    bool mWriteBlocked = false;
};
