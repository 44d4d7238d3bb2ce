#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// Builds a document from the events of nlohmann's parser (sax_parse), never
// deeper than a limit: an array or object that would open beyond it is read
// as null, and what it holds is parsed (so the text must still be JSON) but
// not kept. The parser does not recurse, and neither does this builder, so
// text nested to any depth costs no stack; what it builds can be walked
// recursively.
class ShallowJsonBuilder {
public:
    // `root` receives the document; `maxDepth` counts arrays and objects
    // within each other, the outermost included.
    ShallowJsonBuilder(nlohmann::json& root, int maxDepth) : mRoot(root), mMaxDepth(maxDepth) {}

    // How many values were read as null for lying too deep.
    int cut() const { return mCut; }

    // The parser's events.
    bool null() { return add(nullptr); }
    bool boolean(bool value) { return add(value); }
    bool number_integer(std::int64_t value) { return add(value); }
    bool number_unsigned(std::uint64_t value) { return add(value); }
    bool number_float(double value, const std::string&) { return add(value); }
    bool string(std::string& value) { return add(std::move(value)); }
    bool binary(nlohmann::json::binary_t& value) { return add(nlohmann::json::binary_t(std::move(value))); }
    bool start_object(std::size_t) { return open(nlohmann::json::object()); }
    bool key(std::string& name);
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(nlohmann::json::array()); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) { return false; }

private:
    bool add(nlohmann::json value);
    bool open(nlohmann::json container);
    bool close();
    // Puts the value where the parser stands: the root, the end of the open
    // array or the open object's current key.
    nlohmann::json* place(nlohmann::json value);

    nlohmann::json& mRoot;
    const int mMaxDepth;
    std::vector<nlohmann::json*> mOpen; // the arrays and objects being filled, outermost first
    nlohmann::json* mMember = nullptr;  // the value of the open object's current key
    int mSkipped = 0;                   // levels open inside a value read as null
    int mCut = 0;
};
