#include "platform/SharedObject.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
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
    std::error_code error;
    if (!std::filesystem::exists(mPath, error)) {
        if (error) {
            Logger::error("cannot look for store " + mPath.string() + ": " + error.message() +
                          "; starting empty and not writing over it");
            mWriteBlocked = true;
        }
        return;
    }
    std::ifstream in(mPath, std::ios::binary);
    std::stringstream bytes;
    if (in)
        bytes << in.rdbuf();
    if (!in || in.bad()) {
        Logger::error("cannot read store " + mPath.string() + ": " + std::strerror(errno) +
                      "; starting empty and not writing over it");
        mWriteBlocked = true;
        return;
    }
    auto json = nlohmann::json::parse(bytes.str(), nullptr, false);
    if (!json.is_discarded() && json.is_object()) {
        mData = StoredValue::fromJson(json).asMap();
        return;
    }
    in.close();
    std::filesystem::path aside = mPath;
    aside += ".corrupt-" + timeStamp();
    std::filesystem::path moved = AtomicFile::moveAside(mPath, aside);
    if (moved.empty()) {
        Logger::error("store " + mPath.string() +
                      " is unreadable and could not be set aside; starting empty and not writing over it");
        mWriteBlocked = true;
        return;
    }
    Logger::warning("store " + mPath.string() + " is unreadable; kept as " + moved.string() + ", starting empty");
}

bool SharedObject::flush()
{
    if (mWriteBlocked) {
        Logger::error("store " + mName + " not written: its file could not be read or set aside");
        return false;
    }
    if (!DataDirectory::ensureExists(mPath.parent_path()))
        return false;
    std::string contents = StoredValue(mData).toJson().dump(1) + "\n";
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
