#pragma once

#include <string>

// What the program knows of its device: the language code and whether the
// debug aids are on.
class Capabilities {
public:
    // Lower-case primary language subtag ("de", "en", "ru"); taken from the
    // environment (LC_ALL, LC_MESSAGES, LANG, the first that is set) until
    // setLanguage is called. "en" when nothing usable is set.
    static std::string language();
    // Sets the language (--lang); normalised like the environment's value.
    static void setLanguage(const std::string& locale);
    // Returns to the environment's language.
    static void resetLanguage();

    // "de_DE.UTF-8" -> "de", "pt-BR" -> "pt", "C" or "POSIX" or "" -> "en".
    // Anything that is not 2 or 3 letters before the first '_', '-', '.'
    // or '@' gives "en".
    static std::string normaliseLanguage(const std::string& locale);
    static std::string languageFromEnvironment();

    // The debugger flag that switches the debug aids on. Off unless the user
    // asks for them (--debug-aids): those aids write fake progress, so a
    // Debug build alone never turns them on.
    static bool isDebugger();
    static void setDebugger(bool on);
};
