/*
 * Keeps one SharedObject per store file path in a static registry. getLocal creates an object,
 * opens the data folder and calls load(), which reads the file, mends it or sets it aside, and
 * drops unknown keys. flush() writes the whole map through AtomicFile, and reportFailure() logs a
 * run of failures once and tells the listener. closeAll and retryFailedWrites act on every
 * registered store.
 */
#include "platform/SharedObject.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <map>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/AsideCopies.h"
#include "platform/AtomicFile.h"
#include "platform/DataDirectory.h"
#include "platform/LenientJson.h"
#include "platform/Logger.h"
#include "platform/OpenFolder.h"

namespace {

using OpenStores = std::map<std::filesystem::path, std::shared_ptr<SharedObject>>;

// A function-local static, built on first use; closeAll() only drops the registry's references, so
// a caller still holding a store keeps it alive.
OpenStores& openStores()
{
    static OpenStores stores;
    return stores;
}

SharedObject::WriteFailureListener& writeFailureListener()
{
    static SharedObject::WriteFailureListener listener;
    return listener;
}

// UTC time to the second, used as the suffix of an aside copy's name.
std::string timeStamp()
{
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

// An indent of -1 puts the value on one line; ensure_ascii false writes non-ASCII characters as
// UTF-8 rather than escapes.
std::string compact(const nlohmann::json& json)
{
    // A string that is not valid UTF-8 is written with replacement
    // characters rather than failing the whole write.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The file's text: one top-level key per line, each value compact, so the
// file stays readable and grows only with its values, never with the square
// of their depth.
std::string fileText(const StoredValue::Map& data)
{
    // For {"a": 1, "b": [2]} this gives "{", then the line "a": 1, then the line "b": [2], then
    // "}"; an empty map gives "{}" and a newline.
    std::string text = "{";
    const char* separator = "\n";
    for (const auto& [key, value] : data) {
        text += separator;
        text += compact(key) + ": " + compact(value.toJson());
        separator = ",\n";
    }
    text += data.empty() ? "}\n" : "\n}\n";
    return text;
}

// A key as a log line shows it: quoted, at most a short prefix of it.
std::string quotedKey(const std::string& key)
{
    // A 50-character key shows as its first 40 characters plus "..."; JSON quoting escapes any
    // control characters in it.
    constexpr std::size_t shown = 40;
    std::string text = key.size() > shown ? key.substr(0, shown) + "..." : key;
    return compact(nlohmann::json(text));
}

// The warning's list of what was mended, naming only what was.
std::string mendedText(const LenientJson::Mended& mended, int maxNesting)
{
    // With 2 numbers and 1 deep value mended this gives "2 number(s) ... read as null, 1 value(s)
    // nested deeper than 32 levels read as null".
    std::vector<std::string> parts;
    if (mended.numbers > 0)
        parts.push_back(std::to_string(mended.numbers) + " number(s) beyond what it can hold read as null");
    if (mended.strings > 0)
        parts.push_back(std::to_string(mended.strings) +
                        " string(s) with bytes that are not UTF-8 or not allowed read with replacement characters");
    if (mended.deep > 0)
        parts.push_back(std::to_string(mended.deep) + " value(s) nested deeper than " + std::to_string(maxNesting) +
                        " levels read as null");
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : ", ") + part;
    return text;
}

} // namespace

bool SharedObject::isValidName(const std::string& name)
{
    // Refusing a leading '.' and every character outside the set keeps out ".", "..", hidden names
    // and any '/'.
    if (name.empty() || name.size() > 200 || name.front() == '.')
        return false;
    for (char c : name) {
        bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                       c == '-' || c == '.';
        if (!allowed)
            return false;
    }
    return true;
}

std::shared_ptr<SharedObject> SharedObject::getLocal(const std::string& name, const KnownKeys& knownKeys)
{
    if (!isValidName(name)) {
        Logger::error("refused store name \"" + name + "\"");
        throw std::invalid_argument("invalid store name: " + name);
    }
    const std::string fileName = name + ".json";
    const std::filesystem::path path = DataDirectory::folderPath() / fileName;
    auto& stores = openStores();
    // Looked up by full path, so the same name under a different data folder path opens a separate
    // store.
    auto it = stores.find(path);
    if (it != stores.end())
        return it->second;
    // Opened only for a store not open yet: opening may make the folder.
    std::string whyNoFolder;
    std::shared_ptr<OpenFolder> folder = DataDirectory::folder(&whyNoFolder);
    // The constructor is private, so make_shared cannot reach it.
    std::shared_ptr<SharedObject> store(new SharedObject(name, path, knownKeys));
    store->mFolder = std::move(folder);
    store->mFileName = fileName;
    store->mWhyNoFolder = whyNoFolder;
    store->load();
    stores.emplace(path, store);
    return store;
}

void SharedObject::closeAll()
{
    openStores().clear();
}

void SharedObject::retryFailedWrites()
{
    for (auto& [path, store] : openStores())
        if (store->mFailing)
            store->flush();
}

void SharedObject::setWriteFailureListener(WriteFailureListener listener)
{
    writeFailureListener() = std::move(listener);
}

// mData starts as an empty map, so data() is usable even when load() returns early.
SharedObject::SharedObject(std::string name, std::filesystem::path path, KnownKeys knownKeys)
    : mName(std::move(name)), mPath(std::move(path)), mKnownKeys(std::move(knownKeys)),
      mData(std::make_shared<StoredValue::Map>())
{
}

void SharedObject::load()
{
    // The store stays empty; each flush() then fails with mWhyNoFolder.
    if (!mFolder) {
        Logger::error("store " + mName + " has no folder: " + mWhyNoFolder + "; starting empty");
        return;
    }
    // Leftovers of an interrupted write are removed before the file is read.
    AtomicFile::removeStaleTemporaries(*mFolder, mFileName);
    std::string bytes;
    AtomicFile::FileId id;
    switch (AtomicFile::read(*mFolder, mFileName, MAX_FILE_BYTES, bytes, &id)) {
        // No file yet: the store starts empty with nothing logged.
        case AtomicFile::ReadResult::Missing:
            return;
        case AtomicFile::ReadResult::Unreadable:
            Logger::error("cannot read store " + mPath.string() + "; starting empty and not writing over it");
            mWriteBlocked = true;
            return;
        case AtomicFile::ReadResult::NotARegularFile:
            // No bytes are passed, since the file was not read.
            setAside("not a regular file", {});
            return;
        case AtomicFile::ReadResult::TooLarge:
            // Only the file's identity is passed: its bytes were not read.
            setAside("larger than " + std::to_string(MAX_FILE_BYTES) + " bytes", {nullptr, id});
            return;
        case AtomicFile::ReadResult::Read:
            break;
    }
    // Read no deeper than a store may be: turning a deeply nested value into
    // stored values takes a stack frame per level.
    LenientJson::Mended mended;
    auto json = LenientJson::parse(bytes, MAX_NESTING, mended);
    // A discarded result means the text is not JSON at all; valid JSON that is not an object
    // cannot hold top-level keys.
    if (json.is_discarded() || !json.is_object()) {
        setAside(json.is_discarded() ? "not JSON" : "not a JSON object", {&bytes, id});
        return;
    }
    if (mended.any())
        Logger::warning("store " + mPath.string() + ": " + mendedText(mended, MAX_NESTING));
    auto values = StoredValue::fromJson(json).asMap();
    // Unknown keys are dropped before the map becomes the store's data.
    const bool dropped = dropUnknownKeys(*values, bytes, id);
    mData = values;
    // Written at once, so that the next start finds those keys no more.
    if (dropped && !mFolder->readOnly())
        flush();
}

bool SharedObject::dropUnknownKeys(StoredValue::Map& values, const std::string& bytes, const AtomicFile::FileId& id)
{
    // Collected first and erased afterwards, so no key is erased from the map while it is being
    // iterated.
    std::vector<std::string> unknown;
    for (const auto& entry : values)
        if (!mKnownKeys.contains(entry.first))
            unknown.push_back(entry.first);
    if (unknown.empty())
        return false;
    for (const auto& key : unknown)
        values.erase(key);
    std::string named = quotedKey(unknown.front());
    // Three unknown keys show as the first one quoted, then "and 2 more".
    if (unknown.size() > 1)
        named += " and " + std::to_string(unknown.size() - 1) + " more";
    const std::string holds = "store " + mPath.string() + " holds key(s) it does not know (" + named + ")";
    // Still true, but load() does not flush in a read-only folder, so the file keeps those keys.
    if (mFolder->readOnly()) {
        Logger::warning(
            holds + "; the store goes on without them, and its file is left as it is: " + mFolder->readOnlyBecause());
        return true;
    }
    const std::string kept = AsideCopies::keep(*mFolder, mFileName, bytes, id, mFileName + ".unknown-" + timeStamp());
    // An empty name means no copy was kept; load() then flushes anyway, and the file loses those
    // keys.
    if (kept.empty())
        Logger::error(holds + "; they could not be kept aside and are dropped");
    else
        Logger::warning(holds + "; the file is kept as " + mFolder->shown(kept).string() +
                        " and the store goes on without them");
    return true;
}

void SharedObject::setAside(const std::string& reason, const AsideCopies::Found& found)
{
    const std::string unreadable = "store " + mPath.string() + " is unreadable (" + reason + ")";
    if (mFolder->readOnly()) {
        // Every save is refused there anyway, with the folder's reason.
        Logger::error(unreadable + "; starting empty, its file left as it is: " + mFolder->readOnlyBecause());
        return;
    }
    // Set by AsideCopies when these same bytes were already kept, so the message names the earlier
    // copy.
    bool before = false;
    const std::string kept =
        AsideCopies::setAside(*mFolder, mFileName, found, mFileName + ".corrupt-" + timeStamp(), before);
    if (kept.empty()) {
        Logger::error(unreadable + " and could not be set aside; starting empty and not writing over it");
        // The file is still in place, so every later flush() refuses rather than overwrite it.
        mWriteBlocked = true;
        return;
    }
    Logger::warning(unreadable + "; " + (before ? "its bytes were kept before, as " : "kept as ") +
                    mFolder->shown(kept).string() + ", starting empty");
}

void SharedObject::reportFailure(const std::string& why)
{
    // While failing, later failures are silent, and the listener is called once per run of
    // failures.
    if (mFailing)
        return;
    mFailing = true;
    Logger::error("store " + mName + " not written: " + why +
                  "; its values stay in memory and every later save tries again");
    // A copy: the listener may replace itself.
    if (const WriteFailureListener listener = writeFailureListener())
        listener(mName, why);
}

bool SharedObject::flush()
{
    // Checked in order: no folder, then a blocked write, then the write itself. Each failure goes
    // through reportFailure().
    if (!mFolder) {
        reportFailure(mWhyNoFolder);
        return false;
    }
    if (mWriteBlocked) {
        reportFailure("its file could not be read or set aside");
        return false;
    }
    const std::string contents = fileText(*mData);
    // Reported once per store object; the write still goes ahead.
    if (contents.size() > MAX_FILE_BYTES && !mReportedTooLarge) {
        mReportedTooLarge = true;
        Logger::error("store " + mName + " holds " + std::to_string(contents.size()) + " bytes, more than " +
                      std::to_string(MAX_FILE_BYTES) + " that are read back; written all the same");
    }
    std::string failure;
    if (!AtomicFile::write(*mFolder, mFileName, contents, &failure)) {
        reportFailure(failure);
        return false;
    }
    // A success after failures is logged, and mFailing is cleared so the next failure is reported
    // again.
    if (mFailing)
        Logger::info("store " + mName + " written again");
    mFailing = false;
    return true;
}

void SharedObject::clear()
{
    // The values are cleared in memory even when the file cannot be removed; a write-blocked file
    // is left alone.
    mData->clear();
    if (mWriteBlocked || !mFolder)
        return;
    if (mFolder->readOnly()) {
        Logger::error("cannot remove store " + mPath.string() + ": " + mFolder->readOnlyBecause());
        return;
    }
    // Removed relative to the folder's descriptor, not by path; ENOENT means there was no file to
    // remove.
    if (::unlinkat(mFolder->fd(), mFileName.c_str(), 0) != 0 && errno != ENOENT)
        Logger::error("cannot remove store " + mPath.string() + ": " + std::strerror(errno));
}
