#pragma once

#include <functional>
#include <string>

// Diagnostic output of the recognizer, which may not use the platform layer.
// Messages go to the installed sink; without one they go to stderr in Debug
// builds and nowhere in Release builds.
class RecognizerLog {
public:
    using Sink = std::function<void(const std::string&)>;

    static void write(const std::string& message);
    // Installs a sink (an empty one restores the default); not thread safe,
    // install it before the recognizer runs.
    static void setSink(Sink sink);
};
