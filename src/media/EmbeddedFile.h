#pragma once
// One medium embedded in the executable at build time: its generated file's
// name (relative, e.g. "img/star.png") and its bytes.

#include <cstddef>
#include <string_view>

struct EmbeddedFile {
    std::string_view name;
    const unsigned char* data;
    std::size_t size;
};
