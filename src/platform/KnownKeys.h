#pragma once

#include <set>
#include <string>
#include <vector>

// The top-level keys that the owner of a local store (SharedObject) uses:
// plain names, and stems followed by one of the numbers the owner names (as
// "gameProgress" is by a storage suffix: "gameProgress7"). The platform knows
// no game, so each owner names its own keys when it opens its store; a store
// opened without any knows every key.
class KnownKeys {
public:
    // Every key is known: nothing is ever dropped.
    KnownKeys() = default;

    KnownKeys& name(std::string key);
    // The stem followed by the decimal digits of each number as
    // std::to_string writes them ("7", "-3", never "07"); the stem alone for
    // the number 0. A stem with other numbers is no key of the owner's.
    KnownKeys& numbered(const std::string& stem, const std::vector<int>& numbers);

    // True when no key was named: every key is then known.
    bool knowsEveryKey() const { return mEveryKey; }
    bool contains(const std::string& key) const;

private:
    bool mEveryKey = true;
    std::set<std::string> mNames;
};
