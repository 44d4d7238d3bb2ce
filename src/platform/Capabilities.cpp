/*
 * Keeps the process-wide language choice and debugger flag in function-local statics that are
 * built on first use. The language is read from the environment under a mutex the first time
 * language() is asked, then cached. setLanguage replaces the cached value, and resetLanguage
 * clears it so the next call reads the environment again.
 */
#include "platform/Capabilities.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <optional>

namespace {

std::mutex& languageMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::optional<std::string>& chosenLanguage()
{
    static std::optional<std::string> language;
    return language;
}

std::atomic<bool>& debuggerFlag()
{
    static std::atomic<bool> flag{false};
    return flag;
}

} // namespace

std::string Capabilities::normaliseLanguage(const std::string& locale)
{
    std::string primary;
    // Keeps only what comes before the first separator: "pt-BR" gives "pt", while "C" leaves one
    // letter and so gives "en".
    for (char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@')
            break;
        primary += c;
    }
    if (primary.size() < 2 || primary.size() > 3)
        return "en";
    // Upper case is folded, so "DE" gives "de"; a digit or any other byte rejects the whole
    // locale.
    for (char& c : primary) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        else if (c < 'a' || c > 'z')
            return "en";
    }
    return primary;
}

std::string Capabilities::languageFromEnvironment()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An empty variable counts as unset, so LC_ALL="" falls through to LC_MESSAGES.
        if (value && *value)
            return normaliseLanguage(value);
    }
    return "en";
}

std::string Capabilities::language()
{
    std::lock_guard<std::mutex> lock(languageMutex());
    if (!chosenLanguage())
        chosenLanguage() = languageFromEnvironment();
    return *chosenLanguage();
}

void Capabilities::setLanguage(const std::string& locale)
{
    std::lock_guard<std::mutex> lock(languageMutex());
    chosenLanguage() = normaliseLanguage(locale);
}

void Capabilities::resetLanguage()
{
    std::lock_guard<std::mutex> lock(languageMutex());
    chosenLanguage().reset();
}

bool Capabilities::isDebugger()
{
    return debuggerFlag().load();
}

void Capabilities::setDebugger(bool on)
{
    debuggerFlag().store(on);
}
