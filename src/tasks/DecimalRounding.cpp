#include "tasks/DecimalRounding.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

// Room for the integer digits of the largest double and the decimals.
constexpr int kBufferSize = 400;
// Enough decimals to see whether a double lies exactly halfway between two
// roundings: such a value is a dyadic fraction, so its expansion stops early.
constexpr int kExactDecimals = 80;

std::string fixed(double value, int decimals)
{
    char buffer[kBufferSize];
    const auto result = std::to_chars(buffer, buffer + kBufferSize, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

double parse(const std::string& text)
{
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    return value;
}

// True when |value| lies exactly halfway between two decimals of this count.
bool isExactTie(double value, int decimals)
{
    const std::string text = fixed(std::fabs(value), kExactDecimals);
    const std::size_t point = text.find('.');
    const std::size_t half = point + 1 + static_cast<std::size_t>(decimals);
    if (text[half] != '5') {
        return false;
    }
    return text.find_first_not_of('0', half + 1) == std::string::npos;
}

// The decimal text of |value| cut after this many decimals, plus one unit in
// the last place.
std::string truncatedPlusOneUnit(double value, int decimals)
{
    std::string text = fixed(std::fabs(value), kExactDecimals);
    const std::size_t point = text.find('.');
    text.resize(decimals == 0 ? point : point + 1 + static_cast<std::size_t>(decimals));
    for (std::size_t i = text.size(); i-- > 0;) {
        if (text[i] == '.') {
            continue;
        }
        if (text[i] != '9') {
            ++text[i];
            return text;
        }
        text[i] = '0';
    }
    return "1" + text;
}

} // namespace

double DecimalRounding::toSixDecimals(double value)
{
    return toDecimals(value, 6);
}

double DecimalRounding::toDecimals(double value, int decimals)
{
    if (!std::isfinite(value)) {
        return value;
    }
    if (isExactTie(value, decimals)) {
        const double magnitude = parse(truncatedPlusOneUnit(value, decimals));
        return value < 0 ? -magnitude : magnitude;
    }
    return parse(fixed(value, decimals));
}
