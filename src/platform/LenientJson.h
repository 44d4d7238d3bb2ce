#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

// Reads JSON text whose structure is sound but where single values are not:
// a number beyond what a double holds (1e400), a string holding bytes that
// are not UTF-8, an unescaped control character or a broken escape, an array
// or object nested deeper than the reader allows. Each such value is mended
// where it stands, so that it is a bad value of its own rather than a bad
// document: the number and the too deep value read as null, the string's bad
// bytes as U+FFFD. Text that is not JSON for any other reason stays unread.
// Reading never recurses per level of the text, however deep it nests.
class LenientJson {
public:
    struct Mended {
        int numbers = 0; // numbers out of range, read as null
        int strings = 0; // strings with bytes replaced
        int deep = 0;    // arrays and objects nested too deep, read as null
        bool any() const { return numbers > 0 || strings > 0 || deep > 0; }
    };

    // The parsed value, never deeper than maxDepth arrays and objects within
    // each other (the outermost included), or a discarded one
    // (is_discarded()) when the text is not JSON even with its values
    // mended. Sound text is parsed as it is.
    static nlohmann::json parse(const std::string& text, int maxDepth, Mended& mended);

    // The text with each bad value mended as described above; what else is
    // wrong with it is left as it is.
    static std::string mend(const std::string& text, Mended& mended);
};
