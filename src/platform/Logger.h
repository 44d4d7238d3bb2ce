#pragma once

#include <functional>
#include <string>

// The program's log: one line per message on stderr. Every fallback (a
// corrupt store set aside, a missing sound device, an unknown worker program)
// is reported here so that nothing fails silently. Safe to call from any
// thread.
class Logger {
public:
    enum class Level { Trace = 0, Info = 1, Warning = 2, Error = 3 };

    // Receives every line that passes the level filter; tests install one to
    // check what was reported. An empty sink restores stderr.
    using Sink = std::function<void(Level, const std::string&)>;

    static void trace(const std::string& message);
    static void info(const std::string& message);
    static void warning(const std::string& message);
    static void error(const std::string& message);
    static void log(Level level, const std::string& message);

    // Lines below this level are dropped; Info by default, Trace when the
    // environment variable MATHGAME_TRACE is set.
    static void setMinimumLevel(Level level);
    static Level minimumLevel();

    static void setSink(Sink sink);

    static const char* levelName(Level level);
};
