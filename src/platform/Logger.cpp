/*
 * Filters messages by a process-wide minimum level and sends each passing one to the installed
 * sink or, with none, as one line on stderr. The level, the sink and the writing share one mutex,
 * so lines written through this logger never interleave and a new sink or level applies from the
 * next message.
 */
#include "platform/Logger.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

std::mutex& logMutex()
{
    static std::mutex mutex;
    return mutex;
}

Logger::Sink& sink()
{
    static Logger::Sink current;
    return current;
}

Logger::Level& minimum()
{
    // A function-local static is set on first use only, so setting MATHGAME_TRACE after the first
    // log call changes nothing.
    static Logger::Level level = std::getenv("MATHGAME_TRACE") ? Logger::Level::Trace : Logger::Level::Info;
    return level;
}

} // namespace

void Logger::trace(const std::string& message)
{
    log(Level::Trace, message);
}
void Logger::info(const std::string& message)
{
    log(Level::Info, message);
}
void Logger::warning(const std::string& message)
{
    log(Level::Warning, message);
}
void Logger::error(const std::string& message)
{
    log(Level::Error, message);
}

void Logger::log(Level level, const std::string& message)
{
    std::lock_guard<std::mutex> lock(logMutex());
    if (level < minimum())
        return;
    if (sink()) {
        // The sink runs with the non-recursive mutex held, so a sink must not call Logger itself.
        sink()(level, message);
        return;
    }
    std::fprintf(stderr, "mathgame [%s] %s\n", levelName(level), message.c_str());
}

void Logger::setMinimumLevel(Level level)
{
    std::lock_guard<std::mutex> lock(logMutex());
    minimum() = level;
}

Logger::Level Logger::minimumLevel()
{
    std::lock_guard<std::mutex> lock(logMutex());
    return minimum();
}

void Logger::setSink(Sink newSink)
{
    std::lock_guard<std::mutex> lock(logMutex());
    sink() = std::move(newSink);
}

const char* Logger::levelName(Level level)
{
    switch (level) {
        case Level::Trace:
            return "trace";
        case Level::Info:
            return "info";
        case Level::Warning:
            return "warning";
        case Level::Error:
            return "error";
    }
    // Reached only for a value outside the four enumerators, such as an integer cast to Level.
    return "?";
}
