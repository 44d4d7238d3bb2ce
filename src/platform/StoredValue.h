#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// One value of a local store (SharedObject) or of a message between threads:
// null, Boolean, integer, number, string, array or map.
//
// Arrays and maps are held by reference, as in the scripting runtime the game
// was designed for: copying a StoredValue that holds an array shares the
// array, so a table taken out of a store and changed in memory is changed in
// the store too and reaches the disk with the next flush. deepCopy() makes an
// independent copy.
class StoredValue {
public:
    using Array = std::vector<StoredValue>;
    using Map = std::map<std::string, StoredValue>;

    enum class Type { Null, Bool, Int, Number, String, Array, Map };

    StoredValue() = default;
    StoredValue(std::nullptr_t) {}
    StoredValue(bool value) : mValue(value) {}
    StoredValue(int value) : mValue(std::int64_t(value)) {}
    StoredValue(unsigned value) : mValue(std::int64_t(value)) {}
    StoredValue(std::int64_t value) : mValue(value) {}
    StoredValue(double value) : mValue(value) {}
    StoredValue(std::string value) : mValue(std::move(value)) {}
    StoredValue(const char* value) : mValue(std::string(value)) {}
    StoredValue(std::shared_ptr<Array> value);
    StoredValue(std::shared_ptr<Map> value);

    // A new, empty array or map of its own.
    static StoredValue newArray();
    static StoredValue newMap();
    // A new array holding copies of the given values (arrays inside are shared).
    static StoredValue arrayOf(std::initializer_list<StoredValue> values);

    Type type() const;
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isInt() const { return type() == Type::Int; }
    // True for integers and numbers alike.
    bool isNumber() const { return type() == Type::Int || type() == Type::Number; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isMap() const { return type() == Type::Map; }
    // True for a finite number without a fraction (stored as an integer or
    // not) from low to high inclusive.
    bool isWholeNumberIn(double low, double high) const;

    // Lenient reads in the manner of the runtime's coercions: a number read
    // as int truncates toward zero (non-finite gives 0, values beyond the
    // int range clamp); a Boolean reads as 0 or 1; anything else reads as 0.
    int asInt() const;
    double asNumber() const;
    // Non-zero numbers, non-empty strings, arrays and maps are true.
    bool asBool() const;
    // The string itself; other types give an empty string.
    std::string asString() const;

    // The shared container, or null when the value is not of that type.
    std::shared_ptr<Array> asArray() const;
    std::shared_ptr<Map> asMap() const;

    // Array element or map entry; out of range or wrong type reads as null.
    StoredValue at(std::size_t index) const;
    StoredValue at(const std::string& key) const;
    bool has(const std::string& key) const;
    // Number of elements of an array or entries of a map, else 0.
    std::size_t size() const;

    // An independent copy: arrays and maps are copied all the way down.
    StoredValue deepCopy() const;

    // Compares contents, all the way down (1 and 1.0 are equal).
    bool operator==(const StoredValue& other) const;

    nlohmann::json toJson() const;
    // Every JSON value has a StoredValue: integers that fit in 64 bits stay
    // integers, other numbers become numbers.
    static StoredValue fromJson(const nlohmann::json& json);

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, std::shared_ptr<Array>, std::shared_ptr<Map>>
        mValue;
};
