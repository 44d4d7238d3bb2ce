#include "platform/SharedObject.h"

#include <algorithm>
#include <ctime>
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/AtomicFile.h"
#include "platform/DataDirectory.h"
#include "platform/Logger.h"

namespace {

using OpenStores = std::map<std::filesystem::path, std::shared_ptr<SharedObject>>;

OpenStores& openStores()
{
    static OpenStores stores;
    return stores;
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

// How deeply arrays and objects nest in JSON text (brackets inside strings
// do not count); the text need not be valid.
int nestingDepth(const std::string& text)
{
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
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

std::shared_ptr<SharedObject> SharedObject::getLocal(const std::string& name)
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
    std::shared_ptr<SharedObject> store(new SharedObject(name, path));
    store->load();
    stores.emplace(path, store);
    return store;
}

void SharedObject::closeAll()
{
    openStores().clear();
}

SharedObject::SharedObject(std::string name, std::filesystem::path path)
    : mName(std::move(name)), mPath(std::move(path)), mData(std::make_shared<StoredValue::Map>())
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
    // Checked before parsing: turning a deeply nested value into stored
    // values would take a stack frame per level.
    if (nestingDepth(bytes) > MAX_NESTING) {
        setAside("nested deeper than " + std::to_string(MAX_NESTING) + " levels");
        return;
    }
    auto json = nlohmann::json::parse(bytes, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        setAside(json.is_discarded() ? "not JSON" : "not a JSON object");
        return;
    }
    mData = StoredValue::fromJson(json).asMap();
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

bool SharedObject::flush()
{
    if (mWriteBlocked) {
        Logger::error("store " + mName + " not written: its file could not be read or set aside");
        return false;
    }
    std::string contents = fileText(*mData);
    if (contents.size() > MAX_FILE_BYTES) {
        // It could not be read back: the file it would replace is kept.
        Logger::error("store " + mName + " not written: " + std::to_string(contents.size()) +
                      " bytes is more than a store may hold; its values stay in memory");
        return false;
    }
    if (!DataDirectory::ensureExists(mPath.parent_path()))
        return false;
    if (!AtomicFile::write(mPath, contents)) {
        Logger::error("store " + mName + " not written; its values stay in memory");
        return false;
    }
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
