#pragma once

#include <string>
#include <vector>

// The top-level keys that the owner of a local store (SharedObject) uses:
// plain names, and stems that may be followed by a whole number (as
// "gameProgress" is by a storage suffix: "gameProgress7"). The platform knows
// no game, so each owner names its own keys when it opens its store; a store
// opened without any knows every key.
class KnownKeys {
public:
    // Every key is known: nothing is ever dropped.
    KnownKeys() = default;

    KnownKeys& name(std::string key);
    // The stem alone, and the stem followed by the decimal digits of a
    // non-zero int as std::to_string writes them ("-3", "7", never "07").
    KnownKeys& numbered(std::string stem);

    // True when no key was named: every key is then known.
    bool knowsEveryKey() const { return mNames.empty() && mStems.empty(); }
    bool contains(const std::string& key) const;

private:
    std::vector<std::string> mNames;
    std::vector<std::string> mStems;
};
