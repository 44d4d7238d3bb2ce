#pragma once

#include <filesystem>
#include <string>

// Where the program keeps its files (local stores, debug screenshots):
// the directory given with --data-dir, else $MATHGAME_DATA_DIR, else
// $XDG_DATA_HOME/mathgame, else ~/.local/share/mathgame, else
// "mathgame-data" in the current folder. Nothing here throws: a choice that
// cannot be resolved (a relative name while the current folder is gone)
// comes back empty with the reason.
class DataDirectory {
public:
    // The directory in use, absolute; not created by asking. Empty when none
    // can be found; `whyNone` (when given) then says why.
    static std::filesystem::path path(std::string* whyNone = nullptr);

    // Set by --data-dir; an empty path returns to the environment's choice.
    // A relative path is resolved against the current folder now; false,
    // with the reason in `whyNot`, when that cannot be done (the current
    // folder was deleted). The choice is then left as it was.
    static bool setOverride(const std::filesystem::path& directory, std::string* whyNot = nullptr);

    // Creates the directory (and its parents) when missing; false, logged,
    // when that fails.
    static bool ensureExists(const std::filesystem::path& directory);

    // Why nothing can be saved in the directory (it cannot be made, a file
    // cannot be created in it), naming the call that failed; empty when a
    // file can be. Tried for real: the directory is made when missing, and a
    // uniquely named empty file is created in it and removed.
    static std::string whyNotWritable(const std::filesystem::path& directory);

    // `name` made absolute against the current folder; empty, with the
    // reason in `whyNot`, when the current folder cannot be found.
    static std::filesystem::path absolute(const std::filesystem::path& name, std::string* whyNot);
};
