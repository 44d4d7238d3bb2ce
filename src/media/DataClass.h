#pragma once
// An embedded data block of the catalogue. Making it gives a new copy of the
// block's bytes, which the maker may change in place.

#include <cstdint>
#include <string_view>
#include <vector>

class DataClass {
public:
    constexpr explicit DataClass(const char* file) : mFile(file) {}

    std::string_view file() const { return mFile; }

    std::vector<std::uint8_t> make() const;
    std::vector<std::uint8_t> operator()() const { return make(); }

private:
    const char* mFile;
};
