#include "platform/LenientJson.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/ShallowJsonBuilder.h"

namespace {

const char* const kReplacement = "\xEF\xBF\xBD"; // U+FFFD in UTF-8
const char* const kEscapedReplacement = "\\uFFFD";

// The length of the valid UTF-8 sequence that starts at text[i] (ASCII
// included), or 0 when the bytes there are not one.
std::size_t utf8Length(const std::string& text, std::size_t i)
{
    const auto at = [&](std::size_t k) -> unsigned {
        return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0u;
    };
    const auto within = [&](std::size_t k, unsigned low, unsigned high) { return at(k) >= low && at(k) <= high; };
    const unsigned b = at(0);
    if (b < 0x80)
        return 1;
    if (b >= 0xC2 && b <= 0xDF)
        return within(1, 0x80, 0xBF) ? 2 : 0;
    if (b >= 0xE0 && b <= 0xEF) {
        const unsigned low = b == 0xE0 ? 0xA0 : 0x80,
                       high = b == 0xED ? 0x9F : 0xBF; // no overlong forms, no surrogates
        return within(1, low, high) && within(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        const unsigned low = b == 0xF0 ? 0x90 : 0x80, high = b == 0xF4 ? 0x8F : 0xBF; // nothing above U+10FFFF
        return within(1, low, high) && within(2, 0x80, 0xBF) && within(3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

// The value of four hex digits at text[i], or -1.
int hexQuad(const std::string& text, std::size_t i)
{
    if (i + 4 > text.size())
        return -1;
    int value = 0;
    for (std::size_t k = i; k < i + 4; ++k) {
        const char c = text[k];
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// True when the token follows JSON's number grammar exactly.
bool isJsonNumber(const std::string& token)
{
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < token.size() && isDigit(token[i]))
            ++i;
        return i > start;
    };
    if (i < token.size() && token[i] == '-')
        ++i;
    if (i < token.size() && token[i] == '0')
        ++i;
    else if (!digits())
        return false;
    if (i < token.size() && token[i] == '.') {
        ++i;
        if (!digits())
            return false;
    }
    if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
        ++i;
        if (i < token.size() && (token[i] == '+' || token[i] == '-'))
            ++i;
        if (!digits())
            return false;
    }
    return i == token.size();
}

// True for a number token that the parser refuses although it is well
// formed: its value is beyond what a double holds.
bool isOutOfRange(const std::string& token)
{
    // Only an exponent or more than 300 digits can pass 1.8e308.
    if (token.size() <= 300 && token.find_first_of("eE") == std::string::npos)
        return false;
    return isJsonNumber(token) && nlohmann::json::parse(token, nullptr, false).is_discarded();
}

// Copies the string that starts at text[i] (its opening quote) to out,
// mending what is not valid inside a JSON string; returns the index after
// its closing quote (or the end of the text) and whether anything was mended.
std::size_t mendString(const std::string& text, std::size_t i, std::string& out, bool& mended)
{
    out += text[i++];
    while (i < text.size()) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"') {
            out += c;
            return i + 1;
        }
        if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", byte);
            out += escaped;
            mended = true;
            ++i;
        } else if (c == '\\') {
            const char next = i + 1 < text.size() ? text[i + 1] : '\0';
            if (next != '\0' && std::string("\"\\/bfnrt").find(next) != std::string::npos) {
                out.append(text, i, 2);
                i += 2;
                continue;
            }
            const int code = next == 'u' ? hexQuad(text, i + 2) : -1;
            const bool high = code >= 0xD800 && code <= 0xDBFF;
            const int low =
                high && i + 7 < text.size() && text[i + 6] == '\\' && text[i + 7] == 'u' ? hexQuad(text, i + 8) : -1;
            if (code >= 0 && !(code >= 0xD800 && code <= 0xDFFF)) {
                out.append(text, i, 6);
                i += 6;
            } else if (high && low >= 0xDC00 && low <= 0xDFFF) {
                out.append(text, i, 12);
                i += 12;
            } else {
                // A broken escape: the backslash and its letter (with the
                // lone surrogate's digits) read as one replacement character.
                out += kEscapedReplacement;
                mended = true;
                i += code >= 0 ? 6 : next == '\0' ? 1 : 2;
            }
        } else {
            const std::size_t length = utf8Length(text, i);
            if (length == 0) {
                out += kReplacement;
                mended = true;
                ++i;
            } else {
                out.append(text, i, length);
                i += length;
            }
        }
    }
    return i;
}

// The document of JSON text, each array or object beyond maxDepth read as
// null (counted in `cut`); discarded when the text is not JSON.
nlohmann::json parseShallow(const std::string& text, int maxDepth, int& cut)
{
    nlohmann::json json;
    ShallowJsonBuilder builder(json, maxDepth);
    if (!nlohmann::json::sax_parse(text, &builder))
        return nlohmann::json(nlohmann::json::value_t::discarded);
    cut = builder.cut();
    return json;
}

} // namespace

std::string LenientJson::mend(const std::string& text, Mended& mended)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"') {
            bool bad = false;
            i = mendString(text, i, out, bad);
            mended.strings += bad ? 1 : 0;
        } else if (c == '-' || isDigit(c)) {
            const std::size_t end = text.find_first_not_of("0123456789+-.eE", i);
            const std::string token = text.substr(i, end == std::string::npos ? std::string::npos : end - i);
            if (isOutOfRange(token)) {
                out += "null";
                ++mended.numbers;
            } else {
                out += token;
            }
            i += token.size();
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

nlohmann::json LenientJson::parse(const std::string& text, int maxDepth, Mended& mended)
{
    int deep = 0;
    auto json = parseShallow(text, maxDepth, deep);
    if (!json.is_discarded()) {
        mended.deep = deep;
        return json;
    }
    Mended found;
    const std::string mendedText = mend(text, found);
    if (!found.any())
        return json;
    json = parseShallow(mendedText, maxDepth, found.deep);
    if (!json.is_discarded())
        mended = found;
    return json;
}
