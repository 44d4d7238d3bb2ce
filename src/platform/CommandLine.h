#pragma once

#include <optional>
#include <string>
#include <vector>

// The mathgame command line:
//   --demo DIR            headless: play the demonstration session, write PNGs to DIR
//                         (stores in a temporary directory unless --data-dir)
//   --data-dir DIR        where local stores live (else $MATHGAME_DATA_DIR, XDG)
//   --screenshot-dir DIR  where debug screenshots go (default: the data directory)
//   --lang CODE           device language ("de", "de_DE.UTF-8", ...)
//   --debug-aids          switch the debug aids on (they write fake progress)
//   --media-sheet FILE    write every image of the game with its name to FILE (PNG)
//   --help
class CommandLine {
public:
    std::optional<std::string> demoDir;
    std::optional<std::string> dataDir;
    std::optional<std::string> screenshotDir;
    std::optional<std::string> language;
    std::optional<std::string> mediaSheet;
    bool debugAids = false;
    bool help = false;
    // Set when the arguments could not be read; the message says why.
    std::string error;

    static CommandLine parse(const std::vector<std::string>& arguments);
    static CommandLine parse(int argc, char** argv);
    static const char* usage();

    // Hands the options to the platform: data directory, language, debug
    // flag. Returns what went wrong (empty when nothing did): a relative
    // folder cannot be resolved when the current folder was deleted.
    std::string apply() const;
};
