#include "platform/KnownKeys.h"

#include <algorithm>
#include <charconv>

namespace {

// True for the digits of a non-zero int exactly as std::to_string writes them.
bool isNumberSuffix(const std::string& text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && value != 0 && std::to_string(value) == text;
}

} // namespace

KnownKeys& KnownKeys::name(std::string key)
{
    mNames.push_back(std::move(key));
    return *this;
}

KnownKeys& KnownKeys::numbered(std::string stem)
{
    mStems.push_back(std::move(stem));
    return *this;
}

bool KnownKeys::contains(const std::string& key) const
{
    if (knowsEveryKey())
        return true;
    if (std::find(mNames.begin(), mNames.end(), key) != mNames.end())
        return true;
    return std::any_of(mStems.begin(), mStems.end(), [&](const std::string& stem) {
        return key.starts_with(stem) && (key.size() == stem.size() || isNumberSuffix(key.substr(stem.size())));
    });
}
