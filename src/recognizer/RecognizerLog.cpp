/*
 * Routes recognizer diagnostics through one replaceable sink held in a function-local static,
 * which is created on first use, so no sink has to exist before the first message.
 */
#include "recognizer/RecognizerLog.h"

#include <iostream>

namespace {
RecognizerLog::Sink& sink()
{
    static RecognizerLog::Sink s;
    return s;
}
} // namespace

void RecognizerLog::write(const std::string& message)
{
    // An installed sink takes every message, and the stderr fallback is then skipped in both build
    // types.
    if (sink()) {
        sink()(message);
        return;
    }
#ifndef NDEBUG
    std::cerr << "recognizer: " << message << '\n';
#endif
}

void RecognizerLog::setSink(Sink s)
{
    sink() = std::move(s);
}
