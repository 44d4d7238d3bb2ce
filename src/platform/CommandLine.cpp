/*
 * Turns argument strings into a CommandLine and hands it to the platform. parse reads the options
 * in order and stops at the first error, keeping only that message. apply sets the data directory,
 * the screenshot directory, the language and the debugger flag in that order, and returns at the
 * first failure, leaving later settings unapplied.
 */
#include "platform/CommandLine.h"

#include "platform/Capabilities.h"
#include "platform/DataDirectory.h"
#include "platform/DebugScreenshots.h"

CommandLine CommandLine::parse(int argc, char** argv)
{
    // argv[0], the program name, is left out, so parse sees only the options.
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    return parse(arguments);
}

CommandLine CommandLine::parse(const std::vector<std::string>& arguments)
{
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size() && line.error.empty(); ++i) {
        std::string name = arguments[i];
        std::optional<std::string> inlineValue;
        // Only an option starting with "--" splits at its first '=': "--lang=de" gives name
        // "--lang" and value "de", while "-h=x" stays whole and is unknown.
        if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        // Takes the inline value, else consumes the next argument (advancing i so the loop skips
        // it) even when it looks like an option, so "--demo --help" sets demoDir to "--help". An
        // empty value such as "--lang=" is an error.
        auto value = [&](std::optional<std::string>& into) {
            if (inlineValue) {
                into = *inlineValue;
            } else if (i + 1 < arguments.size()) {
                into = arguments[++i];
            } else {
                line.error = name + " needs a value";
                return;
            }
            if (into->empty())
                line.error = name + " needs a value";
        };
        // A repeated option overwrites the earlier value. A flag given a value, such as
        // "--help=1", falls through to the unknown-argument error, which quotes the whole
        // argument.
        if (name == "--demo")
            value(line.demoDir);
        else if (name == "--data-dir")
            value(line.dataDir);
        else if (name == "--screenshot-dir")
            value(line.screenshotDir);
        else if (name == "--lang")
            value(line.language);
        else if (name == "--media-sheet")
            value(line.mediaSheet);
        else if (name == "--debug-aids" && !inlineValue)
            line.debugAids = true;
        else if ((name == "--help" || name == "-h") && !inlineValue)
            line.help = true;
        else
            line.error = "unknown argument: " + arguments[i];
    }
    return line;
}

const char* CommandLine::usage()
{
    return "usage: mathgame [options]\n"
           "  --demo DIR            play the demonstration session headless, write PNG screenshots to DIR;\n"
           "                        its progress goes to a temporary store unless --data-dir is given\n"
           "  --data-dir DIR        keep the local stores in DIR (default: $MATHGAME_DATA_DIR,\n"
           "                        else $XDG_DATA_HOME/mathgame, else ~/.local/share/mathgame)\n"
           "  --screenshot-dir DIR  write debug screenshots to DIR (default: the data directory)\n"
           "  --lang CODE           the device language, e.g. de or de_DE.UTF-8 (default: from LC_ALL,\n"
           "                        LC_MESSAGES, LANG)\n"
           "  --debug-aids          switch the debug aids on (S saves a screenshot; they also write\n"
           "                        fake progress)\n"
           "  --media-sheet FILE    write every image of the game with its name to FILE (PNG)\n"
           "  --help                show this text\n";
}

std::string CommandLine::apply() const
{
    std::string why;
    if (dataDir && !DataDirectory::setOverride(*dataDir, &why))
        return "no data folder: --data-dir: " + why;
    if (screenshotDir && !DebugScreenshots::setDirectory(*screenshotDir, &why))
        return "no screenshot folder: --screenshot-dir: " + why;
    if (language)
        Capabilities::setLanguage(*language);
    // debugAids is stored even when false, so apply also switches off a flag set earlier.
    Capabilities::setDebugger(debugAids);
    return {};
}
