/*
 * A JSON-like value kept in a variant of null, bool, 64-bit integer, double, string, and shared
 * array or map. Arrays and maps are held by shared pointer, so copies of a value share one
 * container until deepCopy() makes separate ones. The as* accessors convert or fall back to an
 * empty default instead of throwing, and at() and has() give null or false on the wrong type or a
 * missing entry. toJson and fromJson convert to and from nlohmann::json, keeping integers apart
 * from doubles.
 */
#include "platform/StoredValue.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

StoredValue::StoredValue(std::shared_ptr<Array> value)
{
    // A null pointer leaves the value null, so operator== and toJson, which dereference the
    // container, are not handed a null one from here.
    if (value)
        mValue = std::move(value);
}

StoredValue::StoredValue(std::shared_ptr<Map> value)
{
    if (value)
        mValue = std::move(value);
}

StoredValue StoredValue::newArray()
{
    return StoredValue(std::make_shared<Array>());
}

StoredValue StoredValue::newMap()
{
    return StoredValue(std::make_shared<Map>());
}

StoredValue StoredValue::arrayOf(std::initializer_list<StoredValue> values)
{
    return StoredValue(std::make_shared<Array>(values));
}

StoredValue::Type StoredValue::type() const
{
    // The cases follow the order of the variant's alternatives; reordering the variant breaks this
    // mapping.
    switch (mValue.index()) {
        case 1:
            return Type::Bool;
        case 2:
            return Type::Int;
        case 3:
            return Type::Number;
        case 4:
            return Type::String;
        case 5:
            return Type::Array;
        case 6:
            return Type::Map;
        default:
            return Type::Null;
    }
}

bool StoredValue::isWholeNumberIn(double low, double high) const
{
    if (!isNumber())
        return false;
    const double n = asNumber();
    // Integers also qualify through asNumber: 3 or 3.0 in [0, 10] is true, 3.5, NaN or 11 is
    // false.
    return std::isfinite(n) && n == std::floor(n) && n >= low && n <= high;
}

int StoredValue::asInt() const
{
    // Values outside int are clamped, e.g. 5000000000 becomes INT_MAX.
    if (auto* i = std::get_if<std::int64_t>(&mValue)) {
        if (*i > std::numeric_limits<int>::max())
            return std::numeric_limits<int>::max();
        if (*i < std::numeric_limits<int>::min())
            return std::numeric_limits<int>::min();
        return int(*i);
    }
    if (auto* d = std::get_if<double>(&mValue)) {
        // NaN and infinities give 0, not a clamped limit.
        if (!std::isfinite(*d))
            return 0;
        if (*d >= double(std::numeric_limits<int>::max()))
            return std::numeric_limits<int>::max();
        if (*d <= double(std::numeric_limits<int>::min()))
            return std::numeric_limits<int>::min();
        // The cast truncates toward zero, so -2.7 gives -2.
        return int(*d);
    }
    if (auto* b = std::get_if<bool>(&mValue))
        return *b ? 1 : 0;
    // Strings, arrays, maps and null give 0; strings are not parsed.
    return 0;
}

double StoredValue::asNumber() const
{
    if (auto* i = std::get_if<std::int64_t>(&mValue))
        return double(*i);
    if (auto* d = std::get_if<double>(&mValue))
        return *d;
    if (auto* b = std::get_if<bool>(&mValue))
        return *b ? 1.0 : 0.0;
    return 0.0;
}

bool StoredValue::asBool() const
{
    switch (type()) {
        case Type::Null:
            return false;
        case Type::Bool:
            return std::get<bool>(mValue);
        case Type::Int:
            return std::get<std::int64_t>(mValue) != 0;
        case Type::Number: {
            double d = std::get<double>(mValue);
            // NaN counts as false; an empty array or map still counts as true.
            return d != 0.0 && !std::isnan(d);
        }
        case Type::String:
            return !std::get<std::string>(mValue).empty();
        case Type::Array:
        case Type::Map:
            return true;
    }
    return false;
}

std::string StoredValue::asString() const
{
    // Non-strings give an empty string; numbers are not formatted.
    if (auto* s = std::get_if<std::string>(&mValue))
        return *s;
    return {};
}

std::shared_ptr<StoredValue::Array> StoredValue::asArray() const
{
    // The returned pointer is the shared container itself, so changes through it show in every
    // copy of this value.
    if (auto* a = std::get_if<std::shared_ptr<Array>>(&mValue))
        return *a;
    return nullptr;
}

std::shared_ptr<StoredValue::Map> StoredValue::asMap() const
{
    if (auto* m = std::get_if<std::shared_ptr<Map>>(&mValue))
        return *m;
    return nullptr;
}

StoredValue StoredValue::at(std::size_t index) const
{
    auto array = asArray();
    // An out-of-range index or a non-array gives a null value.
    if (!array || index >= array->size())
        return {};
    return (*array)[index];
}

StoredValue StoredValue::at(const std::string& key) const
{
    auto map = asMap();
    if (!map)
        return {};
    auto it = map->find(key);
    // The element is returned by value, but any container inside it is still shared.
    return it == map->end() ? StoredValue() : it->second;
}

bool StoredValue::has(const std::string& key) const
{
    auto map = asMap();
    return map && map->count(key) > 0;
}

std::size_t StoredValue::size() const
{
    // Scalars, strings included, have size 0.
    if (auto array = asArray())
        return array->size();
    if (auto map = asMap())
        return map->size();
    return 0;
}

StoredValue StoredValue::deepCopy() const
{
    if (auto array = asArray()) {
        auto copy = std::make_shared<Array>();
        copy->reserve(array->size());
        // Each element is copied recursively, so nested containers are separated too.
        for (const auto& element : *array)
            copy->push_back(element.deepCopy());
        return StoredValue(copy);
    }
    if (auto map = asMap()) {
        auto copy = std::make_shared<Map>();
        for (const auto& [key, element] : *map)
            copy->emplace(key, element.deepCopy());
        return StoredValue(copy);
    }
    // Scalars hold no shared state and are returned as they are.
    return *this;
}

bool StoredValue::operator==(const StoredValue& other) const
{
    // Int 2 equals Number 2.0; two ints are compared exactly, avoiding double rounding above 2^53.
    if (isNumber() && other.isNumber()) {
        if (isInt() && other.isInt())
            return std::get<std::int64_t>(mValue) == std::get<std::int64_t>(other.mValue);
        return asNumber() == other.asNumber();
    }
    if (type() != other.type())
        return false;
    switch (type()) {
        case Type::Null:
            return true;
        case Type::Bool:
            return std::get<bool>(mValue) == std::get<bool>(other.mValue);
        case Type::String:
            return std::get<std::string>(mValue) == std::get<std::string>(other.mValue);
        case Type::Array: {
            auto a = asArray(), b = other.asArray();
            // The same container compares equal without walking its elements.
            if (a == b)
                return true;
            if (a->size() != b->size())
                return false;
            for (std::size_t i = 0; i < a->size(); ++i)
                if (!((*a)[i] == (*b)[i]))
                    return false;
            return true;
        }
        case Type::Map: {
            auto a = asMap(), b = other.asMap();
            if (a == b)
                return true;
            if (a->size() != b->size())
                return false;
            // The pairwise walk requires both maps to iterate their keys in the same order.
            for (auto ia = a->begin(), ib = b->begin(); ia != a->end(); ++ia, ++ib)
                if (ia->first != ib->first || !(ia->second == ib->second))
                    return false;
            return true;
        }
        default:
            return false;
    }
}

nlohmann::json StoredValue::toJson() const
{
    switch (type()) {
        case Type::Null:
            return nullptr;
        case Type::Bool:
            return std::get<bool>(mValue);
        case Type::Int:
            return std::get<std::int64_t>(mValue);
        case Type::Number: {
            // JSON has no NaN or infinity; they are stored as null.
            double d = std::get<double>(mValue);
            return std::isfinite(d) ? nlohmann::json(d) : nlohmann::json(nullptr);
        }
        case Type::String:
            return std::get<std::string>(mValue);
        case Type::Array: {
            auto json = nlohmann::json::array();
            for (const auto& element : *asArray())
                json.push_back(element.toJson());
            return json;
        }
        case Type::Map: {
            auto json = nlohmann::json::object();
            // Each element is converted recursively, so nested containers become nested JSON.
            for (const auto& [key, element] : *asMap())
                json[key] = element.toJson();
            return json;
        }
    }
    return nullptr;
}

StoredValue StoredValue::fromJson(const nlohmann::json& json)
{
    switch (json.type()) {
        case nlohmann::json::value_t::boolean:
            return StoredValue(json.get<bool>());
        case nlohmann::json::value_t::number_integer:
            return StoredValue(json.get<std::int64_t>());
        case nlohmann::json::value_t::number_unsigned: {
            auto u = json.get<std::uint64_t>();
            // Unsigned values above the int64 range become doubles and lose precision, e.g. 2^64-1
            // becomes about 1.8446744e19.
            if (u <= std::uint64_t(std::numeric_limits<std::int64_t>::max()))
                return StoredValue(std::int64_t(u));
            return StoredValue(double(u));
        }
        case nlohmann::json::value_t::number_float:
            return StoredValue(json.get<double>());
        case nlohmann::json::value_t::string:
            return StoredValue(json.get<std::string>());
        case nlohmann::json::value_t::array: {
            auto array = std::make_shared<Array>();
            array->reserve(json.size());
            for (const auto& element : json)
                array->push_back(fromJson(element));
            return StoredValue(array);
        }
        case nlohmann::json::value_t::object: {
            auto map = std::make_shared<Map>();
            for (auto it = json.begin(); it != json.end(); ++it)
                map->emplace(it.key(), fromJson(it.value()));
            return StoredValue(map);
        }
        default:
            // Any other JSON kind, including null, gives a null value.
            return {};
    }
}
