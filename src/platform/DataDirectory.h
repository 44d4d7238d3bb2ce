#pragma once

#include <filesystem>
#include <memory>
#include <string>

class OpenFolder;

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

    // The folder the stores of this run live in, held by its descriptor:
    // the one given to useFolder, else the directory in use, opened (and
    // made when missing) now. Null, with the reason in `whyNone`, when there
    // is none.
    static std::shared_ptr<OpenFolder> folder(std::string* whyNone = nullptr);

    // Makes `folder` the one every store of this run reads and writes,
    // whatever the environment or the folder's name say later: the game
    // hands over the folder it locked. A null folder means none can be used;
    // `whyNone` says why. useFolder({}, {}) returns to the directory in use.
    static void useFolder(std::shared_ptr<OpenFolder> folder, const std::string& whyNone = {});
    // The name of that folder, without opening it: for naming its files.
    static std::filesystem::path folderPath();

    // Why nothing can be saved in the stores' folder, naming the call that
    // failed; empty when it can. Tried for real, with a write that needs
    // room on the disk (AtomicFile::whyNotWritable).
    static std::string whyNotWritable();

    // `name` made absolute against the current folder; empty, with the
    // reason in `whyNot`, when the current folder cannot be found.
    static std::filesystem::path absolute(const std::filesystem::path& name, std::string* whyNot);
};
