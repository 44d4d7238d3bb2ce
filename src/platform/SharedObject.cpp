#include "platform/SharedObject.h"

#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <ctime>
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/AtomicFile.h"
#include "platform/DataDirectory.h"
#include "platform/LenientJson.h"
#include "platform/Logger.h"

namespace {

using OpenStores = std::map<std::filesystem::path, std::shared_ptr<SharedObject>>;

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

std::string timeStamp()
{
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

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
    constexpr std::size_t shown = 40;
    std::string text = key.size() > shown ? key.substr(0, shown) + "..." : key;
    return compact(nlohmann::json(text));
}

// A copy of `bytes` that an earlier start kept beside `path`
// ("NAME.json.unknown-..." or "NAME.json.corrupt-..."), or an empty path.
// Found, it is kept once more by no new name: a start that cannot rewrite
// the store (a full disk) finds the same keys again at the next start.
std::filesystem::path earlierCopy(const std::filesystem::path& path, const std::string& bytes)
{
    const std::string name = path.filename().string();
    std::error_code error;
    std::filesystem::directory_iterator entries(path.parent_path(), error);
    if (error)
        return {};
    for (const auto& entry : entries) {
        const std::string other = entry.path().filename().string();
        if (!other.starts_with(name + ".unknown-") && !other.starts_with(name + ".corrupt-"))
            continue;
        std::string kept;
        if (AtomicFile::read(entry.path(), bytes.size(), kept) == AtomicFile::ReadResult::Read && kept == bytes)
            return entry.path();
    }
    return {};
}

// Keeps the bytes of `path` under the first free name of `to`, `to`-1, ...
// while `path` itself stays: a hard link where the file system has them,
// else a new file holding `bytes`. Returns the name used, or an empty path.
std::filesystem::path keepCopy(const std::filesystem::path& path, const std::string& bytes,
                               const std::filesystem::path& to)
{
    for (int attempt = 0; attempt < 1000; ++attempt) {
        std::filesystem::path candidate = to;
        if (attempt > 0)
            candidate += "-" + std::to_string(attempt);
        if (::link(path.c_str(), candidate.c_str()) == 0)
            return candidate;
        if (errno == EEXIST)
            continue;
        std::error_code error;
        if (!std::filesystem::exists(candidate, error) && AtomicFile::writeNew(candidate, bytes))
            return candidate;
        return {};
    }
    return {};
}

} // namespace

bool SharedObject::isValidName(const std::string& name)
{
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
    std::filesystem::path path = DataDirectory::path() / (name + ".json");
    auto& stores = openStores();
    auto it = stores.find(path);
    if (it != stores.end())
        return it->second;
    std::shared_ptr<SharedObject> store(new SharedObject(name, path, knownKeys));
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

SharedObject::SharedObject(std::string name, std::filesystem::path path, KnownKeys knownKeys)
    : mName(std::move(name)), mPath(std::move(path)), mKnownKeys(std::move(knownKeys)),
      mData(std::make_shared<StoredValue::Map>())
{
}

void SharedObject::load()
{
    AtomicFile::removeStaleTemporaries(mPath);
    std::string bytes;
    switch (AtomicFile::read(mPath, MAX_FILE_BYTES, bytes)) {
        case AtomicFile::ReadResult::Missing:
            return;
        case AtomicFile::ReadResult::Unreadable:
            Logger::error("cannot read store " + mPath.string() + "; starting empty and not writing over it");
            mWriteBlocked = true;
            return;
        case AtomicFile::ReadResult::NotARegularFile:
            setAside("not a regular file");
            return;
        case AtomicFile::ReadResult::TooLarge:
            setAside("larger than " + std::to_string(MAX_FILE_BYTES) + " bytes");
            return;
        case AtomicFile::ReadResult::Read:
            break;
    }
    // Read no deeper than a store may be: turning a deeply nested value into
    // stored values takes a stack frame per level.
    LenientJson::Mended mended;
    auto json = LenientJson::parse(bytes, MAX_NESTING, mended);
    if (json.is_discarded() || !json.is_object()) {
        setAside(json.is_discarded() ? "not JSON" : "not a JSON object");
        return;
    }
    if (mended.any())
        Logger::warning("store " + mPath.string() + ": " + std::to_string(mended.numbers) +
                        " number(s) beyond what it can hold read as null, " + std::to_string(mended.strings) +
                        " string(s) with bytes that are not UTF-8 or not allowed read with replacement characters, " +
                        std::to_string(mended.deep) + " value(s) nested deeper than " + std::to_string(MAX_NESTING) +
                        " levels read as null");
    auto values = StoredValue::fromJson(json).asMap();
    const bool dropped = dropUnknownKeys(*values, bytes);
    mData = values;
    // Written at once, so that the next start finds those keys no more.
    if (dropped)
        flush();
}

bool SharedObject::dropUnknownKeys(StoredValue::Map& values, const std::string& bytes)
{
    std::vector<std::string> unknown;
    for (const auto& entry : values)
        if (!mKnownKeys.contains(entry.first))
            unknown.push_back(entry.first);
    if (unknown.empty())
        return false;
    for (const auto& key : unknown)
        values.erase(key);
    std::string named = quotedKey(unknown.front());
    if (unknown.size() > 1)
        named += " and " + std::to_string(unknown.size() - 1) + " more";
    std::filesystem::path kept = earlierCopy(mPath, bytes);
    if (kept.empty()) {
        std::filesystem::path aside = mPath;
        aside += ".unknown-" + timeStamp();
        kept = keepCopy(mPath, bytes, aside);
    }
    if (kept.empty())
        Logger::error("store " + mPath.string() + " holds key(s) it does not know (" + named +
                      "); they could not be kept aside and are dropped");
    else
        Logger::warning("store " + mPath.string() + " holds key(s) it does not know (" + named +
                        "); the file is kept as " + kept.string() + " and the store goes on without them");
    return true;
}

void SharedObject::setAside(const std::string& reason)
{
    std::filesystem::path aside = mPath;
    aside += ".corrupt-" + timeStamp();
    std::filesystem::path moved = AtomicFile::moveAside(mPath, aside);
    if (moved.empty()) {
        Logger::error("store " + mPath.string() + " is unreadable (" + reason +
                      ") and could not be set aside; starting empty and not writing over it");
        mWriteBlocked = true;
        return;
    }
    Logger::warning("store " + mPath.string() + " is unreadable (" + reason + "); kept as " + moved.string() +
                    ", starting empty");
}

void SharedObject::reportFailure(const std::string& why)
{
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
    if (mWriteBlocked) {
        reportFailure("its file could not be read or set aside");
        return false;
    }
    const std::filesystem::path directory = mPath.parent_path();
    std::error_code error;
    if (!std::filesystem::is_directory(directory, error)) {
        std::filesystem::create_directories(directory, error);
        if (error || !std::filesystem::is_directory(directory, error)) {
            reportFailure("cannot create the directory " + directory.string() +
                          (error ? ": " + error.message() : std::string()));
            return false;
        }
    }
    const std::string contents = fileText(*mData);
    if (contents.size() > MAX_FILE_BYTES && !mReportedTooLarge) {
        mReportedTooLarge = true;
        Logger::error("store " + mName + " holds " + std::to_string(contents.size()) + " bytes, more than " +
                      std::to_string(MAX_FILE_BYTES) + " that are read back; written all the same");
    }
    std::string failure;
    if (!AtomicFile::write(mPath, contents, &failure)) {
        reportFailure(failure);
        return false;
    }
    if (mFailing)
        Logger::info("store " + mName + " written again");
    mFailing = false;
    return true;
}

void SharedObject::clear()
{
    mData->clear();
    if (mWriteBlocked)
        return;
    std::error_code error;
    std::filesystem::remove(mPath, error);
    if (error)
        Logger::error("cannot remove store " + mPath.string() + ": " + error.message());
}
