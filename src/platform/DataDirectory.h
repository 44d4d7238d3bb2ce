#pragma once

#include <filesystem>
#include <string>

// Where the program keeps its files (local stores, debug screenshots):
// the directory given with --data-dir, else $MATHGAME_DATA_DIR, else
// $XDG_DATA_HOME/mathgame, else ~/.local/share/mathgame.
class DataDirectory {
public:
    // The directory in use; not created by asking.
    static std::filesystem::path path();

    // Set by --data-dir; an empty path returns to the environment's choice.
    static void setOverride(const std::filesystem::path& directory);

    // Creates the directory (and its parents) when missing; false, logged,
    // when that fails.
    static bool ensureExists(const std::filesystem::path& directory);
};
