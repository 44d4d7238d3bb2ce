/*
 * Keeps each line logged at Warning level or above while an instance lives: the constructor
 * installs a sink appending to mLines, and the destructor installs an empty sink.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/Logger.h"

// Collects the log lines written while it lives.
class LogCapture {
public:
    LogCapture()
    {
        Logger::setSink([this](Logger::Level level, const std::string& line) {
            if (level >= Logger::Level::Warning)
                mLines.push_back(line);
        });
    }
    ~LogCapture() { Logger::setSink({}); }
    const std::vector<std::string>& lines() const { return mLines; }
    bool contains(const std::string& text) const
    {
        for (const auto& line : mLines)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }

private:
    std::vector<std::string> mLines;
};
